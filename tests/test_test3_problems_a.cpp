// Test 3, problems 1 to 4: the numbers shown lead to the answer judged, the tolerance edges, the
// course's own words, the answer checks, the permeameter's flow and the figures, and a new
// permeability on every opening of problem 2 that stays put while the page is open.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>

#include "figures/permeameter.h"
#include "frame/problem.h"
#include "frame/testmenu.h"
#include "problems/test3/test3.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Also has to be large enough for each wording of a question, and both lengths of time in problem
// 4, to turn up at least once.
constexpr int kSeeds = 200;
// Cut off after seven decimals. The relative error is about 2e-8, far below the 1 % allowed where
// it is used.
constexpr double kPi = 3.1415926;

// Gives the same problem for the same seed, so a failure can be repeated. The factory is handed
// over unexecuted, and drawnAt constructs the problem.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, "TFP3" + std::to_string(number), [number] { return test3::makeProblem(number); });
}

// The answer as a student works it out from the numbers shown.
double fromQuestion(int number, const QStringList& q) {
    // The indexes follow the order in which the numbers stand in the question, fixed ones such as
    // the sample size included. A change in wording that adds or moves a number has to be carried
    // through here.
    const QList<double> x = numbersIn(q);
    switch (number) {
    case 1: {
        // Lengths are in cm, so the area is in cm² and the volume comes out in cm³.
        const double dh = x[0], L = x[1], D = x[2], area = kPi * D * D / 4;
        // The second line of the question tells which of the two forms was drawn. The factor 100
        // turns m/s into cm/s and 60 turns minutes into seconds. With dh = 20, L = 10, D = 10, k =
        // 0.0001 and 5 minutes the volume is about 471.2 cm³.
        if (q[1].startsWith(QLatin1String("The permeability")))  // k in m/s; V in cm³ asked
            return x[3] * 100 * area * dh / L * x[4] * 60;
        // The same law solved for k, with the time in x[3] and the volume in x[4]. The final
        // division by 100 goes from cm/s back to m/s. The 471.2 cm³ of the example above leads
        // back to 0.0001.
        return x[4] * L / (area * dh * x[3] * 60) / 100;  // t, V given; k asked
    }
    case 2:
        // The text also mentions 3.785 liters and 30 cm, so the permeability is taken as the last
        // number. For 0.00005 m/s the result is 4.32 m/d.
        return x.last() * 24 * 3600;
    case 4: {
        // 20 mm sample, 60 mm wide, tube d; h0 and, after t seconds, h1; k in m/d from mm/s.
        const double d = x[2], h0 = x[3], t = x[4], h1 = x[5];
        // Tube and sample areas enter only as a ratio, so π / 4 cancels and the squared ratio of
        // the diameters is left. The factor 86.4 is 86400 s/d divided by 1000 mm/m. With d = 6, h0
        // = 200, h1 = 100 and t = 600 this gives about 0.020 m/d.
        return std::log(h0 / h1) * (d / 60) * (d / 60) * 20 / t * 86.4;
    }
    }
    // A problem without a formula gives NaN, which fails the 1 % comparison in the caller, so it
    // cannot pass unnoticed.
    return NAN;
}

// Shared by both forms of problem 1, which differ only in what follows this paragraph.
const QString kSetting = QStringLiteral(
    "In a permeability test water is flowing under a head difference of {0} cm. The length of the soil sample is {0} "
    "cm, and the diameter of the cylindrical tube is {0} cm.");
const QString kDarcy = QStringLiteral(
    "The analysis is simple, on the basis of Darcy's law : q = k i, where the specific discharge q = Q/A, and i is the "
    "gradient, i = dh/ds, the ratio of the head difference and the distance. But it must be done very carefully, with "
    "particular attention for the units.");

// Question and response are kept as a pair, because a response belongs to one particular question:
// a volume asked must be answered with a volume.
struct Form {
    QStringList question;
    QStringList response;
};

