// The cone penetration rig: its push as a state machine on its own, the cone resistance problem that
// shows it (restarted at every repaint of the page) and the CPT lesson (restarted at every visit).
#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "figures/cptrig.h"
#include "lessons/lesson.h"
#include "problems/test7/test7.h"
#include "problems/test7/tfp76.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr int kSeeds = 200;
constexpr int kW = 332;

// The seed is in force while the Rng is made and the data are drawn, and is cleared afterwards so
// that it does not reach later draws. The same seed gives the same problem again.
std::unique_ptr<test7::TFP76> drawnP6(quint64 seed) {
    Rng::setTestSeed(seed);
    Rng rng("TFP76");
    auto problem = std::make_unique<test7::TFP76>();
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

QImage figureArea(Form& page, const LayoutMetrics& m) {
    QImage area = page.surface().copy(m.FigureLeft, m.FigureTop, m.FigureWidth, m.FigureHeight);
    // The copy keeps the device pixel ratio of the surface. Setting it to 1 leaves a plain image
    // in which the checks count single pixels.
    area.setDevicePixelRatio(1.0);
    return area;
}

// Steps the push until it ends, without drawing; the number of steps, or -1 when it does not end.
int pushToTheEnd(CptRig& rig) {
    // The result counts the steps that returned true, so a rig that is not pushing gives 0. The
    // limit keeps a push without an end from hanging the tests, and the -1 then fails the check
    // for more than 0.
    for (int n = 0; n < 100000; ++n)
        if (!rig.step()) return n;
    return -1;
}

// The rig's picture in a figure H high: where the string is and how many rods lie on the stack.
struct RigPicture {
    // Held by reference, so the image must outlive the RigPicture. The users keep it in a variable
    // of their own.
    const QImage& f;
    int H;
    int e() const { return kW / 2; }
    int yg() const { return CptRig::ground(H); }
    int ys() const { return CptRig::sandTop(H); }
    // Rows of the clay below the axis that the string does not reach show olive.
    int clayRowsFree() const {
        int n = 0;
        // Runs from yg + 1 to ys - 1. The full count of ys - yg - 1 therefore means that the
        // string is not yet below the ground line, and 0 that it has come down to the sand.
        for (int y = yg() + 1; y < ys(); ++y) n += f.pixel(e(), y) == clOlive;
        return n;
    }
    // The stack's rods are two rows each, on the ground line.
    int stackRods() const {
        // Counts silver rows upwards from the ground line, in a column 33 pixels right of the
        // axis: 24 rows make 12 rods. The loop gives up at 40 rows.
        int rows = 0;
        while (rows < 40 && f.pixel(e() + 33, yg() - 1 - rows) == clSilver) ++rows;
        return rows / 2;
    }
};

struct P6Page : PageOnMenu {
    explicit P6Page(quint64 seed = 5) : PageOnMenu(7, 6, QStringLiteral("TFP76"), seeded(seed)) {
        // Cleared here and not in seeded(), so that the seed still holds while the base class
        // builds the page around the problem.
        Rng::setTestSeed(std::nullopt);
    }
    // Static because it is called for an argument of the base constructor, before there is a
    // P6Page to call it on.
    static std::unique_ptr<Problem> seeded(quint64 seed) {
        Rng::setTestSeed(seed);
        return test7::makeProblem(6);
    }
    // A cast to a reference throws std::bad_cast when the page holds another problem, so no null
    // pointer has to be checked.
    const CptRig& rig() { return dynamic_cast<test7::TFP76&>(page->problem()).rig(); }
    // Opened by the menu, then painted as the window system asks for it.
    void open() {
        menu->hide();
        page->open(page->openingControl());
        // grab() paints the page at once, and that painting starts the push. Without it the rig
        // would wait for the window system.
        page->grab();
    }
    void leave() {
        page->ReturnButtonClick();
        // Lets the events of leaving be handled before the page is opened again.
        QCoreApplication::processEvents();
    }
    void ticks(int n) {
        // fire() makes the tick at once, so the pauses of a second cost the tests no time.
        for (int i = 0; i < n; ++i) page->timer->fire();
    }
};

// The lesson, in Test 7 or in the summary; its figure W × H, as the page shows it.
struct LessonFixture : LessonOnMenu {
    explicit LessonFixture(bool inTestProgram = true)
        : LessonOnMenu(QStringLiteral("TFH74"), inTestProgram, QStringLiteral("SOIL MECHANICS EXERCISES - 7 ")) {}
    void ticks(int n) const { tick(n); }
    QImage figure() const { return figureArea(*page, metrics); }
};

}  // namespace

