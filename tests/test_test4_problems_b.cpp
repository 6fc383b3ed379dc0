// Test 4, problems 4 to 8: the answer worked out from the numbers a question shows, the tolerance at
// its edges, the rounding ties of the integer answers, the checks, the layouts, the figures, the
// isochrone animation and the button that lowers the groundwater table.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <numeric>
#include <set>

#include "problems/test4/test4.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Used where the draws must cover the range of the data, such as the five positions of the best
// option in problem 4.
constexpr int kSeeds = 200;

const char* pageClass(int number) {
    // Problem 5 has a b at the end of its name and problem 10 a letter, so the names are listed
    // instead of built from the number. The number must lie in 1 to 10, as the index is not
    // checked.
    static const char* classes[] = {"TFP41", "TFP42", "TFP43", "TFP44", "TFP45b",
                                    "TFP46", "TFP47", "TFP48", "TFP49", "TFP4A"};
    return classes[number - 1];
}

std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, pageClass(number), [number] { return test4::makeProblem(number); });
}

// a / b rounded half to even, in whole numbers.
long long halfEven(long long a, long long b) {
    // Meant for a of zero or more and b above zero. 5/2 has q = 2 and a remainder of exactly a
    // half, and stays 2 because 2 is even; 7/2 has q = 3, which is odd, and becomes 4.
    // Whole-number arithmetic decides the tie exactly.
    const long long q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2)) return q + 1;
    return q;
}

// A decimal such as 3.2 has no exact binary form. Rounding ten times its value gives the exact
// integer 32, on which the calculations in whole numbers rest.
long long tenths(double x) { return std::llround(x * 10); }

// The answer a careful student works out from the numbers on the screen.
double fromQuestion(int number, const QStringList& q) {
    // The numbers are used by their position in the text, so a number added to or removed from a
    // question shifts the indices below.
    const QList<double> x = numbersIn(q);
    switch (number) {
    case 5: {  // h, tm, D
        // Consolidation time grows with the square of the drainage path: h mm for the sample,
        // drained on one side, and 1000 D / 2 mm for the layer, drained on both. With h = 20 mm,
        // 10 minutes and D = 2.0 m the scale is 50, and 10 * 2500 / 1440 gives 17.4 days.
        const double scale = 1000 * x[2] / (2 * x[0]);
        return x[1] * scale * scale / 1440;
    }
    case 6: {  // 4 m, D, 20, 16, 18, d0, lowering, d0
        // The lowering x[6] is not used: right after it no water has left the clay, so the
        // effective stress is still that of the old water table. With d0 = 1.0 and D = 4.0 the
        // total is 60 + 16 + 36 = 112 kPa and the water pressure 50 kPa, which leaves 62 kPa.
        const double D = x[1], d0 = x[5];
        const double total = 20 * (4 - d0) + 16 * d0 + 18 * D / 2;
        const double water = 10 * (4 - d0 + D / 2);
        return total - water;
    }
    case 7: {  // D, cv, N: dt = 0.5 dz² / cv with dz = 1000 D / N mm
        // With D and cv in tenths, 1000 D becomes 100 times the integer and cv brings a factor 10
        // to the numerator. D = 4.0, cv = 3.2 and 40 layers give 160000000 / 102400, exactly
        // 1562.5.
        const long long n = std::llround(x[2]);
        return double(halfEven(10 * (100 * tenths(x[0])) * (100 * tenths(x[0])), 2 * n * n * tenths(x[1])));
    }
    case 8: {  // D, q, k, ΔH; mv = ΔH / D / q, cv = k / (10 mv), path D or D / 2
        // The drainage has no number in the question, so it is read from the words of the second
        // line.
        const bool oneSide = q[1].contains(QLatin1String("one side"));
        const long long D = tenths(x[0]), load = std::llround(x[1]), k = std::llround(x[2] * 1e4),
                        cm = std::llround(x[3] * 100);
        // D²/(2 cv) = D² · 10 ΔH / (2 k D q) with D = D/10 m, ΔH = cm/100 m, k = k/1e4 m/d.
        const long long num = D * cm * 10 * 10000, den = 2 * 10 * 100 * k * load;
        // Drainage to one side doubles the path and so makes the time four times as long. D = 4.0
        // m, q = 50 kPa, k = 0.0001 m/d and a reduction of 0.20 m give 80000000 / 100000 = 800
        // days for two sides and 3200 for one. The factor is applied before rounding, since four
        // times a rounded value could differ.
        return double(oneSide ? halfEven(4 * num, den) : halfEven(num, den));
    }
    }
    return NAN;
}

