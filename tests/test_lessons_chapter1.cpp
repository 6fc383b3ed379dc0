// Chapter 1 lessons: their text runs, captions and layout, the way in and out of a
// page, the grain packing, the measuring glass animations and the oven dish.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "figures/grainpacking.h"
#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::countPixels;
using testing::notation;
using testing::summaryMetrics;

namespace {

// Put in front of the panel captions in the test program. The trailing space matters: the caption
// rows below append "- Definitions" and the like directly to it.
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 1 ");

// A lesson page on a menu of its own, opened and left the way a program does it.
struct LessonOnMenu : testing::LessonOnMenu {
    // The flag picks the program the lesson is built for. It defaults to the test program, so only
    // the caption test, which covers both, passes it.
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    void click(const char* name) const {
        auto* button = control<QAbstractButton>(name);
        // QVERIFY returns from this helper alone: with a missing button the test is marked failed,
        // but its calling function runs on with the next statement.
        QVERIFY(button);
        // A disabled button ignores click(), so a test has to bring the page to the state that
        // enables the button first.
        button->click();
    }
    // Pixels of colour c in an area of the page.
    int count(Color c, QRect area) const { return countPixels(page->surface(), area, c); }
};

}  // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// fill the rows of its namesake. The harness lives as long as the test object, while lessons are
// local to a slot, so no page state passes from one test to the next.
class LessonsChapter1Test : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void definitionsRunsLandOnTheirLetters();
    void runsHaveTheirFontsAndSizes();
    void porosityFormulasCarryTheirIndices();
    void proseLessonsKeepTitlesAndSeparators_data();
    void proseLessonsKeepTitlesAndSeparators();
    void runsPastTheEndFormatNothing();
    void captionsAndLayout_data();
    void captionsAndLayout();
    void lessonsNotBuiltOrNotInTheProgramAreAbsent();

    void returnControlsBehaveAlike_data();
    void returnControlsBehaveAlike();
    void reopeningRestartsAnimationAndKeepsText_data();
    void reopeningRestartsAnimationAndKeepsText();
    void hiddenPageCountsOnButPaintsNothing();

    void grainRollsOffASingleGrainAndRestsOnTwo();
    void packingRestsEveryGrainOnTwoOthersOrTheFloor();
    void packingFigureIsFramedWaterAndGrains();

    void glassLevelsBeforeAndAfterFilling_data();
    void glassLevelsBeforeAndAfterFilling();
    void shakeWaitsForFullGlassAndEndsAtHome();
    void leavingMidJiggleDoesNotShiftShakeButton();
    void particleWeightLabelsAppearNearlyFull();
    void heaterTurnsBarRedWarnsAndDries();
};

void LessonsChapter1Test::definitionsRunsLandOnTheirLetters() {
    // The text is read without a call to open(), so it has to be in the box before the page is
    // first shown.
    LessonOnMenu lesson(QStringLiteral("TFH11"));
    // Braces enclose letters in the symbol font and an underscore precedes an index. A run that
    // starts one letter off moves its mark, so the comparison catches wrong positions as well as
    // wrong words.
    const QStringList expected = {
        "Porosity and Volumetric Weight.",
        "",
        "Some definitions and notations.",
        "",
        "Porosity : n=V_p/V_t.",
        "Void ratio : e=V_p/V_s.",
        "Because V_p+V_s=V_t :e=n/(1-n), n=e/(1+e).",
        "Degree of Saturation : S=V_w/V_p.",
        "Mass density of water : {ρ}_w=1000 kg/m³.",
        "Mass density of solid particles : {ρ}_s=2650 kg/m³.",
        "Volumetric weight of water : {γ}_w={ρ}_wg=10 kN/m³.",
        "Volumetric weight of soil : {γ}=Sn{ρ}_wg+(1-n){ρ}_sg.",
        "Water content : w=W_w/W_s.",
        "",
        "V : Volume.",
        "W : Weight.",
        "",
        "_p : pores.",
        "_s : solids.",
        "_w : water.",
        "_t : total.",
    };
    const QStringList shown = notation(lesson.control<RichEdit>("RichEdit")->document());
    // Must come before the loop: a failed comparison leaves the function, so shown[i] is not read
    // past its end when lines are missing.
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(shown[i], expected[i]);
}

