// Test 2, problems 4, 7, 8 and 10: the numbers shown in a question lead to the answer that is
// judged, the tolerances and answer checks, the texts, and the tank, tunnel element and caisson
// figures with their animations and "Sink" buttons.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>

#include "figures/rockingfloat.h"
#include "frame/problem.h"
#include "problems/test2/sinkingfloat.h"
#include "problems/test2/test2.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Both number tests run this many drawings. The text and coffee tests below make do with fewer,
// because they only need every wording or option position to turn up.
constexpr int kSeeds = 200;

// Builds the page's class name from the problem number. Problem 10 becomes "TFP2A", so the suffix
// stays one character long, while 8 simply gives "TFP28".
QString pageClass(int number) { return QStringLiteral("TFP2") + (number == 10 ? QStringLiteral("A") : QString::number(number)); }

// Returns a problem whose numbers depend only on the seed, so a failing seed can be run again by
// itself. The problem is passed as a factory, which lets drawnAt decide when it is constructed.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, pageClass(number).toStdString(), [number] { return test2::makeProblem(number); },
                   Randomized::Yes);
}

// A page of test 2 drawn from a seed and opened as the menu opens it: shown, activated, answer box entered.
struct OpenedPage : PageOnMenu {
    // The base class needs a finished problem, so seeded() runs inside the initializer list,
    // before the page exists. The test seed is taken back once the problem is built and before the
    // page opens, so it does not carry over into later tests.
    explicit OpenedPage(int number, quint64 seed = 7)
        : PageOnMenu(2, number, pageClass(number), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
        page->open(nullptr);
        QCoreApplication::processEvents();
    }
    // Static because it is called while the base class is still being initialised. The seed has to
    // be set before makeProblem, or the numbers drawn in the constructor would not follow from it.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test2::makeProblem(number);
    }
    // Calls the timer handler directly instead of waiting for the timer, so n ticks mean exactly n
    // animation steps, whatever interval is set.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) page->TimerTimer();
    }
    QImage figure() { return figureOf(*page); }
    int interval() const { return page->timer->interval(); }
    // Setting the text alone judges nothing. Calling the exit handler is what hands the typed
    // answer to the page.
    void answer(const QString& text) {
        page->EditVraag->setText(text);
        page->EditVraagExit();
    }
    // The cast is unchecked, so call this only on pages whose problem is a SinkingFloatProblem.
    // The tests here use it for problems 8 and 10.
    test2::SinkingFloatProblem& sinking() { return static_cast<test2::SinkingFloatProblem&>(page->problem()); }
};

}  // namespace

// Qt Test runs the private slots below in the order of their declaration. A slot whose name ends
// in _data is not a test itself: it fills the table for its namesake, which then runs once for
// each row.
class Test2ProblemsB : public QObject {
    Q_OBJECT

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data();
    void questionNumbersLeadToTheJudgedAnswer();
    void balloonIsJudgedAroundZeroAgainstTheTotalStress();
    void textsAreTheCourseTexts_data();
    void textsAreTheCourseTexts();
    void answerChecks_data();
    void answerChecks();
    void coffeeOptionsPutTheRightAnswerAtItsPosition();

    void bodySinksInTheTankAndRests_data();
    void bodySinksInTheTankAndRests();
    void sinkingLimitComesFromTheDrawing();
    void floatRocksBetweenItsEnds();
    void tunnelElementRocksSlowlyThenSinksFloodedOntoTheBed();
    void caissonSinksSlowlyWhileTheProblemIsOpen_data();
    void caissonSinksSlowlyWhileTheProblemIsOpen();
    void caissonAirIsPushedOutUntilItsRimGoesUnder();
    void activationFloatsTheBodyAgain_data();
    void activationFloatsTheBodyAgain();
};

void Test2ProblemsB::questionNumbersLeadToTheJudgedAnswer_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP28") << 8;
    QTest::newRow("TFP2A") << 10;
}