// The slots go from the bare rig to the screen: first CptRig without a window, then the numbers
// and words of the problem, then the rig as the problem page and the lesson draw it.
class ConePenetrationTest : public QObject {
    Q_OBJECT
    Harness harness;

private slots:
    void pushStartsAtTheTopAndStopsExactlyAtTheSand_data();
    void pushStartsAtTheTopAndStopsExactlyAtTheSand();
    void strokesPauseASecondAndTheConeNeverJumps();
    void stackShrinksEverySecondRod();
    void noPushBeforeTheFirstStart();

    void coneResistanceFromShownNumbers();
    void coneResistanceToleranceIsTenPercent();
    void coneQuestionAndResponseWordForWord();
    void coneAnswerChecks_data();
    void coneAnswerChecks();
    void conePageLayout();

    void problemRigStartsWithFullStackAndNoJoints();
    void repaintRestartsThePushButATicksFrameDoesNot();
    void problemPushEndsAtTheSandOnScreen();
    void entryClearsJointsButKeepsTheStack();

    void lessonVisitStartsThePushAfresh();
    void lessonTimerFollowsTheStrokes();
    void lessonCaptionsAndTextBox_data();
    void lessonCaptionsAndTextBox();
    void lessonOpensFromBothProgramsAndReturns_data();
    void lessonOpensFromBothProgramsAndReturns();
};

// --- the push on its own

void ConePenetrationTest::pushStartsAtTheTopAndStopsExactlyAtTheSand_data() {
    QTest::addColumn<int>("H");
    // Ground line and top of the sand follow from H, so the push has to find its end for each of
    // these heights.
    QTest::newRow("test program") << 209;
    QTest::newRow("summary program") << 216;
    QTest::newRow("a low figure") << 60;
}

void ConePenetrationTest::pushStartsAtTheTopAndStopsExactlyAtTheSand() {
    QFETCH(int, H);
    CptRig rig;
    rig.restartPush(H);
    const int yg = CptRig::ground(H), ys = CptRig::sandTop(H);
    QVERIFY(rig.Pushing);
    QCOMPARE(rig.stringTop(H), yg - 16);
    // The string starts 11 pixels long, from yg - 16 to yg - 5, with the cone's point three pixels
    // below stringBottom(). When stringBottom() reaches ys the point is at ys + 3, which is where
    // the page tests look for it.
    QCOMPARE(rig.stringBottom(H), yg - 5);  // the point two pixels above the ground line
    QCOMPARE(rig.interval, 200);

    QVERIFY(pushToTheEnd(rig) > 0);
    QVERIFY(!rig.Pushing);
    QCOMPARE(rig.stringBottom(H), ys);
    // Ticks after the end change nothing.
    const CptRig end = rig;
    QVERIFY(!rig.step());
    QCOMPARE(rig.JackPos, end.JackPos);
    QCOMPARE(rig.PushDepth, end.PushDepth);
    QCOMPARE(rig.interval, end.interval);
}

void ConePenetrationTest::strokesPauseASecondAndTheConeNeverJumps() {
    const int H = 209;
    CptRig rig;
    rig.restartPush(H);
    int bottom = rig.stringBottom(H), pauses = 0, rods = 0;
    for (int n = 0; rig.Pushing; ++n) {
        QVERIFY2(n < 10000, "the push never ends");
        const int before = rig.RodsDown;
        // The last step returns true as well: it still moves the string while it clears Pushing.
        // The call after it is the first to return false.
        QVERIFY(rig.step());
        // A pixel down at every stroke step and when the new rod goes on; still while the jack rises.
        const int expected = rig.RodsDown > before ? 1 : rig.returning() ? 0 : 1;
        // A stroke takes JackPos from 0 to RodLength - 1, and the step that puts the new rod on
        // adds the missing pixel. So the string goes down by exactly one RodLength for each rod.
        QVERIFY2(rig.stringBottom(H) == bottom + expected,
                 qPrintable(QStringLiteral("%1 -> %2").arg(bottom).arg(rig.stringBottom(H))));
        bottom = rig.stringBottom(H);
        QVERIFY(rig.interval == 200 || rig.interval == 1000);
        pauses += rig.interval == 1000;
        if (rig.RodsDown > before) {
            ++rods;
            QCOMPARE(rig.interval, 1000);  // the pause before the next stroke
            QCOMPARE(rig.JackPos, 0);
            QCOMPARE(rig.JackReturn, 0);
        } else if (rig.JackPos == rig.RodLength - 1 && !rig.returning()) {
            QCOMPARE(rig.interval, 1000);  // the end of the stroke
        } else if (rig.JackReturn == rig.RodLength - 1) {
            QCOMPARE(rig.interval, 1000);  // the jack at the top
        } else {
            QCOMPARE(rig.interval, 200);
        }
    }
    // Ten rods show that the loop went through full cycles. The pauses below are compared with >=
    // because the push may end during a rod that is not counted yet, whose pauses are.
    QVERIFY(rods >= 10);
    // Three pauses a rod: the end of the stroke, the top of the return, the new rod.
    QVERIFY(pauses >= 3 * rods);
}

