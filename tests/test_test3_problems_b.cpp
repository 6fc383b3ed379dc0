// Test 3, problems 5 to 10: the numbers shown in a question lead to the answer that is judged,
// the tolerances hold at their edges, the questions and responses are the course's own words, the
// answer checks, the sluice's elliptic integral, the layouts and the figures.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "frame/problem.h"
#include "problems/test3/elliptick.h"
#include "problems/test3/test3.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Seeds run from 1 up to and including this number, so a failing draw can be repeated from its
// seed. The two tests about the judged answer and the polder stress use all 200; the tolerance and
// wording tests make do with 20 and 50.
constexpr int kSeeds = 200;

// The problem number is the index, so the empty entry at 0 keeps number 5 on "TFP35". There is no
// bounds check: callers must pass 0 to 10. The names also label the test rows.
QString pageClass(int number) {
    static const char* classes[] = {"", "TFP31", "TFP32", "TFP33", "TFP34", "TFP35", "TFP36B", "TFP37", "TFP38B",
                                    "TFP39", "TFP3A"};
    return QString::fromLatin1(classes[number]);
}

// Hands drawnAt a maker instead of a finished problem, so that the drawing of the data can happen
// under the given seed. The lambda captures the number by value.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, pageClass(number).toStdString(), [number] { return test3::makeProblem(number); },
                   Randomized::Yes);
}

// --- the answer worked out from the shown numbers, the way a student would

double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    switch (number) {
    case 5: {  // 10 m of sand, R, Q, r, s
        // The steady flow to a well in a confined layer, solved for k. H is read from the text
        // although it is the fixed 10 m, because it is the first number found there.
        const double H = x[0], R = x[1], Q = x[2], r = x[3], s = x[4];
        return Q * std::log(R / r) / (2 * M_PI * H * s);
    }
    case 6:  // d, 20, 16, g, 25: the plate's weight against the water pressure under it
        // With plate thickness t the water pressure under the plate is 10 (d + t - g), and it must
        // equal the weight 25 t. Solving gives t = 10 (d - g) / (25 - 10). For d = 4 and g = 1
        // that is 30 / 15 = 2 m. The soil weights x[1] and x[2] play no part.
        return 10 * (x[0] - x[3]) / (x[4] - 10);
    case 8: {  // D, gamma, h
        const double D = x[0], gamma = x[1], h = x[2];
        // Total stress under the clay minus the pore pressure set by the head in the sand. With D
        // = 4, gamma = 16 and h = 2: 64 - 60 = 4 kPa.
        return gamma * D - 10 * (D + h);
    }
    case 9: {  // D, hs, gamma, z
        const double D = x[0], hs = x[1], gamma = x[2], z = x[3];
        // The pore pressure grows linearly from zero at the surface to 10 (D + hs) at the bottom
        // of the clay, so depth z takes the share z / D of it. With D = 5, hs = 1, gamma = 16 and
        // z = 2: 32 - 24 = 8 kPa.
        return z * gamma - 10 * z * (D + hs) / D;
    }
    case 10: {  // D, k, h, A
        const double D = x[0], k = x[1], h = x[2], A = x[3];
        // Darcy's law with gradient h / D over the whole area; 1e6 turns km² into m². With D = 4,
        // k = 0.001, h = 2 and A = 10: 1e7 * 0.001 * 2 / 4 = 5000 m³/d.
        return A * 1e6 * k * h / D;
    }
    }
    // Reached for a number without a formula, such as the sluice. Comparisons with NaN are false,
    // so a page added to the rows without its formula fails the 2 % check instead of passing
    // unnoticed.
    return NAN;
}

// --- the texts: {1}, {2}, {5} stand for a number with that many decimals, {0} for a whole one

