// The triaxial test lesson: its state stepped without a window, its text growing a line per
// phase (and no further than the test itself), its place in both programs, and the cell
// drawn part by part as the phases come.
#include <QTest>
#include <QTextDocument>

#include "figures/triaxialcell.h"
#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/timer.h"

using namespace qv;

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 5 ");

// Present before any press, with phase 0 as the last line. The blank lines hold one space each, so
// they are compared as " " and not as empty.
const QStringList kOpening = {"Triaxial test.", " ", "The phases of a triaxial test are : ", " ",
                              "1. Placement of the bottom plate."};
// Written as the phases come: kPhases[i] belongs to phase i + 1, so phase 1 adds the line numbered
// 2 and phase 8 the line numbered 9.
const QStringList kPhases = {"2. Placement of the soil sample.", "3. Placement of the top cap.",
                             "4. Application of the rubber membrane.", "5. Application of the O-rings.",
                             "6. Placement of the cell.", "7. Filling the cell with water.",
                             "8. Lowering the piston.", "9. Performing the test."};

// Opens the lesson as it is built, so a test starts with phase 0 showing. Its open() hides the
// shared fixture's one.
struct Lesson : testing::LessonOnMenu {
    explicit Lesson(bool inTestProgram = true)
        : testing::LessonOnMenu(QStringLiteral("TFH53"), inTestProgram, kPrefix) {
        open();
    }
    // Opened as the menu opens it, before any paint.
    void open() {
        menu.hide();
        page->open(page->openingControl());
    }
    // The clicks follow one another with no tick between, so several phases can be waiting to be
    // written at the next tick.
    void next(int presses = 1) const {
        for (int i = 0; i < presses; ++i) control<QAbstractButton>("ButtonNext")->click();
    }
    QStringList lines() const { return control<QTextEdit>("RichEdit")->document()->toPlainText().split('\n'); }
};

}  // namespace

class TriaxialLessonTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void testStopsAtItsLastPhase();
    void testRunsWaterPistonAndCompressionInTurn();
    void compressionStopsAfterTwelveSeconds();

    void placedInBothPrograms_data();
    void placedInBothPrograms();
    void textGrowsALinePerPhaseAtTheNextTick();
    void twoPressesInOneTickWriteBothLines();
    void manyPressesWriteNoMoreThanTheTest();
    void reopeningStartsTheSetUpAgain();
    void partsComeByPhase_data();
    void partsComeByPhase();
};