void ConePenetrationTest::stackShrinksEverySecondRod() {
    CptRig rig;
    // With one rod down and one taken, 11 of the 12 rods lie on the stack, as at the start of the
    // lesson.
    rig.RodsDown = 1;
    rig.RodsTaken = 1;
    rig.restartPush(209);
    QCOMPARE(rig.stackCount(), 11);
    QList<int> afterEachRod;
    int lastRods = rig.RodsDown;
    bool sawCarrying = false;
    for (int n = 0; rig.step(); ++n) {
        QVERIFY2(n < 10000, "the push never ends");
        if (rig.returning()) {
            sawCarrying = true;
            // A rod is in the worker's hands while the jack rises.
            QCOMPARE(rig.stackCount(), 12 - rig.RodsTaken - 1);
        }
        if (rig.RodsDown > lastRods) {
            lastRods = rig.RodsDown;
            afterEachRod << rig.stackCount();
        }
    }
    // Makes sure that the check inside the loop has really run.
    QVERIFY(sawCarrying);
    QVERIFY(afterEachRod.size() >= 4);
    // In whole numbers (i + 2) / 2 gives 1, 1, 2, 2, 3, so the stack must read 10, 10, 9, 9, 8:
    // two new rods on the string for one less on the stack.
    for (int i = 0; i < afterEachRod.size(); ++i) QCOMPARE(afterEachRod[i], 11 - (i + 2) / 2);
}

void ConePenetrationTest::noPushBeforeTheFirstStart() {
    CptRig rig;
    QVERIFY(!rig.Pushing);
    // A rig that was not started refuses a step just as one that has finished, so a timer may tick
    // before the first restartPush().
    QVERIFY(!rig.step());
    QCOMPARE(rig.JackPos, 0);
    QCOMPARE(rig.stackCount(), 12);
}

// --- the cone resistance problem

void ConePenetrationTest::coneResistanceFromShownNumbers() {
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawnP6(seed);
        // Read back from the text in its order: depth in m, weight in kN/m³, friction angle in
        // degrees. The text shows one decimal, so the problem must calculate with these rounded
        // values; hidden digits would break the agreement to one part in a million.
        const QList<double> x = numbersIn(p->question());
        QCOMPARE(x.size(), 3);
        const double d = x[0], gamma = x[1], phi = x[2] * M_PI / 180;
        QVERIFY(d >= 15.0 && d <= 21.9 && gamma >= 15.0 && gamma <= 19.9 && x[2] >= 35.0 && x[2] <= 40.9);
        // Bearing capacity's surcharge term, the shape factor 1 + sin φ, the effective stress as surcharge.
        const double Nq = std::exp(M_PI * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi));
        // Subtracting 10 takes off the weight of the water, and dividing by 1000 turns kPa into
        // MPa. For d = 15, gamma = 15 and φ = 35° the effective stress is 75 kPa, Nq 33.3 and the
        // shape factor 1.57, so qc is about 3.9 MPa.
        const double qc = (1 + std::sin(phi)) * (gamma - 10) * d * Nq / 1000;
        QVERIFY2(std::abs(qc - p->correctAnswer()) < 1e-6 * qc, qPrintable(QString::number(qc)));
        const QString line = p->response().first();
        // The response shows one decimal, so rounding may put it 0.05 off. The second term allows
        // for the small difference between the two calculations.
        QVERIFY2(std::abs(numbersIn({line}).first() - qc) <= 0.05 + 1e-6 * qc, qPrintable(line));
    }
}

