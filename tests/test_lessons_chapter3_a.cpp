// Chapter 3 lessons on the permeameter and on quicksand: their texts in both programs with the
// Greek and index runs on their letters, captions and layout, the flow that starts afresh after
// every return, and the reservoir rising until the man has sunk in.
#include <QAbstractButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "lessons/lesson.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::countPixels;
using testing::expectPixels;

namespace {

// The trailing space belongs to the caption: the tables append "- Darcy's Law" and expect "SOIL
// MECHANICS EXERCISES - 3 - Darcy's Law" in the panel.
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 3 ");

// Builds on the shared helper, which supplies page, menu, metrics, open() and tick(). The prefix
// is handed over in both programs, though the summary rows expect panel captions without it.
struct LessonOnMenu : testing::LessonOnMenu {
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    // Looks the control up as QAbstractButton, so one helper serves "StartButton", "ReturnButton"
    // and "ReturnSpeed". A disabled button ignores click(), so the test would then go on with
    // nothing changed.
    void click(const char* name) const { control<QAbstractButton>(name)->click(); }
    // Pixels in an area of the figure that are not white.
    int marked(QRect area) const {
        // The area is given in figure coordinates and moved to the figure's place on the page
        // surface before counting. An 8 by 20 area holds 160 pixels, so 160 white ones give 0,
        // which means nothing is drawn there.
        return area.width() * area.height() -
               countPixels(page->surface(), area.translated(metrics.FigureLeft, metrics.FigureTop), clWhite);
    }
};

}  // namespace

// Each test builds its own page, so no flow or animation carries over from one to the next. Text
// tests read the document without opening the page; figure tests open it, drive it with tick() and
// sample pixels. The checks abort only the current function on failure, which is why sizes are
// checked before lines are indexed.
class GroundwaterLessons : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    // Qt Test pairs slots by name: the one ending in _data fills the table, and its partner then
    // runs once for each row.
    void darcyRunsLandOnTheirLetters_data();
    void darcyRunsLandOnTheirLetters();
    void runsHaveTheirFontsAndSizes();
    void quicksandCopiesDiffer_data();
    void quicksandCopiesDiffer();
    void continuityEndsWithLaplace();
    void captionsAndLayout_data();
    void captionsAndLayout();

    void permeameterStartsAfreshAfterReturn_data();
    void permeameterStartsAfreshAfterReturn();
    void startButtonInPlaceBeforeTheFirstTick_data();
    void startButtonInPlaceBeforeTheFirstTick();
    void reservoirRisesToDAndTheManSinksTwenty();
    void quicksandRestsAfterReturnAndRestartsOnStart();
};

void GroundwaterLessons::darcyRunsLandOnTheirLetters_data() {
    QTest::addColumn<bool>("inTest");
    QTest::newRow("Quarvel3") << true;
    QTest::newRow("summary") << false;
}

// Compares the text in a notation where Greek runs stand in braces and an index follows "_". A run
// shifted by one letter therefore changes the string. Neighbouring Greek letters share one run, so
// κ and γ appear as {κγ} and not as {κ}{γ}.
void GroundwaterLessons::darcyRunsLandOnTheirLetters() {
    QFETCH(bool, inTest);
    LessonOnMenu lesson(QStringLiteral("TFH31"), inTest);
    const QStringList shown = lesson.text();
    const QStringList formulas = {
        "Groundwater flow.",
        " ",
        "The flow of a fluid through a porous medium can be described by Darcy's law,",
        "   q_x = - k {δ}h/{δ}x, ",
        "   q_y = - k {δ}h/{δ}y, ",
        "   q_z = - k {δ}h/{δ}z. ",
        "The groundwater head h is the sum of elevation head and pressure head,",
        "   h = z + p/{γ}_w.",
        "The permeability coefficient k depends upon the properties of the porous material, and of the fluid,",
        "   k = {κγ}_w/{μ}.",
    };
    // Strictly greater, because the line just after the ten formulas is read below as well.
    QVERIFY(shown.size() > formulas.size());
    for (int i = 0; i < formulas.size(); ++i) QCOMPARE(shown[i], formulas[i]);
    // The intrinsic permeability is the Greek κ, proportional to d².
    const QString intrinsic = shown[formulas.size()];
    QVERIFY2(intrinsic.startsWith(QStringLiteral("{κ} is proportional to the square of the particle diameter d")),
             qPrintable(intrinsic));
    // One brace means that the leading κ is the only Greek run of the paragraph.
    QCOMPARE(intrinsic.count(QLatin1Char('{')), 1);
    if (inTest) {
        // Quarvel3's copy ends with that paragraph.
        QCOMPARE(shown.size(), formulas.size() + 1);
        return;
    }
    // Skips the ten fixed lines and the κ paragraph; with the six lines left, the summary's text
    // has 17 lines against 11 in the test program.
    const QStringList rest = shown.mid(formulas.size() + 1);
    QCOMPARE(rest.size(), 6);
    // An empty paragraph, unlike the single space after the title. QString() compares equal to an
    // empty string, so this also rules out a stray blank.
    QCOMPARE(rest[0], QString());
    QCOMPARE(rest[1], QStringLiteral("The total discharge Q through the soil in the case shown in the figure is"));
    QCOMPARE(rest[2], QStringLiteral("   Q = k A dh/ds,"));
    QVERIFY(rest[3].contains(QStringLiteral("A is")) && rest[3].contains(QStringLiteral("ds")));
    QCOMPARE(rest[4], QString());
    QVERIFY(rest[5].contains(QStringLiteral("discharge per unit of time")));
}

