#pragma once
// The ten problems of test 2: effective stress.
#include <memory>

#include "frame/problem.h"

namespace qv::test2 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP21();  // problem 1
std::unique_ptr<Problem> makeTFP22();  // problem 2
std::unique_ptr<Problem> makeTFP23();  // problem 3
std::unique_ptr<Problem> makeTFP24();  // problem 4
std::unique_ptr<Problem> makeTFP25();  // problem 5
std::unique_ptr<Problem> makeTFP26();  // problem 6
std::unique_ptr<Problem> makeTFP27();  // problem 7
std::unique_ptr<Problem> makeTFP28();  // problem 8
std::unique_ptr<Problem> makeTFP29();  // problem 9
std::unique_ptr<Problem> makeTFP2A();  // problem 10

}  // namespace qv::test2
