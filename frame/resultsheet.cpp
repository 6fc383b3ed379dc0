/*
 * Lays out a student's results as a printed document, a heading block followed by one block per
 * row in the order given, inside a callback that writeWhole supplies with the output device.
 */
#include "frame/resultsheet.h"

#include <QLocale>

#include "toolkit/printedpages.h"

namespace qv {

QString writeResultSheet(const ResultSheet& sheet, const QString& file) {
    return writeWhole(file, [&](QIODevice& device) {
        using Style = PrintedPages::Style;
        PrintedPages pages(&device, QStringLiteral("%1 results").arg(sheet.program));
        pages.text(sheet.title, Style::Title);
        pages.text(QStringLiteral("Results of %1").arg(sheet.program), Style::Heading);
        // Tests whether a code is present, not its value, so a code of 0 is still printed as a
        // code.
        pages.text(sheet.code ? QStringLiteral("Test code %1").arg(*sheet.code) : QStringLiteral("No test code"));
        pages.text(QStringLiteral("Date and time: %1").arg(sheet.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        pages.text(sheet.score, Style::Bold);
        pages.rule();
        for (const ResultSheet::Row& row : sheet.rows) {
            pages.keep(25);
            pages.text(QStringLiteral("Problem %1").arg(row.problem), Style::Heading);
            // The typed text alone decides: with it empty, a verdict or correct answer held in the
            // row is not printed.
            if (row.typed.isEmpty()) {
                pages.text(QStringLiteral("Not answered."), Style::Plain, 5);
            } else {
                pages.text(QStringLiteral("Answer typed: %1").arg(row.typed), Style::Plain, 5);
                pages.text(row.verdict, Style::Bold, 5);
                pages.text(row.correctAnswerLine, Style::Plain, 5);
            }
            pages.gap(2);
        }
        return pages.finish();
    });
}

}  // namespace qv
