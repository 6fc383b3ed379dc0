// Test 7, problems 2 to 5 and 7: the numbers shown in a question lead to the judged answer, the
// tolerance holds at its edges, the texts are the course's own, the answer checks, and the figures
// with their animations (the sinking platform, the rising water, the sliding dike, the centrifuge).
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <numbers>

#include "frame/problem.h"
#include "problems/test7/test7.h"
#include "tests/support.h"
#include "toolkit/notation.h"
#include "toolkit/random.h"
#include "toolkit/scrollbar.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Seeds 1 to 200 are tried for each problem, so the checks on numbers and texts meet many
// different draws, yet meet the same ones in every run.
constexpr int kSeeds = 200;
constexpr double kPi = std::numbers::pi;

// Makes a problem without any page around it. The seed is set before the generator is made and
// cleared once the data are drawn, so whatever comes later in the same process does not inherit
// it. The caller owns the result.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    Rng::setTestSeed(seed);
    Rng rng("TFP7" + std::to_string(number));
    rng.randomize();
    auto problem = test7::makeProblem(number);
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    // The question as the student first sees it: written when the answer box is entered.
    problem->restartAnimation();
    return problem;
}

// --- the answer worked out from the shown numbers, as a student would

double Nq(double phiDegrees) {
    // The friction angle comes in degrees as the question prints it, while the library functions
    // take radians. For 30 degrees the exponential is about 6.13 and the squared tangent is 3, so
    // the factor is about 18.4.
    const double phi = phiDegrees * kPi / 180;
    return std::exp(kPi * std::tan(phi)) * std::pow(std::tan(kPi / 4 + phi / 2), 2);
}
// Builds on Nq: 30 degrees gives 2 * 17.4 * 0.577, about 20.1. At 0 degrees Nq is 1 and this
// factor is 0.
double Ngamma(double phiDegrees) { return 2 * (Nq(phiDegrees) - 1) * std::tan(phiDegrees * kPi / 180); }

// Recomputes the answer from nothing but the printed lines, independently of the problem's own
// calculation. The indices follow the order in which numbers occur in the text, fixed words
// included, so rewording a question with a number added or removed shifts them.
double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    switch (number) {
    case 2: {  // D, B, gamma dry, gamma saturated, c, phi, Dw
        // x[4] is left out on purpose: it is the cohesion, printed as a fixed 0, so the cohesion
        // term of the formula vanishes.
        const double D = x[0], B = x[1], gd = x[2], gs = x[3], phi = x[5], Dw = x[6];
        // Soil above the water table counts with its dry weight, soil below it with the saturated
        // weight less 10 for the water. With D = 2, Dw = 1, weights 16 and 20, the pressure is 16
        // + 10 = 26 kPa. This holds only while the table is not deeper than the foundation.
        const double q0 = Dw * gd + (D - Dw) * (gs - 10);
        return q0 * Nq(phi) + 0.5 * (gs - 10) * B * Ngamma(phi);
    }
    case 3: {  // phi, gamma, B, B
        const double phi = x[0], g = x[1], B = x[2];
        // The stress uses the shape factor 0.7 for a square and the submerged weight; multiplying
        // by B * B makes it a force in kN, and dividing by 1e6 turns that into GN. There is no
        // cohesion or surcharge term.
        return 0.5 * 0.7 * (g - 10) * B * Ngamma(phi) * B * B / 1e6;
    }
    case 4: {  // 2 m, gamma, phi
        // x[0] is the 2 of the fixed "2 m thickness", so the drawn values begin at index 1.
        const double g = x[1], phi = x[2] * kPi / 180;
        // Seepage parallel to the slope reduces the tangent by the ratio of submerged to saturated
        // weight. With 20 kN/m³ and 30 degrees the tangent is halved to 0.289, which gives about
        // 16.1 degrees.
        return std::atan(std::tan(phi) * (g - 10) / g) * 180 / kPi;
    }
    case 5:  // model height, acceleration factor
        // Lengths scale with the acceleration: a model of 0.25 m that fails at 40*g stands for a
        // dike of 10 m.
        return x[0] * x[1];
    case 7: {  // R, T
        // The speed at the end of the arm is one circumference per rotation. R = 5 and T = 2 give
        // about 15.7 m/s, hence 49.3 m/s² and a factor of about 5.03.
        const double v = 2 * kPi * x[0] / x[1];
        return v * v / x[0] / 9.813;
    }
    }
    // An unknown number yields NAN, and since every comparison with NAN is false, the caller's
    // closeness check fails instead of passing by accident.
    return NAN;
}