void LessonsChapter1Test::runsHaveTheirFontsAndSizes() {
    LessonOnMenu lesson(QStringLiteral("TFH11"));
    RichEdit* box = lesson.control<RichEdit>("RichEdit");
    QCOMPARE(box->document()->defaultFont().family(), actualFamily(kSansFont));
    QCOMPARE(box->document()->defaultFont().pointSize(), 8);
    QVERIFY(!box->document()->defaultFont().bold());
    struct Expected {
        QString family;
        int size;
    };
    // In this lesson the Greek is set at 10 points, larger than the 8 of the box, while the
    // indices keep to 8. The key is the logical font name, the value the family actually used for
    // it.
    const QHash<QString, Expected> kinds = {{kSymbolFont, {actualFamily(kSymbolFont), 10}},
                                            {kGaramondFont, {actualFamily(kGaramondFont), 8}}};
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A marked run carries its logical font name as a user property, separate from the
            // family, so it can still be recognised when another family stands in.
            const QString logical = f.property(QTextFormat::UserProperty).toString();
            // Plain text has no logical name and takes the font of the box, which was checked
            // above.
            if (logical.isEmpty()) continue;
            // Without this check an unknown name would give a default entry of the const hash and
            // fail later against an empty family, hiding the cause.
            QVERIFY2(kinds.contains(logical), qPrintable(logical));
            // value(0) yields an empty string for an empty list, so a run with no family set fails
            // the comparison instead of reading out of range.
            QCOMPARE(f.fontFamilies().toStringList().value(0), kinds[logical].family);
            QCOMPARE(int(f.fontPointSize()), kinds[logical].size);
            QCOMPARE(f.fontWeight(), int(QFont::Normal));
            QVERIFY(!f.fontItalic());
        }
    // The box opens at its top.
    QCOMPARE(box->textCursor().position(), 0);
    // A selection dragged back to the start also has its cursor at position 0, so the position
    // alone doesn't prove that nothing is selected.
    QVERIFY(!box->textCursor().hasSelection());
}

void LessonsChapter1Test::porosityFormulasCarryTheirIndices() {
    LessonOnMenu lesson(QStringLiteral("TFH12"));
    const QStringList shown = notation(lesson.control<RichEdit>("RichEdit")->document());
    // A title, a blank line, then three pairs of an introducing sentence and its formula: 2 + 3 ×
    // 2 = 8. The fixed indices below depend on this count.
    QCOMPARE(shown.size(), 8);
    QCOMPARE(shown[0], QStringLiteral("Porosity."));
    QCOMPARE(shown[1], QString());
    // The introducing sentences are compared by their endings, the formulas in full with their
    // three leading spaces.
    QVERIFY(shown[2].endsWith(QStringLiteral("soil :")));
    QCOMPARE(shown[3], QStringLiteral("   n=V_p/V_t."));
    QVERIFY(shown[4].endsWith(QStringLiteral("solid material :")));
    QCOMPARE(shown[5], QStringLiteral("   e=V_p/V_s."));
    QVERIFY(shown[6].endsWith(QStringLiteral("it follows that :")));
    QCOMPARE(shown[7], QStringLiteral("   e=n/(1-n), n=e/(1+e)."));
}

void LessonsChapter1Test::proseLessonsKeepTitlesAndSeparators_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("title");
    // Counts the prose paragraphs without the title. Each has a separator line before it, so 2
    // paragraphs make 5 lines and 3 make 7.
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("density") << "TFH13" << "The density of soil." << 2 << "";
    QTest::newRow("particle weight") << "TFH14" << "Volumetric weigth of soil particles." << 3 << "";
    QTest::newRow("water content") << "TFH15" << "Water content." << 3 << "Lesson 3";
}

