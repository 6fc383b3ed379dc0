#include "problems/test3/test3.h"

namespace qv::test3 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    case 1: return makeTFP31();
    case 2: return makeTFP32();
    case 3: return makeTFP33();
    case 4: return makeTFP34();
    }
    return nullptr;
}

}  // namespace qv::test3
