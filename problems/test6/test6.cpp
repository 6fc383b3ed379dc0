#include "problems/test6/test6.h"

namespace qv::test6 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test6