// The student's way: from the numbers in the question to the stress below the structure.
void Test2ProblemsB::questionNumbersLeadToTheJudgedAnswer() {
    // The expected stress is worked out from the question text alone, so the test fails if the
    // text and the judged answer come from different numbers.
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        // Numbers come back in reading order, so the indexes below depend on the wording of the
        // question. The size checks catch a changed text before an index goes wrong. The 25 is the
        // volumetric weight of the concrete and is not read.
        const QList<double> x = numbersIn(p->question());
        double c = 0;
        if (number == 8) {  // B, h, 25, a, D
            QCOMPARE(x.size(), 5);
            const double h = x[1], a = x[3], D = x[4];
            // The height above water is a third of the height, rounded down: h = 10 gives a = 3.
            QCOMPARE(a, std::floor(h / 3));
            QVERIFY(D - h >= 5 && D - h <= 14);
            // Afloat, the concrete weighs as much as the displaced water, so its average thickness
            // is 10 (h - a) / 25 = 0.4 (h - a). On the bed, that thickness at 25 kN/m³ with water
            // filling the rest of the depth D gives 10 D + 6 (h - a). With h = 10, a = 3 and D =
            // 20 this is 242 kPa.
            c = (D + 0.6 * (h - a)) * 10;
        } else {  // B, B, h, 25, a, D
            QCOMPARE(x.size(), 6);
            const double h = x[2], a = x[4];
            QCOMPARE(x[0], x[1]);
            // Here a quarter of the height stays above water, again rounded down.
            QCOMPARE(a, std::floor(h / 4));
            // Effective stress counts the concrete at 25 - 10 = 15 kN/m³ over the same thickness
            // 0.4 (h - a), so the depth D drops out. With h = 12 and a = 3 the result is 54 kPa.
            c = (h - a) * 0.6 * 10;
        }
        QCOMPARE(p->correctAnswer(), c);
        // The tolerance is 5 % to either side, probed just inside and just outside. For c = 200,
        // 209.98 and 190.02 are accepted while 210.02 and 189.98 are refused.
        QVERIFY(p->isCorrect(c * 1.0499) && p->isCorrect(c * 0.9501));
        QVERIFY(!p->isCorrect(c * 1.0501) && !p->isCorrect(c * 0.9499));
        // The response shows the answer rounded to two decimals, so the expected value is rounded
        // the same way before comparing.
        QCOMPARE(numbersIn({p->response().first()}).first(), std::round(c * 100) / 100);
    }
}

void Test2ProblemsB::balloonIsJudgedAroundZeroAgainstTheTotalStress() {
    std::set<double> depths;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(4, seed);
        const double h = numbersIn(p->question()).first();
        depths.insert(h);
        QVERIFY(h >= 2.0 && h <= 3.9);
        const double sigma = 10 * h;
        QCOMPARE(p->correctAnswer(), 0.0);
        for (const double x : {0.0, 0.0499 * sigma, -0.0499 * sigma}) QVERIFY(p->isCorrect(x));
        // The last value, sigma itself, is the answer of a student who gives the total stress
        // instead of the effective one.
        for (const double x : {0.0501 * sigma, -0.0501 * sigma, sigma}) QVERIFY(!p->isCorrect(x));
    }
    // Guards against a depth that hardly varies: the checks above would also hold for a single
    // fixed value.
    QVERIFY(depths.size() > 10);
}

// Braces mark the places where a drawn number appears, so one template serves every seed and the
// words around it are fixed. The 0.0 in the balloon's response is written out because that answer
// does not depend on the drawing.
void Test2ProblemsB::textsAreTheCourseTexts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("response");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP24") << 4
                           << QStringList{"A rubber balloon filled with sand is dropped into {2} m deep water. The wall "
                                          "of the balloon is porous.",
                                          "The volumetric weight of the sand is 20 kN/m³.", " ",
                                          "What is the effective stress in the sand, in kPa?"}
                           << QStringList{"The correct answer is  0.0 kPa.", "  ",
                                          "The total stress is equal to the pressure in the water surrounding the "
                                          "balloon. If the sand is saturated, and the rubber is porous, the pore water "
                                          "pressure in the balloon also equals the pressure in the water surrounding "
                                          "the balloon. The effective stress is zero."}
                           << "That is the correct answer." << "That is not correct.";
    QTest::newRow("TFP28") << 8
                           << QStringList{"A tunnel element has a width of {0} meter, and a height of {0} meter. The "
                                          "volumetric weight of the concrete is 25 kN/m³, and the height of the "
                                          "floating element above water is {0} meter. The element is placed on the "
                                          "river bottom, by filling it with water. The depth of the river is {0} "
                                          "meter.",
                                          " ", "Calculate the average total stress below the tunnel element, in kPa."}
                           << QStringList{"The correct answer is {2} kPa.", "  ",
                                          "The depth of the floating structure below water determines the total "
                                          "weight of the concrete. This can be represented by an average thickness of "
                                          "the concrete. The weight of the remaining water depth should be added to "
                                          "that value to obtain the total stress."}
                           << "That is correct." << "That is not correct.";
    QTest::newRow("TFP2A") << 10
                           << QStringList{"A concrete caisson has a surface area of{0} meter times{0} meter, and a "
                                          "height of{0} meter. The volumetric weight of the concrete is 25 kN/m³, and "
                                          "the height of the floating caisson above water is {0} meter. The caisson "
                                          "is placed on the sea bottom by filling it with water. The depth of the sea "
                                          "is{0} meter.",
                                          " ", "Determine the average effective stress below the caisson, in kPa."}
                           << QStringList{"The correct answer is {2} kPa.", "  ",
                                          "The depth below water of the caisson determines the total weight of the "
                                          "concrete. This can be represented by an average thickness of the concrete. "
                                          "Under water this has an effective volumetric weight of 15 kN/m³."}
                           << "Your answer is correct." << "Your answer is not correct.";
}

