#include "problems/test4/test4.h"

namespace qv::test4 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test4
