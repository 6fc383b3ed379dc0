#pragma once
// The ten problems of test 6: stresses in the soil.
#include <memory>

#include "frame/problem.h"

namespace qv::test6 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP61();  // problem 1
std::unique_ptr<Problem> makeTFP62();  // problem 2
std::unique_ptr<Problem> makeTFP63();  // problem 3
std::unique_ptr<Problem> makeTFP64();  // problem 4
std::unique_ptr<Problem> makeTFP65();  // problem 5
std::unique_ptr<Problem> makeTFP66();  // problem 6
std::unique_ptr<Problem> makeTFP67();  // problem 7
std::unique_ptr<Problem> makeTFP68();  // problem 8
std::unique_ptr<Problem> makeTFP69A();  // problem 9
std::unique_ptr<Problem> makeTFP69B();  // problem 10

}  // namespace qv::test6
