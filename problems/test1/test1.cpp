#include "problems/test1/test1.h"

namespace qv::test1 {

std::unique_ptr<Problem> makeProblem(int) { return nullptr; }

}  // namespace qv::test1