struct Texts {
    QStringList question;
    QStringList response;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A number outside 5 to 10 makes at() throw. Problem 7 has no placeholders because its data are
// the same in every draw.
const Texts& textsOf(int number) {
    static const std::map<int, Texts> texts = {
        {5,
         {{"In the center of a circular island a pumping test is performed, to determine the permeability of the "
           "soil. The thickness of the sand layer is 10 m, and the radius of the island is {0} m. ",
           "The discharge of the well is {1} m³/d. At a distance of {0} m from the well the water table is lowered "
           "by {1} m.",
           "  ", "What is the permeability k, in m/d?"},
          {"The correct answer is {2} m/d.", "  ", "The formula to be used is :", "  dh=(Q/2*pi*k*H)*ln(r/R)."}}},
        {6,
         {{"A road has been designed at a level of {1} meter below the original soil surface, in a homogeneous "
           "layer of soil. The volumetric weight of the soil is 20 kN/m³ when saturated, and 16 kN/m³ when dry. The "
           "groundwater level is at {1} m below soil surface. The road is a concrete plate, having a volumetric "
           "weight of 25 kN/m³.",
           " ", "Determine the minimum thickness of the concrete, in m, to prevent floatation."},
          {"The correct answer is {2} m.", "  ",
           "Below the concrete the pore water pressure should be smaller than the total stress caused by the "
           "weight of the concrete.",
           "Note that the only relevant parameter is the groundwater level, and not the volumetric weight of the "
           "soil, for instance."}}},
        {7,
         {{"In a sand layer of 14.0 meter thickness a sluice has been built. The bottom of the sluice is located at "
           "a depth of  4.2 meter below the top of the sand layer. The length of the sluice is 42.0 m.",
           "At the upstream side a sheet pile wall has been installed, to a depth of 2.0 meter above the "
           "impermeable base. The width of the river is 40.0 m, the difference of the water levels at the two ends "
           "of the sluice is 2.0 m, and the permeability of the sand is 2.5 m/d.",
           " ", "Determine the total discharge, in m³/d, for instance by sketching a flow net."},
          {"The correct answer is not given. When you repeat this test the data will be the same. You may prepare "
           "the answer by making a careful sketch of the flow net, on a large scale. ",
           "  "}}},
        {8,
         {{"The soil in a polder consists of a layer of clay of {1} m thickness, on a sand layer. The volumetric "
           "weight of the clay is {1} kN/m³. The groundwater table coincides with the soil surface.  The sand layer "
           "is in open connection with a water channel surrounding the polder, so that the groundwater level in the "
           "sand is {2} m higher than the soil surface.",
           " ", "What is the effective stress just below the clay layer, in kPa?"},
          {"The correct answer is {2} kPa.", "  ",
           "The total stress is the weight of the clay layer (per unit area), and the pore water pressure is "
           "determined by the given groundwater level in the sand."}}},
        {9,
         {{"A homogeneous layer of clay, of {1} meter thickness, has been deposited on a layer of sand. There is an "
           "upward flow of groundwater, because the groundwater head in the sand is {1} m above the soil surface. As "
           "a result small pools of water have been formed on the surface of the clay layer.",
           "The volumetric weight of the clay is {1} kN/m³.", " ",
           "Determine the effective stress at a depth of {1} m below the soil surface, in kPa."},
          {"The correct answer is {2} kPa.", "  ",
           "The effective stress is the difference of the total stress and the pore water pressure. In this case:",
           "  {2} kPa - {2} kPa = {2} kPa."}}},
        {10,
         {{"The soil in a certain polder consists of a clay layer, of {1} meter thickness, having a permeability of "
           "{5} m/d, on a sand layer. In the sand the groundwater head is determined by the water level in the canal "
           "surrounding the polder, in which the water level is {1} meter above the soil surface in the polder. The "
           "total surface area of the de polder is {0} km². In the polder itself the groundwater level is very "
           "close to the soil surface.",
           " ", "Determine the total leakage of groundwater into the polder, in m³/d."},
          {"The correct answer is {1} m³/d.", "  ",
           "This is an elementary application of Darcy's law, in vertical direction. "}}},
    };
    return texts.at(number);
}

// A field wider than its number starts with blanks: "{0} m" may read "  10 m" or "1000 m"; {2} may be negative.
QString field(int decimals) { return decimals == 2 ? QStringLiteral(" *-?\\d+\\.\\d\\d") : paddedNumber(decimals); }

// A page on its menu from a fixed seed, opened: its question written.
struct SeededPage : PageOnMenu {
    // The problem is made in the base class initializer, before the body runs, so the seed is
    // already in force when the data are drawn. The tests below create their Harness before this
    // page.
    explicit SeededPage(int number, quint64 seed = 11)
        : PageOnMenu(3, number, pageClass(number), seeded(number, seed)) {
        // Without this the fixed seed would stay set and carry over to whatever is drawn next.
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    // Static because it runs while the base class is still waiting for its arguments. The seed has
    // to be set before makeProblem, and it is left set for the constructor to clear.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test3::makeProblem(number);
    }
    // Types the text and then leaves the field, which is what sets off the reading and judging.
    // The constructor has already entered the field, so the question is written by then.
    void answer(const QString& typed) {
        page->EditVraag->setText(typed);
        page->EditVraagExit();
    }
};

using Points = std::vector<Pixel>;

}  // namespace