void ConePenetrationTest::coneResistanceToleranceIsTenPercent() {
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawnP6(seed);
        const double c = p->correctAnswer();
        // For a correct answer of 10, values from 9.1 to 10.999 are right and 8.9 and 11.001 are
        // wrong. A deviation of exactly ten percent is not tried, since rounding could decide it
        // either way.
        QVERIFY(p->isCorrect(c * 1.09));
        QVERIFY(p->isCorrect(c * 0.91));
        QVERIFY(p->isCorrect(c * 1.0999));
        QVERIFY(!p->isCorrect(c * 1.1001));
        QVERIFY(!p->isCorrect(c * 0.89));
        QVERIFY(!p->isCorrect(c * 1.11));
    }
}

void ConePenetrationTest::coneQuestionAndResponseWordForWord() {
    // anchoredPattern() makes the expression match the whole paragraph, so extra text before or
    // after it fails. The digits are left open because they change with the seed.
    const QRegularExpression first(QRegularExpression::anchoredPattern(QStringLiteral(
        "A sand layer is located at a depth of \\d\\d\\.\\d meter below a homogeneous clay layer\\.  The volumetric "
        "weight of the clay is \\d\\d\\.\\d kN/m³, and the soil is rather soggy\\.  A colleague happens to know that "
        "the sand is rather dense and sharp, having a friction angle of \\d\\d\\.\\d degrees\\.")));
    // At least four characters stand before the decimal point, so a small number is padded: 3.9
    // comes with three extra blanks in front.
    const QRegularExpression answer(QStringLiteral("^The correct answer is [ \\d]{4,}\\.\\d MPa\\.$"));
    for (quint64 seed = 1; seed <= 30; ++seed) {
        const auto p = drawnP6(seed);
        const QStringList q = p->question();
        QCOMPARE(q.size(), 3);
        QVERIFY2(first.match(q[0]).hasMatch(), qPrintable(q[0]));
        QCOMPARE(q[1], QStringLiteral("  "));
        QCOMPARE(q[2], QStringLiteral("What is the value of the cone resistance, in MPa, that can be expected when "
                                      "the cone enters the sand?"));
        const QStringList r = p->response();
        QCOMPARE(r.size(), 3);
        QVERIFY2(answer.match(r[0]).hasMatch(), qPrintable(r[0]));
        QCOMPARE(r[1], QStringLiteral("  "));
        QCOMPARE(r[2], QStringLiteral("The answer can be predicted rather well by the Brinch Hansen formula, with the "
                                      "effective stress next to the cone considered as a surcharge q. A shape factor "
                                      "should also be taken into account."));
        QCOMPARE(p->rightVerdict(), QStringLiteral("That is correct."));
        QCOMPARE(p->wrongVerdict(), QStringLiteral("That is not correct."));
    }
}

void ConePenetrationTest::coneAnswerChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    const QString positive = QStringLiteral("Please enter a positive number.");
    QTest::newRow("zero") << "0" << positive;
    QTest::newRow("negative") << "-3" << positive;
    QTest::newRow("letters") << "abc" << positive;
    // A decimal comma gets a message of its own instead of the general one about positive numbers.
    QTest::newRow("comma") << "1,5" << kDecimalComma;
    QTest::newRow("small") << "0.01" << "";
    QTest::newRow("leading blank") << " 12" << "";
}

void ConePenetrationTest::coneAnswerChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawnP6(3);
    const auto reading = readAnswer(typed, p->check());
    // A refused answer gives a reading too, with the error filled in and the value left empty.
    // That is why the outer value must be there in both cases.
    QVERIFY(reading.has_value());
    if (error.isEmpty()) {
        QVERIFY2(reading->value.has_value(), qPrintable(reading->error));
    } else {
        QVERIFY(!reading->value.has_value());
        QCOMPARE(reading->error, error);
    }
}