// Question and response are taken from the same problem object, and a mismatch prints the whole
// text, as the bare result of the match would not show which words differ.
void Test2ProblemsB::textsAreTheCourseTexts() {
    QFETCH(int, number);
    QFETCH(QStringList, question);
    QFETCH(QStringList, response);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    for (quint64 seed = 1; seed <= 30; ++seed) {
        const auto p = drawn(number, seed);
        QVERIFY2(matchesTemplates(question, p->question()), qPrintable(p->question().join('\n')));
        QVERIFY2(matchesTemplates(response, p->response()), qPrintable(p->response().join('\n')));
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
}

// The expected message shows which kind of check a problem uses: 4 takes any number, 7 a whole
// number from 1 to 5, and 8 and 10 a number above zero.
void Test2ProblemsB::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement
    const QString number = "Please enter a number.";
    const QString positive = "Please enter a positive number.";
    const QString choice = "Please enter a number between 1 and 5.";
    QTest::newRow("4: letters") << 4 << "abc" << number;
    // A decimal comma gets a message of its own instead of the general one for text that is not a
    // number.
    QTest::newRow("4: comma") << 4 << "1,5" << kDecimalComma;
    QTest::newRow("4: zero is judged") << 4 << "0" << "";
    QTest::newRow("4: negative is judged") << 4 << "-3" << "";
    QTest::newRow("4: no leading digit") << 4 << "-.5" << "";
    QTest::newRow("7: six") << 7 << "6" << choice;
    QTest::newRow("7: zero") << 7 << "0" << choice;
    // The option has to be a whole number, so 2.5 is refused although it lies between 1 and 5.
    QTest::newRow("7: not whole") << 7 << "2.5" << choice;
    QTest::newRow("7: letters") << 7 << "abc" << choice;
    QTest::newRow("7: five") << 7 << "5" << "";
    QTest::newRow("8: zero") << 8 << "0" << positive;
    QTest::newRow("8: negative") << 8 << "-3" << positive;
    // Letters get the message about a positive number here, not the one problem 4 gives, because
    // the problem has a single message for all refused input.
    QTest::newRow("8: letters") << 8 << "abc" << positive;
    QTest::newRow("8: small") << 8 << "0.5" << "";
    QTest::newRow("10: zero") << 10 << "0" << positive;
    // Blanks are not treated alike: one after the number makes it unreadable, one before it is
    // skipped, as the next row shows.
    QTest::newRow("10: trailing blank") << 10 << "12 " << positive;
    QTest::newRow("10: leading blank") << 10 << " 12" << "";
}

void Test2ProblemsB::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // One seed is enough, because the rows test how typed text is read and not whether the value
    // is right.
    const auto p = drawn(number, 3);
    expectReading(*p, typed, error);
}

