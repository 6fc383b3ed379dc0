#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 6: return makeTFP76();
    case 8: return makeTFP78();
    }
    return nullptr;
}

}  // namespace qv::test7