// --- the texts: {w.d} a number in a field of w characters with d decimals, {w} a whole number

const QMap<int, QStringList>& questions() {
    // Keyed by problem number, one entry per line of the question. Doubled blanks, trailing blanks
    // and lines holding a single blank are part of the expected text, so tidying them here makes
    // the comparison fail.
    static const QMap<int, QStringList> q = {
        {2,
         {"A foundation strip has been constructed at a depth of {3.1} meter below the soil surface, with a width of "
          "{3.1} meter.",
          "The dry volumetric weight of the soil is {4.1} kN/m³, the saturated volumetric weight is {4.1} kN/m³, the "
          "cohesion is  0 kPa, and the friction angle is {2} degrees.",
          "The groundwater table is located at a depth of {3.1} m below soil surface.",
          "Determine the bearing capacity of the soil at the foundation level, in kPa."}},
        {3,
         {"A heavy structure (the foundation of an oil production platform) is placed on the sea floor. The soil is "
          "cohesionless sand, having a friction angle of {2} degrees, and a volumetric weight of {4.1} kN/m³.",
          "The structure has a foundation area of {2} meter x {2} meter.", " ",
          "Determine the maximum possible force on the foundation area, in GN (GigaNewton)."}},
        {4,
         {"An old clay dike has been strengthened by a layer of sand of 2 m thickness (saturated volumetric weight "
          "{4.1} kN/m³, friction angle {2} degrees).",
          "The maximum water level is equal to the level of the crest of the dike.", " ",
          "What is the maximum allowable inclination of the inner slope (the slope at the left side in the figure), "
          "in degrees, before the soil slides down?"}},
        {5,
         {"In a geotechnical centrifuge a small clay dike, of height {4.2} meter, collapses at a centrifugal "
          "acceleration of {2}*g.",
          " ", "What is the maximum possible height of a real dike of the same shape and the same soil ?"}},
        {7,
         {"The arm of a geotechnical centrifuge is {4.2} meter long, on both sides of the central axis. ",
          "In a certain test the sample completes one full rotation in {4.2} seconds.", " ",
          "What is now the radial acceleration, expressed as a factor to the acceleration of gravity g ?"}},
    };
    return q;
}

const QMap<int, QStringList>& responses() {
    // Same template notation as the questions. The first line of each entry carries the answer,
    // which questionNumbersLeadToTheJudgedAnswer reads back from the problem's response.
    static const QMap<int, QStringList> r = {
        {2,
         {"The correct answer is : {6.1} kPa.", " ",
          "This answer can be obtained using the Brinch Hansen formula, taking into account all three terms."}},
        {3,
         {"The correct answer is {7.2} GN.", " ",
          "This answer can be obtained using the Brinch Hansen formula, taking into account the weight term only, "
          "because c=0 and q=0. For a square foundation a shape factor should also be taken into account.",
          "It should be noted that Brinch Hansen's formula gives the maximum possible stress. To find the maximum "
          "force this must be multiplied by the area."}},
        {4,
         {"The correct answer is {4.1} degrees.", "  ",
          "For this case of flow parallel to the slope the maximum slope is given by:",
          "  tan(a)=tan(phi)*(gamma-gammaw)/gammma."}},
        {5,
         {"The correct answer is {5.2} meter.", "  ",
          "The scale rule is that the stresses are at a scale G/L. If the strength of the soil is the same, it "
          "follows that the length scale L and the gravity scale G are equal."}},
        {7,
         {"The correct answer is {5.1}*g.", "  ", "The formulas needed in this case are:",
          "  velocity:       v=2*pi*R/T,", "  acceleration:   a=v*v/R."}},
    };
    return r;
}

