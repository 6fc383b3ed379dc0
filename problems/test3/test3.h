#pragma once
// The ten problems of test 3: groundwater flow.
#include <memory>

#include "frame/problem.h"

namespace qv::test3 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP31();  // problem 1
std::unique_ptr<Problem> makeTFP32();  // problem 2
std::unique_ptr<Problem> makeTFP33();  // problem 3
std::unique_ptr<Problem> makeTFP34();  // problem 4
std::unique_ptr<Problem> makeTFP35();  // problem 5
std::unique_ptr<Problem> makeTFP36B();  // problem 6
std::unique_ptr<Problem> makeTFP37();  // problem 7
std::unique_ptr<Problem> makeTFP38B();  // problem 8
std::unique_ptr<Problem> makeTFP39();  // problem 9
std::unique_ptr<Problem> makeTFP3A();  // problem 10

}  // namespace qv::test3
