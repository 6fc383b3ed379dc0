/*
 * Picks the factory for a page number, the tenth being makeTFP1A; a number outside 1 to 10 leaves
 * the switch and gives nullptr.
 */
#include "problems/test1/test1.h"

namespace qv::test1 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP11();
    case 2: return makeTFP12();
    case 3: return makeTFP13();
    case 4: return makeTFP14();
    case 5: return makeTFP15();
    case 6: return makeTFP16a();
    case 7: return makeTFP17();
    case 8: return makeTFP18();
    case 9: return makeTFP19();
    case 10: return makeTFP1A();
    }
    return nullptr;
}

}  // namespace qv::test1
