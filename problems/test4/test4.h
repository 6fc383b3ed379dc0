#pragma once
// The ten problems of test 4: compression and consolidation.
#include <memory>

#include "frame/problem.h"

namespace qv::test4 {

// Problem k = 1 .. 10, or nullptr while a page is not part of the test yet.
std::unique_ptr<Problem> makeProblem(int k);

// Problems 1, 2, 3, 9 and 10.
std::unique_ptr<Problem> makeTFP41();
std::unique_ptr<Problem> makeTFP42();
std::unique_ptr<Problem> makeTFP43();
std::unique_ptr<Problem> makeTFP49();
std::unique_ptr<Problem> makeTFP4A();
// Problems 4 .. 8.
std::unique_ptr<Problem> makeTFP44();
std::unique_ptr<Problem> makeTFP45b();
std::unique_ptr<Problem> makeTFP46();
std::unique_ptr<Problem> makeTFP47();
std::unique_ptr<Problem> makeTFP48();

}  // namespace qv::test4