// Lists the wordings a problem may be posed in. Each brace marks the place of a drawn number.
std::vector<Form> formsOf(int number) {
    switch (number) {
    // Two forms that mirror each other: one gives the permeability and asks for the volume, the
    // other gives the volume and asks for the permeability.
    case 1:
        return {{{kSetting, "The permeability of the material is {4} m/s.", "  ",
                  "Determine the volume of water (in cm³) that will be collected in the container in {0} minutes."},
                 {"The correct answer is {1} cm³.", "  ", kDarcy}},
                {{kSetting, "In a period of {0} minutes a volume of water of {1} cm³ is collected.", "  ",
                  "Determine the permeability coefficient k, in m/s."},
                 {"The correct answer is {4} m/s.", "  ", kDarcy}}};
    case 2:
        return {{{"In Soil Mechanics the usual unit for permeability is the SI-unit m/s. In Hydrology the unit m/d "
                  "(meter per day) is often used, to avoid very small numbers. In the USA the unit gpd/sqft (gallon "
                  "per day, per square foot) is sometimes used, where one (US) gallon is 3.785 liters, and one foot "
                  "is 30 cm. ",
                  "  ", "Convert a permeability of {5} m/s into m/d."},
                 {"The correct answer is {2} m/d.", "  ", "One (US) gallon is 3.785 liters.",
                  "One day is 24*3600 seconds.", "One foot is 30 cm."}}};
    case 4:
        // There is no blank before the number in "after{0} seconds", since the text has one only
        // for times below 1000. The template has to match both cases, and a separate test below
        // checks the blank itself.
        return {{{"The permeability of a clay sample is determined in a falling head test. The thickness of the "
                  "sample is 20 mm, and the diameter of the sample is 60 mm. The water level in the thin tube (having "
                  "a diameter of {0} mm) connected to the bottom of the sample, is initially located at {0} mm above "
                  "the water level in the container in which the sample is placed.",
                  "It is observed that after{0} seconds the water level in the tube has gone down to {0} mm.", " ",
                  "Determine the permeability coefficient k, in m/d. "},
                 {"The correct answer is {3} m/d.", "",
                  "Did you realize that the areas of the tube and the sample are proportional to the square of the "
                  "diameter?"}}};
    }
    // An empty list makes the wording test fail at its first seed, because no form can match.
    return {};
}

// A page of test 3 drawn from a seed, on its menu, opened as the menu opens it.
struct OpenPage : PageOnMenu {
    // The problem is drawn inside the initializer list, before the page is built around it. Unlike
    // the tests' drawn(), this gives a whole page on its menu, opened with the focus on its
    // opening control.
    explicit OpenPage(int number, quint64 seed = 5)
        : PageOnMenu(3, number, QStringLiteral("TFP3%1").arg(number), seeded(number, seed)) {
        page->open(page->openingControl());
    }
    // A failing QVERIFY returns from the test function early, so the seed is cleared in the
    // destructor, which runs on that path too. Otherwise it would reach the next test.
    ~OpenPage() { Rng::setTestSeed(std::nullopt); }
    // Static because it runs before the object exists. The seed is set first, so that the numbers
    // drawn by the constructor of the problem follow from it.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test3::makeProblem(number);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) page->TimerTimer();
    }
};

// Counts the pixels in the area that differ from one colour, so zero means a uniform area. This
// finds small things such as drops without knowing where exactly they are.
int countNot(const QImage& f, QRect area, Color c) { return area.width() * area.height() - countPixels(f, area, c); }

}  // namespace

// Qt Test calls only the private slots. numbered_data() is therefore declared outside them and is
// reached through the _data slots that share its rows.
class GroundwaterProblems : public QObject {
    Q_OBJECT
    void numbered_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { numbered_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { numbered_data(); }
    void toleranceEdges();
    void everyFormPosedInTheCoursesWords_data();
    void everyFormPosedInTheCoursesWords();
    void falling_head_time_loses_its_blank_from_a_thousand_seconds();
    void choiceOfFormula();
    void answerChecks_data();
    void answerChecks();
    void taller_question_boxes_data();
    void taller_question_boxes();

    void flowStartsDropsFillsAndStops_data();
    void flowStartsDropsFillsAndStops();
    void permeameterFirstAndLastFrames_data();
    void permeameterFirstAndLastFrames();
    void constantHeadRunsAtFiftyUntilEntered();
    void fallingHeadTubeEmptiesAndStops();
    void slopingWaterTable();

    void unitsKeepTheirPermeabilityWhileThePageIsOpen();
    void unitsDrawANewPermeabilityAtEveryOpening();

    void hostileAnswersInTheProgram_data();
    void hostileAnswersInTheProgram();
};

// Problem 3 is left out, as its answer is the number of an option and not a computed value. It has
// a test of its own.
void GroundwaterProblems::numbered_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP31") << 1;
    QTest::newRow("TFP32") << 2;
    QTest::newRow("TFP34") << 4;
}

