// Chapter 6 wall lessons: Coulomb's active and passive wedges with their forces and the anchored sheet
// pile wall; their captions in both programs, their text runs, and how the wall moves and comes to rest.
#include <QAbstractButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "frame/problempage.h"
#include "lessons/chapter6/walllesson.h"
#include "lessons/lesson.h"
#include "problems/test6/test6.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Ends in a space because the data rows append "- " and the lesson's caption, giving for instance
// "SOIL MECHANICS EXERCISES - 6 - Coulomb Active". The fixture hands the same text to its menu.
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 6 ");

// A wall lesson of Test 6 on a menu of its own.
struct LessonFixture : LessonOnMenu {
    // Points into the page that the base class holds, so it is valid only as long as the fixture.
    // The cast runs after the base is built and gives null for a class that is no WallLesson.
    WallLesson* wall;
    explicit LessonFixture(const QString& cls)
        : LessonOnMenu(cls, true, kPrefix), wall(dynamic_cast<WallLesson*>(page.get())) {}
};

// Writes the figure as a PNG only when the environment variable is set; no check depends on the
// files.
void keep(const QImage& figure, const QString& name) {
    if (qEnvironmentVariableIsSet("QUARVEL_SAVE_FIGURES")) figure.save(QStringLiteral("/tmp/%1.png").arg(name));
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Tests that need a wall build their own LessonFixture, so no wall position
// carries over from one test to the next.
class WallLessonsTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void opensFromBothProgramsWithTheirCaptions_data();
    void opensFromBothProgramsWithTheirCaptions();
    void coulombFormulasCarryTheirRuns_data();
    void coulombFormulasCarryTheirRuns();
    void sheetPileProcedureLines();

    void activeWallRestartsAtRepaintAndRests();
    void activeWedgeStaysBetweenWallAndSlipLine();
    void activeForces();
    void passiveWallPushesWedgeUp();
    void sheetPileWallIsTheProblemsPictureRedrawnSixTimes();
};

void WallLessonsTest::opensFromBothProgramsWithTheirCaptions_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QRect>("text");
    // Each entry yields two rows, one for each program. The window caption is shared, but the
    // panel caption differs: Quarvel6 shows the prefix with the test text, QuarvelSummary the
    // summary text alone.
    struct { const char* button; const char* cls; const char* window; const char* summary; const char* test; int height; } rows[] = {
        {"ButtonLesson64", "TFH64", "Coulomb Active", "Active state", "Coulomb Active", 504},
        {"ButtonLesson65", "TFH65", "Coulomb Passive", "Passive state", "Coulomb Passive", 504},
        {"ButtonLesson66", "TFH66", "Sheet Pile Wall", "Sheet Pile Wall", "Sheet Pile Wall", 360},
    };
    for (const auto& r : rows) {
        QTest::addRow("Quarvel6 %s", r.cls) << "Quarvel6" << r.button << r.cls << r.window
                                            << kPrefix + "- " + r.test << QRect(408, 49, 332, r.height);
        // The text box starts at row 42 here, against 49 in Quarvel6, with the same height in both
        // programs.
        QTest::addRow("QuarvelSummary %s", r.cls) << "QuarvelSummary" << r.button << r.cls << r.window
                                                  << QString::fromLatin1(r.summary) << QRect(408, 42, 332, r.height);
    }
}

void WallLessonsTest::opensFromBothProgramsWithTheirCaptions() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(QString, cls);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(QRect, text);
    auto started = startedProgram(program);
    Form* page = openFromMenu(*started, button);
    // Ends the test before the page is dereferenced if the button opened nothing.
    QVERIFY(page);
    QCOMPARE(page->formClass(), cls);
    expectLessonFrame(*page, text.top(), window, panel, text.height());
    // ReturnButton must be the active control on opening, while the way back is tried through the
    // other control, ReturnSpeed.
    QCOMPARE(page->activeControl(), page->findChild<QWidget*>(QStringLiteral("ReturnButton")));
    QVERIFY(returnsToMenu(*started, *page, QStringLiteral("ReturnSpeed")));
}

// The two formulas differ in the sign of the cohesion term, minus for active and plus for passive,
// and so do the angles around {π}/4. In the expected strings braces enclose Greek letters and an
// underscore precedes an index.
void WallLessonsTest::coulombFormulasCarryTheirRuns_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("tables");
    QTest::newRow("active") << "TFH64" << "Coulomb's method for active lateral stresses."
                            << "    Q = ½ K_a{γ}h² - 2 c h {√}K_a." << "{π}/4 + {φ}/2" << "K_a can often be found in tables.";
    QTest::newRow("passive") << "TFH65" << "Coulomb's method for passive lateral stresses."
                             << "    Q = ½ K_p{γ}h² + 2 c h {√}K_p." << "{π}/4 - {φ}/2" << "K_p can often be found in tables.";
}

