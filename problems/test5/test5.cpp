#include "problems/test5/test5.h"

namespace qv::test5 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP51();
    case 2: return makeTFP52();
    case 3: return makeTFP53A();
    case 10: return makeTFP53B();
    }
    return nullptr;
}

}  // namespace qv::test5