// A line matches its template when the words are the same byte for byte and every number fills
// its field: right-aligned in w characters, or wider without any leading blank.
bool matchesLine(const QString& pattern, const QString& line) {
    // The search runs on the template after escaping, where {4.1} has become \{4\.1\}, so the
    // expression has to match those backslashes too. The second group is empty for a whole-number
    // field.
    static const QRegularExpression field(QStringLiteral("\\\\\\{(\\d+)(?:\\\\\\.(\\d+))?\\\\\\}"));
    QString rx = QRegularExpression::escape(pattern);
    QList<int> widths;
    // Each round replaces the leftmost field that is left, so the widths are collected in the
    // order of the capture groups. The inserted \d{1} has no backslash before its brace and is not
    // taken for a field again, which lets the loop end.
    for (auto m = field.match(rx); m.hasMatch(); m = field.match(rx)) {
        widths << m.captured(1).toInt();
        const QString decimals = m.captured(2);
        rx.replace(m.capturedStart(), m.capturedLength(),
                   decimals.isEmpty() ? QStringLiteral("( *-?\\d+)")
                                      : QStringLiteral("( *-?\\d+\\.\\d{%1})").arg(decimals));
    }
    // Anchored at both ends, so extra text before or after the expected words is a mismatch.
    const auto m = QRegularExpression(QRegularExpression::anchoredPattern(rx)).match(line);
    if (!m.hasMatch()) return false;
    for (int i = 0; i < widths.size(); ++i) {
        const QString got = m.captured(i + 1);
        // Checks the padding that the expression leaves open. For {4.1}, "18.0" and " 9.5" fit
        // exactly and "100.0" may overflow, but "9.5" is too short and " 18.0" has a blank too
        // many.
        if (got.size() < widths[i] || (got.size() > widths[i] && got.startsWith(QLatin1Char(' ')))) return false;
    }
    return true;
}

bool matches(const QStringList& templates, const QStringList& lines) {
    // Comparing the sizes first keeps the index valid in both lists and makes a missing or added
    // line a failure.
    if (templates.size() != lines.size()) return false;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!matchesLine(templates[i], lines[i])) return false;
    return true;
}

// --- pages

struct SeededPage : PageOnMenu {
    // The problem is made while the base class's arguments are evaluated, so the seed is already
    // set when the page is constructed. The body runs after the base is complete and clears the
    // seed again, leaving later pages unseeded.
    explicit SeededPage(int number, quint64 seed = 11)
        : PageOnMenu(7, number, QStringLiteral("TFP7%1").arg(number), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
    }
    // Static because it runs before the object exists. It leaves the seed set on return; the
    // constructor body takes it away.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test7::makeProblem(number);
    }
    // Opened from the menu as the student does: shown, activated, the answer box entered.
    void open() {
        menu->hide();
        page->open(page->openingControl());
    }
    void leave() { page->ReturnButtonClick(); }
    void ticks(int n) {
        // Calls the timer's handler directly, so the animation advances by exactly n steps without
        // waiting and without moving the test clock.
        for (int i = 0; i < n; ++i) page->TimerTimer();
    }
    void answer(const QString& text) {
        page->EditVraag->setText(text);
        // Leaving the box is what sets off the check of the typed text; setting the text alone
        // judges nothing.
        page->EditVraagExit();
    }
};

// Colours are compared by name, so a failing check prints readable names instead of raw values.
QString name(Color c) { return colorName(c); }
QString at(const QImage& fig, int x, int y) { return colorName(fig.pixel(x, y)); }

// Width and height of the figure in pixels. The tests derive their sample points from these with
// integer division, so H / 3 is 69 and H / 4 is 52; changing the order of the operations can move
// a point off a line one pixel thick.
constexpr int W = 332, H = 209;

}  // namespace

// Qt Test runs each private slot once for every row of the _data slot with the same name. The
// harness is a member and lives through all tests, so its count of message boxes keeps growing and
// has to be read relative to an earlier total.
class Test7ProblemsTest : public QObject {
    Q_OBJECT
    Harness harness;
    // Declared outside the private slots, so it is not run as a test itself; the _data slots call
    // it to share one set of rows.
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { pages_data(); }
    void toleranceEdges();
    void textsAreTheCoursesOwn_data() { pages_data(); }
    void textsAreTheCoursesOwn();
    void answerChecks_data();
    void answerChecks();
    void verdictsAndResponseOnThePage_data() { pages_data(); }
    void verdictsAndResponseOnThePage();

    void platformFooting();
    void platformSinksOntoTheSeaFloor();
    void waterRisesFromProgramStart_data();
    void waterRisesFromProgramStart();
    void waterRoseWhileThePageWasHidden();
    void dikeSlidesTwentyStepsAndStays();

    void rotationTimeIsRoundedAndKeptAtReentry();
    void centrifugeBarSetsTheSpeedFromTheNextTick_data();
    void centrifugeBarSetsTheSpeedFromTheNextTick();
    void centrifugeRestartsAtEntry();
    void taller_boxes_and_the_speed_bar();
};

