// Chapter 2 lessons "Deformations", "Pore Pressures", "Archimedes" and "Terzaghi": their texts
// and runs in both programs, the shaking and the filling of the glass, and the two lessons that
// compose their text anew at every paint.
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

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

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES 2 ");

// A lesson page on a menu of its own, opened and left the way a program does it.
struct LessonOnMenu : testing::LessonOnMenu {
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    void repaint() {
        page->invalidate();
        page->grab();
    }
    RichEdit* box() const { return control<RichEdit>("RichEdit"); }
    void paintAt(int x, int y, Color c) { page->surface().setPixel(metrics.FigureLeft + x, metrics.FigureTop + y, c); }
    // Pixels of colour c in an area of the figure, in figure coordinates.
    int count(Color c, QRect figureArea) const {
        return countPixels(page->surface(), figureArea.translated(metrics.FigureLeft, metrics.FigureTop), c);
    }
};

}  // namespace

class Chapter2LessonsB : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void captionsAndLayout_data();
    void captionsAndLayout();
    void terzaghiRunsLandOnTheirLetters();
    void archimedesKeepsTheHeightOfTheBlock();
    void deformationsTextPerProgram_data();
    void deformationsTextPerProgram();
    void prosePagesKeepTheirSeparators_data();
    void prosePagesKeepTheirSeparators();

    void shakingEndsAfterTwentySteps_data();
    void shakingEndsAfterTwentySteps();
    void deformationsSandStopsAfterTenSteps();
    void waterRisesOverTheSandAndStops();

    void paintComposesTheTextAtItsTopWithoutRepaintingAgain_data();
    void paintComposesTheTextAtItsTopWithoutRepaintingAgain();
    void archimedesBlockUnderWater();
    void terzaghiSandLayerWithItsDepths();
};

void Chapter2LessonsB::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    const struct {
        const char *cls, *window, *title;
    } lessons[] = {{"TFH22", "Lesson 2", "Deformations"},
                   {"TFH23", "Pore Pressures", "Pore Pressures"},
                   {"TFH24", "Archimedes", "Archimedes"},
                   {"TFH25", "Lesson 5", "Terzaghi"}};
    for (const auto& l : lessons) {
        QTest::newRow((QByteArray(l.cls) + " test").constData()) << l.cls << true << l.window
                                                                 << kPrefix + "- " + l.title;
        QTest::newRow((QByteArray(l.cls) + " summary").constData()) << l.cls << false << l.window << l.title;
    }
}

void Chapter2LessonsB::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    LessonOnMenu lesson(cls, inTest);
    QVERIFY(lesson.page);
    lesson.open();
    // Both programs: a text box 0.84 of the page's height.
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, 504);
    QCOMPARE(lesson.page->activeControl(), lesson.control("ReturnButton"));
}

void Chapter2LessonsB::terzaghiRunsLandOnTheirLetters() {
    LessonOnMenu lesson(QStringLiteral("TFH25"));
    lesson.open();
    const QStringList shown = notation(lesson.box()->document());
    QCOMPARE(shown.size(), 16);
    const QStringList fixed[] = {
        {"0", "Terzaghi versus Archimedes."},
        {"1", " "},
        {"3", " "},
        {"4", "Using Terzaghi's principle the total stress is : "},
        {"5", "   {σ}={γ}_w(h-d)+{γ}_sd."},
        {"6", "The pore pressure is :"},
        {"7", "   p={γ}_wh."},
        {"8", "This means that the effective stress is :"},
        // Both expressions of the effective stress keep the thickness d of the layer.
        {"9", "   {σ}'=({γ}_s-{γ}_w)d=(1-n)({γ}_p-{γ}_w)d."},
        {"10", " "},
        {"12", "   {σ}'=(1-n)({γ}_p-{γ}_w)d."},
        {"13", "The two expressions are identical."},
        {"14", " "},
    };
    for (const QStringList& line : fixed) QCOMPARE(shown[line[0].toInt()], line[1]);
    QVERIFY(shown[2].contains(QStringLiteral(" {γ}_w and {γ}_p,")));
    QVERIFY(shown[2].contains(QStringLiteral("{γ}_s=n{γ}_w+(1-n){γ}_p.")));
    QVERIFY(shown[2].contains(QStringLiteral("(h>d)")));
    QVERIFY(shown[11].contains(QStringLiteral(" {γ}_p-{γ}_w.")));
    QVERIFY(shown[11].endsWith(QStringLiteral(" :")));
    QVERIFY(shown[15].size() > 60 && !shown[15].contains('{'));

    // Greek in the Symbol font at 10 points, indices in Garamond at 8, the prose in 8.
    for (QTextBlock b = lesson.box()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString logical = f.property(QTextFormat::UserProperty).toString();
            if (logical == kSymbolFont) QCOMPARE(int(f.fontPointSize()), 10);
            else if (logical == kGaramondFont) QCOMPARE(int(f.fontPointSize()), 8);
            else QVERIFY(logical.isEmpty());
        }
}

