// Test 4, problems 1, 2, 3, 9 and 10: the numbers a student is shown lead to the answer that is
// judged, the tolerances hold at their edges, the texts are the course's own, the answer checks,
// the layouts that differ from the standard one, the test record and the figures.
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <cmath>
#include <set>

#include "frame/problem.h"
#include "problems/test4/test4.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// The first test runs through this many seeds for each page; compressibilityIsJudgedUnrounded uses
// it as a ceiling and stops sooner once it has met the draws it needs.
constexpr int kSeeds = 200;

// Problem 10 takes the letter A, so the name keeps one character after TFP4: 9 gives TFP49 and 10
// gives TFP4A.
QString pageClass(int number) { return number == 10 ? QStringLiteral("TFP4A") : QStringLiteral("TFP4%1").arg(number); }

// The lambda captures the number by copy, so it does not depend on this function's argument still
// being alive when it is called.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, pageClass(number).toStdString(), [number] { return test4::makeProblem(number); },
                   Randomized::Yes);
}

// The number captured by the first group of `pattern` in `text`; NaN where it does not occur.
double grab(const QString& text, const QString& pattern) {
    // The match is not anchored and takes the first occurrence, so a pattern needs enough of the
    // surrounding words to pick out its number. A NaN spreads through the arithmetic that follows
    // and makes the comparisons in the tests false, so a changed wording shows up as a failure.
    const auto m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : NAN;
}

// A page on a menu of its own, drawn from a seed, its answer box entered.
struct SeededPage : PageOnMenu {
    // The base class is initialised before the body runs, so the problem is drawn while the seed
    // set in seeded is still in force. Passing enter as false leaves the page in its state before
    // the first entry, which the tests of the record and of the fill start from.
    explicit SeededPage(int number, quint64 seed = 5, bool enter = true)
        : PageOnMenu(4, number, pageClass(number), seeded(number, seed)) {
        // The seed is set through a static call and outlives seeded; without this line it would
        // stay in force after the page has been built.
        Rng::setTestSeed(std::nullopt);
        if (enter) page->EditVraagEnter();
    }
    // The seed has to be set before makeProblem, which draws the numbers. It is still set on
    // return, and the constructor body clears it.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test4::makeProblem(number);
    }
    // For pages that have a child named MemoList, here problem 9. On another page findChild gives
    // null, and the call to lines would go through it.
    QStringList record() const { return page->findChild<Memo*>(QStringLiteral("MemoList"))->lines(); }
};

// --- the answer worked out from what the page shows, as a student would