struct Expected {
    int number;
    QString right, wrong;
    int questionLines;
};

// Meant for problems 4 to 8; a number without a case gets the entry of problem 8.
Expected expectedOf(int number) {
    const QString that = QStringLiteral("That is correct."), thatNot = QStringLiteral("That is not correct.");
    const QString your = QStringLiteral("Your answer is correct."), yourNot = QStringLiteral("Your answer is not correct.");
    switch (number) {
    // Seven lines: the introduction, the question and the five options.
    case 4: return {4, your, yourNot, 7};
    case 5: return {5, that, thatNot, 3};
    case 6: return {6, that, thatNot, 3};
    case 7: return {7, that, thatNot, 3};
    default: return {8, your, yourNot, 4};
    }
}

// A page opened on its own menu from a fixed seed.
struct OpenPage : PageOnMenu {
    // A reference, so the harness has to outlive the page; here it is the member of the test
    // class.
    Harness& harness;
    // The base class draws the problem under the fixed seed, the body then clears that seed, and
    // the page is opened last.
    OpenPage(Harness& h, int number, quint64 seed = 7)
        : PageOnMenu(4, number, QString::fromLatin1(pageClass(number)), seeded(number, seed)), harness(h) {
        Rng::setTestSeed(std::nullopt);
        open();
    }
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test4::makeProblem(number);
    }
    void open() {
        // Also called by tests after leave, to make a second visit with the same problem.
        menu->hide();
        page->open(page->openingControl());
        // Handling an event can post new ones, so several rounds are run. The grab then renders
        // the page, so that a test reading pixels with at finds the figure painted.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        page->grab();
    }
    void leave() { page->ReturnButtonClick(); }
    // The text is set directly, but the Return key goes through the edit as it would for a
    // student, so reading, checking and judging take the page's own route.
    void answer(const QString& text) {
        page->EditVraag->setText(text);
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
    }
    // Takes figure coordinates, with (0, 0) at the top left of the figure, and shifts them to
    // those of the page surface.
    Color at(int x, int y) {
        const LayoutMetrics& m = testMetrics();
        return page->surface().pixel(m.FigureLeft + x, m.FigureTop + y);
    }
    int count(Color c) {
        const LayoutMetrics& m = testMetrics();
        int n = 0;
        for (int y = 1; y < m.FigureHeight; ++y)
            for (int x = 1; x < m.FigureWidth; ++x) n += at(x, y) == c;
        return n;
    }
};

}  // namespace

// One harness serves all the tests, so what it has collected in one test is still there in the
// next.
class Test4ProblemsTest : public QObject {
    Q_OBJECT
    Harness harness;

private slots:
    void answerFollowsFromTheQuestion_data();
    void answerFollowsFromTheQuestion();
    void toleranceEdges_data();
    void toleranceEdges();
    void positiveCheckMessages_data();
    void positiveCheckMessages();

    void questionsInTheCoursesWords();
    void choiceOrdersOptionsByPosition();
    void choiceReadsAWholeNumberFromOneToFive_data();
    void choiceReadsAWholeNumberFromOneToFive();
    void stiffnessRoundsHalvesToEven();
    void integerAnswersRoundHalvesToEven();
    void timeStepExamples();
    void drainageFormsBothPosed();
    void responsesOfTheNumericPages();

    void layouts_data();
    void layouts();
    void sameAnswerAtEveryEntry_data();
    void sameAnswerAtEveryEntry();
    void profileFigures_data();
    void profileFigures();

    void isochroneTimerSlowUntilEnteredThenRestarts();
    void isochroneFirstAndLastFrames();

    void lowerButtonPlacedAndLowersTheTable();
    void lowerButtonAcrossErrorBoxAndReactivation();
    void lowerButtonAfterJudgementKeepsFocusAway();
};

// Also fills the tables of toleranceEdges, positiveCheckMessages and sameAnswerAtEveryEntry.
// Problem 4 is missing because its answer is a choice, to which neither the calculation nor the 5
// % applies.
void Test4ProblemsTest::answerFollowsFromTheQuestion_data() {
    QTest::addColumn<int>("number");
    for (int n : {5, 6, 7, 8}) QTest::addRow("problem %d", n) << n;
}

