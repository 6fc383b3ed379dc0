#pragma once
// The ten problems of test 2: effective stress.
#include <memory>

#include "frame/problem.h"

namespace qv::test2 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP21();
std::unique_ptr<Problem> makeTFP22();
std::unique_ptr<Problem> makeTFP23();
std::unique_ptr<Problem> makeTFP25();
std::unique_ptr<Problem> makeTFP26();
std::unique_ptr<Problem> makeTFP29();
std::unique_ptr<Problem> makeTFP24();
std::unique_ptr<Problem> makeTFP27();
std::unique_ptr<Problem> makeTFP28();
std::unique_ptr<Problem> makeTFP2A();

}  // namespace qv::test2