void LessonsChapter1Test::proseLessonsKeepTitlesAndSeparators() {
    QFETCH(QString, cls);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    QFETCH(QString, quoted);
    LessonOnMenu lesson(cls);
    const QStringList shown = notation(lesson.control<RichEdit>("RichEdit")->document());
    // This count is always odd, which keeps shown[i + 1] in range below: with 5 lines, i takes 1
    // and 3, and the paragraphs read are 2 and 4.
    QCOMPARE(shown.size(), 1 + 2 * paragraphs);
    QCOMPARE(shown[0], title);
    for (int i = 1; i < shown.size(); i += 2) {
        // The separator here is a line holding one space, unlike the empty lines in TFH11 and
        // TFH12.
        QCOMPARE(shown[i], QStringLiteral(" "));
        // Plain prose: no run marks, one paragraph per line.
        QVERIFY(shown[i + 1].size() > 80);
        QVERIFY(!shown[i + 1].contains(QLatin1Char('{')) && !shown[i + 1].contains(QLatin1Char('_')));
    }
    // Checks a reference to another lesson for the rows that name one, wherever in the text it
    // stands.
    if (!quoted.isEmpty()) QVERIFY(shown.join(QLatin1Char('\n')).contains(quoted));
}

namespace {
// A bare page that takes any text, runs remembered by hand included.
struct TextPage : LessonPage {
    using LessonPage::LessonPage;
    using LessonPage::setText;
    // The page brings no text of its own, so what the box shows comes from the test's call to
    // setText.
    LessonText text() const override { return {}; }
};
}  // namespace

void LessonsChapter1Test::runsPastTheEndFormatNothing() {
    // Declared before the page, which is given its address: locals are destroyed in reverse order,
    // so the menu outlives the page.
    Form menu(QStringLiteral("TestMenu"), QStringLiteral("Menu"), clBtnFace);
    TextPage page({QStringLiteral("TFH99"), QStringLiteral("Test"), QStringLiteral("Test"), QStringLiteral("Test")},
                  {testing::testMetrics(), true, kPrefix, &menu});
    // Creates the controls without showing the page, as the test goes on to use page.RichEdit
    // directly.
    page.ensureControls();
    LessonText text;
    // The line break takes a position too: a is 0, b is 1, the break is 2 and c is 3. Position 4
    // is therefore the first one past the text.
    text.line(QStringLiteral("ab")).line(QStringLiteral("c"));
    text.mark({4, 1, kSymbolFont, 10});   // one past the last character
    text.mark({40, 2, kGaramondFont, 8});
    text.mark({3, 5, kSymbolFont, LessonText::kKeepSize});  // runs over the end: up to it
    page.setText(text);
    // Of the three marks just the last one leaves a trace. It starts on the c and asks for five
    // characters, but is cut to the one that exists.
    QCOMPARE(notation(page.RichEdit->document()), QStringList({"ab", "{c}"}));
    const QTextBlock last = page.RichEdit->document()->lastBlock();
    // The size tells the marks apart: the cut run keeps the 8 points of the box, whereas a mark at
    // 4 pulled back onto the c would have brought its 10.
    QCOMPARE(int(last.begin().fragment().charFormat().fontPointSize()), 8);
}

void LessonsChapter1Test::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    // The two programs can differ by more than the prefix: TFH13 is "Soil Density" in one panel
    // and "Density" in the other, under the same window caption.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("TFH11 test") << "TFH11" << true << "Definitions" << kPrefix + "- Definitions" << 413;
    QTest::newRow("TFH13 test") << "TFH13" << true << "Soil Density" << kPrefix + "- Soil Density" << 413;
    QTest::newRow("TFH13 summary") << "TFH13" << false << "Soil Density" << "Density" << 432;
    QTest::newRow("TFH14 summary") << "TFH14" << false << "Particle Weight" << "Particle Weight" << 432;
    // This lesson's text box is higher than that of the other test program rows, 467 against 413.
    // In the summary program it has the common 432.
    QTest::newRow("TFH15 test") << "TFH15" << true << "Lesson 4" << kPrefix + "- Water Content" << 467;
    QTest::newRow("TFH15 summary") << "TFH15" << false << "Lesson 4" << "Water Content" << 432;
}

void LessonsChapter1Test::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonOnMenu lesson(cls, inTest);
    // Guards the dereference below, since makeLesson gives an empty result for a lesson that a
    // program doesn't have.
    QVERIFY(lesson.page);
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, textHeight);
}