void Chapter2LessonsB::archimedesKeepsTheHeightOfTheBlock() {
    LessonOnMenu lesson(QStringLiteral("TFH24"));
    lesson.open();
    const QStringList shown = notation(lesson.box()->document());
    QCOMPARE(shown.mid(0, 4), QStringList({"Archimedes.", " ",
                                           "Terzaghi's effective stress principle is an application and a "
                                           "generalization of the principle of Archimedes for the force on a body "
                                           "submerged in water.",
                                           " "}));
    QCOMPARE(shown.size(), 7);
    QVERIFY(shown[6].contains(QStringLiteral("a height d,")));
    QVERIFY(shown[6].contains(QStringLiteral("of height d,")));
}

void Chapter2LessonsB::deformationsTextPerProgram_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("Quarvel2") << true << "Deformation of soft soils." << 4;
    QTest::newRow("summary") << false << "Deformations of soft soils." << 5;
}

void Chapter2LessonsB::deformationsTextPerProgram() {
    QFETCH(bool, inTest);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    LessonOnMenu lesson(QStringLiteral("TFH22"), inTest);
    const QStringList shown = notation(lesson.box()->document());
    QCOMPARE(shown.size(), 1 + 2 * paragraphs);
    QCOMPARE(shown.first(), title);
    for (int i = 1; i < shown.size(); i += 2) QCOMPARE(shown[i], QStringLiteral("    "));
    QVERIFY(shown.last().size() > 80);
    // Only the summary's copy goes on to the effective stress.
    QCOMPARE(shown.last().contains(QStringLiteral("effective stress")), !inTest);
}

void Chapter2LessonsB::prosePagesKeepTheirSeparators_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QStringList>("separators");
    QTest::newRow("pore pressures") << "TFH23" << QStringList{" ", "", ""};
    QTest::newRow("archimedes") << "TFH24" << QStringList{" ", " ", " "};
}

void Chapter2LessonsB::prosePagesKeepTheirSeparators() {
    QFETCH(QString, cls);
    QFETCH(QStringList, separators);
    LessonOnMenu lesson(cls);
    const QStringList shown = notation(lesson.box()->document());
    QCOMPARE(shown.size(), 1 + 2 * separators.size());
    for (int i = 0; i < separators.size(); ++i) {
        QCOMPARE(shown[1 + 2 * i], separators[i]);
        QVERIFY(shown[2 + 2 * i].size() > 80);
    }
}

void Chapter2LessonsB::shakingEndsAfterTwentySteps_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("shakeTicks");  // ticks of shaking up to the last compaction step
    QTest::addColumn<bool>("hidesAndFreezes");
    // 2 + 4 + … + 40 ticks; 10 + 15 + … + 105 ticks.
    QTest::newRow("deformations") << "TFH22" << 420 << true;
    QTest::newRow("density") << "TFH13" << 1150 << false;
}