// Walks the text fragments of all three lessons in the summary's copy. The counters guard against
// a vacuous pass: without them a text that had lost its runs would satisfy the loop.
void GroundwaterLessons::runsHaveTheirFontsAndSizes() {
    for (const char* cls : {"TFH31", "TFH32", "TFH33"}) {
        LessonOnMenu lesson(QString::fromLatin1(cls), false);
        int greek = 0, index = 0;
        const QTextDocument* doc = lesson.control<RichEdit>("RichEdit")->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                const QString logical = f.property(QTextFormat::UserProperty).toString();
                // Plain prose carries no logical font name and is left out of both the counts and
                // the size checks.
                if (logical.isEmpty()) continue;
                const bool isGreek = logical == kSymbolFont;
                (isGreek ? greek : index) += 1;
                // The run stores the logical font name in UserProperty, while the family really
                // set may be another one; actualFamily() gives the one to expect.
                QCOMPARE(f.fontFamilies().toStringList().value(0), actualFamily(logical));
                QCOMPARE(int(f.fontPointSize()), isGreek ? 10 : 8);
            }
        QVERIFY2(greek > 0, cls);
        // TFH33 is excused because its formulas may do without an index, while the other two
        // lessons must have at least one.
        QVERIFY2(index > 0 || QLatin1String(cls) == QLatin1String("TFH33"), cls);
    }
}

void GroundwaterLessons::quicksandCopiesDiffer_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("title");
    QTest::newRow("Quarvel3") << true << "Liquefaction (Quicksand).";
    QTest::newRow("summary") << false << "Liquefaction (The danger of quicksand).";
}

void GroundwaterLessons::quicksandCopiesDiffer() {
    QFETCH(bool, inTest);
    QFETCH(QString, title);
    LessonOnMenu lesson(QStringLiteral("TFH32"), inTest);
    const QStringList shown = lesson.text();
    QCOMPARE(shown[0], title);
    QCOMPARE(shown[1], QStringLiteral(" "));
    // Every σ and γ is Greek, every w after a γ an index.
    QVERIFY(shown.contains(QStringLiteral("   {σ} = {γ}D.")));
    // Here γ is Greek, w is an index and "(D+h)," is prose again, so the index run must end
    // exactly before the bracket.
    QVERIFY(shown.contains(QStringLiteral("   p = {γ}_w(D+h),")));
    QVERIFY(shown.contains(QStringLiteral("   {σ}' = {σ}-p = ({γ}-{γ}_w)D-{γ}_wh.")));
    QVERIFY(shown.contains(QStringLiteral("   h = D({γ}-{γ}_w)/{γ}_w.")));
    const QString all = shown.join(QLatin1Char('\n'));
    QVERIFY(all.contains(QStringLiteral("heavy fluid")));
    QVERIFY(all.contains(QStringLiteral("floats")));
    // Comparing with != asks for opposite answers: with inTest true each word must be absent, with
    // inTest false each must be present.
    for (const char* remark : {"middle", "drowning", "panic"})
        QVERIFY2(all.contains(QLatin1String(remark)) != inTest, remark);
}

