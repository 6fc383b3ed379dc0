#pragma once
// The ten problems of test 1: porosity and volumetric weight.
#include <memory>

#include "frame/problem.h"

namespace qv::test1 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 1 .. 5.
std::unique_ptr<Problem> makeTFP11();
std::unique_ptr<Problem> makeTFP12();
std::unique_ptr<Problem> makeTFP13();
std::unique_ptr<Problem> makeTFP14();
std::unique_ptr<Problem> makeTFP15();

// Problems 6 .. 10.
std::unique_ptr<Problem> makeTFP16a();
std::unique_ptr<Problem> makeTFP17();
std::unique_ptr<Problem> makeTFP18();
std::unique_ptr<Problem> makeTFP19();
std::unique_ptr<Problem> makeTFP1A();

}  // namespace qv::test1
