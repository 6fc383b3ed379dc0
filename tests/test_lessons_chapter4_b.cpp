// The consolidating layer: the series solution of the pore pressure (also at the moment of
// loading, where its stop rule never ends a sum), the clocks of its animations, and the two
// lessons that show it, in the test program and in the summary.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "figures/poreisochrone.h"
#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::notation;

namespace {

using Drainage = PoreIsochrone::Drainage;
// The nodes are numbered 0 to N, both ends included, so there are N + 1 pressures and N intervals
// between them.
constexpr int N = PoreIsochrone::kNodes;

// The mean pore pressure over the layer (trapezoid rule over the nodes): 1 − the degree of consolidation.
double mean(const PoreIsochrone& iso) {
    const auto& u = iso.pressure();
    // The end nodes count for half. With all pressures 1 this gives 1 + (N - 1) = N, and so a mean
    // of exactly 1.
    double sum = (u[0] + u[N]) / 2;
    for (int i = 1; i < N; ++i) sum += u[i];
    return sum / N;
}

struct LessonOnMenu : testing::LessonOnMenu {
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, QStringLiteral("SOIL MECHANICS EXERCISES - 4 ")) {}
    void leave() { static_cast<LessonPage*>(page.get())->ReturnButtonClick(); }
    Timer* timer() const { return page->findChild<Timer*>(QStringLiteral("Timer")); }
    // Fires the timer by hand, so n steps of the clock take no waiting and their number is exact.
    void tick(int n = 1) const {
        for (int i = 0; i < n; ++i) timer()->fire();
    }
    RichEdit* box() const { return page->findChild<RichEdit*>(QStringLiteral("RichEdit")); }
};

}  // namespace

class ConsolidationTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void atTheMomentOfLoadingTheSeriesEnds_data();
    void atTheMomentOfLoadingTheSeriesEnds();
    void termsFollowTheStopRuleUpToTheCap_data();
    void termsFollowTheStopRuleUpToTheCap();
    void degreeOfConsolidationMatchesTheClassicTimes();
    void bothDrainagesAreOneSeries();
    void closedBottomHoldsMostPressure();
    void clocksEndExactlyAtTen();

    void captionsAndTextBoxes_data();
    void captionsAndTextBoxes();
    void formulasCarryGreekAndIndices();
    void numericalSolutionClosesOnlyInTheSummary();
    void activationRestartsAndDrawsNothingUntilTheFirstTick();
    void firstFrameNearlyFullLastFrameEmpty();
    void reopenedAtOnceDoesNotHang();
    void hiddenPageCountsOnButPaintsNothing();
};

void ConsolidationTest::atTheMomentOfLoadingTheSeriesEnds_data() {
    QTest::addColumn<int>("drainage");
    QTest::addColumn<double>("T");
    QTest::newRow("top, 0") << int(Drainage::Top) << 0.0;
    QTest::newRow("both faces, 0") << int(Drainage::BothFaces) << 0.0;
    // Minus zero equals zero but keeps its sign, and a negative time counts as the moment of
    // loading too, so none of these rows may sum a term.
    QTest::newRow("both faces, -0") << int(Drainage::BothFaces) << -0.0;
    QTest::newRow("top, negative") << int(Drainage::Top) << -1.0;
}

void ConsolidationTest::atTheMomentOfLoadingTheSeriesEnds() {
    QFETCH(int, drainage);
    QFETCH(double, T);
    // Summed by its stop rule alone, this would never return.
    PoreIsochrone iso{Drainage(drainage)};
    // Leaves other pressures in the nodes first, so that a node the next solve failed to set would
    // show up.
    iso.solve(0.3);
    iso.solve(T);
    const auto& u = iso.pressure();
    QCOMPARE(u[0], 0.0);
    // A closed bottom lets no water out, so node N holds the full pressure; drained at both faces
    // it is 0 like the top.
    const int lastInner = drainage == int(Drainage::Top) ? N : N - 1;
    for (int i = 1; i <= lastInner; ++i) QCOMPARE(u[i], 1.0);
    if (drainage == int(Drainage::BothFaces)) QCOMPARE(u[N], 0.0);
    QCOMPARE(iso.terms(), 0);
}