void GroundwaterProblems::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        // Two values are compared: c, held by the problem with all its digits, and x, which a
        // student can only get from the rounded numbers on the page. The student's value must be
        // judged right, or the rounding would cost a correct answer.
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        QVERIFY2(p->isCorrect(x), qPrintable(joined(p->question())));
        // Only the rounding of the shown numbers separates the two: V to 0.1 cm³, t to the second.
        QVERIFY2(std::abs(x - c) <= 0.01 * c, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        // The response shows c rounded, so the two may differ by half a unit of the last digit
        // shown: 0.005 when there are two decimals. The small factor leaves room for
        // floating-point error at exactly half a unit.
        const QString line = p->response().first();
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= halfLastDigit(line) * 1.000001, qPrintable(line));
    }
}

void GroundwaterProblems::toleranceEdges() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // The edges below are computed as fractions of c, which only makes sense for a positive
        // answer.
        QVERIFY(c > 0);
        // Probes both sides of the 5 % margin. For c = 100, 104.99 and 95.01 are right while
        // 105.01 and 94.99 are wrong.
        for (double side : {-1.0, 1.0}) {
            QVERIFY(p->isCorrect(c * (1 + side * 0.0499)));
            QVERIFY(!p->isCorrect(c * (1 + side * 0.0501)));
        }
    }
}

void GroundwaterProblems::everyFormPosedInTheCoursesWords_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP31") << 1 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP32") << 2 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP34") << 4 << "That is correct." << "That is not correct.";
}

void GroundwaterProblems::everyFormPosedInTheCoursesWords() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const auto forms = formsOf(number);
    std::set<std::size_t> seen;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question(), r = p->response();
        // Looks for the first form whose question and response both match. If k reaches the end of
        // the list, the text fits no known wording and the failure prints it in full.
        std::size_t k = 0;
        while (k < forms.size() &&
               !(matchesTemplates(forms[k].question, q) && matchesTemplates(forms[k].response, r)))
            ++k;
        QVERIFY2(k < forms.size(), qPrintable(joined(q) + "\n--\n" + joined(r)));
        seen.insert(k);
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
    // Matching some form is not enough: each listed one must also have been drawn, so a form that
    // can no longer come up is noticed.
    QCOMPARE(seen.size(), forms.size());
}

void GroundwaterProblems::falling_head_time_loses_its_blank_from_a_thousand_seconds() {
    bool shortTime = false, longTime = false;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const QString line = drawn(4, seed)->question()[1];
        // The time stands in the second line of the question, ahead of the remaining water level,
        // so it is the first number there.
        const int t = int(numbersIn({line}).first());
        QVERIFY(t >= 64 && t <= 2994);
        // Below 1000 the number is padded to three places after a blank, so 64 reads "after  64
        // seconds" with two blanks. From 1000 on the fourth digit takes the place of the blank:
        // "after1000 seconds".
        const QString expected = t >= 1000 ? QStringLiteral("after%1 seconds").arg(t)
                                           : QStringLiteral("after %1 seconds").arg(t, 3);
        QVERIFY2(line.contains(expected), qPrintable(line));
        (t >= 1000 ? longTime : shortTime) = true;
    }
    // Without this the test could pass with only one of the two layouts ever drawn.
    QVERIFY(shortTime && longTime);
}