void LessonsChapter1Test::lessonsNotBuiltOrNotInTheProgramAreAbsent() {
    Form menu(QStringLiteral("TestMenu"), QStringLiteral("Menu"), clBtnFace);
    // The context is the one in which other lessons are built, so the refusal is due to the class
    // name.
    QVERIFY(!makeLesson(QStringLiteral("TFH19"), {testing::testMetrics(), true, kPrefix, &menu}));
    // "Definitions" belongs to the test program only.
    QVERIFY(!makeLesson(QStringLiteral("TFH11"), {summaryMetrics(), false, QString(), &menu}));
    // The counterpart to the refusal above: with the same summary settings TFH12 is built, so the
    // settings themselves are not the reason.
    QVERIFY(makeLesson(QStringLiteral("TFH12"), {summaryMetrics(), false, QString(), &menu}));
}

void LessonsChapter1Test::returnControlsBehaveAlike_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Menu button") << "ReturnButton";
    QTest::newRow("speed button") << "ReturnSpeed";
}

void LessonsChapter1Test::returnControlsBehaveAlike() {
    QFETCH(QString, control);
    LessonOnMenu lesson(QStringLiteral("TFH15"));
    QWidget* menuControl = new Button(&lesson.menu, QStringLiteral("MenuControl"), QStringLiteral("Lesson"));
    // Set before the page opens, to give the menu a known active control that must be active again
    // after the return.
    lesson.menu.setActiveControlQuietly(menuControl);
    lesson.open();
    QCOMPARE(lesson.page->activeControl(), lesson.control("ReturnButton"));
    const QPoint bar(150, 220);  // on the heater bar, form coordinates
    lesson.click("ButtonHeater");
    // The click switches the heater on, and the bar is compared after the next tick, which paints
    // it red.
    lesson.tick();
    QCOMPARE(lesson.page->surface().pixel(bar), clRed);

    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    lesson.click(control.toLatin1().constData());
    QVERIFY(!lesson.page->isVisible());
    QVERIFY(lesson.menu.isVisible());
    QCOMPARE(lesson.menu.activeControl(), menuControl);

    // Leaving switched the heater off: the page is at rest when shown again.
    lesson.open();
    // One tick is enough to redden the bar while the heater is on, so five would surely reveal a
    // heater left running.
    lesson.tick(5);
    QCOMPARE(lesson.page->surface().pixel(bar), clBlue);
}

void LessonsChapter1Test::reopeningRestartsAnimationAndKeepsText_data() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("density") << "TFH13";
    QTest::newRow("particle weight") << "TFH14";
}

void LessonsChapter1Test::reopeningRestartsAnimationAndKeepsText() {
    QFETCH(QString, cls);
    LessonOnMenu lesson(cls);
    RichEdit* box = lesson.control<RichEdit>("RichEdit");
    const QStringList text = notation(box->document());
    lesson.open();
    // Beyond the 121 ticks that fill the glass, so that the reopened page has a finished state to
    // lose.
    lesson.tick(125);
    const QPoint water(150, 60);  // above the first water level, below the full one
    // The water top climbs from y = 80 to 56, so a pixel at 60 is white at the start and blue once
    // the glass is full.
    QCOMPARE(lesson.at(water.x(), water.y()), clBlue);
    QCOMPARE(lesson.page->timers().front()->interval(), 10);

    lesson.click("ReturnButton");
    lesson.open();
    QCOMPARE(lesson.at(water.x(), water.y()), clWhite);
    // The timer has to be back at its slow starting interval; the full glass left it at 10.
    QCOMPARE(lesson.page->timers().front()->interval(), 50);
    QCOMPARE(notation(box->document()), text);
    // A fill of 60 puts the water top at 80 − 12 = 68, still below the pixel. Had the old count
    // gone on, it would be blue.
    lesson.tick(60);
    QCOMPARE(lesson.at(water.x(), water.y()), clWhite);
}

void LessonsChapter1Test::hiddenPageCountsOnButPaintsNothing() {
    LessonOnMenu lesson(QStringLiteral("TFH13"));
    lesson.open();
    lesson.tick(10);
    lesson.click("ReturnButton");
    const QImage before = lesson.figure();
    // With the 10 ticks before leaving this makes 140, more than the fill needs. The button is
    // then queried with isVisibleTo, because isVisible is false for any child of a hidden page.
    lesson.tick(130);
    QCOMPARE(lesson.figure(), before);
    // The fill went on while nobody looked: the glass is full and may be shaken.
    QVERIFY(lesson.control("ButtonShake")->isVisibleTo(lesson.page.get()));
    lesson.open();
    QVERIFY(!lesson.control("ButtonShake")->isVisibleTo(lesson.page.get()));
}