void TriaxialLessonTest::testStopsAtItsLastPhase() {
    TriaxialTest test{TriaxialCell(332, 209)};
    test.reset();
    // Phase 0 is not reported as unwritten, since its line is part of the opening text.
    QCOMPARE(test.takeUnwrittenPhases(), std::vector<int>{});
    for (int i = 0; i < 1000; ++i) test.next();
    QCOMPARE(test.phase(), TriaxialTest::kLastPhase);
    // Hands over the phases reached since the last call and forgets them: one list for a thousand
    // presses, and nothing when asked again after one more.
    QCOMPARE(test.takeUnwrittenPhases(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    test.next();
    QCOMPARE(test.takeUnwrittenPhases(), std::vector<int>{});
    QCOMPARE(test.phase(), TriaxialTest::kLastPhase);
    test.reset();
    QCOMPARE(test.phase(), 0);
    test.next();
    test.next();
    QCOMPARE(test.takeUnwrittenPhases(), (std::vector<int>{1, 2}));
}

void TriaxialLessonTest::testRunsWaterPistonAndCompressionInTurn() {
    const TriaxialCell cell(332, 209);
    TriaxialTest test{cell};
    test.reset();
    // Five presses bring the cell and the sixth starts the filling, so a step taken here leaves
    // the water at 0.
    for (int i = 0; i < 5; ++i) test.next();
    test.step();
    QCOMPARE(test.waterRise(), 0);  // no water before the cell is filled
    test.next();
    for (int i = 0; i < 1000; ++i) test.step();
    QCOMPARE(test.pistonGap(), TriaxialTest::kPistonStart);
    // Filled to 10 pixels below the lid, and no higher however long it runs.
    QCOMPARE(cell.waterTop(test.waterRise()), cell.yt + 10);
    QVERIFY(test.waterRise() <= cell.fullRise());
    test.next();
    for (int i = 0; i < 300; ++i) test.step();
    QCOMPARE(test.pistonGap(), 0);
    QCOMPARE(test.progress(), 0);  // the piston rests on the cap until the test is performed
    test.next();
    // One step short of the 120 that a full compression takes, so progress must still be below its
    // end; the thousand steps after it must not go past.
    for (int i = 0; i < 119; ++i) test.step();
    QVERIFY(test.progress() < 120);
    for (int i = 0; i < 1000; ++i) test.step();
    QCOMPARE(test.progress(), 120);
    // The sample's top goes down by progress div 4, here 120 div 4 = 30 pixels.
    QCOMPARE(cell.sampleTop(test.progress()), cell.sampleTop(0) + 30);
}

void TriaxialLessonTest::compressionStopsAfterTwelveSeconds() {
    TriaxialCompression c;
    // tick() is true for the 120 steps that move the compression and false after them, with the
    // count left at 120.
    for (int i = 0; i < 120; ++i) QVERIFY(c.tick());
    QVERIFY(!c.tick());
    QCOMPARE(c.ticks(), 120);
    c.restart();
    QCOMPARE(c.state(clYellow).progress, 0);
}

void TriaxialLessonTest::placedInBothPrograms_data() {
    QTest::addColumn<bool>("inTestProgram");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("next");
    // The button keeps its size and its place across, but stands 3 pixels lower in the summary,
    // where the text box and the bitmap are taller too.
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("bitmapHeight");
    QTest::newRow("Quarvel5") << true << kPrefix + "- Triaxial Test" << QRect(121, 373, 109, 30) << 413 << 313;
    QTest::newRow("QuarvelSummary") << false << "Triaxial Test" << QRect(121, 376, 109, 30) << 432 << 324;
}

void TriaxialLessonTest::placedInBothPrograms() {
    QFETCH(bool, inTestProgram);
    QFETCH(QString, caption);
    QFETCH(QRect, next);
    QFETCH(int, textHeight);
    QFETCH(int, bitmapHeight);
    Lesson lesson(inTestProgram);
    QCOMPARE(lesson.page->windowTitle(), QStringLiteral("Triaxial Test"));
    QCOMPARE(lesson.control<qv::Panel>("Panel")->caption(), caption);
    auto* button = lesson.control<QPushButton>("ButtonNext");
    QCOMPARE(button->text(), QStringLiteral("Next "));
    QCOMPARE(button->geometry(), next);
    QCOMPARE(lesson.control<QTextEdit>("RichEdit")->height(), textHeight);
    // The bitmap reaches below the figure area, framed whole; the floor lies at its foot.
    for (auto [x, y] : {std::pair{0, 0}, {331, 0}, {0, bitmapHeight - 1}, {331, bitmapHeight - 1}})
        QVERIFY2(lesson.at(x, y) == clBlack, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    // The bitmap's last row is bitmapHeight - 1, so this is the floor two rows above the frame's
    // lower line. The point tested next lies below the bitmap and shows the page's colour.
    QCOMPARE(lesson.at(20, bitmapHeight - 3), clMaroon);
    QCOMPARE(lesson.at(20, bitmapHeight + 1), lesson.page->color());
}

void TriaxialLessonTest::textGrowsALinePerPhaseAtTheNextTick() {
    Lesson lesson;
    QCOMPARE(lesson.lines(), kOpening);
    lesson.next();
    QCOMPARE(lesson.lines(), kOpening);  // written when the figure is drawn next
    lesson.tick();
    QCOMPARE(lesson.lines(), kOpening + QStringList{kPhases[0]});
    lesson.tick(5);
    lesson.next();
    lesson.tick();
    QCOMPARE(lesson.lines(), kOpening + kPhases.mid(0, 2));
}

void TriaxialLessonTest::twoPressesInOneTickWriteBothLines() {
    Lesson lesson;
    // Both presses come before the figure is drawn, so two phases are written at a single tick, in
    // order and none skipped.
    lesson.next(2);
    lesson.tick();
    QCOMPARE(lesson.lines(), kOpening + kPhases.mid(0, 2));
    lesson.next(3);
    lesson.tick();
    QCOMPARE(lesson.lines(), kOpening + kPhases.mid(0, 5));
}

void TriaxialLessonTest::manyPressesWriteNoMoreThanTheTest() {
    Lesson lesson;
    lesson.next(500);
    lesson.tick();
    const QStringList full = lesson.lines();
    // Five opening lines and eight phases make 13; a line with one space and a closing text bring
    // the total to 15.
    QCOMPARE(full.mid(0, 13), kOpening + kPhases);
    QCOMPARE(full.size(), 15);
    QCOMPARE(full[13], QStringLiteral(" "));
    QVERIFY(full[14].contains(QStringLiteral("piston")));
    lesson.next(300);
    // Neither more presses nor the steps of the running test may write that closing text twice.
    lesson.tick(300);
    QCOMPARE(lesson.lines(), full);
}

void TriaxialLessonTest::reopeningStartsTheSetUpAgain() {
    Lesson lesson;
    lesson.next(8);
    lesson.tick(300);
    QCOMPARE(lesson.at(166, 250), clOlive);
    lesson.control<QAbstractButton>("ReturnButton")->click();
    QVERIFY(!lesson.page->isVisible());
    QVERIFY(lesson.menu.isVisible());
    lesson.open();
    QCOMPARE(lesson.lines(), kOpening);
    // No tick comes between opening and this look, so the figure has to be drawn anew on opening:
    // no sample at (166, 250) and no lid at (120, 125).
    QCOMPARE(lesson.at(166, 250), clWhite);
    QCOMPARE(lesson.at(120, 125), clWhite);
}

// In Quarvel5's figure: base from 100 to 232 on the floor at 303, pedestal top 283, sample from 143
// to 189 with its top at 179 + progress div 4, the lid from 120 to 130.
void TriaxialLessonTest::partsComeByPhase_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("ticks");
    // Points and colours go in pairs by index, so the two lists of a row need the same length.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<Color>>("colours");
    using P = QList<QPoint>;
    using C = QList<Color>;
    QTest::newRow("bottom plate") << 0 << 1 << P{{166, 250}, {120, 298}, {166, 285}, {20, 308}, {120, 125}}
                                  << C{clWhite, clSilver, clSilver, clMaroon, clWhite};
    // (150, 179) is the outline of the sample's top. (150, 176) above it stays white until the
    // next phase sets the cap there.
    QTest::newRow("sample") << 1 << 1 << P{{166, 250}, {150, 179}, {150, 176}} << C{clOlive, clBlack, clWhite};
    QTest::newRow("top cap") << 2 << 1 << P{{150, 176}, {166, 166}, {142, 250}} << C{clSilver, clSilver, clWhite};
    // The lesson's membrane hugs the sample a pixel closer than the problems'.
    QTest::newRow("membrane") << 3 << 1 << P{{142, 250}, {141, 250}, {190, 250}, {191, 250}}
                              << C{clBlack, clWhite, clBlack, clWhite};
    QTest::newRow("O-rings") << 4 << 1 << P{{138, 287}, {137, 287}} << C{clBlack, clWhite};
    QTest::newRow("cell") << 5 << 20 << P{{120, 125}, {105, 200}, {107, 200}, {115, 200}}
                          << C{clSilver, clBlack, clBlack, clWhite};
    // Three rows across the water's surface: white above, a black line, blue below.
    QTest::newRow("water rising") << 6 << 30 << P{{115, 282}, {115, 283}, {115, 284}}
                                  << C{clWhite, clBlack, clBlue};
    // Full, the surface lies at 130 + 10 = 140, ten pixels under the lid's lower edge; 500 ticks
    // take it no higher.
    QTest::newRow("water full") << 6 << 500 << P{{115, 139}, {115, 140}, {115, 141}} << C{clWhite, clBlack, clBlue};
    QTest::newRow("piston coming") << 7 << 10 << P{{166, 124}, {166, 125}, {166, 135}} << C{clBlack, clSilver, clWhite};
    QTest::newRow("piston on the cap") << 7 << 100 << P{{166, 135}, {166, 160}, {150, 179}, {160, 12}}
                                       << C{clSilver, clSilver, clBlack, clBlack};
    // With progress at 120 the sample's top is at 179 + 120 div 4 = 209, and its olive begins at
    // 210. The cap has followed it down, so (150, 200) is silver.
    QTest::newRow("test performed") << 8 << 300 << P{{150, 209}, {150, 210}, {150, 200}, {174, 44}, {160, 42}}
                                    << C{clBlack, clOlive, clSilver, clBlack, clWhite};
}

void TriaxialLessonTest::partsComeByPhase() {
    QFETCH(int, presses);
    QFETCH(int, ticks);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<Color>, colours);
    Lesson lesson;
    lesson.next(presses);
    lesson.tick(ticks);
    for (int i = 0; i < points.size(); ++i) {
        const Color c = lesson.at(points[i].x(), points[i].y());
        QVERIFY2(c == colours[i], qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                                 .arg(points[i].x())
                                                 .arg(points[i].y())
                                                 .arg(colorName(c), colorName(colours[i]))));
    }
}

QTEST_MAIN(TriaxialLessonTest)
#include "test_lessons_chapter5_a.moc"
