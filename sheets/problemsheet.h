#pragma once
// The problem sheet a teacher hands out for a test code, and its answer key: the ten problems exactly as
// the pages show them at their first opening, with their figures, drawn without any window.
#include <QDateTime>
#include <QString>

#include "frame/problem.h"

namespace qv {

enum class SheetKind { ProblemSheet, AnswerKey };

struct SheetRequest {
    int test = 1;  // 1 .. 7
    int code = 0;
    SheetKind kind = SheetKind::ProblemSheet;
    QDateTime when;  // printed in the header
    ProblemFactory problems = nullptr;  // the test's problems
};

// Writes the sheet as a PDF to `file`, whole or not at all; why not, or empty. The test code in use
// is the same after as before.
QString writeSheet(const SheetRequest& request, const QString& file);

QString sheetName(SheetKind kind);  // "Problem sheet", "Answer key"

}  // namespace qv
