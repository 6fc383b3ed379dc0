#pragma once
// The parts of each program. Each main names its own, so that it links only what that program shows:
// the frame, its test's problems and its chapter's lessons (the summary: every lesson).
#include "problems/test1/test1.h"
#include "problems/test2/test2.h"
#include "problems/test3/test3.h"
#include "problems/test4/test4.h"
#include "problems/test5/test5.h"
#include "problems/test6/test6.h"
#include "problems/test7/test7.h"
#include "programs/program.h"

namespace qv {

inline constexpr ProgramParts partsQuarvel1{"Quarvel1", &buildTestProgram, 1, &test1::makeProblem, &chapter1Lessons};
inline constexpr ProgramParts partsQuarvel2{"Quarvel2", &buildTestProgram, 2, &test2::makeProblem, &chapter2Lessons};
inline constexpr ProgramParts partsQuarvel3{"Quarvel3", &buildTestProgram, 3, &test3::makeProblem, &chapter3Lessons};
inline constexpr ProgramParts partsQuarvel4{"Quarvel4", &buildTestProgram, 4, &test4::makeProblem, &chapter4Lessons};
inline constexpr ProgramParts partsQuarvel5{"Quarvel5", &buildTestProgram, 5, &test5::makeProblem, &chapter5Lessons};
inline constexpr ProgramParts partsQuarvel6{"Quarvel6", &buildTestProgram, 6, &test6::makeProblem, &chapter6Lessons};
inline constexpr ProgramParts partsQuarvel7{"Quarvel7", &buildTestProgram, 7, &test7::makeProblem, &chapter7Lessons};
inline constexpr ProgramParts partsQuarvelSummary{"QuarvelSummary", &buildSummaryProgram};

}  // namespace qv
