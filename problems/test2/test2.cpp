#include "problems/test2/test2.h"

namespace qv::test2 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test2