void LessonsChapter1Test::grainRollsOffASingleGrainAndRestsOnTwo() {
    // The y of a grain is its centre, and a grain on the floor has it at H + 1 = 210 whatever its
    // radius.
    const int H = 209, floor = H + 1;
    QCOMPARE(dropGrain({}, 40, 8, H).y, floor);
    QCOMPARE(dropGrain({}, 40, 8, H).x, 40);

    const Grain one[] = {{100, floor, 10}};
    // Dropped 3 to the right of the centre at 100, so it rolls right. On the floor it must clear
    // the sum of the radii, 10 + 10, hence x of at least 120.
    const Grain right = dropGrain(one, 103, 10, H);
    QCOMPARE(right.y, floor);
    QVERIFY2(right.x >= 100 + 20, "rolls off to the right, away from the grain it leans on");
    const Grain left = dropGrain(one, 97, 10, H);
    QCOMPARE(left.y, floor);
    QVERIFY2(left.x <= 100 - 20, "rolls off to the left");

    // Centred between two grains 30 apart it touches both at once: 15² + 13² < 20² + 10 first at dy = 13.
    const Grain two[] = {{100, floor, 10}, {130, floor, 10}};
    // One row higher, at dy = 14, the sum is 225 + 196 = 421, not below 410, so the grain isn't
    // touching yet and drops on to 13.
    const Grain rest = dropGrain(two, 115, 10, H);
    QCOMPARE(rest.x, 115);
    QCOMPARE(rest.y, floor - 13);
}

void LessonsChapter1Test::packingRestsEveryGrainOnTwoOthersOrTheFloor() {
    const int W = 332, H = 209;
    Rng rng("packing test");
    const GrainPacking grains = packGrains(rng, W, H);
    // The first grain finds nothing to lean on and must reach the floor.
    QCOMPARE(grains[0].y, H + 1);
    bool outside = false;
    for (int k = 0; k < kPackedGrains; ++k) {
        const Grain& g = grains[k];
        QVERIFY(g.r >= 6 && g.r <= 17);
        outside = outside || g.x - g.r < 0 || g.x + g.r > W;
        if (g.y == H + 1) continue;
        int touches = 0;
        // Grains settle in order, so just the earlier ones can carry this one. The slack of 10
        // matches the touching rule: for two radii of 10, a squared distance below 410 counts.
        for (int j = 0; j < k; ++j) {
            const int dx = grains[j].x - g.x, dy = grains[j].y - g.y, reach = grains[j].r + g.r;
            touches += dx * dx + dy * dy < reach * reach + 10;
        }
        QVERIFY2(touches >= 2, qPrintable(QStringLiteral("grain %1 rests on %2").arg(k + 1).arg(touches)));
    }
    QVERIFY2(outside, "grains starting beyond the sides stay partly outside the frame");
}

void LessonsChapter1Test::packingFigureIsFramedWaterAndGrains() {
    LessonOnMenu lesson(QStringLiteral("TFH12"));
    lesson.open();
    const int W = lesson.metrics.FigureWidth, H = lesson.metrics.FigureHeight;
    // Grains are drawn over the frame; wherever none lies on it, the frame shows black, never water.
    int blue = 0, yellow = 0, frame = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color c = lesson.at(x, y);
            const bool onFrame = x == 0 || y == 0 || x == W - 1 || y == H - 1;
            QVERIFY(c == clBlack || c == clYellow || (c == clBlue && !onFrame));
            frame += onFrame && c == clBlack;
            blue += c == clBlue;
            yellow += c == clYellow;
        }
    QVERIFY(frame > 0 && blue > 0 && yellow > blue);

    // Every paint settles a new packing.
    const QImage first = lesson.figure();
    lesson.page->invalidate();
    // grab() makes the widget paint at once, without waiting for the event loop.
    lesson.page->grab();
    QVERIFY(lesson.figure() != first);
}