void Chapter2LessonsB::shakingEndsAfterTwentySteps() {
    QFETCH(QString, cls);
    QFETCH(int, shakeTicks);
    QFETCH(bool, hidesAndFreezes);
    LessonOnMenu lesson(cls);
    auto* shake = lesson.control<Button>("ButtonShake");
    lesson.open();
    const QPoint home(121, 253);
    lesson.tick(121);
    QVERIFY(shake->isVisible());
    QCOMPARE(lesson.page->timers().front()->interval(), 10);
    shake->click();
    lesson.tick(shakeTicks - 1);
    QVERIFY(shake->isVisible());
    QCOMPARE(shake->pos(), home - QPoint(3, 0));
    lesson.tick();
    QCOMPARE(shake->pos(), home);
    QCOMPARE(shake->isVisible(), !hidesAndFreezes);

    // A pixel put in the figure shows whether later ticks draw it anew.
    lesson.paintAt(20, 20, clRed);
    lesson.tick(5);
    QCOMPARE(lesson.at(20, 20), hidesAndFreezes ? clRed : clWhite);
    QCOMPARE(shake->pos(), home);
    QCOMPARE(shake->isVisible(), !hidesAndFreezes);
    // The settled sand and the water level of the last frame.
    QCOMPARE(lesson.at(150, 147), clBlue);
    QCOMPARE(lesson.at(150, 148), clYellow);
    QCOMPARE(lesson.at(150, 56), clBlue);
    QCOMPARE(lesson.at(150, 55), clWhite);

    // Opening the page again starts afresh, the button hidden until the glass is full.
    lesson.page->hide();
    lesson.open();
    QVERIFY(!shake->isVisible());
    lesson.tick(121);
    QVERIFY(shake->isVisible());
}

// A step every 2, 4, 6, … ticks: the tenth comes after 110 ticks of shaking, and later ones no longer lower the sand.
void Chapter2LessonsB::deformationsSandStopsAfterTenSteps() {
    LessonOnMenu lesson(QStringLiteral("TFH22"));
    lesson.open();
    lesson.tick(121);
    QCOMPARE(lesson.at(150, 138), clYellow);
    QCOMPARE(lesson.at(150, 137), clBlue);
    lesson.control<Button>("ButtonShake")->click();
    lesson.tick(2);
    QCOMPARE(lesson.at(150, 138), clBlue);  // one step after two ticks
    lesson.tick(107);
    QCOMPARE(lesson.at(150, 147), clYellow);
    lesson.tick();
    QCOMPARE(lesson.at(150, 147), clBlue);
    QCOMPARE(lesson.at(150, 148), clYellow);
    lesson.tick(200);
    QCOMPARE(lesson.at(150, 148), clYellow);
}

void Chapter2LessonsB::waterRisesOverTheSandAndStops() {
    LessonOnMenu lesson(QStringLiteral("TFH23"));
    auto* fill = lesson.control<Button>("ButtonFill");
    QVERIFY(!fill->isVisibleTo(lesson.page.get()));
    QVERIFY(!fill->isEnabled());
    lesson.open();
    QVERIFY(fill->isVisible() && fill->isEnabled());
    QCOMPARE(fill->geometry(), QRect(121, 253, 109, 30));
    QCOMPARE(fill->text(), QStringLiteral("Fill"));
    QCOMPARE(lesson.page->timers().front()->interval(), 10);
    const auto levels = [&](int waterTop) {
        QCOMPARE(lesson.at(150, waterTop - 1), clWhite);
        QCOMPARE(lesson.at(150, waterTop), clBlue);
        QCOMPARE(lesson.at(150, 147), clBlue);
        QCOMPARE(lesson.at(150, 148), clYellow);  // the sand stays where it is
        QCOMPARE(lesson.at(150, 185), clYellow);
        QCOMPARE(lesson.at(150, 186), clBlack);  // the bottom of the glass
    };
    levels(126);
    lesson.tick(30);
    levels(126);  // nothing happens before "Fill"

    fill->click();
    QCOMPARE(lesson.page->activeControl(), lesson.control("ReturnButton"));
    lesson.tick(79);
    levels(47);
    QVERIFY(fill->isVisible());
    lesson.tick();
    levels(46);
    QVERIFY(!fill->isVisible());
    lesson.tick(20);
    levels(46);

    lesson.control<QAbstractButton>("ReturnSpeed")->click();
    lesson.open();
    levels(126);
    QVERIFY(fill->isVisible() && fill->isEnabled());
}

