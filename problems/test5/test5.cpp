/*
 * Turns a problem number from 1 to 10 into a newly made problem owned by the caller, by handing
 * over to that problem's own factory.
 */
#include "problems/test5/test5.h"

namespace qv::test5 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP51();
    case 2: return makeTFP52();
    case 3: return makeTFP53A();
    case 4: return makeTFP54();
    case 5: return makeTFP55();
    case 6: return makeTFP56();
    case 7: return makeTFP57();
    case 8: return makeTFP58();
    case 9: return makeTFP59();
    case 10: return makeTFP53B();
    }
    return nullptr;
}

}  // namespace qv::test5
