#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP71();
    case 9: return makeTFP79A();
    case 10: return makeTFP79B();
    case 6: return makeTFP76();
    case 8: return makeTFP78();
    }
    return nullptr;
}

}  // namespace qv::test7
