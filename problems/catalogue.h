#pragma once
// Every problem of the seven tests by test and number, without any window: for the probe and the tests.
// A program links only its own test's problems and does not use this.
#include <memory>

#include "frame/problem.h"

namespace qv {

// The problems of test `test` (1 .. 7); nullptr for any other number.
ProblemFactory problemFactory(int test);

// Problem k (1 .. 10) of test `test` (1 .. 7), its data not drawn; nullptr for any other pair.
std::unique_ptr<Problem> makeProblem(int test, int k);

// Problem k of test `test` as the student first sees it on its page under the test code in use.
std::unique_ptr<Problem> firstOpening(int test, int k);

}  // namespace qv