void Test7ProblemsTest::pages_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP72") << 2;
    QTest::newRow("TFP73") << 3;
    QTest::newRow("TFP74") << 4;
    QTest::newRow("TFP75") << 5;
    QTest::newRow("TFP77") << 7;
}

void Test7ProblemsTest::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // Uses the question as printed, so a value shown with fewer decimals than the one used for
        // judging would show up here as a difference.
        const double x = fromQuestion(number, p->question());
        // The shown numbers are the drawn ones: nothing but π's last digits may separate the two.
        QVERIFY2(std::abs(x - c) <= 1e-6 * std::abs(c),
                 qPrintable(QStringLiteral("%1 vs %2\n").arg(x).arg(c) + p->question().join('\n')));
        const QString line = p->response().first();
        // Written with one or two decimals: within half the last of them.
        const int decimals = int(line.section(QLatin1Char('.'), 1).indexOf(QRegularExpression("\\D")));
        // The decimals are the digits between the first point and the next non-digit: "245.3 kPa."
        // has one, so the printed answer may be off by 0.05. The 1e-9 absorbs binary rounding on
        // an exact half.
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= 0.5 * std::pow(10.0, -decimals) + 1e-9, qPrintable(line));
    }
}

void Test7ProblemsTest::toleranceEdges() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= 40; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // The factors below are meaningful only for a positive answer: at zero all four products
        // would be the same value.
        QVERIFY(c > 0);
        // The limit is 5 percent either way. For an answer of 100, the values 104.99 and 95.01
        // pass while 105.01 and 94.99 fail.
        QVERIFY(p->isCorrect(c * 1.0499));
        QVERIFY(p->isCorrect(c * 0.9501));
        QVERIFY(!p->isCorrect(c * 1.0501));
        QVERIFY(!p->isCorrect(c * 0.9499));
        // Only the platform's force is judged by its size, whatever its sign.
        QCOMPARE(p->isCorrect(-c), number == 3);
        // Six percent too large in size fails for problem 3 as well, so ignoring the sign does not
        // loosen its tolerance.
        QVERIFY(!p->isCorrect(-c * 1.06));
    }
}

void Test7ProblemsTest::textsAreTheCoursesOwn() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        QVERIFY2(matches(questions()[number], p->question()), qPrintable(p->question().join('\n')));
        QVERIFY2(matches(responses()[number], p->response()), qPrintable(p->response().join('\n')));
        QCOMPARE(p->rightVerdict(), QStringLiteral("That is correct."));
        QCOMPARE(p->wrongVerdict(), QStringLiteral("That is not correct."));
        QCOMPARE(p->tolerancePercent(), 5.0);
    }
}

void Test7ProblemsTest::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: judged

    const QString positive = "Please enter a positive number.";
    const QString number = "Please enter a number.";
    // Which input is judged differs by problem: 2 and 4 take zero but no negative number, 3 takes
    // both, and 5 and 7 need more than zero. The wording of the refusal differs as well.
    QTest::newRow("2: zero judged") << 2 << "0" << "";
    QTest::newRow("2: negative") << 2 << "-3" << number;
    QTest::newRow("2: letters") << 2 << "abc" << number;
    QTest::newRow("3: negative judged") << 3 << "-3" << "";
    QTest::newRow("3: zero judged") << 3 << "0" << "";
    QTest::newRow("3: comma") << 3 << "1,5" << kDecimalComma;
    QTest::newRow("4: zero judged") << 4 << "0" << "";
    QTest::newRow("4: negative") << 4 << "-3" << positive;
    QTest::newRow("4: trailing blank") << 4 << "12 " << positive;
    QTest::newRow("5: zero") << 5 << "0" << positive;
    QTest::newRow("5: letters") << 5 << "abc" << positive;
    QTest::newRow("5: leading blank judged") << 5 << " 12" << "";
    QTest::newRow("7: zero") << 7 << "0" << positive;
    QTest::newRow("7: negative") << 7 << "-80" << positive;
    QTest::newRow("7: small judged") << 7 << "0.5" << "";
}

