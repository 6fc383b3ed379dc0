/*
 * Passes the number to the matching factory through one switch. The caller owns the returned
 * object and has to test it for null.
 */
#include "problems/test4/test4.h"

namespace qv::test4 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP41();
    case 2: return makeTFP42();
    case 3: return makeTFP43();
    case 4: return makeTFP44();
    case 5: return makeTFP45b();
    case 6: return makeTFP46();
    case 7: return makeTFP47();
    case 8: return makeTFP48();
    case 9: return makeTFP49();
    case 10: return makeTFP4A();
    }
    return nullptr;
}

}  // namespace qv::test4