double fromQuestion(int number, const QStringList& q) {
    // The lines are joined so that one pattern can look through the whole question, whichever line
    // holds the number. The \s+ in the patterns takes up the blanks that pad a number in its
    // field.
    const QString text = q.join(QLatin1Char('\n'));
    switch (number) {
    case 1: {
        // Both forms rest on dh = h log(s2/s1) / C10, in which dh and C10 can change places. With
        // h = 20.0 mm and a stress from 100.0 to 200.0 kPa the product h log(s2/s1) is 6.021: C10
        // = 50.00 gives 0.120 mm, and a reduction of 0.120 mm gives back C10 = 50.17. The
        // difference comes from the rounding of the shown reduction.
        const double h = grab(text, "sand of\\s+(\\d+\\.\\d) mm");
        const double s1 = grab(text, "from\\s+(\\d+\\.\\d) kPa"), s2 = grab(text, "kPa to\\s+(\\d+\\.\\d) kPa");
        const double C10 = grab(text, "\\(C10\\) is\\s+(\\d+\\.\\d\\d)\\.");
        // A C10 in the text tells which form is posed: if it is given, the compression is asked;
        // if grab finds none, the reduction is given and C10 is asked.
        if (!std::isnan(C10)) return std::log10(s2 / s1) * h / C10;
        return std::log10(s2 / s1) * h / grab(text, "thickness by\\s+(\\d\\.\\d{3}) mm");
    }
    case 2:
        // Setting (1/C) ln(x) equal to (1/C10) log(x) leaves C = ln(10) C10, whatever the stress
        // ratio. C10 = 30.0 gives 69.08.
        return std::log(10.0) * grab(text, "C10 =\\s+(\\d+\\.\\d)\\.");
    case 3: {
        const double a = grab(text, "consists of (\\d) m sand"), d = grab(text, "is at (\\d\\.\\d) m below");
        const double C10 = grab(text, "C10 =\\s*(\\d+\\.\\d)\\."), q = grab(text, "raised by (\\d\\.\\d) m");
        // The centre of the clay lies 1 m below its top, a - d + 1 m below the water table.
        const double before = 16 * d + 20 * (a - d) + 17 - 10 * (a - d + 1);
        // The leading 2 is the clay thickness in m, which the question states as a fixed number.
        // With a = 4, d = 1.0, q = 2.0 and C10 = 20.0 the stress before is 16 + 60 + 17 - 40 = 53
        // kPa, the fill adds 32 kPa, and the settlement is 2/20 log(85/53) = 0.0205 m.
        return 2 / C10 * std::log10((before + 16 * q) / before);
    }
    case 10: {
        // Day 1 and day 10 lie one decade apart, so the difference of the two strains is the creep
        // in percent per decade. With D = 5.0 m and a difference of 2.0 % the layer creeps 0.1 m
        // per decade; 0.2 m is then two decades, (t + 7300)/t = 100, and t = 7300/99 = 73.7 days.
        // The 7300 is 20 years of 365 days.
        const double e1 = grab(text, "after 1 day is (\\d\\.\\d) %"), e10 = grab(text, "after 10 days (\\d\\.\\d) %");
        const double D = grab(text, "layer is (\\d\\.\\d) m\\.");
        // D (e10 - e1)/100 log((t + 7300)/t) = 0.2 m
        return 7300 / (std::pow(10.0, 0.2 * 100 / (D * (e10 - e1))) - 1);
    }
    }
    // Reached for a number without a case above, such as 9, whose data stand in the record and not
    // in the question.
    return NAN;
}

// The consolidation coefficient that fits the record best: for each trial cv the settlement is linear in
// the immediate, primary and secondary strains, which least squares give; the best cv leaves the least.
double fittedCv(double h, const QStringList& record) {
    std::vector<double> t, s;
    // The first two lines are headings. The lines after them must hold two fields, time and
    // settlement; empty parts are skipped because the columns are padded with blanks.
    for (qsizetype i = 2; i < record.size(); ++i) {
        const QStringList f = record[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        t.push_back(f[0].toDouble());
        s.push_back(f[1].toDouble());
    }
    const double pi = std::acos(-1.0);
    double best = NAN, bestResidual = INFINITY;
    // The result can only be one of these trial values, so a coefficient outside 0.003 to 0.02
    // cannot be found. The step is at most 0.7 % of the trial value, far below the 10 % that the
    // page allows.
    for (double cv = 0.003; cv <= 0.02; cv += 0.00002) {
        // A row holds the factors of the secondary, primary and immediate strain, in that order,
        // each multiplied by h to turn a strain into a settlement. The logarithm is zero at t = 10
        // s, the first reading, so the creep is counted from there.
        std::vector<std::array<double, 3>> rows;
        for (double tj : t) {
            double sum = 0;
            // This is the part of the primary settlement still to come, for a sample drained at
            // top and bottom, which is why h * h appears without a factor 4. At t = 0 the full
            // series adds up to 1. With h = 5.0 mm, cv = 0.01 mm²/s and t = 100 s it gives 0.549,
            // so 45 % of the primary settlement is over.
            for (int k = 1; k < 400; k += 2) sum += 8 / (pi * pi * k * k) * std::exp(-k * k * pi * pi * cv * tj / (h * h));
            rows.push_back({h * std::log10(tj / 10), h * (1 - sum), h});
        }
        // The normal equations of the least squares fit: A is the product of the transposed rows
        // with the rows, b that of the transposed rows with the measured settlements.
        double A[3][3] = {}, b[3] = {};
        for (std::size_t j = 0; j < rows.size(); ++j)
            for (int r = 0; r < 3; ++r) {
                b[r] += rows[j][r] * s[j];
                for (int c = 0; c < 3; ++c) A[r][c] += rows[j][r] * rows[j][c];
            }
        // Expansion along the first row; it serves both the matrix itself and the three matrices
        // made from it below.
        auto det = [](double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        // The division further down needs this to differ from zero, which holds as long as the
        // three columns are independent over the times in the record.
        const double D = det(A);
        double x[3];
        // Cramer's rule: unknown c is the determinant of A with column c replaced by b, divided by
        // the determinant of A.
        for (int c = 0; c < 3; ++c) {
            double M[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) M[r][k] = k == c ? b[r] : A[r][k];
            x[c] = det(M) / D;
        }
        double residual = 0;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const double e = rows[j][0] * x[0] + rows[j][1] * x[1] + rows[j][2] * x[2] - s[j];
            residual += e * e;
        }
        // A NaN residual never passes this comparison. If the thickness could not be read, so that
        // h is NaN, best stays NaN and the caller's check fails.
        if (residual < bestResidual) {
            bestResidual = residual;
            best = cv;
        }
    }
    return best;
}

// --- the texts: "#" stands for a number in its field

bool matchesLine(const QString& pattern, const QString& line) {
    // Escaping comes first, so points and brackets in the course's text stand for themselves. It
    // also turns "#" into "\#", which is what the next line looks for.
    QString rx = QRegularExpression::escape(pattern);
    rx.replace(QStringLiteral("\\#"), QStringLiteral(" *\\d+(\\.\\d+)?"));
    // Anchoring makes the pattern cover the whole line, so added words or a missing trailing blank
    // fail. The number has no place for a sign, so a negative value fails as well.
    return QRegularExpression(QRegularExpression::anchoredPattern(rx)).match(line).hasMatch();
}

// The sizes are compared first, which keeps the index valid in both lists and turns an added or
// dropped line into a mismatch.
bool matchesAll(const QStringList& patterns, const QStringList& lines) {
    if (patterns.size() != lines.size()) return false;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!matchesLine(patterns[i], lines[i])) return false;
    return true;
}