void Test2ProblemsB::coffeeOptionsPutTheRightAnswerAtItsPosition() {
    const QString right = QStringLiteral("About twice as large,");
    const QSet<QString> options = {"About twice as large,", "About 10 % larger,", "Practically no influence,",
                                   "About 10 times as large,"};
    std::set<int> positions;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const auto p = drawn(7, seed);
        const QStringList q = p->question();
        QCOMPARE(q.size(), 8);
        QCOMPARE(q[0], QStringLiteral("A packet of vacuum coffee is dropped into a water basin, 10 meters deep. It "
                                      "sinks to the bottom."));
        QCOMPARE(q[2], QStringLiteral("What is the influence on the stiffness of the coffee?"));
        QCOMPARE(q[7], QStringLiteral(" 5 - None of the above."));
        QSet<QString> shown;
        int k = 0;
        for (int i = 1; i <= 4; ++i) {
            const QString prefix = QStringLiteral(" %1 - ").arg(i);
            QVERIFY(q[2 + i].startsWith(prefix));
            const QString option = q[2 + i].mid(prefix.size());
            shown.insert(option);
            if (option == right) k = i;
        }
        // Four lines that together give this set of four texts mean that each option appears
        // exactly once. It also guarantees that k was found, so it is at least 1 below.
        QCOMPARE(shown, options);
        positions.insert(k);
        // All five entries are tried, which also shows that "None of the above" is not accepted.
        for (int answer = 1; answer <= 5; ++answer) QCOMPARE(p->isCorrect(answer), answer == k);
        QCOMPARE(p->response(), QStringList({"The correct answer is: about twice as large.", "  ",
                                             "Complete vacuum corresponds to about 10 meter water. The effective "
                                             "stress increases with 10 meter water. The stiffness is approximately "
                                             "proportional to the effective stress."}));
    }
    // Over 60 seeds the right option has to reach all four places, so a shuffle that leaves it
    // fixed or skips a place fails.
    QCOMPARE(positions, (std::set<int>{1, 2, 3, 4}));
}

// Figures: W = 332, H = 209, figure coordinates; the frame at (0, 0) and (331, 208).

void Test2ProblemsB::bodySinksInTheTankAndRests_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Color>("body");
    QTest::addColumn<int>("firstY");  // a pixel inside the body on its centre line, at the start
    QTest::addColumn<int>("rest");    // the same pixel once it rests
    QTest::addColumn<int>("restTicks");
    // The body moves one pixel per tick, so restTicks is the distance between the two heights: 184
    // - 54 = 130 here and 184 - 59 = 125 for the coffee.
    QTest::newRow("balloon") << 4 << clYellow << 54 << 184 << 130;
    QTest::newRow("coffee") << 7 << clRed << 59 << 184 << 125;
}

void Test2ProblemsB::bodySinksInTheTankAndRests() {
    QFETCH(int, number);
    QFETCH(Color, body);
    QFETCH(int, firstY);
    QFETCH(int, rest);
    QFETCH(int, restTicks);
    Harness h;
    OpenedPage s(number);
    QCOMPARE(s.interval(), 50);
    const QImage first = s.figure();
    expectPixels(first, {{0, 0, clBlack},    {331, 208, clBlack}, {33, 20, clBlack},   {33, 188, clBlack},
                         {298, 189, clBlack}, {299, 21, clBlack}, {299, 20, clWhite},  // the last wall's end pixel
                         {100, 54, clBlue},   {100, 53, clWhite}, {34, 188, clBlue},   {298, 188, clBlue},
                         {166, firstY, body}, {166, rest, clBlue}});
    // Stopping one tick short pins the moment of landing. The pixel followed is then at rest - 1,
    // and row 188 just above the floor is still water.
    s.ticks(restTicks - 1);
    QCOMPARE(s.figure().pixel(166, rest - 1), body);
    QCOMPARE(s.figure().pixel(166, 188), clBlue);
    s.ticks(1);
    const QImage last = s.figure();
    // Its outline rests on the floor of the tank; further ticks change nothing.
    expectPixels(last, {{166, rest, body}, {166, firstY, clBlue}, {166, 188, clBlack}, {166, 189, clBlack}});
    // Ticks after landing must leave the picture exactly as it is, so whole images are compared
    // instead of single pixels.
    s.ticks(50);
    QCOMPARE(s.figure(), last);
    // Entering the answer box again drops the body anew.
    s.page->EditVraagEnter();
    QCOMPARE(s.figure(), first);
}

