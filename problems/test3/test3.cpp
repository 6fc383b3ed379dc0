#include "problems/test3/test3.h"

namespace qv::test3 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test3
