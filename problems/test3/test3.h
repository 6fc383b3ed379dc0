#pragma once
// The ten problems of test 3: groundwater flow.
#include <memory>

#include "frame/problem.h"

namespace qv::test3 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 1 .. 4.
std::unique_ptr<Problem> makeTFP31();
std::unique_ptr<Problem> makeTFP32();
std::unique_ptr<Problem> makeTFP33();
std::unique_ptr<Problem> makeTFP34();

}  // namespace qv::test3
