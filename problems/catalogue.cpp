#include "problems/catalogue.h"

#include "frame/testconfig.h"
#include "problems/test1/test1.h"
#include "problems/test2/test2.h"
#include "problems/test3/test3.h"
#include "problems/test4/test4.h"
#include "problems/test5/test5.h"
#include "problems/test6/test6.h"
#include "problems/test7/test7.h"

namespace qv {

std::unique_ptr<Problem> makeProblem(int test, int k) {
    switch (test) {
    case 1: return test1::makeProblem(k);
    case 2: return test2::makeProblem(k);
    case 3: return test3::makeProblem(k);
    case 4: return test4::makeProblem(k);
    case 5: return test5::makeProblem(k);
    case 6: return test6::makeProblem(k);
    case 7: return test7::makeProblem(k);
    }
    return nullptr;
}

std::unique_ptr<Problem> firstOpening(int test, int k) {
    auto problem = makeProblem(test, k);
    if (!problem) return nullptr;
    Rng pageStream(testConfig(test).problemPages.at(k - 1).toStdString());
    drawProblemData(*problem, pageStream);
    openFirstTime(*problem);
    return problem;
}

}  // namespace qv