void LessonsChapter1Test::glassLevelsBeforeAndAfterFilling_data() {
    // Figure x 150 lies inside the glass, clear of the graduation; the levels in pixels:
    // water top 80 − round(0.2·fill), sand top 186 − round(0.4·fill).
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("y");
    QTest::addColumn<Color>("color");
    for (const char* cls : {"TFH13", "TFH14"}) {
        // Prefixing the class keeps the row names distinct, since both lessons run through the
        // same seven cases.
        const auto row = [&](const char* what) -> QTestData& { return QTest::newRow((QByteArray(cls) + what).constData()); };
        row(" empty, water top") << QString(cls) << 0 << 80 << clBlue;
        row(" empty, above water") << QString(cls) << 0 << 79 << clWhite;
        row(" empty, no sand") << QString(cls) << 0 << 185 << clBlue;
        // At 121 ticks the water has risen 24 pixels to 56 and the sand 48 to 138. Each level is
        // pinned by two rows: the pixel on it and the one above.
        row(" full, water top") << QString(cls) << 121 << 56 << clBlue;
        row(" full, above water") << QString(cls) << 121 << 55 << clWhite;
        row(" full, sand top") << QString(cls) << 121 << 138 << clYellow;
        row(" full, above sand") << QString(cls) << 121 << 137 << clBlue;
    }
}

void LessonsChapter1Test::glassLevelsBeforeAndAfterFilling() {
    QFETCH(QString, cls);
    QFETCH(int, ticks);
    QFETCH(int, y);
    QFETCH(Color, color);
    LessonOnMenu lesson(cls);
    lesson.open();
    QCOMPARE(lesson.at(0, 0), clBlack);
    lesson.tick(ticks);
    QCOMPARE(lesson.at(150, y), color);
}

void LessonsChapter1Test::shakeWaitsForFullGlassAndEndsAtHome() {
    LessonOnMenu lesson(QStringLiteral("TFH13"));
    auto* shake = lesson.control<Button>("ButtonShake");
    lesson.open();
    const QPoint home(121, 253);
    QCOMPARE(shake->pos(), home);
    // One tick short of full: the button must be both hidden and disabled here, and the next tick
    // turns both round.
    lesson.tick(120);
    QVERIFY(!shake->isVisible());
    QVERIFY(!shake->isEnabled());
    lesson.tick();
    QVERIFY(shake->isVisible());
    QVERIFY(shake->isEnabled());
    QCOMPARE(lesson.at(150, 140), clYellow);  // two pixels under the sand top

    lesson.click("ButtonShake");
    QCOMPARE(lesson.page->activeControl(), lesson.control("ReturnButton"));
    lesson.tick();
    // Odd jiggles move the button 3 pixels left and even ones bring it home.
    QCOMPARE(shake->pos(), home - QPoint(3, 0));
    lesson.tick();
    QCOMPARE(shake->pos(), home);
    // Twenty steps after 10, 15, ... 105 ticks: 1150 jiggles in all.
    lesson.tick(1148);
    QCOMPARE(shake->pos(), home);
    // Seven is odd on purpose: if the shaking were still going on after 1150 jiggles, the button
    // would now stand 3 pixels to the left.
    lesson.tick(7);
    QCOMPARE(shake->pos(), home);
    // The sand settled ten pixels; the water stayed where it was.
    QCOMPARE(lesson.at(150, 140), clBlue);
    QCOMPARE(lesson.at(150, 148), clYellow);
    QCOMPARE(lesson.at(150, 55), clWhite);
    QCOMPARE(lesson.at(150, 56), clBlue);

    // A second shake has no effect once the sand has settled. Three ticks would again leave a
    // moving button off its place.
    lesson.click("ButtonShake");
    lesson.tick(3);
    QCOMPARE(shake->pos(), home);
    QCOMPARE(lesson.at(150, 148), clYellow);
}