// A question and its response are held as a pair, so a question of one form followed by the
// response of the other does not count as a match.
struct Wording {
    QStringList question, response;
};

// A line of its own in the question, not the start of the next one, so the blank at its end is
// part of what must match.
const QString kOedometer = QStringLiteral(
    "In an oedometer a sample of dry sand of # mm thickness is being compressed. The stress acting on the sample "
    "is increased from # kPa to # kPa. ");
const QStringList kOedometerResponse = {"The formula to be used is:", "  e=dh/h=-(1/C10)log(s/s1).", "  "};

std::vector<Wording> wordingsOf(int number) {
    switch (number) {
    case 1:
        // Problem 1 has two forms that share the oedometer line and the formula. They differ in
        // what is given, in what is asked and in the unit after the answer, as C10 is shown
        // without one.
        return {{{kOedometer, "The compressibility constant (C10) is #.", "  ",
                  "What will be the compression of the sample, in mm?"},
                 QStringList{"The correct answer is # mm.", "  "} + kOedometerResponse},
                {{kOedometer, "This leads to a reduction of the thickness by # mm.", "  ",
                  "Determine the compressibility constant (C10) of this sand."},
                 QStringList{"The correct answer is #.", "  "} + kOedometerResponse}};
    case 2:
        return {{{"In a compression test the compressibility constant of a certain soil has been determined.",
                  "The result is : C10 = #.",
                  "The test is for a project in a foreign country, where the natural logarithm is normally used in "
                  "the compression formula.",
                  " ", "Convert the result into a value for C."},
                 {"The correct answer is C = #.", "  ", "The strain can be expressed as:", "  e=-(1/C)ln(s/s1)",
                  "or as:", "  e=-(1/C10)log(s/s1).",
                  "This enables to express C into C10, by using the definitions of ln(x) and log(x)."}}};
    case 3:
        return {{{"A layered soil consists of # m sand, then 2 m clay, then 8 m sand, and then a stiff subsoil. The "
                  "groundwater table is at # m below the soil surface.",
                  "The volumetric weight of the sand is 20 kN/m³ when saturated, and 16 kN/m³ when dry. The "
                  "volumetric weight of the clay is 17 kN/m³.",
                  "The compressibility of the clay is : C10 = #.", "The terrain is raised by # m of dry sand.", " ",
                  "Determine the settlement of the soil by the compression of the clay layer, in m."},
                 {"The correct answer is : # m.", " ", "This value can be calculated using the formula",
                  "  dh/h=-(1/C10)log(s'/s1'),",
                  "where the stresses s1' and s' are the average effective stresses in the clay layer, before and "
                  "after the application of the load."}}};
    // The response names two coefficients, the judged one and the one from the construction. This
    // pattern checks that both numbers are there, not their values.
    case 9:
        return {{{"The results of a consolidation test on a sample of # mm thickness are recorded in the table.", " ",
                  "Determine the consolidation coefficient of the clay, in mm²/s.", " ",
                  "(In this case the permissible error is 10 %.)"},
                 {"The correct answer is # mm²/s.", "Casagrande's construction on this record gives about # mm²/s.",
                  "  ", "This requires a careful graphical analyis, using Casagrande's procedure (the log(t)-method)."}}};
    case 10:
        return {{{"In Zoetermeer it is usually required that 20 years after the delivery of a terrain to the user, the "
                  "settlement is not more than 20 cm. For the preparation of a certain terrain by the surcharge by a "
                  "sand layer it has been found that the strain of the compressible layer under this load after 1 "
                  "day is # %, and after 10 days # %.",
                  "The thickness of the layer is # m.", " ",
                  "Determine the time (in days) after the application of the surcharge that the terrain can be "
                  "delivered to the users."},
                 {"The correct answer is # days.", "  ", "The formula to be used is:", "  e=dh/h=ep+es*log(t/t0).",
                  "This formula should be applied twice, for t=t1 and t=t2. In this case t2-t1 is given and t1 is "
                  "unknown."}}};
    }
    // An unknown number gives an empty list, in which wordingsAndVerdicts finds no match and
    // therefore fails.
    return {};
}