void Test7ProblemsTest::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    SeededPage s(number);
    s.open();
    // Taken after opening, so only boxes caused by this answer are counted.
    const std::uint64_t before = harness.boxes.total();
    s.answer(typed);
    const auto boxes = harness.boxes.shownSince(before);
    if (error.isEmpty()) {
        QVERIFY(s.page->answered());
        QVERIFY(boxes.empty());
    } else {
        QVERIFY(!s.page->answered());
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes.front().text, error);
        // A refused entry is erased but the box stays enabled, so the student can try again
        // without having used up the answer.
        QCOMPARE(s.page->EditVraag->text(), QString());
        QVERIFY(s.page->EditVraag->isEnabled());
    }
}

void Test7ProblemsTest::verdictsAndResponseOnThePage() {
    QFETCH(int, number);
    {
        SeededPage s(number, 5);
        s.open();
        const double c = s.page->problem().correctAnswer();
        // Four percent off is still right, whereas the six percent in the second block is wrong.
        // Both blocks use seed 5, so they judge the same problem, each on a fresh page and menu.
        s.answer(QString::number(c * 1.04, 'g', 10));
        QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("That is correct."));
        QVERIFY(s.page->MemoRespons->isHidden());
        // The menu's arrays count from 0 and the problems from 1.
        QCOMPARE(s.menu->Results[std::size_t(number - 1)]->look(), ResultMark::Look::Ok);
    }
    {
        SeededPage s(number, 5);
        s.open();
        const double c = s.page->problem().correctAnswer();
        s.answer(QString::number(c * 1.06, 'g', 10));
        QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("That is not correct."));
        QVERIFY(!s.page->MemoRespons->isHidden());
        QCOMPARE(s.page->MemoRespons->lines(), s.page->problem().response());
        QVERIFY(!s.page->EditVraag->isEnabled());
        // After a wrong answer the problem can no longer be chosen from the menu.
        QVERIFY(!s.menu->ProblemButtons[std::size_t(number - 1)]->isEnabled());
    }
}

void Test7ProblemsTest::platformFooting() {
    SeededPage s(2);
    s.open();
    const QImage fig = figureOf(*s.page);
    // In pixels these are 124 for the water table, 114 for a height on the stem, 133 for the left
    // edge of the slab and 165 for its underside. The checks step a few pixels to either side of
    // each edge.
    const int yw = H / 2 + H / 10, yc = H / 2 + H / 20, e = 133, yb = yw + H / 5;
    QCOMPARE(at(fig, 0, 0), name(clBlack));
    QCOMPARE(at(fig, 20, H / 2 - 1), name(clWhite));
    QCOMPARE(at(fig, 20, H / 2), name(clBlack));  // the outline of the soil
    QCOMPARE(at(fig, 20, H / 2 + 1), name(clYellow));
    QCOMPARE(at(fig, 20, yw), name(clBlue));        // the water table, two pixels wide
    QCOMPARE(at(fig, 20, yw + 3), name(clYellow));
    QCOMPARE(at(fig, W / 2, 5), name(clRed));       // the column
    QCOMPARE(at(fig, W / 2, yc + 3), name(clGray)); // the stem
    QCOMPARE(at(fig, e + 3, yb - 8), name(clGray)); // the slab
    QCOMPARE(at(fig, e - 3, yb - 8), name(clYellow));
    QCOMPARE(at(fig, e + 3, yb + 1), name(clYellow));
}

void Test7ProblemsTest::platformSinksOntoTheSeaFloor() {
    SeededPage s(3);
    s.open();
    QCOMPARE(s.page->timer->interval(), 200);
    // The sea floor lies at 156 and the platform's final top at 98, the rounded third of 156 +
    // 138. It starts k0 = 52 pixels higher, with its top at 46.
    const int yf = 3 * (H / 4), yt = int(roundEven((yf + 2 * (H / 3)) / 3.0)), k0 = H / 4, x = W / 2;
    const QImage first = figureOf(*s.page);
    QCOMPARE(at(first, x, yt - k0 - 1), name(clWhite));
    QCOMPARE(at(first, x, yt - k0), name(clBlack));
    QCOMPARE(at(first, x, yt - k0 + 1), name(clGray));
    QCOMPARE(at(first, x, yf - k0 + 2), name(clBlue));
    // One pixel per tick, so 52 ticks use up the whole starting height.
    s.ticks(k0);
    const QImage last = figureOf(*s.page);
    QCOMPARE(at(last, x, yt - 1), name(clBlue));
    QCOMPARE(at(last, x, yf), name(clGray));  // two pixels into the sea floor
    QCOMPARE(at(last, x, yf + 1), name(clBlack));
    QCOMPARE(at(last, x, yf + 2), name(clYellow));
    QCOMPARE(at(last, 5, yf + 2), name(clYellow));
    // Further ticks must leave the figure unchanged: the platform rests once it has landed.
    s.ticks(5);
    QCOMPARE(figureOf(*s.page), last);
    // Back on the menu and in again: lowered afresh from the top.
    s.leave();
    s.open();
    QCOMPARE(figureOf(*s.page), first);
}

