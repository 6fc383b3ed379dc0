#pragma once
// The ten problems of test 7: limit analysis.
#include <memory>

#include "frame/problem.h"

namespace qv::test7 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 2 .. 5 and 7.
std::unique_ptr<Problem> makeTFP72();
std::unique_ptr<Problem> makeTFP73();
std::unique_ptr<Problem> makeTFP74();
std::unique_ptr<Problem> makeTFP75();
std::unique_ptr<Problem> makeTFP77();

}  // namespace qv::test7