double shownAnswer(const Problem& p) {
    // The pattern asks for a decimal point, so whole numbers in the line are passed over. Without
    // a decimal number the captured text is empty and converts to 0, which the callers see as a
    // wrong value.
    const auto m = QRegularExpression(QStringLiteral("(\\d+\\.\\d+)")).match(p.correctAnswerLine());
    return m.captured(1).toDouble();
}

QImage figure(SeededPage& s) { return figureOf(*s.page); }

}  // namespace

// QTest runs the private slots as tests and calls the slot with the same name plus _data first to
// fill the table. pages_data takes an argument and stands outside the slots, so it is not run as a
// test itself.
class Test4ProblemsA : public QObject {
    Q_OBJECT
    void pages_data(bool withRecord = true);

private slots:
    // Page 9 is left out, since fromQuestion cannot work out its answer from the question text.
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(false); }
    void questionNumbersLeadToTheJudgedAnswer();
    void consolidationRecordLeadsToTheJudgedCoefficient();
    // The record page accepts what the construction on its record gives as well: its edges are tested
    // with the record (test_consolidation_record).
    void toleranceEdges_data() { pages_data(false); }
    void toleranceEdges();
    void wordingAndVerdicts_data() { pages_data(); }
    void wordingAndVerdicts();
    void compressibilityIsJudgedUnrounded();
    void answerChecks_data();
    void answerChecks();
    void negativeSettlementIsJudgedWrong();

    void tallerQuestionBoxes_data();
    void tallerQuestionBoxes();
    void recordEmptyUntilEnteredAndRebuiltAtEveryEntry();

    void oedometerInItsBath();
    void buildingOnTheSoilDrawnOnThePage();
    void fillGrowsTwentyPixelsAndStops();
    void recordDrawnOnLogTime();
    void creepLineOnLogTime();
};

// withRecord: also the page whose numbers stand in a record beside the question.
void Test4ProblemsA::pages_data(bool withRecord) {
    // The tolerance is in percent. The tests fetch the columns by name and type, so a change of
    // type here has to be made in the QFETCH lines too.
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP41") << 1 << 5.0 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP42") << 2 << 5.0 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP43") << 3 << 5.0 << "Your answer is correct." << "Your answer is not correct.";
    if (withRecord)
        QTest::newRow("TFP49") << 9 << 10.0 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP4A") << 10 << 5.0 << "Your answer is correct." << "Your answer is not correct.";
}

