/*
 * Turns typed text into a judged answer and brings a problem to the state and picture a student
 * first sees. A page calls readAnswer first and passes only an accepted value to isCorrect, so
 * judging relies on the range checks made there. The functions keep no state between calls:
 * whatever changes lives in the problem, the stream or the bitmap the caller passes in.
 */
#include "frame/problem.h"

#include <cmath>

#include "frame/answer.h"
#include "frame/testconfig.h"
#include "toolkit/canvas.h"

namespace qv {

// A correct answer of 0 gives a divisor of 0, so unless a problem overrides this, only an exact 0
// is then right.
double Problem::divisor() const { return std::abs(correctAnswer()); }

bool withinTolerance(double answer, double correct, double divisor, double tolerancePercent) {
    // Never divide by zero or by a negative quantity: without a positive divisor only the exact value is right.
    if (!(divisor > 0)) return answer == correct;
    // The limit itself is accepted: with 200 correct and 5 percent, 210 gives 10 * 100 / 200 = 5
    // and passes, 211 gives 5.5 and fails.
    return std::abs(answer - correct) * 100.0 / divisor <= tolerancePercent;
}

bool Problem::isCorrect(double answer) const {
    const double c = correctAnswer();
    // Options are matched exactly, since a tolerance could let a neighbour pass: 5 percent of
    // option 20 is 1, which would admit 19.
    if (check().kind == AnswerCheck::Kind::Choice) return answer == c;
    if (comparesAbsolute()) return withinTolerance(std::abs(answer), std::abs(c), divisor(), tolerancePercent());
    return withinTolerance(answer, c, divisor(), tolerancePercent());
}

QStringList Problem::response() const {
    QStringList lines{correctAnswerLine(), QStringLiteral("  ")};
    lines += explanation();
    return lines;
}

namespace {

// "1,500" may be fifteen hundred written with a thousands separator: the student's digits with a point
// would suggest a value they may not mean, so such a text gets the example.
bool mayGroupThousands(const QString& asPoint) {
    const qsizetype point = asPoint.indexOf(QLatin1Char('.'));
    qsizetype digits = 0;
    while (point + 1 + digits < asPoint.size() && asPoint[point + 1 + digits].isDigit()) ++digits;
    // The three digits must end the text: "1.500" is ambiguous, "1.50" and "1.5000" are not.
    return digits == 3 && point + 1 + digits == asPoint.size();
}

QString decimalCommaMessage(const QString& asPoint) {
    // The student's own digits only while they read at a glance; a long text gets the example.
    constexpr int kLongest = 16;
    QString typed = asPoint;
    // Relies on asPoint containing a point; indexOf would otherwise give -1, which is no valid
    // index.
    typed[typed.indexOf(QLatin1Char('.'))] = QLatin1Char(',');
    if (asPoint.size() > kLongest || mayGroupThousands(asPoint))
        return QStringLiteral("Please use a decimal point: 1.5 rather than 1,5.");
    return QStringLiteral("Please use a decimal point: %1 rather than %2.").arg(asPoint, typed);
}

}  // namespace

void drawProblemData(Problem& problem, Rng& pageStream) {
    pageStream.randomize();
    problem.drawData(pageStream);
}

void openFirstTime(Problem& problem) {
    // opened() may draw new data, so the animation is restarted after it and starts from the data
    // in use.
    problem.opened();
    problem.restartAnimation();
}

std::unique_ptr<Problem> firstOpening(ProblemFactory make, int test, int k) {
    auto problem = make ? make(k) : nullptr;
    if (!problem) return nullptr;
    // Pages are stored from 0 and problems count from 1. The null check above must come first, as
    // it keeps a k the factory refuses away from this lookup.
    Rng pageStream(testConfig(test).problemPages.at(k - 1).toStdString());
    drawProblemData(*problem, pageStream);
    openFirstTime(*problem);
    return problem;
}

void drawFigure(QImage& target, QPoint at, const Problem& problem, const LayoutMetrics& m, FigureBitmap& bitmap) {
    switch (problem.figureKind()) {
    case Problem::Figure::None:
        return;
    case Problem::Figure::Direct: {
        Canvas canvas(target);
        const int L = at.x(), T = at.y(), W = m.FigureWidth, H = m.FigureHeight;
        canvas.setPen(clBlack);
        canvas.moveTo(L, T);
        canvas.lineTo(L + W, T);
        canvas.lineTo(L + W, T + H);
        canvas.lineTo(L, T + H);
        canvas.lineTo(L, T);
        canvas.setBrush(clWhite);
        canvas.fillRect(L + 1, T + 1, L + W, T + H);
        // The frame above is in target coordinates; the origin moves only now because drawScene
        // works in figure coordinates.
        canvas.setOrigin(L, T);
        problem.drawScene(canvas, m);
        return;
    }
    case Problem::Figure::OffScreen: {
        const QSize size = problem.figureSize(m);
        bitmap.paint(target, at.x(), at.y(), size.width(), size.height(), clWhite,
                     [&](Canvas& canvas) { problem.drawScene(canvas, m); });
        return;
    }
    }
}

std::optional<Reading> readAnswer(const QString& text, const AnswerCheck& check) {
    using Kind = AnswerCheck::Kind;
    // No reading at all, unlike a reading without a value: the page shows no error and the problem
    // stays open.
    if (text.isEmpty()) return std::nullopt;
    const QString notANumber = check.notANumberMessage.value_or(check.message);
    if (check.kind == Kind::Choice) {
        const auto n = parseWholeNumber(text);
        if (!n || *n < 1 || *n > check.choices) return Reading{std::nullopt, check.message};
        return Reading{double(*n), {}};
    }
    const auto x = parseNumber(text);
    if (!x) {
        // Tried only once parseNumber has failed, so a text it accepts never gets the comma
        // message.
        if (const auto asPoint = decimalCommaAsPoint(text)) return Reading{std::nullopt, decimalCommaMessage(*asPoint)};
        return Reading{std::nullopt, notANumber};
    }
    switch (check.kind) {
    case Kind::Positive:
        if (*x <= 0) return Reading{std::nullopt, check.message};
        break;
    case Kind::NonNegative:
        if (*x < 0) return Reading{std::nullopt, check.message};
        break;
    case Kind::Percentage:
        if (*x <= 0) return Reading{std::nullopt, check.message};
        // 0.25 is probably a fraction typed for 25 percent and gets its own message; exactly 1 is
        // refused too, 1.5 passes.
        if (*x <= 1) return Reading{std::nullopt, check.percentageMessage};
        break;
    case Kind::AnyNumber:
    case Kind::Choice:
        break;
    }
    return Reading{x, {}};
}

}  // namespace qv