void WallLessonsTest::coulombFormulasCarryTheirRuns() {
    QFETCH(QString, cls);
    QFETCH(QString, title);
    QFETCH(QString, formula);
    QFETCH(QString, angle);
    QFETCH(QString, tables);
    LessonFixture lesson(cls);
    // The page is never opened in this test, so the controls are asked for before RichEdit is
    // looked up and its document read.
    lesson.page->ensureControls();
    const QStringList shown = notation(lesson.page->findChild<RichEdit*>(QStringLiteral("RichEdit"))->document());
    // value() gives an empty string when the text is too short, so the comparison fails instead of
    // reading past the end.
    QCOMPARE(shown.value(0), title);
    QCOMPARE(shown.value(1), QStringLiteral(" "));
    // Matches a whole line, so the four leading spaces and every run must agree exactly. A missing
    // formula gives -1, which the next check catches, printing the full text, before at - 1 is
    // used as an index.
    const int at = shown.indexOf(formula);
    QVERIFY2(at > 2, qPrintable(shown.join(QLatin1Char('\n'))));
    QVERIFY(shown[at - 1].contains(angle));
    QVERIFY(shown[at - 1].endsWith(QStringLiteral(" :")));
    QVERIFY(shown.join(QLatin1Char('\n')).contains(QStringLiteral("{τ} = c + {σ} tan {φ}")));
    QVERIFY(shown.last().endsWith(tables));
    // The formula is the last line but one; only the remark about the tables follows it.
    QCOMPARE(at, shown.size() - 2);
}

void WallLessonsTest::sheetPileProcedureLines() {
    LessonFixture lesson(QStringLiteral("TFH66"));
    lesson.page->ensureControls();
    const QStringList shown = notation(lesson.page->findChild<RichEdit*>(QStringLiteral("RichEdit"))->document());
    // Ten lines: the title, a blank, one line of prose, then the seven compared from index 3 on.
    // Checking the size first keeps shown[2] within range.
    QCOMPARE(shown.size(), 10);
    QCOMPARE(shown.mid(0, 2), QStringList({"Sheet pile walls.", " "}));
    QVERIFY(shown[2].contains(QStringLiteral("active")) && shown[2].contains(QStringLiteral("passive")));
    QCOMPARE(shown.mid(3),
             QStringList({" ", "The lateral stresses can be calculated using the following procedure :",
                          "1. Calculate the vertical total stress.", "2. Determine the pore water pressure.",
                          "3. Determine the vertical effective stress, by subtracting the pore water pressure from "
                          "the vertical total stress.",
                          "4. Determine the horizontal effective stress, using the active or passive stress "
                          "coefficient.",
                          "5. Determine the horizontal total stress, by adding the pore water pressure to the "
                          "horizontal effective stress."}));
}

void WallLessonsTest::activeWallRestartsAtRepaintAndRests() {
    LessonFixture lesson(QStringLiteral("TFH64"));
    lesson.open();
    QCOMPARE(lesson.wall->wallShift(), 0);
    QCOMPARE(lesson.wall->Timer->interval(), 500);
    // The reference for the whole test: the moved wall must differ from it, while a repaint and a
    // new visit must bring it back exactly.
    const QImage first = lesson.figure();
    keep(first, QStringLiteral("tfh64-first"));

    // A tick's frame is shown without the paint handler: the wall keeps moving.
    lesson.tick(2);
    lesson.page->grab();
    QCOMPARE(lesson.wall->wallShift(), 2);
    QVERIFY(lesson.figure() != first);

    // Uncovering the window paints it anew, from the start.
    lesson.repaint();
    QCOMPARE(lesson.wall->wallShift(), 0);
    QCOMPARE(lesson.figure(), first);

    // Six ticks take the wall to its end position; the four after that must change neither the
    // shift nor a pixel.
    lesson.tick(6);
    const QImage last = lesson.figure();
    keep(last, QStringLiteral("tfh64-last"));
    lesson.tick(4);
    QCOMPARE(lesson.wall->wallShift(), 6);
    QCOMPARE(lesson.figure(), last);

    // Leaving and coming back starts it again.
    lesson.wall->ReturnButtonClick();
    lesson.open();
    QCOMPARE(lesson.figure(), first);
}