void Test4ProblemsA::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        // The judge must accept the value worked out from the shown numbers; the closer bound of 1
        // % after it catches a deviation that the 5 % tolerance would hide.
        QVERIFY2(p->isCorrect(x), qPrintable(p->question().join('\n') + QStringLiteral("\n%1 vs %2").arg(x).arg(c)));
        // Only the rounding of the shown numbers may separate the two.
        QVERIFY2(std::abs(x - c) <= 0.01 * c, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        // The shown answer may differ from the judged one by the rounding of its last digit. The
        // 1e-9 absorbs floating-point error when a value lies right at that limit.
        QVERIFY2(std::abs(shownAnswer(*p) - c) <= halfLastDigit(p->correctAnswerLine()) + 1e-9,
                 qPrintable(p->correctAnswerLine()));
    }
}

void Test4ProblemsA::consolidationRecordLeadsToTheJudgedCoefficient() {
    // Declared before the page, so it is destroyed after it.
    Harness harness;
    // One seed takes about 850 trial values times 12 readings times 200 terms, some two million
    // exponentials, so a larger range of seeds lengthens the run noticeably.
    for (quint64 seed = 1; seed <= 25; ++seed) {
        SeededPage s(9, seed);
        Problem& p = s.page->problem();
        const double h = grab(p.question().first(), "sample of (\\d\\.\\d) mm");
        const QStringList record = s.record();
        // Two heading lines and twelve readings. The check comes before the fit, which splits
        // these lines without testing them.
        QCOMPARE(record.size(), 14);
        const double cv = fittedCv(h, record);
        QVERIFY2(p.isCorrect(cv), qPrintable(QStringLiteral("fitted %1, drawn %2").arg(cv).arg(p.correctAnswer())));
        // Nothing but the record tells the coefficient.
        for (const QString& line : p.question()) QVERIFY(!line.contains(QStringLiteral("0.0")));
    }
}

void Test4ProblemsA::toleranceEdges() {
    QFETCH(int, number);
    QFETCH(double, tolerance);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // With a negative answer the factors below would still scale it, but its sign would be
        // wrong for a tolerance taken relative to it; the edges are meant for positive answers.
        QVERIFY(c > 0);
        // The probes lie just inside and just outside the limit on both sides: for 5 % at 4.995 %
        // and 5.005 %, for 10 % at 9.99 % and 10.01 %.
        for (double side : {1.0, -1.0}) {
            QVERIFY(p->isCorrect(c * (1 + side * 0.999 * tolerance / 100)));
            QVERIFY(!p->isCorrect(c * (1 + side * 1.001 * tolerance / 100)));
        }
    }
}

void Test4ProblemsA::wordingAndVerdicts() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const std::vector<Wording> wordings = wordingsOf(number);
    // Collects the index of the form that was matched. The comparison after the loop then fails if
    // one of the page's forms did not turn up in the 60 draws.
    std::set<std::size_t> seen;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question(), r = p->response();
        std::size_t k = 0;
        while (k < wordings.size() && !(matchesAll(wordings[k].question, q) && matchesAll(wordings[k].response, r))) ++k;
        QVERIFY2(k < wordings.size(), qPrintable(q.join('\n') + "\n--\n" + r.join('\n')));
        seen.insert(k);
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
    QCOMPARE(seen.size(), wordings.size());
}

void Test4ProblemsA::compressibilityIsJudgedUnrounded() {
    // Asked for C10, the page judges against C10 as computed, not as it is shown to two decimals.
    bool below = false, above = false;
    for (quint64 seed = 1; seed <= kSeeds && !(below && above); ++seed) {
        const auto p = drawn(1, seed);
        // The form that asks for C10 is recognised by its fourth line; the other form asks there
        // for the compression.
        if (!p->question()[3].startsWith(QStringLiteral("Determine"))) continue;
        const double c = p->correctAnswer(), shown = shownAnswer(*p);
        // When rounding hardly changed the value, the two probes would lie within floating-point
        // error of the limits and prove nothing.
        if (std::abs(shown - c) < 1e-7 * c) continue;
        // Toward the shown value: just inside 5 % of the true one, yet beyond 5 % of the shown one;
        // away from it: just outside 5 % of the true one, yet within 5 % of the shown one.
        const double toward = shown < c ? 1 : -1, delta = 0.25 * std::abs(shown - c);
        // Take c = 50.004 shown as 50.00, so toward is 1 and delta 0.001. Then inside is 52.5032,
        // which is 4.998 % from c but 5.006 % from 50.00, and outside is 47.5028, which is 5.002 %
        // from c but 4.994 % from 50.00.
        const double inside = c + toward * (0.05 * c - delta);
        const double outside = c - toward * (0.05 * c + delta);
        // These two checks first establish that the probes tell the two ways of judging apart: a
        // judge working with the shown value would decide both the other way round.
        QVERIFY(std::abs(inside - shown) * 100 / shown > 5);
        QVERIFY(std::abs(outside - shown) * 100 / shown <= 5);
        QVERIFY(p->isCorrect(inside));
        QVERIFY(!p->isCorrect(outside));
        (shown < c ? below : above) = true;
    }
    // Both directions of rounding must have occurred, otherwise half of the test would have been
    // passed over unnoticed.
    QVERIFY(below && above);
}

