/*
 * Maps a problem number to its factory and hands the caller sole ownership of the new problem;
 * number 10 goes to the factory ending in 2A.
 */
#include "problems/test2/test2.h"

namespace qv::test2 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP21();
    case 2: return makeTFP22();
    case 3: return makeTFP23();
    case 4: return makeTFP24();
    case 5: return makeTFP25();
    case 6: return makeTFP26();
    case 7: return makeTFP27();
    case 8: return makeTFP28();
    case 9: return makeTFP29();
    case 10: return makeTFP2A();
    }
    return nullptr;
}

}  // namespace qv::test2
