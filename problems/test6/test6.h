#pragma once
// The ten problems of test 6: stresses in the soil.
#include <memory>

#include "frame/problem.h"

namespace qv::test6 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

}  // namespace qv::test6