// Qt Test runs the private slots and fills the rows of a test from the slot with the same name
// plus "_data". The two shared row builders are plain private functions, not slots, and the
// matching _data slots forward to them.
class Test3ProblemsB : public QObject {
    Q_OBJECT
    void pages_data();
    void drawnPages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { drawnPages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { pages_data(); }
    void toleranceEdges();
    void posedAndAnsweredInTheCoursesWords_data() { pages_data(); }
    void posedAndAnsweredInTheCoursesWords();
    void answerChecks_data();
    void answerChecks();

    void ellipticIntegralMatchesKnownValues_data();
    void ellipticIntegralMatchesKnownValues();
    void ellipticIntegralFiniteOverTheWholeRange();
    void sluiceAcceptsTenPercentAndNeverShowsItsAnswer();
    void polderStressIsAFewKiloPascal();
    void negativeStressIsJudgedNotRejected();
    void questionBoxHeights_data();
    void questionBoxHeights();

    void figures_data();
    void figures();
};

// One row per page, shared by two tests that each fetch the columns they need. The tolerance is in
// percent; the sluice allows 10 where the others allow 5. The verdicts differ from page to page,
// so they are spelled out in full.
void Test3ProblemsB::pages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP35") << 5 << 5.0 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP36B") << 6 << 5.0 << "Your answer is correct." << "That is not correct.";
    QTest::newRow("TFP37") << 7 << 10.0 << "That is correct." << "That is not correct (error > 10 %).";
    QTest::newRow("TFP38B") << 8 << 5.0 << "That is correct." << "Not correct.";
    QTest::newRow("TFP39") << 9 << 5.0 << "That is correct." << "Not correct.";
    QTest::newRow("TFP3A") << 10 << 5.0 << "That is correct." << "That is not correct.";
}

// Problem 7 is left out: its answer cannot be worked out by a formula in fromQuestion, and its
// response does not state the answer.
void Test3ProblemsB::drawnPages_data() {
    QTest::addColumn<int>("number");
    for (int n : {5, 6, 8, 9, 10}) QTest::newRow(qPrintable(pageClass(n))) << n;
}

