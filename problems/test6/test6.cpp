#include "problems/test6/test6.h"

namespace qv::test6 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 7: return makeTFP67();
    case 8: return makeTFP68();
    case 9: return makeTFP69A();
    case 10: return makeTFP69B();
    }
    return nullptr;
}

}  // namespace qv::test6
