#pragma once
// The test code: a short number that fixes the data of every problem of a run.
//
// A code is the process-wide seed of the pages' keyed random streams, so it fixes each page's data
// whatever order or time the pages are made in. A teacher hands the code out; a student types it.
#include <QString>
#include <optional>

namespace qv {

constexpr int kMaxTestCode = 999999;

// "0" .. "999999": one to six digits and nothing else (no sign, no blanks).
std::optional<int> parseTestCode(const QString& text);
// Why `text` is no code, for a message; empty where it is one.
QString testCodeProblem(const QString& text);
// A code drawn afresh, as a run without one starts on.
int drawTestCode();
// Every stream randomized from now on follows `code`.
void useTestCode(int code);
// The code in use: the test seed where it is a code.
std::optional<int> currentTestCode();

}  // namespace qv
