/*
 * Maps a problem number to its factory and passes ownership to the caller; numbers 9 and 10 lead
 * to the pair 69A and 69B.
 */
#include "problems/test6/test6.h"

namespace qv::test6 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP61();
    case 2: return makeTFP62();
    case 3: return makeTFP63();
    case 4: return makeTFP64();
    case 5: return makeTFP65();
    case 6: return makeTFP66();
    case 7: return makeTFP67();
    case 8: return makeTFP68();
    case 9: return makeTFP69A();
    case 10: return makeTFP69B();
    }
    return nullptr;
}

}  // namespace qv::test6