// Ties three values together for each draw: the answer worked out from the text, the answer judged
// against, and the answer printed in the response.
void Test3ProblemsB::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // Calculated from the rounded numbers as the student sees them. The 2 % bound below is
        // tighter than the 5 % tolerance, which leaves a student room for rounding of their own.
        // It scales with c, so a draw with a negative answer would fail it.
        const double x = fromQuestion(number, p->question());
        QVERIFY2(p->isCorrect(x), qPrintable(p->question().join('\n')));
        // Only the rounding of the shown numbers may separate the two.
        QVERIFY2(std::abs(x - c) <= 0.02 * c, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        // The correct answer shown is the one judged against, to its last digit.
        const QString line = p->response().first();
        // The second group holds the decimals, and its length tells how precisely the page prints
        // its answer. Blanks after "is" are allowed because the number may be padded.
        const QRegularExpression shown(QStringLiteral("is +(-?\\d+)\\.(\\d+)"));
        const auto m = shown.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        // Half a unit of the last printed decimal: "5.27" allows 0.005 and "812.4" allows 0.05.
        // The extra 1e-9 lets an answer exactly halfway between two printed values pass in spite
        // of floating-point error.
        const double half = 0.5 * std::pow(10.0, -m.capturedLength(2)) + 1e-9;
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= half, qPrintable(line));
    }
}

void Test3ProblemsB::toleranceEdges() {
    QFETCH(int, number);
    QFETCH(double, tolerance);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        expectToleranceEdges(*drawn(number, seed), tolerance);
        // A failed check inside the helper returns from the helper alone, so the loop has to stop
        // itself. Otherwise later seeds would add to the report of the first failure.
        if (QTest::currentTestFailed()) return;
    }
}

// An empty result from templateMismatch means that the text fits; anything else is the reason
// shown on failure. Many seeds are tried because the width of the padded numbers can change with
// the draw.
void Test3ProblemsB::posedAndAnsweredInTheCoursesWords() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const Texts& texts = textsOf(number);
    for (quint64 seed = 1; seed <= 50; ++seed) {
        const auto p = drawn(number, seed);
        QString why;
        QVERIFY2((why = templateMismatch(texts.question, p->question(), field)).isEmpty(), qPrintable(why));
        QVERIFY2((why = templateMismatch(texts.response, p->response(), field)).isEmpty(), qPrintable(why));
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
        // The data are drawn once: asking again poses the same question and judges alike.
        QCOMPARE(p->question(), p->question());
        QCOMPARE(p->correctAnswer(), p->correctAnswer());
    }
}

// Each row pairs a typed text with the message it should bring up.
void Test3ProblemsB::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement

    const QString positive = "Please enter a positive number.";
    // Problem 9 is not in this list because its stress may be negative or zero; it has its own
    // rows below, with a message that does not ask for a positive number.
    for (int n : {5, 6, 7, 8, 10}) {
        const QByteArray page = pageClass(n).toLatin1();
        QTest::newRow(page + ": letters") << n << "abc" << positive;
        QTest::newRow(page + ": zero") << n << "0" << positive;
        QTest::newRow(page + ": negative") << n << "-3" << positive;
        // A comma gets its own message, distinct from the one for text that is no number at all.
        QTest::newRow(page + ": comma") << n << "1,5" << kDecimalComma;
        // Together with the zero row this places the limit at zero itself: a tiny positive answer
        // is far off, but it goes on to judgement.
        QTest::newRow(page + ": small") << n << "0.001" << "";
    }
    QTest::newRow("TFP39: letters") << 9 << "abc" << "Please enter a number.";
    // A unit behind the number is refused, not cut off. The rows after this one show what does
    // count as a number: a missing leading digit, zero and an exponent.
    QTest::newRow("TFP39: unit") << 9 << "12 kPa" << "Please enter a number.";
    QTest::newRow("TFP39: negative") << 9 << "-.5" << "";
    QTest::newRow("TFP39: zero") << 9 << "0" << "";
    QTest::newRow("TFP39: exponent") << 9 << "1.2e1" << "";
}

void Test3ProblemsB::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawn(number, 1);
    expectReading(*p, typed, error);
}