void Test4ProblemsTest::answerFollowsFromTheQuestion() {
    QFETCH(int, number);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question();
        // Checked before fromQuestion, which takes lines and numbers by index.
        QCOMPARE(q.size(), expectedOf(number).questionLines);
        const double expected = fromQuestion(number, q);
        const double c = p->correctAnswer();
        // Problem 5 shows its data exactly; the others have integer or exactly shown answers.
        QVERIFY2(std::abs(c - expected) <= 1e-9 * std::abs(expected),
                 qPrintable(QStringLiteral("seed %1: %2 vs %3").arg(seed).arg(c).arg(expected)));
        QVERIFY(c > 0);
    }
}

void Test4ProblemsTest::toleranceEdges_data() { answerFollowsFromTheQuestion_data(); }

void Test4ProblemsTest::toleranceEdges() {
    QFETCH(int, number);
    for (int seed = 1; seed <= 40; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        QVERIFY(p->isCorrect(c));
        // The probes lie at 4.99 % and 5.01 % on both sides, close enough to the limit to show a
        // tolerance that is slightly too wide or too narrow.
        QVERIFY(p->isCorrect(c * 1.0499));
        QVERIFY(p->isCorrect(c * 0.9501));
        QVERIFY(!p->isCorrect(c * 1.0501));
        QVERIFY(!p->isCorrect(c * 0.9499));
        // The answer check turns down a negative number before it is judged, so this asks the
        // judge directly and shows that it does not compare absolute values.
        QVERIFY(!p->isCorrect(-c));
    }
}

void Test4ProblemsTest::positiveCheckMessages_data() { answerFollowsFromTheQuestion_data(); }

void Test4ProblemsTest::positiveCheckMessages() {
    QFETCH(int, number);
    const auto p = drawn(number, 3);
    // These cover no number at all, zero, a negative value and a blank after the number, which
    // share one message. A blank in front is accepted, as the last lines of this test show.
    for (const char* text : {"abc", "0", "-3", "12 "}) {
        const auto r = readAnswer(QString::fromLatin1(text), p->check());
        // The result must exist yet hold no value; the first condition also guards the access in
        // the second.
        QVERIFY(r && !r->value);
        QCOMPARE(r->error, QStringLiteral("Please enter a positive number."));
    }
    const auto comma = readAnswer(QStringLiteral("1,5"), p->check());
    QVERIFY(comma && !comma->value);
    QCOMPARE(comma->error, kDecimalComma);
    const auto r = readAnswer(QStringLiteral(" 12"), p->check());
    QVERIFY(r && r->value);
    QCOMPARE(*r->value, 12.0);
}

void Test4ProblemsTest::questionsInTheCoursesWords() {
    // Every number written as "#"; the texts are kept exactly as the course has them.
    const QMap<int, QStringList> templates{
        {4,
         {"A sand layer is located at a depth of # m below the soil surface. The soil above the sand is mostly stiff "
          "clay, and the groundwater table is very close to the soil surface.",
          "Estimate the modulus of elasticity of the sand, in MPa, in case of a surcharge on the soil.", "# : #",
          "# : #", "# : #", "# : #", "# : #"}},
        {5,
         {"In a consolidation test on a clay sample of # mm thickness it has been measured that the pore pressures "
          "have been reduced to zero after # minutes. In the test drainage is possible to the upper boundary only.",
          "  ",
          "Determine the duration of the consolidation process of a layer of this clay of # m thickness, with "
          "drainage to both sides, in days."}},
        {6,
         {"In a certain location the soil consists of # m of sand, on top of a layer of saturated clay of # m "
          "thickness, and a thick layer of sand below it. The volumetric weight of the sand is # kN/m³ when "
          "saturated, and # kN/m³ when dry. The volumetric weight of the clay is # kN/m³. There is no capillary "
          "rise in the sand.",
          "Initially the groundwater level in both sand layers is located at a depth of # m below the soil surface. "
          "The groundwater level in the upper sand layer is lowered by # m. In the deep sand the zero level of the "
          "groundwater remains at # m below the soil surface.",
          "Calculate the effective stress in the center of the clay layer, immediately after the lowering of the "
          "groundwater table, in kPa. "}},
        {7,
         {"It is required to calculate the consolidation process of a clay layer of # m thickness, by a numerical "
          "method, using forward finite differences. The consolidation coefficient is # mm²/s. The layer is "
          "subdivided into # layers of equal thickness.",
          " ", "What is the maximum size of the time step, in seconds, for the numerical process to remain stable ?"}},
        {8,
         {"A clay layer of # m thickness is loaded by a surcharge of # kPa. The permeability of the clay is k = # "
          "m/d, and it is expected, on the basis of previous experience, that the thickness of the clay layer will "
          "be reduced by # m.",
          "*", " ", "Determine the duration of the consolidation process, in days."}},
    };
    // Field widths pad with blanks: a number and the blanks before it compare as one "#".
    static const QRegularExpression number(QStringLiteral(" *\\d+(\\.\\d+)?")), mark(QStringLiteral(" *#"));
    // Both sides are reduced with the blanks before the number or mark, so a padded "of  2.0 m"
    // and the template's "of # m" both become "of# m". The raised 2 and 3 in the units are not
    // digits to \d and stay in the text.
    for (auto it = templates.begin(); it != templates.end(); ++it)
        for (int seed = 1; seed <= 30; ++seed) {
            const QStringList q = drawn(it.key(), seed)->question();
            // Compared first, so the index is valid in both lists. The line given as "*" in
            // problem 8 varies with the draw, and drainageFormsBothPosed checks its texts.
            QCOMPARE(q.size(), it.value().size());
            for (int i = 0; i < q.size(); ++i)
                if (it.value()[i] != QLatin1String("*"))
                    QCOMPARE(QString(q[i]).replace(number, QStringLiteral("#")),
                             QString(it.value()[i]).replace(mark, QStringLiteral("#")));
        }
}