void GroundwaterProblems::choiceOfFormula() {
    // Kept without the option number, which changes with the drawing and is put in front when the
    // lines are compared.
    const QString right = QStringLiteral(" - 1/k = (1/k1 + 1/k2)/2,");
    std::set<int> positions;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const auto p = drawn(3, seed);
        const QStringList q = p->question();
        QCOMPARE(q.size(), 7);
        QCOMPARE(q[2], QStringLiteral("  "));
        // Stays zero if the right formula is not among the options, which the check after the loop
        // turns into a failure.
        int shown = 0;
        for (int option = 1; option <= 4; ++option) {
            QVERIFY(q[2 + option].startsWith(QStringLiteral(" %1 - ").arg(option)));
            if (q[2 + option] == QStringLiteral(" %1").arg(option) + right) shown = option;
        }
        QVERIFY2(shown > 0, qPrintable(joined(q)));
        positions.insert(shown);
        // Each option is judged, so exactly one is accepted, and it is the one that shows the
        // formula.
        for (int option = 1; option <= 4; ++option) QCOMPARE(p->isCorrect(option), option == shown);
        QCOMPARE(p->response(), QStringList({"The correct answer is:", " 1/k = (1/k1 + 1/k2)/2.", "  ",
                                             "This can be derived by using Darcy's law for the two parts separately, "
                                             "and then noting that the discharge through the two parts must be the "
                                             "same."}));
        QCOMPARE(p->rightVerdict(), QStringLiteral("That is correct."));
        QCOMPARE(p->wrongVerdict(), QStringLiteral("That is not correct."));
    }
    // The positions collected lie between 1 and 4, so four different ones mean that the right
    // formula has stood in every place.
    QCOMPARE(positions.size(), std::size_t(4));
}

void GroundwaterProblems::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: judged

    // Problem 1 has separate messages for text that is not a number and for a number that is not
    // positive. Problems 2 and 4 use the second message for letters as well.
    const QString number = "Please enter a number.", positive = "Please enter a positive number.";
    const QString choice = "Please enter a number between 1 and 4.";
    QTest::newRow("1: letters") << 1 << "abc" << number;
    QTest::newRow("1: comma") << 1 << "1,5" << kDecimalComma;
    QTest::newRow("1: zero") << 1 << "0" << positive;
    QTest::newRow("1: negative") << 1 << "-0.0003" << positive;
    // Exponents have to be readable, because a permeability in m/s is so small that students may
    // write it that way.
    QTest::newRow("1: small k") << 1 << "3e-4" << "";
    QTest::newRow("2: letters") << 2 << "abc" << positive;
    QTest::newRow("2: zero") << 2 << "0" << positive;
    QTest::newRow("2: leading blank") << 2 << " 12" << "";
    // An option must be typed as a plain integer: 2.0 is refused although its value is whole.
    QTest::newRow("3: not whole") << 3 << "2.0" << choice;
    QTest::newRow("3: five") << 3 << "5" << choice;
    QTest::newRow("3: zero") << 3 << "0" << choice;
    QTest::newRow("3: letters") << 3 << "two" << choice;
    QTest::newRow("3: one") << 3 << "1" << "";
    QTest::newRow("3: four") << 3 << "4" << "";
    QTest::newRow("4: zero is judged") << 4 << "0" << "";
    QTest::newRow("4: negative") << 4 << "-.5" << positive;
    QTest::newRow("4: letters") << 4 << "abc" << positive;
}

void GroundwaterProblems::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawn(number, 7);
    expectReading(*p, typed, error);
    // A failed check inside expectReading ends only that function, not this one. Without this
    // return, the next line could dereference a reading that does not exist.
    if (QTest::currentTestFailed()) return;
    // Zero passes the check of problem 4 and is then judged like another answer, so it must come
    // out wrong and not as an input error.
    if (error.isEmpty() && number == 4 && *readAnswer(typed, p->check())->value == 0) QVERIFY(!p->isCorrect(0));
    // An empty box gives no reading at all, neither a value nor an error.
    QVERIFY(!readAnswer(QString(), p->check()).has_value());
}

