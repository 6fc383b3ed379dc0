#pragma once
// The ten problems of test 4: compression and consolidation.
#include <memory>

#include "frame/problem.h"

namespace qv::test4 {

// Problem k = 1 .. 10, or nullptr for any other k.
std::unique_ptr<Problem> makeProblem(int k);

std::unique_ptr<Problem> makeTFP41();  // problem 1
std::unique_ptr<Problem> makeTFP42();  // problem 2
std::unique_ptr<Problem> makeTFP43();  // problem 3
std::unique_ptr<Problem> makeTFP44();  // problem 4
std::unique_ptr<Problem> makeTFP45b();  // problem 5
std::unique_ptr<Problem> makeTFP46();  // problem 6
std::unique_ptr<Problem> makeTFP47();  // problem 7
std::unique_ptr<Problem> makeTFP48();  // problem 8
std::unique_ptr<Problem> makeTFP49();  // problem 9
std::unique_ptr<Problem> makeTFP4A();  // problem 10

}  // namespace qv::test4