namespace {
// The depth of the outside water below the crest, read off the figure at a column right of the dike.
int waterDepth(const QImage& fig) {
    // The crest is at 138 - 70 = 68. A first coloured pixel at 108 therefore means a depth of 40.
    const int yk = 2 * (H / 3) - int(roundEven(0.21 * W));
    for (int y = 1; y < 2 * (H / 3); ++y)
        if (fig.pixel(W - 10, y) != clWhite) return y - yk;
    return -1;
}
}  // namespace

void Test7ProblemsTest::waterRisesFromProgramStart_data() {
    QTest::addColumn<int>("elapsed");  // ms from the page's creation to its first opening
    QTest::addColumn<int>("depth");
    // Before the first opening the water rises one pixel per 100 ms, so 1000 ms turn 40 into 30.
    // After 38 rises, at 3800 ms, it stands 2 below the crest and stays there however long one
    // waits.
    QTest::newRow("at once") << 0 << 40;
    QTest::newRow("just before the first rise") << 99 << 40;
    QTest::newRow("one rise") << 100 << 39;
    QTest::newRow("a second") << 1000 << 30;
    QTest::newRow("just at the crest") << 3800 << 2;
    QTest::newRow("long after") << 600000 << 2;
}

void Test7ProblemsTest::waterRisesFromProgramStart() {
    QFETCH(int, elapsed);
    QFETCH(int, depth);
    SeededPage s(4);
    // The clock moves before the page is opened, because the rise counts from the page's creation.
    Timer::advanceClock(elapsed);
    s.open();
    const QImage fig = figureOf(*s.page);
    QCOMPARE(waterDepth(fig), depth);
    QCOMPARE(at(fig, W - 10, 2 * (H / 3) - int(roundEven(0.21 * W)) + depth + 1), name(clBlue));
    // Entering the answer box slows the rise but does not start it again.
    QCOMPARE(s.page->timer->interval(), 200);
    // Even from the lowest level 38 rises are enough, so 40 ticks reach the final level for every
    // row and also show that it is not passed.
    s.ticks(40);
    QCOMPARE(waterDepth(figureOf(*s.page)), 2);
}

void Test7ProblemsTest::waterRoseWhileThePageWasHidden() {
    SeededPage s(4);
    s.open();
    s.ticks(10);
    QCOMPARE(waterDepth(figureOf(*s.page)), 30);
    s.leave();
    // Hidden, the timer pauses; a second at 200 ms is five rises the page must not lose.
    Timer::advanceClock(1000);
    s.open();
    // Ten ticks brought the depth from 40 to 30, and the five rises missed while hidden bring it
    // to 25. Restarting at 40 or pausing at 30 would both fail.
    QCOMPARE(waterDepth(figureOf(*s.page)), 25);
}

void Test7ProblemsTest::dikeSlidesTwentyStepsAndStays() {
    SeededPage s(5);
    s.open();
    QCOMPARE(s.page->timer->interval(), 500);
    // The crest is at height 69, its edge at x = 232, and the slip circle meets it at 232 + 33 =
    // 265.
    const int d = H / 3, xK = int(roundEven(0.7 * W)), xE = xK + (W - 1 - xK) / 3;
    const QImage first = figureOf(*s.page);
    QCOMPARE(at(first, xK + 5, d + 2), name(clYellow));  // under the crest
    QCOMPARE(at(first, xE + 10, d), name(clBlack));      // the crest beyond the slip circle
    QCOMPARE(at(first, xE, d), name(clBlack));
    s.ticks(19);
    const QImage before = figureOf(*s.page);
    s.ticks(1);
    const QImage last = figureOf(*s.page);
    // The twentieth step must still change the figure; together with the ten idle ticks below this
    // fixes the count at exactly twenty.
    QVERIFY(last != before);
    // The body has turned away from the crest: the gap it left behind is white.
    QCOMPARE(at(last, xK + 5, d + 2), name(clWhite));
    QCOMPARE(at(last, xE + 10, d), name(clBlack));
    s.ticks(10);
    QCOMPARE(figureOf(*s.page), last);
    s.leave();
    s.open();
    QCOMPARE(figureOf(*s.page), first);
}