void GroundwaterProblems::taller_question_boxes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("questionHeight");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    // The rows share one layout: the response starts 133 below the height of the question box and
    // ends at 502. A taller question therefore shortens the response, as in 209 + 133 = 342 and
    // 342 + 160 = 502.
    QTest::newRow("TFP31") << 1 << 209 << 342 << 160;
    QTest::newRow("TFP33") << 3 << 230 << 363 << 139;
    QTest::newRow("TFP34") << 4 << 251 << 384 << 118;
}

void GroundwaterProblems::taller_question_boxes() {
    QFETCH(int, number);
    QFETCH(int, questionHeight);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    Harness h;
    OpenPage s(number);
    expectAnswerColumn(*s.page, questionHeight, responseTop, responseHeight);
    // The answer box keeps its distance of 48 above the response, so it moves down along with a
    // taller question.
    QCOMPARE(s.page->EditVraag->y(), responseTop - 48);
}

// --- the permeameter's flow, without any window

void GroundwaterProblems::flowStartsDropsFillsAndStops_data() {
    QTest::addColumn<bool>("twoLayers");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("perPixel");
    // Drops start evenly spaced over the height of 209, so ten of them lie 20.9 apart and five lie
    // 41.8 apart, rounded to whole pixels. perPixel is the number of ticks in which the water in
    // the glass rises by one pixel.
    QTest::newRow("one layer") << false << QList<int>{21, 42, 63, 84, 104, 125, 146, 167, 188, 209} << 50;
    QTest::newRow("two layers") << true << QList<int>{42, 84, 125, 167, 209} << 100;
}

void GroundwaterProblems::flowStartsDropsFillsAndStops() {
    QFETCH(bool, twoLayers);
    QFETCH(QList<int>, heights);
    QFETCH(int, perPixel);
    const int H = 209;
    const PermeameterLayout p(332, H);
    PermeameterFlow flow(twoLayers ? PermeameterFlow::kTwoLayers : PermeameterFlow::kOneLayer, H);
    QCOMPARE(flow.kind().drops, int(heights.size()));
    for (int i = 0; i < heights.size(); ++i) QCOMPARE(flow.y[std::size_t(i)], heights[i]);

    // The lowest drop leaves the picture at the first tick and starts again at the top.
    QVERIFY(flow.step());
    // A drop that starts again stands at 0, while the others have moved down by one. The check for
    // y > 0 further down relies on this.
    QCOMPARE(flow.y[std::size_t(heights.size() - 1)], 0);
    QCOMPARE(flow.y[0], heights[0] + 1);
    QCOMPARE(flow.glassLevel(p), H - 3);

    while (flow.n < perPixel * 10) flow.step();
    // Ten times perPixel ticks raise the level by ten pixels, from 206 to 196.
    QCOMPARE(flow.glassLevel(p), H - 3 - 10);
    QVERIFY(!flow.glassFull(p));
    while (!flow.glassFull(p)) flow.step();
    // The glass rises no higher than its rim.
    QCOMPARE(flow.glassLevel(p), H - H / 3);
    // The level climbs from 206 to the rim at 209 - 69 = 140, which is 66 pixels. That takes 3300
    // ticks with one layer and 6600 with two.
    QCOMPARE(flow.n, perPixel * (H / 3 - 3));

    // No drop comes back after the flow has stopped; the last ones have left by the end.
    while (flow.n < flow.flowEnds()) flow.step();
    // A few ticks more than the height of the picture, so that even a drop that had just started
    // when the flow stopped can fall all the way out.
    for (int i = 0; i < H + 5; ++i) {
        flow.step();
        for (int k = 0; k < flow.kind().drops; ++k) QVERIFY(flow.y[std::size_t(k)] > 0);
    }
    QCOMPARE(flow.n, flow.lastTick());
    // A copy of the heights, so that the comparison after the extra step is made with the earlier
    // state. A finished flow returns false and changes neither its count nor its drops.
    const auto y = flow.y;
    QVERIFY(!flow.step());
    QCOMPARE(flow.n, flow.lastTick());
    QVERIFY(flow.y == y);
}

