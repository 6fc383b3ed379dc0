/*
 * Turns a problem number into a newly made problem by calling that problem's own factory; the
 * caller owns the object it gets.
 */
#include "problems/test3/test3.h"

namespace qv::test3 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP31();
    case 2: return makeTFP32();
    case 3: return makeTFP33();
    case 4: return makeTFP34();
    case 5: return makeTFP35();
    case 6: return makeTFP36B();
    case 7: return makeTFP37();
    case 8: return makeTFP38B();
    case 9: return makeTFP39();
    case 10: return makeTFP3A();
    }
    return nullptr;
}

}  // namespace qv::test3
