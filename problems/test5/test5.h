#pragma once
// The ten problems of test 5: stresses and shear strength.
#include <memory>

#include "frame/problem.h"
#include "problems/test5/mohrslips.h"  // the slips several pages name alike

namespace qv::test5 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP51();  // problem 1
std::unique_ptr<Problem> makeTFP52();  // problem 2
std::unique_ptr<Problem> makeTFP53A();  // problem 3
std::unique_ptr<Problem> makeTFP54();  // problem 4
std::unique_ptr<Problem> makeTFP55();  // problem 5
std::unique_ptr<Problem> makeTFP56();  // problem 6
std::unique_ptr<Problem> makeTFP57();  // problem 7
std::unique_ptr<Problem> makeTFP58();  // problem 8
std::unique_ptr<Problem> makeTFP59();  // problem 9
std::unique_ptr<Problem> makeTFP53B();  // problem 10

}  // namespace qv::test5