void Test4ProblemsA::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: judged
    const QString number = "Please enter a number.", positive = "Please enter a positive number.";
    // Page 1 has separate messages for text that is no number and for a number that is not
    // positive; pages 2 and 9 answer letters and zero with the same message.
    QTest::newRow("1: letters") << 1 << "abc" << number;
    QTest::newRow("1: comma") << 1 << "1,5" << kDecimalComma;
    QTest::newRow("1: zero") << 1 << "0" << positive;
    QTest::newRow("1: negative") << 1 << "-0.04" << positive;
    QTest::newRow("1: leading blank") << 1 << " 0.04" << "";
    QTest::newRow("2: letters") << 2 << "abc" << positive;
    QTest::newRow("2: zero") << 2 << "0" << positive;
    QTest::newRow("2: trailing blank") << 2 << "69 " << positive;
    QTest::newRow("3: letters") << 3 << "abc" << number;
    // Page 3 takes zero and negative numbers as answers and leaves them to the judge;
    // negativeSettlementIsJudgedWrong follows such an answer through the page.
    QTest::newRow("3: negative fraction") << 3 << "-.5" << "";
    QTest::newRow("3: zero") << 3 << "0" << "";
    QTest::newRow("9: zero") << 9 << "0" << positive;
    QTest::newRow("9: letters") << 9 << "cv" << positive;
    QTest::newRow("10: negative") << 10 << "-88" << positive;
    QTest::newRow("10: exponent") << 10 << "8.8e1" << "";
}

void Test4ProblemsA::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawn(number, 1);
    expectReading(*p, typed, error);
}

void Test4ProblemsA::negativeSettlementIsJudgedWrong() {
    Harness harness;
    SeededPage s(3);
    ProblemPage& page = *s.page;
    const double c = page.problem().correctAnswer();
    // The size is right to six decimals and only the sign is wrong, so a judge that compared
    // absolute values would accept it.
    page.EditVraag->setText(QString::number(-c, 'f', 6));
    page.EditVraagExit();
    QVERIFY(harness.boxes.shown().empty());
    QVERIFY(page.answered());
    QCOMPARE(page.ResponsVraag->text(), QStringLiteral("Your answer is not correct."));
    QVERIFY(page.MemoRespons->isVisibleTo(&page));
    QCOMPARE(page.MemoRespons->lines().value(1), QStringLiteral(" "));
    // Results counts from 0, so problem 3 has entry 2.
    QVERIFY(!s.menu->Results[2]->isHidden());
}

void Test4ProblemsA::tallerQuestionBoxes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answerTop");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    // In all rows the answer box begins 85 pixels and the response 133 pixels below the question
    // height: 209 gives 294 and 342, 251 gives 336 and 384.
    QTest::newRow("TFP41") << 1 << 209 << 294 << 342 << 160;
    QTest::newRow("TFP43") << 3 << 251 << 336 << 384 << 148;
    QTest::newRow("TFP49") << 9 << 209 << 294 << 342 << 160;
    QTest::newRow("TFP4A") << 10 << 251 << 336 << 384 << 148;
}

void Test4ProblemsA::tallerQuestionBoxes() {
    QFETCH(int, number);
    QFETCH(int, question);
    QFETCH(int, answerTop);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    Harness harness;
    SeededPage s(number);
    expectAnswerColumn(*s.page, question, responseTop, responseHeight);
    QCOMPARE(s.page->EditVraag->y(), answerTop);
}