void Chapter2LessonsB::paintComposesTheTextAtItsTopWithoutRepaintingAgain_data() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("archimedes") << "TFH24";
    QTest::newRow("terzaghi") << "TFH25";
}

void Chapter2LessonsB::paintComposesTheTextAtItsTopWithoutRepaintingAgain() {
    QFETCH(QString, cls);
    LessonOnMenu lesson(cls);
    RichEdit* box = lesson.box();
    QSignalSpy composed(box, &QTextEdit::textChanged);
    lesson.open();
    QVERIFY(!composed.isEmpty());
    const QStringList text = notation(box->document());

    // Recomposing changes only the box: the page is not painted, nor its text composed, again.
    const auto settles = [&] {
        const qsizetype before = composed.size();
        for (int i = 0; i < 5; ++i) QTest::qWait(10);
        return composed.size() == before;
    };
    QVERIFY2(settles(), "the text was composed again without a paint being asked for");

    // Read on, the text goes back to its top at the next paint, and a stretched box to its place.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    box->setTextCursor(end);
    box->setGeometry(400, 40, 300, 200);
    const qsizetype before = composed.size();
    lesson.repaint();
    QVERIFY(composed.size() > before);
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY(!box->textCursor().hasSelection());
    QCOMPARE(box->geometry(), QRect(408, 49, 332, 504));
    QCOMPARE(notation(box->document()), text);
    QVERIFY2(settles(), "the text was composed again without a paint being asked for");
}

void Chapter2LessonsB::archimedesBlockUnderWater() {
    LessonOnMenu lesson(QStringLiteral("TFH24"));
    lesson.open();
    // Water framed from y = 69; the block from (132, 104) to (199, 139), framed in black.
    const struct {
        int x, y;
        Color c;
    } expected[] = {{0, 0, clBlack},     {331, 208, clBlack}, {100, 68, clWhite},  {100, 69, clBlack},
                    {100, 70, clBlue},   {100, 207, clBlue},  {0, 150, clBlack},   {132, 104, clBlack},
                    {131, 120, clBlue},  {133, 105, clRed},   {198, 138, clRed},   {199, 139, clBlack},
                    {200, 120, clBlue},  {166, 140, clBlue}};
    for (const auto& e : expected)
        QVERIFY2(lesson.at(e.x, e.y) == e.c, qPrintable(QStringLiteral("(%1, %2)").arg(e.x).arg(e.y)));
}

void Chapter2LessonsB::terzaghiSandLayerWithItsDepths() {
    LessonOnMenu lesson(QStringLiteral("TFH25"));
    lesson.open();
    QCOMPARE(lesson.at(100, 68), clWhite);
    QCOMPARE(lesson.at(100, 69), clBlack);
    // Sand only in the lower half (from y = 106): no speck above it, thousands below.
    QCOMPARE(lesson.count(clYellow, QRect(1, 70, 330, 36)), 0);
    const int sand = lesson.count(clYellow, QRect(1, 106, 330, 102));
    QVERIFY2(sand > 6000 && sand < 10000, qPrintable(QString::number(sand)));
    // Red double arrows over the water depth at x = 221 and over the sand at x = 254.
    QCOMPARE(lesson.at(221, 69), clRed);
    QCOMPARE(lesson.at(221, 90), clRed);
    QCOMPARE(lesson.at(254, 105), clRed);
    QCOMPARE(lesson.at(254, 200), clRed);
    QCOMPARE(lesson.at(254, 100), clBlue);
    // The letters on a white ground beside them.
    const QRect h(227, 131, 5, 12), d(260, 149, 5, 12);
    for (const QRect& label : {h, d}) {
        QVERIFY(lesson.count(clBlack, label) > 3);
        QVERIFY(lesson.count(clWhite, label) > 20);
        QCOMPARE(lesson.count(clYellow, label), 0);
    }
    // Every paint speckles the sand anew.
    const QImage first = lesson.figure();
    lesson.repaint();
    QVERIFY(lesson.figure() != first);
}

QTEST_MAIN(Chapter2LessonsB)
#include "test_lessons_chapter2_b.moc"
