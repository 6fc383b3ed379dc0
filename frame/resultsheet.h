#pragma once
// The sheet of a student's results: what was typed for each problem, the verdict and the right answer.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace qv {

struct ResultSheet {
    struct Row {
        int problem;
        QString typed;              // empty: not answered
        QString verdict;
        QString correctAnswerLine;
    };
    QString program;  // "Quarvel1"
    QString title;    // the menu's panel title
    std::optional<int> code;
    QDateTime when;
    QString score;
    std::vector<Row> rows;
};

// Writes the sheet as a PDF to `file`, whole or not at all; why not, or empty.
QString writeResultSheet(const ResultSheet& sheet, const QString& file);

}  // namespace qv