void Test4ProblemsA::recordEmptyUntilEnteredAndRebuiltAtEveryEntry() {
    Harness harness;
    SeededPage s(9, 5, false);
    Memo* list = s.page->findChild<Memo*>(QStringLiteral("MemoList"));
    QVERIFY(list);
    QCOMPARE(list->geometry(), QRect(176, 264, 166, 229));
    QVERIFY(list->lines().isEmpty());
    s.page->EditVraagEnter();
    const QStringList record = list->lines();
    QCOMPARE(record.size(), 14);
    QCOMPARE(record[0], QStringLiteral("     time   settlement"));
    QCOMPARE(record[1], QStringLiteral("      (s)        (mm)"));
    // The time field narrows as the number grows, so the column lines up in a proportional font.
    QVERIFY(record[2].startsWith(QStringLiteral("      10       ")));
    QVERIFY(record[7].startsWith(QStringLiteral("    120       ")));
    QVERIFY(record[10].startsWith(QStringLiteral("  1200       ")));
    QVERIFY(record[13].startsWith(QStringLiteral("  7200       ")));
    // A time, at least seven blanks and a settlement with three decimals. The anchors rule out a
    // trailing blank or a unit after the number.
    for (qsizetype i = 2; i < record.size(); ++i)
        QVERIFY2(QRegularExpression(QStringLiteral("^ +\\d+ {7} *\\d\\.\\d{3}$")).match(record[i]).hasMatch(),
                 qPrintable(record[i]));
    // The settlement grows with time.
    for (qsizetype i = 3; i < record.size(); ++i)
        QVERIFY(record[i].split(' ', Qt::SkipEmptyParts)[1].toDouble() >=
                record[i - 1].split(' ', Qt::SkipEmptyParts)[1].toDouble());

    // Foreign text is put in the list before the second entry, so the comparison fails if entering
    // appends to the list or leaves it alone. The equal record also shows that the readings are
    // not drawn anew.
    list->clearLines();
    list->addLine(QStringLiteral("scribbled"));
    s.page->EditVraagEnter();
    QCOMPARE(list->lines(), record);
}

// Figures: W = 332, H = 209, figure coordinates; the frame at 0 and W, H (direct) or W - 1, H - 1 (off-screen).

void Test4ProblemsA::oedometerInItsBath() {
    Harness harness;
    SeededPage s(1);
    // Many points come in pairs on either side of an edge, so a shift of one pixel is noticed. The
    // water level is 209 - 5 - 69 = 135, with 209 div 3 = 69.
    expectPixels(figure(s), {
        {0, 0, clBlack}, {331, 208, clBlack}, {1, 1, clWhite},
        {60, 180, clBlue}, {33, 134, clWhite}, {34, 135, clBlue},       // water, its level at H - 5 - H div 3
        {31, 170, clSilver}, {29, 170, clBlack}, {33, 170, clBlack},    // left wall and its outline
        {301, 170, clSilver}, {150, 206, clSilver}, {150, 208, clBlack}, // right wall, floor
        {84, 190, clSilver}, {83, 190, clBlack}, {82, 190, clBlue},     // the ring
        {166, 152, clOlive}, {166, 149, clBlack}, {166, 154, clBlack},  // loading plate
        {166, 156, clYellow}, {88, 198, clYellow}, {245, 160, clYellow}, // sample, outlined in its own colour
        {166, 202, clOlive}, {166, 199, clBlack},                       // bottom stone
        {166, 100, clSilver}, {163, 100, clBlack}, {168, 100, clBlack}, {169, 100, clWhite}, // loading rod
        {166, 4, clBlack}, {166, 3, clWhite}, {164, 35, clBlack}, {168, 35, clBlack}, // load arrow
    });
}