// The squares are ordinary ² characters within the text, so they show up without a "_" mark.
// Laplace's equation has to be the last paragraph, directly after the one that names it.
void GroundwaterLessons::continuityEndsWithLaplace() {
    LessonOnMenu lesson(QStringLiteral("TFH33"));
    const QStringList shown = lesson.text();
    QCOMPARE(shown[0], QStringLiteral("Continuity."));
    QCOMPARE(shown.last(), QStringLiteral("   {δ}²h/{δ}x² + {δ}²h/{δ}y² + {δ}²h/{δ}z² = 0."));
    QVERIFY(shown[shown.size() - 2].endsWith(QStringLiteral("Laplace's equation,")));
}

void GroundwaterLessons::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("TFH31 test") << "TFH31" << true << "Darcy's Law" << kPrefix + "- Darcy's Law" << 413;
    QTest::newRow("TFH31 summary") << "TFH31" << false << "Darcy's Law" << "Darcy's Law" << 432;
    QTest::newRow("TFH32 test") << "TFH32" << true << "Quicksand" << kPrefix + "- Liquefaction" << 413;
    QTest::newRow("TFH32 summary") << "TFH32" << false << "Quicksand" << "Liquefaction" << 432;
    QTest::newRow("TFH33 test") << "TFH33" << true << "Continuity" << kPrefix + "- Continuity" << 413;
    QTest::newRow("TFH33 summary") << "TFH33" << false << "Continuity" << "Continuity" << 432;
}

// The frame is checked without a call to open() here. The text height depends on the program, 413
// or 432, and not on the lesson.
void GroundwaterLessons::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonOnMenu lesson(cls, inTest);
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, textHeight);
    // Tests advance the flow with tick(), so their results would not reveal a wrong interval; it
    // is checked here. front() requires that the page already has a timer.
    QCOMPARE(lesson.page->timers().front()->interval(), cls == QLatin1String("TFH32") ? 200 : 50);
}

// Figure coordinates: the glass between 214 and 230, drops falling on its axis 222, its rim at H − H div 3, the sample at 166.
void GroundwaterLessons::permeameterStartsAfreshAfterReturn_data() {
    // The products show the proportion: TFH33 gets 100 * 67 = 6700 ticks, twice the 3350 of TFH31
    // in the same program. The test looks only after that many ticks, so it sets a latest moment
    // for the full glass, not an exact one.
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<int>("fullAfter");
    QTest::newRow("TFH31 test") << "TFH31" << true << 50 * 67;
    QTest::newRow("TFH31 summary") << "TFH31" << false << 50 * 70;
    QTest::newRow("TFH33 test") << "TFH33" << true << 100 * 67;
}

void GroundwaterLessons::permeameterStartsAfreshAfterReturn() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(int, fullAfter);
    LessonOnMenu lesson(cls, inTest);
    const bool twoLayers = cls == QLatin1String("TFH33");
    // The division truncates first: for H = 209 the rim is 209 - 69 = 140, whereas 2 * H / 3 would
    // give 139 and miss the line by one pixel.
    const int H = lesson.metrics.FigureHeight, rim = H - H / 3;
    // The flow ran while nobody looked: showing the page empties the glass again.
    lesson.tick(500);
    lesson.open();
    // Column 217 lies inside the glass but beside the axis 222, so a falling drop cannot be
    // mistaken for the water level. The sample near the bottom tells the cases apart: olive for
    // the second layer of TFH33, yellow otherwise.
    expectPixels(lesson.figure(), {{0, 0, clBlack}, {166, 100, clYellow}, {166, H - 60, twoLayers ? clOlive : clYellow},
                      {217, rim + 5, clWhite}, {217, H - 3, clBlack}});
    // copy() detaches the picture from the surface, which later ticks draw over. It is taken
    // before any tick after opening, as is the one compared with it at the end.
    const QImage first = lesson.page->surface().copy();

    lesson.tick(fullAfter);
    // With the rim at 140 the pixels are 145, 140 and 139: water below, the black line, and white
    // above it, so the glass does not overflow.
    expectPixels(lesson.figure(), {{217, rim + 5, clBlue}, {217, rim, clBlack}, {217, rim - 1, clWhite}});

    // Returning keeps the page object, so the second open() meets the state of a full glass and
    // has to reset it.
    lesson.click("ReturnButton");
    QVERIFY(lesson.menu.isVisible());
    lesson.open();
    expectPixels(lesson.figure(), {{217, rim + 5, clWhite}});
    QCOMPARE(lesson.page->surface().copy(), first);
}