// Figure coordinates, W = 332 and H = 209: cell 144 .. 188 wide, sample from 75 to 170, glass on
// the axis 222 between the walls 214 and 230 from 140 down to 206.
void GroundwaterProblems::permeameterFirstAndLastFrames_data() {
    // Only these two problems show the permeameter, with one layer of soil and with two.
    QTest::addColumn<int>("number");
    QTest::newRow("TFP31") << 1;
    QTest::newRow("TFP33") << 3;
}

void GroundwaterProblems::permeameterFirstAndLastFrames() {
    QFETCH(int, number);
    Harness h;
    OpenPage s(number);
    const bool twoLayers = number == 3;
    const QImage first = figureOf(*s.page);
    expectPixels(first, {{0, 0, clBlack},       {331, 208, clBlack},   {166, 72, clBlue},     // water over the sample
                          {166, 100, clYellow},  {166, 150, twoLayers ? clOlive : clYellow},   // one layer or two
                          {166, 173, clBlue},    {166, 190, clBlue},    {209, 100, clBlue},    // under it; outlet pipe, riser
                          {125, 45, clBlue},     {125, 33, clBlue},     {209, 52, clBlue},     // inlet riser, both basins
                          {165, 100, clYellow},  {145, 190, clBlack},   {187, 200, clBlack},   // legs
                          {214, 170, clBlack},   {230, 170, clBlack},   {222, 150, clWhite},   // an empty glass
                          {222, 206, clBlack}});
    // A drop above the supply basin and one under the spout.
    QVERIFY(countNot(first, QRect(123, 0, 5, 29), clWhite) > 0);
    QVERIFY(countNot(first, QRect(221, 60, 3, 79), clWhite) > 0);

    const int perPixel = twoLayers ? 100 : 50;
    // The glass is full after 66 pixels of rise, so the ticks for 70 pixels bring it into the
    // overflowing state for both kinds.
    s.ticks(perPixel * 70);
    const QImage full = figureOf(*s.page);
    expectPixels(full, {{222, 150, clBlue}, {222, 141, clBlue}, {222, 140, clBlack}, {222, 139, clWhite}});
    // Full, it overflows: drops run down its outside.
    s.ticks(10);
    QVERIFY(countNot(figureOf(*s.page), QRect(231, 142, 3, 60), clWhite) > 0);

    // Long enough for the flow to stop and the last drops to leave the picture. The three strips
    // where drops were seen earlier must then be plain white.
    s.ticks((perPixel + 1) * 209);
    const QImage last = figureOf(*s.page);
    QCOMPARE(countNot(last, QRect(123, 1, 5, 27), clWhite), 0);
    QCOMPARE(countNot(last, QRect(221, 62, 3, 77), clWhite), 0);
    QCOMPARE(countNot(last, QRect(231, 142, 3, 60), clWhite), 0);
    s.ticks(100);
    // Once everything has come to rest, further ticks must not alter a single pixel.
    QCOMPARE(figureOf(*s.page), last);

    // Entering the answer box again starts the flow anew.
    s.page->EditVraagEnter();
    QCOMPARE(figureOf(*s.page), first);
}

void GroundwaterProblems::constantHeadRunsAtFiftyUntilEntered() {
    Harness h;
    for (int number : {1, 3}) {
        // The page is built but not opened, so the interval can be read before the answer box is
        // first entered. For problem 1 it is 50 ms at that point and becomes 20 ms on entry, while
        // problem 3 has 20 ms from the start.
        PageOnMenu s(3, number, QStringLiteral("TFP3%1").arg(number), test3::makeProblem(number));
        QCOMPARE(s.page->timer->interval(), number == 1 ? 50 : 20);
        s.page->EditVraagEnter();
        QCOMPARE(s.page->timer->interval(), 20);
        QVERIFY(s.page->timer->enabled());
    }
}

