#pragma once
// The ten problems of test 5: stresses and shear strength.
#include <memory>

#include "frame/problem.h"

namespace qv::test5 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 4 .. 9.
std::unique_ptr<Problem> makeTFP54();
std::unique_ptr<Problem> makeTFP55();
std::unique_ptr<Problem> makeTFP56();
std::unique_ptr<Problem> makeTFP57();
std::unique_ptr<Problem> makeTFP58();
std::unique_ptr<Problem> makeTFP59();
// The stress transformations and Mohr's circle: problems 1, 2, 3 and 10.
std::unique_ptr<Problem> makeTFP51();
std::unique_ptr<Problem> makeTFP52();
std::unique_ptr<Problem> makeTFP53A();
std::unique_ptr<Problem> makeTFP53B();

}  // namespace qv::test5