void GroundwaterLessons::startButtonInPlaceBeforeTheFirstTick_data() {
    QTest::addColumn<bool>("inTest");
    QTest::newRow("Quarvel3") << true;
    QTest::newRow("summary") << false;
}

void GroundwaterLessons::startButtonInPlaceBeforeTheFirstTick() {
    QFETCH(bool, inTest);
    LessonOnMenu lesson(QStringLiteral("TFH32"), inTest);
    // Creates the controls without showing the page, so the position can be checked before open().
    // In whole numbers the left edge is 10 + 166 - 54 = 122.
    lesson.page->ensureControls();
    // Centred under the figure, 20 pixels below it, from the moment it exists.
    const QRect home(10 + 332 / 2 - 109 / 2, lesson.metrics.FigureTop + lesson.metrics.FigureHeight + 20, 109, 30);
    QCOMPARE(lesson.control("StartButton")->geometry(), home);
    lesson.open();
    QCOMPARE(lesson.control("StartButton")->geometry(), home);
    QCOMPARE(lesson.control<QAbstractButton>("StartButton")->text(), QStringLiteral("Start"));
}

// Figure coordinates, H = 209: sand from 79 to 143 (D = 65) at 133 .. 199, the man on its axis 166,
// the reservoir over the riser at 220 .. 236, the stress triangles left of the box from 113.
void GroundwaterLessons::reservoirRisesToDAndTheManSinksTwenty() {
    // The samples follow from D = 65: the level starts at the sand surface, 79, and ends at 79 -
    // 65 = 14. The counts fit one pixel a tick, 45 + 20 = 65, so the first stop leaves the last 20
    // pixels, in which the man sinks.
    LessonOnMenu lesson(QStringLiteral("TFH32"));
    lesson.open();
    lesson.tick();
    expectPixels(lesson.figure(), {{0, 0, clBlack}, {166, 100, clYellow}, {228, 84, clBlue}, {228, 20, clWhite},
                      {160, 78, clMaroon}, {166, 40, clRed}, {60, 140, clYellow}, {100, 140, clBlue}});
    QCOMPARE(lesson.marked(QRect(268, 35, 8, 20)), 0);  // no h yet

    lesson.click("StartButton");
    lesson.tick(45);
    // Within 20 pixels of D the man has not moved yet.
    expectPixels(lesson.figure(), {{160, 78, clMaroon}, {228, 40, clBlue}});
    lesson.tick(20);
    // The reservoir stands at D; the man has sunk 20 pixels, his legs hidden in the sand.
    expectPixels(lesson.figure(), {{228, 20, clBlue}, {228, 13, clWhite}, {160, 78, clBlue}, {166, 60, clRed},
                      {166, 90, clYellow}, {166, 40, clWhite}, {60, 140, clBlue}});
    // The same area was blank at rest, so whatever is marked now was drawn because of the rise.
    QVERIFY(lesson.marked(QRect(268, 35, 8, 20)) > 0);  // h and its heads
    const QImage last = lesson.page->surface().copy();
    // Further ticks must leave the whole page unchanged: neither the reservoir nor the man goes
    // beyond the end position.
    lesson.tick(30);
    QCOMPARE(lesson.page->surface().copy(), last);
}

// The picture at rest is taken after one tick and serves as the reference for the state after
// returning.
void GroundwaterLessons::quicksandRestsAfterReturnAndRestartsOnStart() {
    LessonOnMenu lesson(QStringLiteral("TFH32"));
    lesson.open();
    lesson.tick();
    const QImage rest = lesson.page->surface().copy();
    lesson.click("StartButton");
    lesson.tick(30);
    // Start again half way: the rise begins from the sand surface.
    lesson.click("StartButton");
    // One tick after the restart the level is just above 79, so 76 is still white. Had the rise
    // gone on from the 30 ticks before, 76 would be under water.
    lesson.tick();
    expectPixels(lesson.figure(), {{228, 84, clBlue}, {228, 76, clWhite}});

    lesson.tick(40);
    lesson.click("ReturnSpeed");
    lesson.open();
    lesson.tick(20);
    // Back at rest: nothing rises until Start.
    QCOMPARE(lesson.page->surface().copy(), rest);
}

// The macro creates the application object before the test object, so the harness member and the
// widgets find it in place.
QTEST_MAIN(GroundwaterLessons)
#include "test_lessons_chapter3_a.moc"