// The argument is the parameter m, the square of the modulus k. The row for 0.5 tells them apart:
// K is 1.8541 for m = 0.5, but 1.6858 for k = 0.5. At m = 0 the value is pi / 2.
void Test3ProblemsB::ellipticIntegralMatchesKnownValues_data() {
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("K");
    QTest::newRow("0") << 0.0 << 1.5707963268;
    QTest::newRow("0.1") << 0.1 << 1.6124413487;
    QTest::newRow("0.5") << 0.5 << 1.8540746773;
    QTest::newRow("0.9") << 0.9 << 2.5780921134;
    QTest::newRow("0.99") << 0.99 << 3.6956373629;
}

void Test3ProblemsB::ellipticIntegralMatchesKnownValues() {
    QFETCH(double, m);
    QFETCH(double, K);
    QVERIFY2(std::abs(test3::EllipticK(m) - K) < 1e-7, qPrintable(QString::number(test3::EllipticK(m), 'g', 12)));
}

// Steps through 0 to 1 in steps of 0.00001, both ends included. Starting previous at 0 lets the
// first value, about 1.57, pass. Equal neighbours are accepted, since only a decrease would be
// wrong.
void Test3ProblemsB::ellipticIntegralFiniteOverTheWholeRange() {
    double previous = 0;
    for (int i = 0; i <= 100000; ++i) {
        const double m = i / 100000.0;
        const double K = test3::EllipticK(m);
        QVERIFY2(std::isfinite(K), qPrintable(QString::number(m, 'g', 17)));
        QVERIFY2(K >= previous, qPrintable(QString::number(m, 'g', 17)));  // K grows with m
        previous = K;
    }
    // Closer to 1 than 1e-12 the singularity is cut off: every such m gives the same finite value.
    const double cut = test3::EllipticK(1 - 1e-12);
    QVERIFY(std::isfinite(cut));
    // Near m = 1 the integral behaves as ln(4 / sqrt(1 - m)). For 1 - m = 1e-12 that is 1.386 +
    // 13.816 = 15.20, hence the bounds 15 and 16.
    QVERIFY(cut > 15 && cut < 16);
    // nextafter gives the largest double below 1. At 1 itself the true integral is infinite, so
    // the cut-off is what keeps the result finite there.
    for (double m : {1 - 1e-13, 1 - 1e-15, std::nextafter(1.0, 0.0), 1.0})
        QVERIFY2(std::abs(test3::EllipticK(m) - cut) < 1e-9, qPrintable(QString::number(m, 'g', 17)));
}

void Test3ProblemsB::sluiceAcceptsTenPercentAndNeverShowsItsAnswer() {
    const auto p = drawn(7, 1);
    const double Q = p->correctAnswer();
    // Pins the discharge that follows from the fixed sluice data. A change in the elliptic
    // integral or in the dimensions shows up here first.
    QVERIFY2(std::abs(Q - 25.59) < 0.01, qPrintable(QString::number(Q, 'f', 4)));
    // Every run poses the same sluice.
    QCOMPARE(drawn(7, 2)->question(), p->question());
    // Ten percent around 25.59 runs from 23.03 to 28.15, so 23.1 and 28.1 lie just inside it and
    // 22.9 and 28.3 just outside. The values 2.56 and 256 are the right digits with the decimal
    // point misplaced.
    for (double x : {23.1, 25.6, 28.1}) QVERIFY2(p->isCorrect(x), qPrintable(QString::number(x)));
    for (double x : {22.9, 28.3, 2.56, 256.0}) QVERIFY2(!p->isCorrect(x), qPrintable(QString::number(x)));

    Harness h;
    SeededPage s(7);
    // A readable positive number far outside the band, so it is judged wrong instead of being
    // refused, and the response is shown.
    s.answer(QStringLiteral("50"));
    QVERIFY(s.page->answered());
    QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("That is not correct (error > 10 %)."));
    QVERIFY(!s.page->MemoRespons->isHidden());
    const QString response = s.page->MemoRespons->toPlainText();
    QVERIFY(response.startsWith(QStringLiteral("The correct answer is not given.")));
    // Stricter than looking for 25.6: the response may not contain a single digit, so no rounded
    // or reformatted form of the answer can slip in.
    QVERIFY2(!response.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(response));
}

