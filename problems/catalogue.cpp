/*
 * Maps a test number from 1 to 7 to the factory of that test's problems, the one switch through
 * which both creation functions below go.
 */
#include "problems/catalogue.h"

#include "problems/test1/test1.h"
#include "problems/test2/test2.h"
#include "problems/test3/test3.h"
#include "problems/test4/test4.h"
#include "problems/test5/test5.h"
#include "problems/test6/test6.h"
#include "problems/test7/test7.h"

namespace qv {

ProblemFactory problemFactory(int test) {
    switch (test) {
    case 1: return &test1::makeProblem;
    case 2: return &test2::makeProblem;
    case 3: return &test3::makeProblem;
    case 4: return &test4::makeProblem;
    case 5: return &test5::makeProblem;
    case 6: return &test6::makeProblem;
    case 7: return &test7::makeProblem;
    }
    return nullptr;
}

// Null for an unknown test number; k goes to the factory unchecked.
std::unique_ptr<Problem> makeProblem(int test, int k) {
    const ProblemFactory make = problemFactory(test);
    return make ? make(k) : nullptr;
}

// The number both selects the factory and is passed on.
std::unique_ptr<Problem> firstOpening(int test, int k) { return firstOpening(problemFactory(test), test, k); }

}  // namespace qv