// Figure coordinates: the standpipe between the walls 296 and 302, its top at 41, the container's
// level at 104.
void GroundwaterProblems::fallingHeadTubeEmptiesAndStops() {
    Harness h;
    OpenPage s(4);
    // Unlike the constant head test of problem 1, this page still runs at 50 ms after it has been
    // opened.
    QCOMPARE(s.page->timer->interval(), 50);
    const QImage first = figureOf(*s.page);
    expectPixels(first, {{299, 42, clBlue},   {296, 100, clBlack}, {302, 100, clBlack}, {100, 130, clBlue},
                          {166, 140, clYellow}, {166, 170, clBlue}, {250, 177, clBlue},  {66, 130, clBlack},
                          {100, 157, clBlack},  {299, 30, clWhite}});
    // a = round(e^-1.5 · 63) = 14 after 300 ticks: the level at 90.
    s.ticks(300);
    expectPixels(figureOf(*s.page), {{299, 89, clWhite}, {299, 90, clBlue}});
    // After 1300 ticks the same formula gives 63 · e^-6.5, about 0.09, which rounds to zero. The
    // tube then stands level with the container at 104.
    s.ticks(1000);
    const QImage last = figureOf(*s.page);
    expectPixels(last, {{299, 103, clWhite}, {299, 105, clBlue}});
    // A tick that returns false reports that nothing moved, so the animation has reached its end.
    QVERIFY(!s.page->problem().tick());
    s.page->EditVraagEnter();
    QCOMPARE(figureOf(*s.page), first);
}

void GroundwaterProblems::slopingWaterTable() {
    Harness h;
    OpenPage s(2);
    // Direct figure: frame pixels at (0, 0) and (W, H); soil from 60 down, the table from 101 to 111.
    const QImage f = figureOf(*s.page);
    // The frame reaches (332, 209), one pixel further each way than in the permeameter figure,
    // whose corner is at (331, 208).
    expectPixels(f, {{0, 0, clBlack}, {332, 209, clBlack}, {166, 59, clWhite}, {166, 60, clBlack},
                      {166, 61, clYellow}, {166, 200, clYellow}, {0, 101, clBlue}, {1, 101, clBlue},
                      {331, 111, clBlue}, {166, 80, clYellow}});
    // The table falls from 101 to 111 across the width, so it passes the middle near 106. Some
    // pixel in this small area must therefore differ from the yellow soil.
    QVERIFY(countNot(f, QRect(160, 104, 13, 4), clYellow) > 0);
}

// --- a new permeability for each opening of problem 2, the same one while it is open

namespace {
// Reads the permeability as the student sees it. It is in the last line of the question, and the
// conversion factors in the text above it are left out that way.
double shownK(const ProblemPage& page) { return numbersIn({page.MemoVraag->lines().last()}).first(); }
}  // namespace

// A refused answer and a change of focus both run the handlers of the answer box, and neither may
// draw new numbers. The question is therefore compared before and after.
void GroundwaterProblems::unitsKeepTheirPermeabilityWhileThePageIsOpen() {
    Harness h;
    OpenPage s(2);
    ProblemPage& page = *s.page;
    const QStringList question = page.MemoVraag->lines();
    const double k = shownK(page);

    page.EditVraag->setText(QStringLiteral("abc"));
    page.EditVraagExit();
    QCOMPARE(int(h.boxes.shown().size()), 1);
    QCOMPARE(h.boxes.shown()[0].text, QStringLiteral("Please enter a positive number."));
    // Away from the answer box and back, as a click on the page and one in the box would do.
    page.setActiveControl(page.MemoVraag);
    page.setActiveControl(page.EditVraag);
    QCOMPARE(page.MemoVraag->lines(), question);

    // Judged against the k shown.
    page.EditVraag->setText(QString::number(k * 86400 * 1.04, 'f', 4));
    // The answer is 4 % too high, still inside the margin for the k shown but outside it for a
    // neighbouring one. If 0.00005 is shown, 4.4928 is typed, while 0.00006 would accept nothing
    // below 4.9248.
    page.EditVraagExit();
    QVERIFY(page.answered());
    QCOMPARE(page.ResponsVraag->text(), QStringLiteral("That is correct."));
}

