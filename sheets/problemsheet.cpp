/*
 * Makes the ten problems of a test for one code and prints them as a PDF. writeSheet puts the code
 * in use, makes the problems, and lays out the pages on the device that writeWhole supplies.
 * printProblem adds one problem at a time, with an answer box on a problem sheet or the worked
 * answer on a key. The code has to stay in use until the last figure is drawn; CodeInUse then
 * restores the earlier seed.
 */
#include "sheets/problemsheet.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/testcode.h"
#include "frame/testconfig.h"
#include "toolkit/canvas.h"
#include "toolkit/printedpages.h"
#include "toolkit/random.h"

namespace qv {

namespace {

using Style = PrintedPages::Style;

// The figure is drawn at three times the screen's pixels, as a high-resolution screen would draw it,
// and printed at about the size it has on the screen.
constexpr qreal kFigureScale = 3.0;
// Printed width of a figure as wide as FigureWidth; wider ones grow in proportion.
constexpr double kFigureWidthMm = 84;
constexpr int kIndentMm = 5;

// Puts the test code in use back when the sheet is done.
class CodeInUse {
public:
    // The seed is saved in the initializer, before the body replaces it.
    explicit CodeInUse(int code) : saved_(Rng::testSeed()) { useTestCode(code); }
    ~CodeInUse() { Rng::setTestSeed(saved_); }

private:
    // Empty if no seed was set before; that state is put back too.
    std::optional<std::uint64_t> saved_;
};

QImage figureOf(const Problem& problem, const LayoutMetrics& m) {
    const QSize size = problem.figureSize(m);
    // A figure narrower than FigureWidth still gets an image of that width, so printing it at 84
    // mm does not enlarge it.
    QImage image = makeImage(std::max(size.width(), m.FigureWidth) + 1, std::max(size.height(), m.FigureHeight) + 1,
                             kFigureScale, clWhite);
    FigureBitmap bitmap;
    drawFigure(image, QPoint(0, 0), problem, m, bitmap);
    return image;
}

QString toleranceLine(const Problem& problem) {
    // A choice is either right or wrong, so the key names the option instead of a tolerance.
    if (problem.check().kind == AnswerCheck::Kind::Choice)
        return QStringLiteral("Right option: %1").arg(int(problem.correctAnswer()));
    QString line = QStringLiteral("Tolerance: %1 %").arg(problem.tolerancePercent());
    if (problem.comparesAbsolute()) line += QStringLiteral(" (the sign is not judged)");
    return line;
}

void printProblem(PrintedPages& pages, int k, Problem& problem, SheetKind kind, const LayoutMetrics& m) {
    const QStringList question = problem.question();
    const QStringList table = problem.dataTable();
    const bool hasFigure = problem.figureKind() != Problem::Figure::None;
    // Used only when there is a figure, so a problem without one never reaches the division by its
    // width below.
    const QSize figure = problem.figureSize(m);
    // A problem starts on a new page unless its question and figure fit on this one.
    pages.keep(10 + pages.heightOf(question) + pages.heightOf(table, Style::Plain, kIndentMm) +
               (hasFigure ? kFigureWidthMm * figure.height() / figure.width() : 0));
    pages.text(QStringLiteral("Problem %1").arg(k), Style::Heading);
    pages.lines(question);
    if (!table.isEmpty()) pages.lines(table, Style::Plain, kIndentMm);
    // A figure 1.5 times as wide as FigureWidth is printed 126 mm wide, which keeps its scale
    // equal to that of the others.
    if (hasFigure) pages.picture(figureOf(problem, m), kFigureWidthMm * std::max(1.0, double(figure.width()) / m.FigureWidth));
    if (kind == SheetKind::ProblemSheet) {
        pages.box(QStringLiteral("Answer"), 14);
        // Leaving here keeps the answer, tolerance and explanation off the problem sheet.
        return;
    }
    pages.text(problem.correctAnswerLine(), Style::Bold, kIndentMm);
    pages.text(toleranceLine(problem), Style::Plain, kIndentMm);
    pages.lines(problem.explanation(), Style::Plain, kIndentMm);
    if (problem.drawsAnewAtEachOpening())
        pages.text(QStringLiteral("Note: this page draws new data each time it is opened. These are the data of its "
                                  "first opening; a later opening differs."),
                   Style::Small, kIndentMm);
    pages.gap(4);
}

}  // namespace

QString sheetName(SheetKind kind) {
    return kind == SheetKind::ProblemSheet ? QStringLiteral("Problem sheet") : QStringLiteral("Answer key");
}

QString writeSheet(const SheetRequest& request, const QString& file) {
    const TestConfig& config = testConfig(request.test);
    const LayoutMetrics m = testProgramMetrics();
    // Figures that scatter grains or drops draw from the code's streams too.
    const CodeInUse code(request.code);
    std::vector<std::unique_ptr<Problem>> problems;
    // Runs after the code is put in use, since the problems draw their data from it. A null result
    // keeps its place, so problem k stays at index k - 1 and the printed numbers do not shift.
    for (int k = 1; k <= 10; ++k) problems.push_back(firstOpening(request.problems, request.test, k));
    // The call finishes before the locals are destroyed, so figures drawn inside it still use the
    // requested code.
    return writeWhole(file, [&](QIODevice& device) {
        PrintedPages pages(&device, QStringLiteral("%1 %2, test code %3")
                                        .arg(config.programName, sheetName(request.kind).toLower())
                                        .arg(request.code));
        pages.text(config.panelTitle, Style::Title);
        pages.text(config.subjectLine1 + QLatin1Char(' ') + config.subjectLine2, Style::Heading);
        pages.text(QStringLiteral("%1 of %2").arg(sheetName(request.kind), config.programName), Style::Bold);
        pages.text(QStringLiteral("Test code %1").arg(request.code));
        pages.text(QStringLiteral("Date: %1").arg(request.when.date().toString(Qt::ISODate)));
        if (request.kind == SheetKind::ProblemSheet) pages.text(QStringLiteral("Name:"));
        pages.rule();
        for (int k = 1; k <= 10; ++k)
            if (problems[std::size_t(k - 1)]) printProblem(pages, k, *problems[std::size_t(k - 1)], request.kind, m);
        return pages.finish();
    });
}

}  // namespace qv
