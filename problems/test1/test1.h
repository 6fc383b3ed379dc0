#pragma once
// The ten problems of test 1: porosity and volumetric weight.
#include <memory>

#include "frame/problem.h"

namespace qv::test1 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

}  // namespace qv::test1