void Test4ProblemsTest::choiceOrdersOptionsByPosition() {
    // Per position of the best value: the multiple of E shown as option 1 .. 5.
    const double orders[5][5] = {{1, 5, 0.2, 0.1, 10},
                                 {5, 1, 0.2, 0.1, 10},
                                 {10, 0.1, 1, 0.2, 5},
                                 {5, 0.1, 10, 1, 0.2},
                                 {0.2, 10, 0.1, 5, 1}};
    std::set<int> positions;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(4, seed);
        const QStringList q = p->question();
        QCOMPARE(q.size(), 7);
        const int z = int(numbersIn({q[0]})[0]);
        // The same rounding as the problem is expected to show: a depth of 11 m gives 27.5 and so
        // 28.
        const double E = std::nearbyint(2.5 * z);  // the default rounding mode takes halves to even
        const int best = int(p->correctAnswer());
        QVERIFY(best >= 1 && best <= 5);
        positions.insert(best);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(q[2 + i].startsWith(QStringLiteral("%1 : ").arg(i + 1)));
            // The first four characters are the option number and " : ". A depth of 12 m gives E =
            // 30; with the best value in third place the options read 300.0, 3.0, 30.0, 6.0 and
            // 150.0.
            QCOMPARE(q[2 + i].mid(4), QString::asprintf("%6.1f", E * orders[best - 1][i]));
        }
        // The number of an option is judged exactly, so no neighbouring option passes, whatever
        // its modulus.
        QVERIFY(p->isCorrect(best));
        for (int other = 1; other <= 5; ++other)
            if (other != best) QVERIFY(!p->isCorrect(other));
        QCOMPARE(p->correctAnswerLine(), QStringLiteral("The best answer is : ") + QString::asprintf("%6.1f", E) +
                                             QStringLiteral(" MPa."));
    }
    // Each of the five places must have held the best value at least once, so a fixed or partly
    // used order fails.
    QCOMPARE(int(positions.size()), 5);
}

void Test4ProblemsTest::choiceReadsAWholeNumberFromOneToFive_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("judged");  // 0: rejected
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("blank 3") << " 3" << 3;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("6") << "6" << 0;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("2.5") << "2.5" << 0;
    // The value is whole, but the text is written with a decimal point, and that alone is enough
    // to turn it down.
    QTest::newRow("2.0") << "2.0" << 0;
    // Far beyond what an int can hold, yet it has to end in the same message as 6.
    QTest::newRow("1e300") << "1e300" << 0;
    QTest::newRow("abc") << "abc" << 0;
}

void Test4ProblemsTest::choiceReadsAWholeNumberFromOneToFive() {
    QFETCH(QString, text);
    QFETCH(int, judged);
    const auto p = drawn(4, 1);
    const auto r = readAnswer(text, p->check());
    QVERIFY(r);
    if (judged) {
        QVERIFY(r->value);
        QCOMPARE(*r->value, double(judged));
    } else {
        QVERIFY(!r->value);
        QCOMPARE(r->error, QStringLiteral("Please enter a number between 1 and 5."));
    }
}