// The answer must be a whole number of kPa, 3, 4 or 5, to within 1e-9. Rounding with lround gives
// the candidate, and the difference from it shows whether the answer really was whole.
void Test3ProblemsB::polderStressIsAFewKiloPascal() {
    std::set<int> seen;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(8, seed);
        const double c = p->correctAnswer();
        const int kPa = int(std::lround(c));
        QVERIFY2(std::abs(c - kPa) < 1e-9 && kPa >= 3 && kPa <= 5, qPrintable(QString::number(c, 'g', 17)));
        // Collected so that the final comparison can demand that all three values turn up within
        // the 200 seeds. A generator stuck on one value would pass the range check alone.
        seen.insert(kPa);
        // The sand's head stands above the surface.
        QVERIFY(numbersIn(p->question())[2] > 0);
    }
    QCOMPARE(seen, std::set<int>({3, 4, 5}));
}

// Goes through the real page, not just the reading of the text: no message box appears, the
// verdict is given, and the problem's button on the menu is disabled as for any judged answer.
void Test3ProblemsB::negativeStressIsJudgedNotRejected() {
    Harness h;
    SeededPage s(9);
    s.answer(QStringLiteral("-.5"));
    QVERIFY(h.boxes.shown().empty());
    QVERIFY(s.page->answered());
    QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("Not correct."));
    QVERIFY(!s.menu->findChild<QWidget*>(QStringLiteral("ButtonProblem9"))->isEnabled());
}

// The pages with a longer text, 7 and 10, have a question box 42 pixels taller, taken from the
// response box. The response starts 133 pixels below the question height on each page (342 - 209
// and 384 - 251) and ends at 502 (342 + 160 and 384 + 118).
void Test3ProblemsB::questionBoxHeights_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    QTest::newRow("TFP35") << 5 << 209 << 342 << 160;
    QTest::newRow("TFP36B") << 6 << 209 << 342 << 160;
    QTest::newRow("TFP37") << 7 << 251 << 384 << 118;
    QTest::newRow("TFP38B") << 8 << 209 << 342 << 160;
    QTest::newRow("TFP39") << 9 << 209 << 342 << 160;
    QTest::newRow("TFP3A") << 10 << 251 << 384 << 118;
}

