#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test7