void ConsolidationTest::termsFollowTheStopRuleUpToTheCap_data() {
    QTest::addColumn<double>("T");
    QTest::addColumn<int>("terms");
    // The counts agree with taking the odd numbers m for which m² T stays below 80/pi² = 8.106. At
    // T = 0.001, m may go up to 90.03, so the last is 89, the 45th; at 0.0005 it is 127, the 64th,
    // which the cap of 64 just admits. At 1e-7 the rule alone would take about 4500.
    QTest::newRow("first problem frame") << 0.001 << 45;
    QTest::newRow("first lesson frame") << 0.0005 << 64;
    QTest::newRow("never drawn, capped") << 1e-7 << 64;
    QTest::newRow("one term") << 1.0 << 1;
    QTest::newRow("just before 80/pi^2") << 8.10 << 1;
    QTest::newRow("from 80/pi^2") << 8.11 << 0;
    QTest::newRow("the end") << 10.0 << 0;
}

void ConsolidationTest::termsFollowTheStopRuleUpToTheCap() {
    QFETCH(double, T);
    QFETCH(int, terms);
    for (Drainage d : {Drainage::Top, Drainage::BothFaces}) {
        PoreIsochrone iso(d);
        iso.solve(T);
        QCOMPARE(iso.terms(), terms);
        // With no term left the pressure has to be exactly zero at each node: QCOMPARE's tolerance
        // is relative, so it allows nothing around 0.
        if (terms == 0)
            for (double u : iso.pressure()) QCOMPARE(u, 0.0);
    }
}

void ConsolidationTest::degreeOfConsolidationMatchesTheClassicTimes() {
    // Half the pressure is gone at T = 0.197, nine tenths at T = 0.848, for either drainage.
    for (Drainage d : {Drainage::Top, Drainage::BothFaces}) {
        PoreIsochrone iso(d);
        iso.solve(0.197);
        QVERIFY2(std::abs(mean(iso) - 0.5) < 0.005, qPrintable(QString::number(mean(iso))));
        iso.solve(0.848);
        QVERIFY2(std::abs(mean(iso) - 0.1) < 0.003, qPrintable(QString::number(mean(iso))));
        // Just loaded, all but the thin drained skin still carries the load.
        iso.solve(0.0005);
        // The time goes back here from 0.848 to 0.0005, so solve() may not build on its last
        // result. The mean is near 1 - 2 sqrt(T/pi) = 0.975.
        QVERIFY(mean(iso) > 0.9);
    }
}

void ConsolidationTest::bothDrainagesAreOneSeries() {
    // A layer drained at both faces is two layers drained at one face, mirrored at its centre.
    for (double T : {0.0005, 0.001, 0.02, 0.3, 2.0}) {
        PoreIsochrone top(Drainage::Top), both(Drainage::BothFaces);
        top.solve(T);
        both.solve(T);
        for (int j = 0; j <= N / 2; ++j) {
            // With both faces drained the way out is half as long, so node j there matches node 2j
            // with the top drained; for an even N the centre, j = N/2, matches the closed bottom.
            // The tolerance is absolute because a relative one could fail at pressures close to
            // zero.
            QVERIFY(std::abs(both.pressure()[j] - top.pressure()[2 * j]) < 1e-12);
            QVERIFY(std::abs(both.pressure()[N - j] - both.pressure()[j]) < 1e-12);
        }
    }
}

void ConsolidationTest::closedBottomHoldsMostPressure() {
    PoreIsochrone iso(Drainage::Top);
    iso.solve(0.1);
    const auto& u = iso.pressure();
    QCOMPARE(u[0], 0.0);
    for (int i = 1; i <= N; ++i) QVERIFY(u[i] > u[i - 1]);
    // Even at the closed bottom some pressure is gone at T = 0.1: about 0.95 is left.
    QVERIFY(u[N] < 1.0);
}

