#include "problems/test5/test5.h"

namespace qv::test5 {

std::unique_ptr<Problem> makeProblem(int k) {
    switch (k) {
    }
    return nullptr;
}

}  // namespace qv::test5
