#include "problems/test1/test1.h"

namespace qv::test1 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return nullptr;
    case 2: return nullptr;
    case 3: return nullptr;
    case 4: return nullptr;
    case 5: return nullptr;
    case 6: return nullptr;
    case 7: return nullptr;
    case 8: return nullptr;
    case 9: return nullptr;
    case 10: return nullptr;
    }
    return nullptr;
}

}  // namespace qv::test1