void GroundwaterProblems::unitsDrawANewPermeabilityAtEveryOpening() {
    Harness h;
    OpenPage s(2);
    ProblemPage& page = *s.page;
    std::set<double> seen;
    for (int visit = 0; visit < 12; ++visit) {
        const double k = shownK(page);
        // The bounds are those of the drawn values, read from the page and not from the problem.
        QVERIFY(k >= 0.00002 && k <= 0.00009);
        // The margin is tiny because k is shown with all its digits, so nothing is lost to
        // rounding and the answer must follow the new k at each visit.
        QVERIFY(std::abs(page.problem().correctAnswer() - k * 86400) < 1e-9);
        seen.insert(k);
        page.ReturnButtonClick();
        page.open(page.openingControl());
    }
    // Values may repeat, since few different ones fit between the bounds at five decimals. Twelve
    // visits therefore only have to give more than two.
    QVERIFY2(seen.size() > 2, "every opening draws its own k");
}

// --- hostile answers on the pages of the real program: judged where the page's check allows it,
// otherwise the page's own error box and an empty answer box, with nothing else changed.

void GroundwaterProblems::hostileAnswersInTheProgram_data() {
    QTest::addColumn<QString>("text");
    // A string of problem numbers, searched for the digit of the page at hand: "124" means that 1,
    // 2 and 4 judge the text and 3 refuses it. An empty string means that none of the four does.
    QTest::addColumn<QString>("judgedOn");  // the problems that judge it
    QTest::newRow("zero") << "0" << "4";
    QTest::newRow("-.5") << "-.5" << "";
    QTest::newRow("2.0") << "2.0" << "124";
    QTest::newRow("3") << "3" << "1234";
    QTest::newRow("1e300") << "1e300" << "124";
    QTest::newRow("1,5") << "1,5" << "";
    QTest::newRow("12 ") << "12 " << "";
    QTest::newRow("nan") << "nan" << "";
    // 1048576 digits, far beyond what a double can hold. It must end as an ordinary refusal on all
    // four pages.
    QTest::newRow("1 MB of digits") << QString(1 << 20, QLatin1Char('7')) << "";
    // The full-width forms of 1 and 2, which look like digits but are different characters from
    // the ASCII ones.
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF12") << "";
}

void GroundwaterProblems::hostileAnswersInTheProgram() {
    QFETCH(QString, text);
    QFETCH(QString, judgedOn);
    Harness h;
    auto program = buildProgram(QStringLiteral("Quarvel3"));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    // All pages are created up front, because the loop below goes through the list of pages and
    // would miss those not yet made.
    program->makeAllPages();
    for (const auto& form : program->pages) {
        // Gives null for forms that are not problem pages, which are skipped together with the
        // problems above 4.
        auto* page = qobject_cast<ProblemPage*>(form.get());
        if (!page || page->number() > 4) continue;
        page->open(page->openingControl());
        const QStringList question = page->MemoVraag->lines();
        // Cleared after opening, so that the box counted below can only come from the answer typed
        // next.
        h.boxes.clear();
        page->EditVraag->setText(text);
        // Sends a real key press through the widget, so the path from the Return key to the
        // judging is tested too, not just the handler.
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
        const bool judged = judgedOn.contains(QString::number(page->number()));
        QCOMPARE(page->answered(), judged);
        // isVisibleTo asks whether the result would show if the menu did, so it gives the right
        // answer even while the menu itself is hidden. The list starts at 0 and the problem
        // numbers at 1.
        QCOMPARE(menu->Results[std::size_t(page->number() - 1)]->isVisibleTo(menu), judged);
        if (!judged) {
            QCOMPARE(int(h.boxes.shown().size()), 1);
            // A decimal comma is told how to write the number instead, where the page takes a number.
            const QString shown = h.boxes.shown()[0].text;
            QVERIFY2(shown.startsWith(QStringLiteral("Please enter")) ||
                         (shown == kDecimalComma && text == QLatin1String("1,5")),
                     qPrintable(shown));
            // After a refusal the box is emptied but stays enabled, so the student can try again.
            // The question must be unchanged whether the answer was judged or not.
            QVERIFY(page->EditVraag->text().isEmpty());
            QVERIFY(page->EditVraag->isEnabled());
        }
        QCOMPARE(page->MemoVraag->lines(), question);
        page->hide();
    }
}

// The moc include has to follow the class, since a Q_OBJECT class in a source file gets its
// meta-object code from there.
QTEST_MAIN(GroundwaterProblems)
#include "test_test3_problems_a.moc"
