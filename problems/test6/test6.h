#pragma once
// The ten problems of test 6: stresses in the soil.
#include <memory>

#include "frame/problem.h"

namespace qv::test6 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 1 .. 6: elastic stresses, the tank's settlement and the passive coefficient.
std::unique_ptr<Problem> makeTFP61();
std::unique_ptr<Problem> makeTFP62();
std::unique_ptr<Problem> makeTFP63();
std::unique_ptr<Problem> makeTFP64();
std::unique_ptr<Problem> makeTFP65();
std::unique_ptr<Problem> makeTFP66();
// Problems 7 .. 10.
std::unique_ptr<Problem> makeTFP67();
std::unique_ptr<Problem> makeTFP68();
std::unique_ptr<Problem> makeTFP69A();
std::unique_ptr<Problem> makeTFP69B();

}  // namespace qv::test6