void LessonsChapter1Test::leavingMidJiggleDoesNotShiftShakeButton() {
    LessonOnMenu lesson(QStringLiteral("TFH13"));
    auto* shake = lesson.control<Button>("ButtonShake");
    lesson.open();
    const QPoint home = shake->pos();
    lesson.tick(121);
    lesson.click("ButtonShake");
    // An odd number of jiggles, so the page is left while the button is displaced.
    lesson.tick(3);
    QCOMPARE(shake->pos(), home - QPoint(3, 0));
    lesson.click("ReturnSpeed");
    lesson.open();
    QCOMPARE(shake->pos(), home);
    lesson.tick(121);
    lesson.click("ButtonShake");
    // After two jiggles the button is back where it started. A displacement kept from the first
    // visit would show here as 3 pixels.
    lesson.tick(2);
    QCOMPARE(shake->pos(), home);
}

void LessonsChapter1Test::particleWeightLabelsAppearNearlyFull() {
    LessonOnMenu lesson(QStringLiteral("TFH14"));
    lesson.open();
    // The mark at the first water level runs from x = 198 to 237.
    QCOMPARE(lesson.at(198, 80), clBlack);
    QCOMPARE(lesson.at(237, 80), clBlack);
    QCOMPARE(lesson.at(238, 80), clWhite);
    const int L = lesson.metrics.FigureLeft, T = lesson.metrics.FigureTop;
    // count() reads the whole page, so the figure's origin is added to positions given within the
    // figure.
    const QRect soil(L + 203, T + 156, 80, 12), particles(L + 203, T + 60, 100, 12);
    lesson.tick(110);
    QCOMPARE(lesson.count(clBlack, soil), 0);
    QCOMPARE(lesson.count(clBlack, particles), 0);
    // The labels come with tick 111, ten before the glass is full. The counts ask for a minimum of
    // black, not an exact figure, as glyph shapes depend on the font.
    lesson.tick();
    QVERIFY(lesson.count(clBlack, soil) > 20);
    QVERIFY(lesson.count(clBlack, particles) > 20);
    // The marks follow the water and the sand up.
    QCOMPARE(lesson.at(220, 58), clBlack);
    // At 111 ticks the water has risen 22 pixels, from 80 to 58, and the sand 44, from 186 to 142;
    // the marks sit on those rows.
    QCOMPARE(lesson.at(220, 142), clBlack);
}

void LessonsChapter1Test::heaterTurnsBarRedWarnsAndDries() {
    LessonOnMenu lesson(QStringLiteral("TFH15"));
    lesson.open();
    QCOMPARE(lesson.control("ButtonHeater")->pos(), QPoint(135, 270));
    const QPoint bar(150, 220);
    const QRect sample(83, 166, 187, 40);  // inside the dish, under its top line
    QCOMPARE(lesson.page->surface().pixel(bar), clBlue);
    lesson.tick(20);
    QCOMPARE(lesson.page->surface().pixel(bar), clBlue);  // the heater is still off
    // The wet sample before heating, kept as the measure for the drying below.
    const int wet = lesson.count(clBlue, sample);
    QVERIFY(wet > 1000);
    QCOMPARE(lesson.page->surface().pixel(320, 108), clWhite);

    lesson.click("ButtonHeater");
    lesson.tick();
    QCOMPARE(lesson.page->surface().pixel(bar), clRed);
    // The warning box from (22, 65) to (327, 113), form coordinates, over the top of the figure.
    QCOMPARE(lesson.page->surface().pixel(22, 65), clBlack);
    // The far edges are exclusive: a box reaching to (327, 113) has its last black pixel at (326,
    // 112).
    QCOMPARE(lesson.page->surface().pixel(326, 112), clBlack);
    QCOMPARE(lesson.page->surface().pixel(320, 108), clAqua);
    lesson.tick(100);
    QVERIFY(lesson.count(clBlue, sample) < wet / 2);

    // A repaint wets the sample and clears the warning; the heater, still on, puts bar and warning back.
    lesson.page->invalidate();
    // The repaint draws the resting picture but leaves the heater on, so a single further tick is
    // enough to restore bar and warning.
    lesson.page->grab();
    QCOMPARE(lesson.page->surface().pixel(bar), clBlue);
    QCOMPARE(lesson.page->surface().pixel(320, 108), clWhite);
    lesson.tick();
    QCOMPARE(lesson.page->surface().pixel(bar), clRed);
    QCOMPARE(lesson.page->surface().pixel(320, 108), clAqua);
}

// Creates the application before the test object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(LessonsChapter1Test)
#include "test_lessons_chapter1.moc"
