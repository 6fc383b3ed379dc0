#pragma once
// The ten problems of test 7: limit analysis.
#include <memory>

#include "frame/problem.h"

namespace qv::test7 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP71();  // problem 1
std::unique_ptr<Problem> makeTFP72();  // problem 2
std::unique_ptr<Problem> makeTFP73();  // problem 3
std::unique_ptr<Problem> makeTFP74();  // problem 4
std::unique_ptr<Problem> makeTFP75();  // problem 5
std::unique_ptr<Problem> makeTFP76();  // problem 6
std::unique_ptr<Problem> makeTFP77();  // problem 7
std::unique_ptr<Problem> makeTFP78();  // problem 8
std::unique_ptr<Problem> makeTFP79A();  // problem 9
std::unique_ptr<Problem> makeTFP79B();  // problem 10

}  // namespace qv::test7