void ConePenetrationTest::conePageLayout() {
    P6Page s;
    ProblemPage& page = *s.page;
    QCOMPARE(page.MemoVraag->geometry(), QRect(408, 49, 332, 230));
    // The answer box starts 12 + 24 = 36 pixels below the question box, at 315.
    QCOMPARE(page.EditVraag->y(), 49 + 230 + 12 + 24);
    QCOMPARE(page.MemoRespons->geometry(), QRect(408, 363, 332, 139));
    QCOMPARE(page.windowTitle(), QStringLiteral("Problem 6"));
    QCOMPARE(page.PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 7 - Problem 6"));
}

// --- the rig on the problem page

void ConePenetrationTest::problemRigStartsWithFullStackAndNoJoints() {
    P6Page s;
    // Until the page is opened the timer has 100 ms and nothing is pushed. The first painting
    // starts the push and puts the timer on the rig's 200 ms.
    QCOMPARE(s.page->timer->interval(), 100);
    QVERIFY(!s.rig().Pushing);
    QCOMPARE(s.rig().RodsDown, 0);
    s.open();
    QVERIFY(s.rig().Pushing);
    QCOMPARE(s.rig().RodsDown, 0);
    QCOMPARE(s.page->timer->interval(), 200);
    const QImage f = figureArea(*s.page, testMetrics());
    const RigPicture rig{f, 209};
    QCOMPARE(rig.stackRods(), 12);
    // The full number of olive rows: the string has not yet come below the ground line.
    QCOMPARE(rig.clayRowsFree(), rig.ys() - rig.yg() - 1);
    QCOMPARE(f.pixel(rig.e(), rig.yg() - 2), clBlack);  // the cone's point inside the rig's base
    QCOMPARE(f.pixel(rig.e() + 2, rig.yg() - 2), clRed);
    QCOMPARE(f.pixel(0, 0), clBlack);
    // The last column and row of the figure, 331 and 208, so the frame is checked at two opposite
    // corners.
    QCOMPARE(f.pixel(kW - 1, 208), clBlack);
    QCOMPARE(f.pixel(5, rig.ys() + 5), clYellow);
    QCOMPARE(f.pixel(5, rig.yg() + 5), clOlive);
}

void ConePenetrationTest::repaintRestartsThePushButATicksFrameDoesNot() {
    P6Page s;
    s.open();
    s.ticks(5);
    QCOMPARE(s.rig().JackPos, 5);
    // A tick draws its frame and asks for it to be shown: no repaint of the page.
    s.page->grab();
    QCoreApplication::processEvents();
    QCOMPARE(s.rig().JackPos, 5);
    // Five ticks and four make nine, which is RodLength - 1: the end of the stroke, where the
    // timer pauses for a second.
    s.ticks(4);
    QCOMPARE(s.page->timer->interval(), 1000);
    // Shown again, the page repaints and pushes from the top.
    s.leave();
    s.open();
    QCOMPARE(s.rig().JackPos, 0);
    QCOMPARE(s.rig().PushDepth, 10);
    QCOMPARE(s.page->timer->interval(), 200);
    // An explicit repaint does the same.
    s.ticks(3);
    // It is invalidate() that makes the push start again. The grab() after the first five ticks
    // had no such effect.
    s.page->invalidate();
    s.page->grab();
    QCOMPARE(s.rig().JackPos, 0);
}

void ConePenetrationTest::problemPushEndsAtTheSandOnScreen() {
    P6Page s;
    s.open();
    int n = 0;
    // The limit ends the loop if the push does not, and the check after it then fails.
    while (s.rig().Pushing && n < 5000) {
        s.page->timer->fire();
        ++n;
    }
    QVERIFY(!s.rig().Pushing);
    const QImage f = figureArea(*s.page, testMetrics());
    const RigPicture rig{f, 209};
    QCOMPARE(rig.clayRowsFree(), 0);
    QCOMPARE(f.pixel(rig.e(), rig.ys() + 3), clBlack);  // the point three pixels into the sand
    QCOMPARE(f.pixel(rig.e(), rig.ys() + 4), clYellow);
    // A tick after the end must leave the picture exactly as it was.
    s.page->timer->fire();
    QCOMPARE(figureArea(*s.page, testMetrics()), f);
}

void ConePenetrationTest::entryClearsJointsButKeepsTheStack() {
    P6Page s;
    s.open();
    s.ticks(120);
    const int down = s.rig().RodsDown, taken = s.rig().RodsTaken;
    // Both counters have to be well above 0 before the page is left, or a count that is cleared
    // could not be told from one that is kept.
    QVERIFY(down >= 4);
    QVERIFY(taken >= 2);
    s.leave();
    s.open();
    QCOMPARE(s.rig().RodsDown, 0);
    QCOMPARE(s.rig().RodsTaken, taken);
    const QImage f = figureArea(*s.page, testMetrics());
    QCOMPARE(RigPicture({f, 209}).stackRods(), s.rig().stackCount());
    // A rod being carried is missing from the stack as well as those taken: with 3 taken and
    // CarryToggle at 1, 12 - 3 - 1 = 8 are left.
    QCOMPARE(s.rig().stackCount(), 12 - taken - s.rig().CarryToggle);
}

// --- the lesson

void ConePenetrationTest::lessonVisitStartsThePushAfresh() {
    LessonFixture l;
    l.open();
    const QImage first = l.figure();
    const RigPicture rig{first, 209};
    // One less than on the problem page, which starts with the full stack of 12.
    QCOMPARE(rig.stackRods(), 11);
    QCOMPARE(rig.clayRowsFree(), rig.ys() - rig.yg() - 1);
    QCOMPARE(l.timer()->interval(), 200);

    l.ticks(200);
    const QImage later = l.figure();
    // More than ten rows of clay are hidden by the string now, so the picture clearly differs from
    // the first. The comparison at the end would otherwise say nothing about a fresh start.
    QVERIFY(RigPicture({later, 209}).clayRowsFree() < rig.ys() - rig.yg() - 10);
    QVERIFY(RigPicture({later, 209}).stackRods() < 11);

    l.page->findChild<QAbstractButton*>(QStringLiteral("ReturnButton"))->click();
    // Returning brings the menu back, so it is hidden again before the next visit.
    l.menu.hide();
    l.open();
    QCOMPARE(l.figure(), first);
}

void ConePenetrationTest::lessonTimerFollowsTheStrokes() {
    LessonFixture l;
    // Before the first visit nothing pushes, at the timer's own interval.
    QCOMPARE(l.timer()->interval(), 1000);
    l.open();
    // Eight ticks stay within the stroke at 200 ms, the ninth reaches its end and sets the pause
    // of 1000, and with the tenth the jack begins to rise at 200 again.
    l.ticks(8);
    QCOMPARE(l.timer()->interval(), 200);
    l.ticks(1);
    QCOMPARE(l.timer()->interval(), 1000);
    l.ticks(1);
    QCOMPARE(l.timer()->interval(), 200);
    // Pushing on to the sand, ticks without a visible page included.
    l.page->hide();
    // Ticks work on a hidden page too. Opening it then starts the push afresh, which the 200 ms
    // show.
    l.ticks(3000);
    l.menu.hide();
    l.open();
    QCOMPARE(l.timer()->interval(), 200);
    // More ticks than the push needs, as those after its end change nothing.
    l.ticks(3000);
    const QImage f = l.figure();
    const RigPicture rig{f, 209};
    QCOMPARE(f.pixel(rig.e(), rig.ys() + 3), clBlack);
    QCOMPARE(f.pixel(rig.e(), rig.ys() + 4), clYellow);
}

void ConePenetrationTest::lessonCaptionsAndTextBox_data() {
    QTest::addColumn<bool>("inTestProgram");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("Quarvel7") << true << "SOIL MECHANICS EXERCISES - 7 - CPT" << 413;
    QTest::newRow("QuarvelSummary") << false << "CPT" << 432;
}

void ConePenetrationTest::lessonCaptionsAndTextBox() {
    QFETCH(bool, inTestProgram);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonFixture l(inTestProgram);
    expectLessonFrame(*l.page, l.metrics.FigureTop, QStringLiteral("CPT"), panel, textHeight);
    auto* box = l.page->findChild<RichEdit*>(QStringLiteral("RichEdit"));
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    // value() gives an empty string for a line that is not there, so these comparisons can come
    // before the check on the number of lines.
    QCOMPARE(lines.value(0), QStringLiteral("Cone Penetration Test."));
    QCOMPARE(lines.value(1), QStringLiteral(" "));
    QCOMPARE(lines.value(3), QStringLiteral(" "));
    QCOMPARE(lines.value(5), QStringLiteral(" "));
    QCOMPARE(lines.size(), 7);
}

void ConePenetrationTest::lessonOpensFromBothProgramsAndReturns_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    // The same lesson has a different button in each program: number 4 in Quarvel7 and 74 in the
    // summary.
    QTest::newRow("Quarvel7") << "Quarvel7" << "ButtonLesson4";
    QTest::newRow("QuarvelSummary") << "QuarvelSummary" << "ButtonLesson74";
}

void ConePenetrationTest::lessonOpensFromBothProgramsAndReturns() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    expectOpensAndReturns(program, button, QStringLiteral("TFH74"));
}

QTEST_MAIN(ConePenetrationTest)
#include "test_cone_penetration.moc"