// Before anything is drawn the body may sink 10 pixels; every drawing sets where it comes to rest.
void Test2ProblemsB::sinkingLimitComesFromTheDrawing() {
    // Works on the problem without a page, so nothing is drawn until the test does it.
    Harness h;
    const auto p = drawn(4, 1);
    p->restartAnimation();
    int moved = 0;
    // tick() reports whether the body moved, so adding up the results counts the pixels sunk. The
    // 200 calls are more than either limit needs.
    for (int i = 0; i < 200; ++i) moved += p->tick();
    QCOMPARE(moved, 10);
    QImage image = makeImage(332, 209);
    Canvas canvas(image);
    p->drawScene(canvas, testMetrics());
    for (int i = 0; i < 200; ++i) moved += p->tick();
    // The count runs on from the first loop: 10 pixels before the drawing and 120 after it. The
    // total of 130 matches the balloon's row in the tank test.
    QCOMPARE(moved, 130);
}

// The position moves one unit per step and turns at 10 and -10. Starting from 0 it takes 10 steps
// to the first end and 20 more to the other, hence the indexes 9 and 29. Sixty steps cover more
// than a full swing of 40.
void Test2ProblemsB::floatRocksBetweenItsEnds() {
    RockingFloat f;
    std::vector<int> xs;
    for (int i = 0; i < 60; ++i) {
        f.step();
        xs.push_back(f.x);
    }
    QCOMPARE(xs[9], 10);
    QCOMPARE(xs[10], 9);
    QCOMPARE(xs[29], -10);
    QCOMPARE(xs[30], -9);
    QCOMPARE(*std::min_element(xs.begin(), xs.end()), -10);
    QCOMPARE(*std::max_element(xs.begin(), xs.end()), 10);
    // c counts the depth sunk and must stay at zero while the body only rocks.
    QCOMPARE(f.c, 0);
    f.sinking = true;
    f.step();
    f.step();
    QCOMPARE(f.c, 2);
    QCOMPARE(f.x, xs.back());  // a sinking float no longer rocks
}

void Test2ProblemsB::tunnelElementRocksSlowlyThenSinksFloodedOntoTheBed() {
    Harness h;
    OpenedPage s(8);
    auto* sink = s.page->findChild<Button*>(QStringLiteral("ButtonSink"));
    QVERIFY(sink);
    QCOMPARE(sink->text(), QStringLiteral("Sink"));
    QCOMPARE(sink->geometry(), QRect(121, 268, 109, 30));
    // Afloat the element moves once a second. The Sink button is what changes the pace.
    QCOMPARE(s.interval(), 1000);
    // Afloat: bed, water, the grey element from (99, 78) to (232, 147) with two dry compartments.
    expectPixels(s.figure(), {{1, 189, clYellow}, {330, 207, clYellow}, {1, 188, clBlue}, {330, 85, clBlue},
                              {330, 84, clWhite}, {99, 78, clGray},    {232, 147, clGray}, {99, 148, clBlue},
                              {98, 100, clBlue},  {110, 79, clGray},   {135, 110, clWhite}, {195, 110, clWhite},
                              {166, 110, clGray}});
    s.ticks(1);
    expectPixels(s.figure(), {{99, 100, clBlue}, {100, 100, clGray}, {233, 100, clGray}});
    // Entering the answer box rocks on at the same slow pace.
    s.page->EditVraagEnter();
    QCOMPARE(s.interval(), 1000);

    // Besides starting the descent, the click shortens the interval to 75 ms and gives the focus
    // back to the answer box, so the student can go on typing.
    sink->click();
    QCOMPARE(s.interval(), 75);
    QVERIFY(s.sinking().motion().sinking);
    QCOMPARE(s.page->activeControl(), s.page->EditVraag);
    // A single tick both floods the compartments and lowers the element by one row: its bottom
    // edge goes from 147 to 148.
    s.ticks(1);
    expectPixels(s.figure(), {{135, 111, clBlue}, {195, 111, clBlue}, {166, 148, clGray}});
    // The bottom edge has 42 rows to go, from 147 to 189, so these ticks also show that the
    // element stays where it landed. Its top edge ends at 78 + 42 = 120.
    s.ticks(60);
    // On the bed: its bottom row covers the top row of the bed.
    expectPixels(s.figure(), {{166, 189, clGray}, {166, 190, clYellow}, {166, 119, clBlue}, {166, 120, clGray}});
    QCOMPARE(s.interval(), 75);
}