void WallLessonsTest::activeWedgeStaysBetweenWallAndSlipLine() {
    LessonFixture lesson(QStringLiteral("TFH64"));
    lesson.open();
    const int W = lesson.metrics.FigureWidth, H = lesson.metrics.FigureHeight;
    // For a figure of 332 by 209 this gives g = 41, yE = 168, yS = 69 and xP = 82 + 249 / 4 = 144,
    // in whole pixels as the expected drawing needs.
    const int g = W / 8, yE = H - H / 5, yS = H / 3, xP = 2 * g + (W - 1 - 2 * g) / 4;
    for (int n = 0; n <= 6; ++n) {
        // The back face starts at 2g and moves one pixel to the left per tick, while the wedge's
        // top sinks one row.
        const int xW = 2 * g - n;
        // Where the slip line from the moved heel to its fixed end crosses row y.
        const auto slipAt = [&](int y) { return xW + (xP - xW) * (yE - y) / (yE - yS); };
        // With n = 6 in that figure, xW is 76, top is 77 and slipAt(top) is 76 + 68 * 91 / 99 =
        // 138. The probes at 135 and 141 then lie in the wedge and in the soil behind it, both
        // yellow, clear of the line between them.
        const int top = yS + n + 2;  // just below the wedge's top
        QVERIFY2(lesson.at(xW - 3, top) == clGray, qPrintable(QString::number(n)));
        QVERIFY2(lesson.at(xW + 2, top) == clYellow, qPrintable(QString::number(n)));
        QVERIFY2(lesson.at(slipAt(top) - 3, top) == clYellow, qPrintable(QString::number(n)));
        QVERIFY2(lesson.at(slipAt(top) + 3, top) == clYellow, qPrintable(QString::number(n)));
        // The room it left above it is white, between the back face and the slip line.
        for (int y = yS; y < yS + n; ++y)
            for (int x = xW + 2; x < slipAt(y) - 2; ++x)
                QVERIFY2(lesson.at(x, y) == clWhite, qPrintable(QStringLiteral("n %1 (%2, %3)").arg(n).arg(x).arg(y)));
        // Nothing yellow above the surface.
        for (int x = 1; x < W - 1; ++x) QVERIFY(lesson.at(x, yS - 1) == clWhite);
        // Ticking after the checks keeps the shift equal to n, so the position at rest is tested
        // as n = 0.
        lesson.tick();
    }
}

void WallLessonsTest::activeForces() {
    LessonFixture lesson(QStringLiteral("TFH64"));
    lesson.open();
    // Brings the wall to its end position, on which the coordinates below depend: the face at 82 -
    // 6 = 76 and the wedge's top at 69 + 6 = 75.
    lesson.tick(6);
    // n = 6: back face at 76, the wedge's slip corner (140, 75); the weight at x 97 from row 89 down to 123;
    // the normal force from (123, 154) onto (97, 137); the shear force up to (108, 128); the wall's force
    // from 59 to the face on row 137. Heads are strokes whose far ends stay unpainted.
    expectPixels(lesson.figure(), {{97, 100, clBlack}, {97, 88, clYellow}, {96, 120, clBlack}, {98, 120, clBlack}, {95, 117, clYellow},
                               {123, 154, clBlack}, {103, 141, clBlack}, {108, 128, clBlack}, {107, 133, clBlack},
                               {65, 137, clBlack}, {58, 137, clGray}, {73, 138, clBlack}, {73, 136, clBlack}});
}

// The counterpart of the active wall: the wall moves to the right, and the wedge rises instead of
// sinking.
void WallLessonsTest::passiveWallPushesWedgeUp() {
    LessonFixture lesson(QStringLiteral("TFH65"));
    lesson.open();
    // Wall 41 .. 82; the slip line from (82, 168) to (268, 69); at rest the wedge fills its room.
    expectPixels(lesson.figure(), {{60, 100, clGray}, {44, 80, clGray}, {150, 72, clYellow}, {150, 66, clWhite},
                               {300, 72, clYellow}, {300, 66, clWhite}});
    keep(lesson.figure(), QStringLiteral("tfh65-first"));
    // The wall now starts at 41 + 6 = 47, so x 44 turns white and x 50 stays gray. The wedge's top
    // goes from row 69 to 63, which makes (150, 66) yellow and leaves (150, 62) white. At x 300,
    // beyond the slip line's end, the surface must not move.
    lesson.tick(6);
    keep(lesson.figure(), QStringLiteral("tfh65-last"));
    // Six pixels into the soil, the wedge six rows above the surface.
    expectPixels(lesson.figure(), {{44, 80, clWhite}, {50, 80, clGray}, {150, 66, clYellow}, {150, 62, clWhite},
                               {300, 66, clWhite}, {300, 72, clYellow}});
}

void WallLessonsTest::sheetPileWallIsTheProblemsPictureRedrawnSixTimes() {
    LessonFixture lesson(QStringLiteral("TFH66"));
    lesson.open();
    const QImage first = lesson.figure();
    // Two ticks more than the wall needs: the shift must stop at 6, and the picture must equal the
    // first one although the shift has counted up.
    lesson.tick(8);
    QCOMPARE(lesson.wall->wallShift(), 6);
    QCOMPARE(lesson.figure(), first);

    // The figure of problem page TFP69A must match the lesson's pixel for pixel, so a change to
    // either drawing alone fails here.
    testing::PageOnMenu problem(6, 9, QStringLiteral("TFP69A"), test6::makeTFP69A());
    const QImage drawn = testing::figureOf(*problem.page);
    QCOMPARE(drawn, first);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, after the
// class it refers to.
QTEST_MAIN(WallLessonsTest)
#include "test_lessons_chapter6_b.moc"
