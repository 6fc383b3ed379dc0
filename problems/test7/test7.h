#pragma once
// The ten problems of test 7: limit analysis.
#include <memory>

#include "frame/problem.h"

namespace qv::test7 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP71();
std::unique_ptr<Problem> makeTFP79A();
std::unique_ptr<Problem> makeTFP79B();
std::unique_ptr<Problem> makeTFP76();
std::unique_ptr<Problem> makeTFP78();

}  // namespace qv::test7