void Test7ProblemsTest::rotationTimeIsRoundedAndKeptAtReentry() {
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        SeededPage s(7, seed);
        s.open();
        const QStringList first = s.page->MemoVraag->lines();
        const double T = numbersIn(first)[1];
        // The rotation time has to be a whole number of tenths although it is printed with two
        // decimals. The margin is there because a decimal such as 2.3 has no exact binary form.
        QVERIFY2(std::abs(T * 10 - std::round(T * 10)) < 1e-9 && T > 0, qPrintable(first.join('\n')));
        const double a = s.page->problem().correctAnswer();
        s.leave();
        s.open();
        // Leaving and entering again must not draw new data, so both the text and the judged
        // answer are compared.
        QCOMPARE(s.page->MemoVraag->lines(), first);
        QCOMPARE(s.page->problem().correctAnswer(), a);
    }
}

void Test7ProblemsTest::centrifugeBarSetsTheSpeedFromTheNextTick_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interval");
    // The rows follow interval = 510 - 5 * position: position 50 gives 260 ms and position 99
    // gives 15 ms.
    QTest::newRow("slow end") << 0 << 510;
    QTest::newRow("middle") << 50 << 260;
    QTest::newRow("one step from fast") << 99 << 15;
    QTest::newRow("fast end") << 100 << 10;
}

void Test7ProblemsTest::centrifugeBarSetsTheSpeedFromTheNextTick() {
    QFETCH(int, position);
    QFETCH(int, interval);
    SeededPage s(7);
    // From program start the timer has its own interval.
    QCOMPARE(s.page->timer->interval(), 1000);
    s.open();
    auto* bar = s.page->findChild<ScrollBar*>(QStringLiteral("ScrollbarRotation"));
    QVERIFY(bar);
    QCOMPARE(bar->position(), 50);
    QCOMPARE(s.page->timer->interval(), 260);
    bar->setPosition(position);
    // Moving the bar does not touch the timer by itself; the tick that follows reads the new
    // position.
    QCOMPARE(s.page->timer->interval(), 260);
    s.ticks(1);
    QCOMPARE(s.page->timer->interval(), interval);
}

void Test7ProblemsTest::centrifugeRestartsAtEntry() {
    SeededPage s(7);
    s.open();
    const QImage first = figureOf(*s.page);
    // At angle 0 the arm lies across the figure.
    QCOMPARE(at(first, W / 2 + W / 6, H / 2), name(clRed));
    s.ticks(90);
    const QImage turned = figureOf(*s.page);
    QVERIFY(turned != first);
    // The same point was red at angle 0, so white here shows that the arm has moved away from it.
    QCOMPARE(at(turned, W / 2 + W / 6, H / 2), name(clWhite));
    // Painting draws the state as it is.
    QCOMPARE(figureOf(*s.page), turned);
    // The bar is moved off its middle before leaving, otherwise finding it at 50 after re-entry
    // would prove nothing.
    s.page->findChild<ScrollBar*>(QStringLiteral("ScrollbarRotation"))->setPosition(90);
    s.leave();
    s.open();
    QCOMPARE(s.page->findChild<ScrollBar*>(QStringLiteral("ScrollbarRotation"))->position(), 50);
    QCOMPARE(figureOf(*s.page), first);
}

void Test7ProblemsTest::taller_boxes_and_the_speed_bar() {
    SeededPage seven(7), three(3);
    seven.open();
    QCOMPARE(seven.page->MemoVraag->height(), 251);
    const QRect bar = seven.page->findChild<ScrollBar*>(QStringLiteral("ScrollbarRotation"))->geometry();
    // Centred under the figure at half its width: x = 10 + 83 = 93, y = 49 + 209 + 24 = 282, 166
    // wide and 16 high.
    QCOMPARE(bar, QRect(10 + (W - W / 2) / 2, 49 + H + 49 / 2, W / 2, 16));
    QCOMPARE(three.page->MemoRespons->height(), 205);
    // Problem 3 keeps its question box as high as the figure, 209, in contrast to the 251 of
    // problem 7.
    QCOMPARE(three.page->MemoVraag->height(), H);
}

QTEST_MAIN(Test7ProblemsTest)
#include "test_test7_problems_c.moc"