void ConsolidationTest::clocksEndExactlyAtTen() {
    // The arguments are the time step and the number of steps already taken at the start: 1 ·
    // 0.001 for the problem, 0 for the lesson.
    ConsolidationClock problem(0.001, 1), lesson(0.0005, 0);
    QCOMPARE(problem.time(), 0.001);
    QCOMPARE(lesson.time(), 0.0);
    int steps = 0;
    while (problem.advance()) ++steps;
    // Ten is 10/0.001 = 10000 steps, one of them taken already; the lesson's clock needs 10/0.0005
    // = 20000. advance() returns false when it can go no further, which ends each loop.
    QCOMPARE(steps, 9999);
    QCOMPARE(problem.time(), 10.0);
    steps = 0;
    while (lesson.advance()) ++steps;
    QCOMPARE(steps, 20000);
    QCOMPARE(lesson.time(), 10.0);
    lesson.restart();
    QCOMPARE(lesson.time(), 0.0);
}

void ConsolidationTest::captionsAndTextBoxes_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("boxHeight");
    QTest::newRow("TFH44 test") << "TFH44" << true << "Consolidation"
                                << "SOIL MECHANICS EXERCISES - 4 - Consolidation" << 457;
    QTest::newRow("TFH44 summary") << "TFH44" << false << "Consolidation" << "Consolidation" << 432;
    // round(0.6 (472 − round(1.2 · 49))) = round(247.8)
    QTest::newRow("TFH45 test") << "TFH45" << true << "Numerical Solution"
                                << "SOIL MECHANICS EXERCISES - 4 - Numerical Solution" << 248;
    QTest::newRow("TFH45 summary") << "TFH45" << false << "Numerical Solution" << "Numerical Solution" << 432;
}

void ConsolidationTest::captionsAndTextBoxes() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, boxHeight);
    LessonOnMenu lesson(cls, inTest);
    QVERIFY(lesson.page);
    lesson.open();
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, boxHeight);
    QCOMPARE(lesson.timer()->interval(), 20);
    QVERIFY(lesson.timer()->enabled());
}

void ConsolidationTest::formulasCarryGreekAndIndices() {
    LessonOnMenu lesson(QStringLiteral("TFH44"));
    // The page is not opened here, so its controls have to be built before the text box can be
    // read.
    lesson.page->ensureControls();
    const QStringList shown = notation(lesson.box()->document());
    QCOMPARE(shown.size(), 12);
    QCOMPARE(shown[0], QStringLiteral("Consolidation."));
    QCOMPARE(shown[1], QStringLiteral(" "));
    QCOMPARE(shown[3], QStringLiteral("The differential equation for one-dimensional consolidation is :"));
    QCOMPARE(shown[4], QStringLiteral("   {δ}p/{δ}t=c_v {δ}²p/{δ}z²,"));
    QCOMPARE(shown[5], QStringLiteral("where cv is the consolidation coefficient, defined by"));
    QCOMPARE(shown[6], QStringLiteral("   c_v = k/m_v{γ}_w."));
    QCOMPARE(shown[7], QStringLiteral("k is the permeability of the soil,"));
    QCOMPARE(shown[8], QStringLiteral("m_v is the compressibility of the soil,"));
    QCOMPARE(shown[9], QStringLiteral("{γ}_w is the volumetric weight of the pore water."));
    QCOMPARE(shown[10], QStringLiteral(" "));

    LessonOnMenu numerical(QStringLiteral("TFH45"));
    numerical.page->ensureControls();
    const QStringList scheme = notation(numerical.box()->document());
    QCOMPARE(scheme[0], QStringLiteral("Numerical analysis of consolidation."));
    // Six lines from index 3 on, the one of mere spaces included. The brackets around the list
    // keep its commas from splitting the macro's arguments.
    QCOMPARE(scheme.mid(3, 6), (QStringList{QStringLiteral("   p(z,t+{Δ}t) = p(z,t) +"), QStringLiteral("    "),
                                            QStringLiteral("    {α} [p(z+{Δ}z,t)-2p(z,t)+p(z-{Δ}z,t)],"),
                                            QStringLiteral("where "), QStringLiteral("      {α} = c_v {Δ}t/({Δ}z)²."),
                                            QStringLiteral("The process is stable only if {α} < 0.5.")}));
}

