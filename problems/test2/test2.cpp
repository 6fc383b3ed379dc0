#include "problems/test2/test2.h"

namespace qv::test2 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 4: return makeTFP24();
    case 7: return makeTFP27();
    case 8: return makeTFP28();
    case 10: return makeTFP2A();
    }
    return nullptr;
}

}  // namespace qv::test2