void Test4ProblemsTest::stiffnessRoundsHalvesToEven() {
    // z = 11 and 13 put 2.5 z on a half: 27.5 goes to 28, 32.5 to 32.
    QMap<int, QString> wanted{{11, QStringLiteral("  28.0")}, {13, QStringLiteral("  32.0")},
                              {12, QStringLiteral("  30.0")}};
    // Draws go on until all three depths have turned up, and a depth is struck off once checked. A
    // depth that never comes leaves the map filled, and the last check then fails.
    for (int seed = 1; seed <= 2000 && !wanted.isEmpty(); ++seed) {
        const auto p = drawn(4, seed);
        const int z = int(numbersIn({p->question()[0]})[0]);
        if (!wanted.contains(z)) continue;
        QCOMPARE(p->correctAnswerLine(), QStringLiteral("The best answer is : ") + wanted[z] + QStringLiteral(" MPa."));
        const int best = int(p->correctAnswer());
        // The options begin at index 2 of the question, so option number best stands at 1 + best.
        // The rounded value must be the one offered, not just the one in the answer line.
        QVERIFY(p->question()[1 + best].endsWith(wanted[z]));
        wanted.remove(z);
    }
    QVERIFY(wanted.isEmpty());
}

void Test4ProblemsTest::integerAnswersRoundHalvesToEven() {
    // Over many draws, every answer that is exactly a half went to its even neighbour; in floating
    // point several of them come out a hair off the half.
    int ties = 0;
    for (int number : {7, 8})
        for (int seed = 1; seed <= 3000; ++seed) {
            const auto p = drawn(number, seed);
            const QList<double> x = numbersIn(p->question());
            // Numerator and denominator are whole numbers, so a tie is recognised exactly and not
            // through a floating-point comparison.
            long long num, den;
            if (number == 7) {
                num = 10 * (100 * tenths(x[0])) * (100 * tenths(x[0]));
                den = 2 * 40 * 40 * tenths(x[1]);
            } else {
                const bool oneSide = p->question()[1].contains(QLatin1String("one side"));
                num = tenths(x[0]) * std::llround(x[3] * 100) * 10 * 10000 * (oneSide ? 4 : 1);
                den = 2 * 10 * 100 * std::llround(x[2] * 1e4) * std::llround(x[1]);
            }
            // A tie is a remainder of exactly half the denominator: 160000000 modulo 102400 is
            // 51200, and twice that is 102400. Other draws are passed over.
            if (2 * (num % den) != den) continue;
            ++ties;
            const long long even = num / den % 2 == 0 ? num / den : num / den + 1;
            QCOMPARE(p->correctAnswer(), double(even));
        }
    // Without enough ties the comparison above would hardly have run, and the test would pass
    // without having shown anything.
    QVERIFY(ties > 10);
}

void Test4ProblemsTest::timeStepExamples() {
    // D = 4.0 m, cv = 3.2 mm²/s: 1562.5 s goes to 1562; D = 4.2 m, cv = 3.0: 1837.5 goes to 1838.
    QMap<QPair<int, int>, QString> wanted{{{40, 32}, QStringLiteral(" 1562")}, {{42, 30}, QStringLiteral(" 1838")},
                                          {{40, 10}, QStringLiteral(" 5000")}};
    // One particular pair of thickness and coefficient comes up rarely, so many more seeds are
    // allowed here than elsewhere; the search ends as soon as the three pairs have been met.
    for (int seed = 1; seed <= 60000 && !wanted.isEmpty(); ++seed) {
        const auto p = drawn(7, seed);
        const QList<double> x = numbersIn(p->question());
        // The key is in whole tenths, since decimals read from the text are no reliable keys to
        // compare. The pair 40 and 10 gives exactly 5000 and checks the plain case without a tie.
        const QPair<int, int> key{int(tenths(x[0])), int(tenths(x[1]))};
        if (!wanted.contains(key)) continue;
        QCOMPARE(p->correctAnswerLine(), QStringLiteral("The correct answer is ") + wanted[key] + QStringLiteral(" s."));
        QCOMPARE(p->correctAnswer(), wanted[key].toDouble());
        wanted.remove(key);
    }
    QVERIFY2(wanted.isEmpty(), "a data pair was never drawn");
}