void ConsolidationTest::numericalSolutionClosesOnlyInTheSummary() {
    LessonOnMenu test(QStringLiteral("TFH45"), true), summary(QStringLiteral("TFH45"), false);
    test.page->ensureControls();
    summary.page->ensureControls();
    const QStringList inTest = notation(test.box()->document());
    const QStringList inSummary = notation(summary.box()->document());
    QCOMPARE(inTest.last(), QStringLiteral("The process is stable only if {α} < 0.5."));
    QCOMPARE(inSummary.mid(0, inTest.size()), inTest);
    QCOMPARE(inSummary.size(), inTest.size() + 1);
    QVERIFY(inSummary.last().contains(QStringLiteral("accurate")));
}

void ConsolidationTest::activationRestartsAndDrawsNothingUntilTheFirstTick() {
    LessonOnMenu lesson(QStringLiteral("TFH44"));
    lesson.open();
    // No paint handler: the figure area is the page's own colour until the clock moves.
    QCOMPARE(lesson.at(0, 0), clBtnFace);
    QCOMPARE(lesson.at(100, 100), clBtnFace);
    lesson.tick();
    lesson.page->grab();
    QCOMPARE(lesson.at(0, 0), clBlack);
    QCOMPARE(lesson.at(100, 100), clBlue);
}

void ConsolidationTest::firstFrameNearlyFullLastFrameEmpty() {
    LessonOnMenu lesson(QStringLiteral("TFH45"));
    lesson.open();
    lesson.tick();
    // W = 332, H = 209: the layer from (33, 20) to (300, 189); at t = 0.0005 only thin drained skins are yellow.
    QCOMPARE(lesson.at(290, 104), clBlue);
    // These points lie 2 and 3 pixels inside the layer's top and bottom, where the water has
    // already drained, while at half depth the blue reaches x = 290, which is 257/267 = 0.96 of
    // the full width.
    QCOMPARE(lesson.at(298, 22), clYellow);
    QCOMPARE(lesson.at(298, 186), clYellow);
    QCOMPARE(lesson.at(299, 21), clBlack);
    QCOMPARE(lesson.at(331, 208), clBlack);
    // With the first tick this makes 20000 steps of 0.0005, so t = 10.
    lesson.tick(19999);
    QCOMPARE(lesson.at(34, 104), clYellow);
    QCOMPARE(lesson.at(290, 104), clYellow);
    // At t = 10 the clock stops: a tick draws nothing more.
    QImage& surface = lesson.page->surface();
    // A patch over the finished picture, which a figure drawn again would cover. Its colour is
    // read back below, not assumed.
    Canvas(surface).fillRect(lesson.metrics.FigureLeft, lesson.metrics.FigureTop, lesson.metrics.FigureLeft + 50,
                             lesson.metrics.FigureTop + 50);
    const Color marked = lesson.at(20, 20);
    lesson.tick(5);
    QCOMPARE(lesson.at(20, 20), marked);
}

void ConsolidationTest::reopenedAtOnceDoesNotHang() {
    for (const char* cls : {"TFH44", "TFH45"}) {
        LessonOnMenu lesson(QString::fromLatin1(cls));
        lesson.open();
        lesson.tick(30);
        lesson.leave();
        // The clock is back at zero here, the time for which the series needs its own answer; the
        // paint asked for below happens at that moment.
        lesson.open();
        lesson.page->invalidate();
        lesson.page->grab();
        lesson.leave();
        lesson.open();
        lesson.tick();
        QCOMPARE(lesson.at(290, 104), clBlue);
    }
}

void ConsolidationTest::hiddenPageCountsOnButPaintsNothing() {
    LessonOnMenu lesson(QStringLiteral("TFH44"));
    lesson.open();
    // Takes the time to 4000 · 0.0005 = 2, where little pressure is left, so that this picture
    // cannot be taken for the first frame.
    lesson.tick(4000);
    const QImage shown = lesson.page->surface().copy();
    lesson.leave();
    // Ticks fired while the page is hidden must neither show it nor move the time it starts from
    // when opened again.
    lesson.tick(100);
    QVERIFY(lesson.page->isHidden());
    lesson.open();
    // Opened again: back at the moment of loading, the first frame one step on.
    lesson.tick();
    QCOMPARE(lesson.at(290, 104), clBlue);
    QVERIFY(lesson.page->surface() != shown);
}

QTEST_MAIN(ConsolidationTest)
#include "test_lessons_chapter4_b.moc"
