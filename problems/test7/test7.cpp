/*
 * Passes a problem number from 1 to 10 on to the matching factory function; the caller owns the
 * result and must expect null otherwise.
 */
#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP71();
    case 2: return makeTFP72();
    case 3: return makeTFP73();
    case 4: return makeTFP74();
    case 5: return makeTFP75();
    case 6: return makeTFP76();
    case 7: return makeTFP77();
    case 8: return makeTFP78();
    case 9: return makeTFP79A();
    case 10: return makeTFP79B();
    }
    return nullptr;
}

}  // namespace qv::test7