void Test4ProblemsTest::drainageFormsBothPosed() {
    std::set<QString> forms;
    for (int seed = 1; seed <= 60; ++seed) forms.insert(drawn(8, seed)->question()[1]);
    // Comparing the sets checks two things at once: both forms occur, and no third text does. The
    // words "one side" are also what fromQuestion goes by.
    QCOMPARE(forms, (std::set<QString>{QStringLiteral("The clay layer drains to one side only"),
                                      QStringLiteral("The clay layer drains to both sides.")}));
}

void Test4ProblemsTest::responsesOfTheNumericPages() {
    for (int number : {4, 5, 6, 7, 8}) {
        const auto p = drawn(number, 9);
        const Expected e = expectedOf(number);
        QCOMPARE(p->rightVerdict(), e.right);
        QCOMPARE(p->wrongVerdict(), e.wrong);
        const QStringList r = p->response();
        QCOMPARE(r.first(), p->correctAnswerLine());
        // Problem 6 goes straight on with its explanation; the others leave a line of two blanks.
        QCOMPARE(r[1] == QStringLiteral("  "), number != 6);
    }
    QCOMPARE(drawn(6, 9)->response().size(), 2);
    QCOMPARE(drawn(7, 9)->response().mid(2), (QStringList{QStringLiteral("The maximum size of the time step is:"),
                                                           QStringLiteral("  dt=0.5*dz*dz/cv,"),
                                                           QStringLiteral("where dz is the thickness of the subdivisions.")}));
}

void Test4ProblemsTest::layouts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("questionHeight");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    // The response begins 133 pixels below the question height in all five rows, for example 209 +
    // 133 = 342 and 293 + 133 = 426. Its height is set per problem.
    QTest::newRow("4") << 4 << 209 << 342 << 160;
    QTest::newRow("5") << 5 << 209 << 342 << 160;
    QTest::newRow("6") << 6 << 293 << 426 << 135;
    QTest::newRow("7") << 7 << 230 << 363 << 139;
    QTest::newRow("8") << 8 << 209 << 342 << 205;
}

