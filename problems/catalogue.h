#pragma once
// Every problem of the seven tests by test and number, without any window.
#include <memory>

#include "frame/problem.h"

namespace qv {

// Problem k (1 .. 10) of test `test` (1 .. 7), its data not drawn; nullptr for any other pair.
std::unique_ptr<Problem> makeProblem(int test, int k);

// Problem k of test `test` as the student first sees it on its page under the test code in use: drawn
// from the page's keyed stream by the recipe every page follows, and opened once.
std::unique_ptr<Problem> firstOpening(int test, int k);

}  // namespace qv