void Test3ProblemsB::questionBoxHeights() {
    QFETCH(int, number);
    QFETCH(int, question);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    Harness h;
    SeededPage s(number);
    expectAnswerColumn(*s.page, question, responseTop, responseHeight);
    QCOMPARE(s.page->PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 3 - Problem %1").arg(number));
    QCOMPARE(s.page->windowTitle(), QStringLiteral("Problem %1").arg(number));
}

// Figures: W = 332, H = 209, figure coordinates; the frame at (0, 0) and (331, 208).
void Test3ProblemsB::figures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Points>("points");
    QTest::newRow("island") << 5 << Points{
        {10, 100, clBlue}, {5, 84, clBlack}, {5, 83, clWhite}, {320, 100, clBlue},        // the sea, its level
        {100, 190, clMaroon}, {100, 100, clMaroon}, {100, 150, clYellow}, {100, 123, clBlack},  // base, cover, sand
        {166, 150, clBlue}, {166, 116, clBlue}, {166, 114, clWhite}, {166, 60, clWhite},  // water drawn down in the well
        {163, 150, clBlack}, {169, 150, clBlack}, {169, 60, clBlack},                     // both well walls
        {200, 34, clBlack}, {200, 40, clBlack}, {200, 37, clWhite},                       // the discharge pipe
        {245, 37, clBlack}, {253, 37, clBlack}, {254, 37, clWhite}};  // its arrow
    // The plate is gray between black side walls at x = 110 and x = 222, with white excavation
    // above it. The groundwater line at y = 79 is blue left and right of the road but must not
    // cross the excavation.
    QTest::newRow("road") << 6 << Points{
        {50, 150, clYellow}, {300, 150, clYellow}, {166, 160, clYellow}, {166, 130, clGray}, {166, 100, clWhite},
        {110, 150, clBlack}, {222, 150, clBlack}, {50, 69, clBlack}, {50, 68, clWhite},
        {50, 79, clBlue}, {300, 79, clBlue}, {166, 79, clWhite}};
    // The water is white at y = 102 but blue at y = 110 on the left, and white at 112 but blue at
    // 118 on the right. This keeps the upstream level above the downstream one.
    QTest::newRow("sluice") << 7 << Points{
        {100, 190, clMaroon}, {100, 150, clYellow}, {166, 120, clGray}, {166, 93, clGray}, {166, 92, clWhite},
        {166, 144, clYellow}, {126, 155, clGray}, {126, 170, clYellow},                  // floor, sheet pile
        {60, 110, clBlue}, {60, 102, clWhite}, {260, 118, clBlue}, {260, 112, clWhite}}; // up- and downstream
    // Water in the standpipe at x = 166 reaches y = 64, while the groundwater outside stands at y
    // = 98: the head in the sand lies above the surface. The pair at y = 173 and 174 fixes the
    // lower end of the pipe in the sand.
    QTest::newRow("artesian polder") << 8 << Points{
        {50, 170, clYellow}, {50, 120, clOlive}, {50, 98, clBlue}, {50, 97, clWhite},
        {164, 50, clBlack}, {168, 50, clBlack}, {164, 31, clBlack}, {164, 30, clWhite},
        {166, 64, clBlue}, {166, 63, clWhite}, {166, 150, clBlue}, {166, 173, clBlue}, {166, 174, clYellow}};
    // Here too the water in the pipe, up to y = 36, stands higher than the pools on the clay at y
    // = 69 and 70, which is the head difference that drives the upward flow.
    QTest::newRow("upward seepage") << 9 << Points{
        {50, 170, clYellow}, {50, 100, clOlive}, {50, 69, clBlue}, {50, 70, clBlue}, {50, 68, clWhite},
        {164, 20, clBlack}, {168, 100, clBlack}, {166, 36, clBlue}, {166, 35, clWhite}, {166, 173, clBlue}};
    QTest::newRow("polder and canals") << 10 << Points{
        {100, 195, clMaroon}, {100, 150, clYellow}, {166, 120, clOlive}, {166, 110, clWhite},
        {8, 100, clOlive}, {8, 79, clBlack}, {16, 100, clBlack},                         // outer land and bank
        {24, 100, clBlue}, {24, 94, clWhite}, {24, 150, clBlue}, {24, 157, clYellow},    // left canal, into the sand
        {308, 100, clBlue}, {316, 100, clBlack}, {34, 90, clOlive}, {298, 90, clOlive}}; // right canal, dikes
}

void Test3ProblemsB::figures() {
    QFETCH(int, number);
    QFETCH(Points, points);
    Harness h;
    SeededPage s(number);
    // Taken before any answer is given, so that it can serve as the reference for the comparison
    // at the end.
    const QImage f = figureOf(*s.page);
    // The frame is common to all six figures. With a width of 332 and a height of 209 the last
    // pixel is (331, 208), so a figure that is one pixel too small fails here.
    expectPixels(f, {{0, 0, clBlack}, {331, 208, clBlack}, {331, 100, clBlack}});
    expectPixels(f, points);
    // Static: answering changes nothing, and every paint draws the same.
    s.answer(QString::number(s.page->problem().correctAnswer() * 3));
    QCOMPARE(figureOf(*s.page), f);
}

// The class with Q_OBJECT is defined in this .cpp file and not in a header, so its moc output has
// to be included here, after the class.
QTEST_MAIN(Test3ProblemsB)
#include "test_test3_problems_b.moc"