void Test4ProblemsTest::layouts() {
    QFETCH(int, number);
    QFETCH(int, questionHeight);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    OpenPage p(harness, number);
    expectAnswerColumn(*p.page, questionHeight, responseTop, responseHeight);
    QCOMPARE(p.page->windowTitle(), QStringLiteral("Problem %1").arg(number));
    QCOMPARE(p.page->PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 4 - Problem %1").arg(number));
}

void Test4ProblemsTest::sameAnswerAtEveryEntry_data() { answerFollowsFromTheQuestion_data(); }

void Test4ProblemsTest::sameAnswerAtEveryEntry() {
    QFETCH(int, number);
    OpenPage p(harness, number, 21);
    // The text and answer of the first visit are kept, so that a problem drawn anew at the second
    // entry would show as a difference.
    const QStringList first = p.page->MemoVraag->lines();
    const double answer = p.page->problem().correctAnswer();
    p.leave();
    p.open();
    QCOMPARE(p.page->MemoVraag->lines(), first);
    QCOMPARE(p.page->problem().correctAnswer(), answer);
    // Answered right on the second visit: the figure the student saw and the number judged agree.
    p.answer(QString::number(answer, 'g', 12));
    QVERIFY(p.page->answered());
    QCOMPARE(p.page->ResponsVraag->text(), expectedOf(number).right);
}

void Test4ProblemsTest::profileFigures_data() {
    // W = 332, H = 209: clay from H − H/4 − H/3 = 88 to H − H/4 = 157 (problem 4: from 53).
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Color>("colour");
    // The divisions are in whole numbers: 209/4 = 52 and 209/3 = 69, so the clay top is 209 - 52 -
    // 69 = 88 and its bottom 157.
    QTest::newRow("4 frame") << 4 << QPoint(0, 0) << clBlack;
    QTest::newRow("4 above the clay") << 4 << QPoint(100, 52) << clWhite;
    QTest::newRow("4 clay top") << 4 << QPoint(100, 53) << clOlive;
    QTest::newRow("4 water table") << 4 << QPoint(1, 59) << clBlue;
    QTest::newRow("4 water table end") << 4 << QPoint(330, 59) << clBlue;
    QTest::newRow("4 clay bottom") << 4 << QPoint(100, 156) << clOlive;
    QTest::newRow("4 sand") << 4 << QPoint(100, 157) << clYellow;
    QTest::newRow("4 sand bottom") << 4 << QPoint(330, 207) << clYellow;
    QTest::newRow("6 above the surface") << 6 << QPoint(100, 35) << clWhite;
    QTest::newRow("6 surface") << 6 << QPoint(100, 36) << clBlack;
    QTest::newRow("6 dry sand") << 6 << QPoint(100, 37) << clYellow;
    // The surface lies at 36 and the table 209/12 = 17 pixels below it, at 53, two pixels thick.
    // The lowered table will come at 88 - 17 = 71, where there is still sand now.
    QTest::newRow("6 water table") << 6 << QPoint(100, 53) << clBlack;
    QTest::newRow("6 water table, 2 px") << 6 << QPoint(100, 54) << clBlack;
    QTest::newRow("6 not yet lowered") << 6 << QPoint(100, 71) << clYellow;
    QTest::newRow("6 clay") << 6 << QPoint(100, 88) << clOlive;
    QTest::newRow("7 surface") << 7 << QPoint(100, 54) << clBlack;
    QTest::newRow("7 sand") << 7 << QPoint(100, 55) << clYellow;
    QTest::newRow("7 clay") << 7 << QPoint(100, 88) << clOlive;
    QTest::newRow("7 deep sand") << 7 << QPoint(100, 157) << clYellow;
    // Beside the load the surface lies at 62; under it the outline has risen 17 pixels to 45, so
    // these rows tell the load from the soil around it.
    QTest::newRow("8 surface beside the load") << 8 << QPoint(5, 62) << clBlack;
    QTest::newRow("8 load outline") << 8 << QPoint(166, 45) << clBlack;
    QTest::newRow("8 load") << 8 << QPoint(166, 50) << clYellow;
    QTest::newRow("8 above the load") << 8 << QPoint(166, 44) << clWhite;
    QTest::newRow("8 clay") << 8 << QPoint(166, 88) << clOlive;
}

void Test4ProblemsTest::profileFigures() {
    QFETCH(int, number);
    QFETCH(QPoint, at);
    QFETCH(Color, colour);
    OpenPage p(harness, number);
    QCOMPARE(p.at(at.x(), at.y()), colour);
}

void Test4ProblemsTest::isochroneTimerSlowUntilEnteredThenRestarts() {
    // Built without OpenPage, which would open the page at once; the state before the first visit
    // is what is looked at first.
    PageOnMenu p(4, 5, QStringLiteral("TFP45b"), test4::makeProblem(5));
    Timer* timer = p.page->timer;
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->enabled());
    // Ticks before the first visit run the animation on; entering starts it again at T = 0.001.
    for (int i = 0; i < 500; ++i) p.page->TimerTimer();
    const QImage before = figureOf(*p.page);
    p.page->open(p.page->openingControl());
    QCOMPARE(timer->interval(), 20);
    const QImage first = figureOf(*p.page);
    // Shows that the 500 ticks had really moved the animation; otherwise the equal first frames
    // below would say nothing about a restart.
    QVERIFY(first != before);
    p.page->ReturnButtonClick();
    p.page->open(p.page->openingControl());
    QCOMPARE(figureOf(*p.page), first);
}

void Test4ProblemsTest::isochroneFirstAndLastFrames() {
    OpenPage p(harness, 5);
    // W = 332, H = 209: the layer from (33, 20) to (300, 189); at T = 0.001 nearly all of it is pore pressure.
    const QImage first = figureOf(*p.page);
    QCOMPARE(Color(first.pixel(0, 0)), clBlack);
    QCOMPARE(Color(first.pixel(299, 20)), clBlack);  // the layer's outline
    QCOMPARE(Color(first.pixel(300, 100)), clWhite);
    QCOMPARE(Color(first.pixel(298, 25)), clYellow);   // the drained top has lost its pressure
    QCOMPARE(Color(first.pixel(290, 185)), clBlue);    // the closed bottom has not
    QCOMPARE(Color(first.pixel(40, 22)), clBlue);
    // Half way to the end the isochrone is gone: from T = 80/π² no term is left in the series.
    // Only the left edge of the layer, where every empty quadrilateral's outline lies, stays blue.
    for (int i = 1; i < 8200; ++i) p.page->TimerTimer();
    const QImage empty = figureOf(*p.page);
    // Looks at the whole image, so a blue remainder anywhere in the layer is found, and not just
    // at a few chosen points.
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            if (Color(empty.pixel(x, y)) == clBlue) QCOMPARE(x, 33);
    QCOMPARE(Color(empty.pixel(34, 100)), clYellow);
    // With steps of 0.001 from T = 0.001, the 8199 ticks above reach T = 8.2, just past 80/π² =
    // 8.106, and these 1800 bring the total to 9999 ticks and T to 10.
    for (int i = 0; i < 1800; ++i) p.page->TimerTimer();
    const QImage last = figureOf(*p.page);
    // At T = 10 ticks change nothing more.
    QVERIFY(!p.page->problem().tick());
    QCOMPARE(figureOf(*p.page), last);
}