void Test4ProblemsA::buildingOnTheSoilDrawnOnThePage() {
    Harness harness;
    SeededPage s(2);
    QCOMPARE(s.page->problem().figureKind(), Problem::Figure::Direct);
    // The soil begins at 4 * 20 = 80, as 209 div 10 is 20. The building runs from 332 div 3 = 110
    // up to but not including 332 - 110 = 222, so its right outline lies at 221.
    expectPixels(figure(s), {
        {0, 0, clBlack}, {332, 209, clBlack}, {1, 1, clWhite},
        {166, 150, clYellow}, {20, 80, clBlack}, {20, 79, clWhite},     // soil from 4 (H div 10) down
        {166, 60, clGray}, {110, 60, clBlack}, {221, 60, clBlack},      // building, W div 3 .. W - W div 3
        {166, 39, clBlack}, {166, 38, clWhite}, {109, 60, clWhite}, {222, 60, clWhite},
    });
}

void Test4ProblemsA::fillGrowsTwentyPixelsAndStops() {
    Harness harness;
    SeededPage s(3, 5, false);
    ProblemPage& page = *s.page;
    QCOMPARE(page.timer->interval(), 100);
    page.EditVraagEnter();
    QCOMPARE(page.timer->interval(), 200);
    // Surface at 83, fill above it; water table at 93; clay 127 .. 146; subsoil from 199.
    const QImage first = figure(s);
    expectPixels(first, {
        {166, 83, clBlack}, {166, 82, clWhite}, {166, 88, clYellow},
        {166, 93, clBlue}, {166, 130, clOlive}, {166, 160, clYellow}, {166, 204, clMaroon}, {0, 100, clBlack},
    });
    // Twenty ticks report a change and the next one reports none. The surface moves from 83 to 63
    // in that time, one pixel per tick.
    for (int i = 0; i < 20; ++i) QVERIFY(page.problem().tick());
    QVERIFY(!page.problem().tick());
    const QImage last = figure(s);
    expectPixels(last, {{166, 63, clBlack}, {166, 62, clWhite}, {166, 64, clYellow}, {166, 82, clYellow},
                        {166, 83, clBlack}, {166, 93, clBlue}});
    // Entering again starts from no fill.
    page.EditVraagEnter();
    QCOMPARE(figure(s), first);
}

void Test4ProblemsA::recordDrawnOnLogTime() {
    Harness harness;
    SeededPage s(9);
    // The decade lines follow from 33 + 83 n: 116, 199 and 282, where the frame ends.
    const QImage f = figure(s);
    // a = 33, b = 20, decades of 83 pixels; the fifth horizontal line at 20 + round(84.5) = 104.
    expectPixels(f, {
        {100, 20, clBlack}, {282, 20, clBlack}, {283, 20, clWhite},
        {58, 150, clBlack}, {57, 150, clWhite}, {116, 150, clBlack}, {199, 150, clBlack},
        {40, 104, clBlack}, {40, 105, clWhite}, {40, 189, clBlack}, {40, 190, clWhite},
    });
    // The curve starts at the first reading and ends at the last, 400 pixels per mm below the top line.
    const QStringList record = s.record();
    const int y0 = 20 + int(std::lround(400 * record[2].split(' ', Qt::SkipEmptyParts)[1].toDouble()));
    const int y12 = 20 + int(std::lround(400 * record[13].split(' ', Qt::SkipEmptyParts)[1].toDouble()));
    // The record shows thousandths of a mm, and half a thousandth is 0.2 pixel at this scale.
    // Looking in a square of 3 by 3 pixels leaves room for that rounding. The last reading, at
    // 7200 s, lies at 33 + round(83 log 720) = 270.
    QVERIFY(countPixels(f, QRect(32, y0 - 1, 3, 3), clRed) > 0);
    QVERIFY(countPixels(f, QRect(33 + int(std::lround(83 * std::log10(720.0))) - 1, y12 - 1, 3, 3), clRed) > 0);
    QCOMPARE(countPixels(f, QRect(20, 20, 12, 170), clRed), 0);
}

void Test4ProblemsA::creepLineOnLogTime() {
    Harness harness;
    SeededPage s(10);
    // The point (157, 78) lies half way along the line, so a wrong slope or a bent line is found
    // as well as wrong ends.
    const QImage f = figure(s);
    // From (33, 53) to (282, 104), two pixels wide.
    expectPixels(f, {{100, 20, clBlack}, {40, 104, clBlack}, {34, 53, clRed}, {157, 78, clRed}, {281, 104, clRed},
                     {157, 60, clWhite}});
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without it the meta-object code is missing at link time.
QTEST_MAIN(Test4ProblemsA)
#include "test_test4_problems_a.moc"
