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
// Problems 5 .. 10.
std::unique_ptr<Problem> makeTFP35();
std::unique_ptr<Problem> makeTFP36B();
std::unique_ptr<Problem> makeTFP37();
std::unique_ptr<Problem> makeTFP38B();
std::unique_ptr<Problem> makeTFP39();
std::unique_ptr<Problem> makeTFP3A();

}  // namespace qv::test3