void Test4ProblemsTest::lowerButtonPlacedAndLowersTheTable() {
    OpenPage p(harness, 6);
    auto* button = p.page->findChild<QPushButton*>(QStringLiteral("ButtonLower"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Lower Groundwater Table"));
    // Centred under the figure, which is 332 wide and starts at 10: x = 10 + 52 = 62. The top is
    // 10 pixels below the figure's lower edge, at 268.
    QCOMPARE(button->geometry(), QRect(10 + (332 - 228) / 2, 49 + 209 + 10, 228, 32));
    QVERIFY(button->isVisible());
    // The table at yS + H/12 = 53, later at yC − H/12 = 71.
    QCOMPARE(p.at(100, 53), clBlack);
    QCOMPARE(p.at(100, 71), clYellow);
    // After the click the button is gone, so the table can be lowered once per visit.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isVisible());
    QCOMPARE(p.at(100, 53), clYellow);
    QCOMPARE(p.at(100, 71), clBlack);
    QCOMPARE(p.at(100, 72), clBlack);
    // The student goes on typing where the answer goes.
    QCOMPARE(p.page->activeControl(), p.page->EditVraag);
    QCOMPARE(QApplication::focusWidget(), p.page->EditVraag);
    // A repaint keeps the lowered table and the button away.
    p.page->invalidate();
    // Forces the figure to be drawn again, which shows that the lowered table is kept as state and
    // was not just painted over the old one.
    p.page->grab();
    QVERIFY(!button->isVisible());
    QCOMPARE(p.at(100, 71), clBlack);
}

void Test4ProblemsTest::lowerButtonAcrossErrorBoxAndReactivation() {
    OpenPage p(harness, 6);
    auto* button = p.page->findChild<QPushButton*>(QStringLiteral("ButtonLower"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The harness is shared between the tests, so boxes from earlier ones are cleared before
    // counting.
    harness.boxes.clear();
    p.answer(QStringLiteral("abc"));
    QCOMPARE(int(harness.boxes.shown().size()), 1);
    QCOMPARE(harness.boxes.shown()[0].text, QStringLiteral("Please enter a positive number."));
    // Closing the error box is no new visit: the table stays down.
    p.page->invalidate();
    p.page->grab();
    QVERIFY(!button->isVisible());
    QCOMPARE(p.at(100, 71), clBlack);
    // Leaving and coming back starts from the initial table.
    p.leave();
    // A new visit, unlike the return from an error box, brings back the button and the old table.
    p.open();
    QVERIFY(button->isVisible());
    QCOMPARE(p.at(100, 53), clBlack);
    QCOMPARE(p.at(100, 71), clYellow);
}

void Test4ProblemsTest::lowerButtonAfterJudgementKeepsFocusAway() {
    OpenPage p(harness, 6);
    auto* button = p.page->findChild<QPushButton*>(QStringLiteral("ButtonLower"));
    // Any positive number is taken and judged, so the page counts as answered whether the value is
    // right or wrong.
    p.answer(QStringLiteral("1"));
    QVERIFY(p.page->answered());
    QVERIFY(!p.page->EditVraag->isEnabled());
    const QStringList response = p.page->MemoRespons->lines();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isVisible());
    QCOMPARE(p.at(100, 71), clBlack);
    // Before the judgement the button hands the focus to the answer box, as
    // lowerButtonPlacedAndLowersTheTable checks. Here the box is disabled, so neither the page nor
    // the application may have it as the active control.
    QVERIFY(p.page->activeControl() != p.page->EditVraag);
    QVERIFY(QApplication::focusWidget() != p.page->EditVraag);
    // Lowering the table after the judgement changes the figure and leaves the response as it was.
    QCOMPARE(p.page->MemoRespons->lines(), response);
    p.leave();
    p.open();
    QVERIFY(button->isVisible());
}

// QTEST_MAIN supplies the main function and the application object, which must exist before a
// widget is created.
QTEST_MAIN(Test4ProblemsTest)
#include "test_test4_problems_b.moc"