// The two rows differ only in whether the question was answered before the click, and this decides
// the pace of the descent.
void Test2ProblemsB::caissonSinksSlowlyWhileTheProblemIsOpen_data() {
    QTest::addColumn<bool>("answeredFirst");
    QTest::addColumn<int>("interval");
    QTest::newRow("open") << false << 250;
    QTest::newRow("answered") << true << 75;
}

void Test2ProblemsB::caissonSinksSlowlyWhileTheProblemIsOpen() {
    QFETCH(bool, answeredFirst);
    QFETCH(int, interval);
    Harness h;
    OpenedPage s(10);
    QCOMPARE(s.interval(), 250);
    s.ticks(3);
    // The value need not be right. It only has to pass the check for a positive number, so that
    // the page counts as answered.
    if (answeredFirst) {
        s.answer(QStringLiteral("1"));
        QVERIFY(s.page->answered());
    }
    s.page->findChild<Button*>(QStringLiteral("ButtonSink"))->click();
    QVERIFY(s.sinking().motion().sinking);
    QCOMPARE(s.interval(), interval);
    // An answered page has its answer box disabled, so the focus is checked only for the open one.
    QCOMPARE(s.page->EditVraag->isEnabled(), !answeredFirst);
    if (!answeredFirst) QCOMPARE(s.page->activeControl(), s.page->EditVraag);
}

void Test2ProblemsB::caissonAirIsPushedOutUntilItsRimGoesUnder() {
    Harness h;
    OpenedPage s(10);
    // Afloat: walls 99 … 118 and 213 … 232 from y = 64 down to 147, the floor from 128; dry inside.
    expectPixels(s.figure(), {{99, 64, clGray},   {118, 100, clGray},  {119, 100, clWhite}, {212, 100, clWhite},
                              {213, 100, clGray}, {166, 127, clWhite}, {166, 128, clGray},  {166, 147, clGray},
                              {166, 148, clBlue}, {166, 70, clWhite},  {240, 86, clBlue}});
    // No tick comes before the click, so the caisson has not rocked sideways and the columns
    // listed above still apply.
    s.page->findChild<Button*>(QStringLiteral("ButtonSink"))->click();
    s.ticks(10);
    // Ten pixels down, the water inside has risen twenty above the floor: air from the surface to y = 117.
    expectPixels(s.figure(), {{166, 117, clWhite}, {166, 118, clBlue}, {166, 137, clBlue}, {166, 138, clGray}});
    // The rim starts at y = 64, so after 21 ticks it is at 85, level with the first row of water,
    // and the inside is still partly dry. One tick more puts it at 86.
    s.ticks(11);
    QCOMPARE(s.figure().pixel(166, 86), clWhite);
    s.ticks(1);
    // The rim is under water: no air is left.
    QCOMPARE(s.figure().pixel(166, 86), clBlue);
    // After 42 ticks in all the underside reaches row 189 and the rim is at 64 + 42 = 106, where
    // it stays for the remaining ticks.
    s.ticks(100);
    expectPixels(s.figure(), {{166, 189, clGray}, {166, 190, clYellow}, {110, 106, clGray}});
}

void Test2ProblemsB::activationFloatsTheBodyAgain_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("tunnel element") << 8;
    QTest::newRow("caisson") << 10;
}

// Rocks the body first and then sinks it, so that both the sideways position and the depth have
// something to reset when the page is left and opened again.
void Test2ProblemsB::activationFloatsTheBodyAgain() {
    QFETCH(int, number);
    Harness h;
    OpenedPage s(number);
    const QImage afloat = s.figure();
    s.ticks(3);
    s.page->findChild<Button*>(QStringLiteral("ButtonSink"))->click();
    s.ticks(30);
    QVERIFY(s.figure() != afloat);
    s.page->ReturnButtonClick();
    QVERIFY(!s.page->isVisible());
    s.page->open(nullptr);
    QCOMPARE(s.figure(), afloat);
    const RockingFloat& f = s.sinking().motion();
    // The direction of rocking cannot be seen in a still picture, so the state of the motion is
    // checked as well as the image.
    QVERIFY(!f.sinking);
    QCOMPARE(f.x, 0);
    QCOMPARE(f.direction, 1);
}

// The class is defined in a source file, so the moc output has to be included after it. Without
// that include its meta-object would be missing at link time.
QTEST_MAIN(Test2ProblemsB)
#include "test_test2_problems_b.moc"
