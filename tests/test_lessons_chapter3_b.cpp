// Chapter 3 lessons on flow to a well and on leakage: their texts and runs in both programs, their
// captions and layout, and their figures, which are the problem pages' scenes drawn at every paint.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "figures/clayonsand.h"
#include "figures/islandwell.h"
#include "lessons/lesson.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"

using namespace qv;
using testing::expectLessonFrame;

namespace {

// Used for the panel captions of the test program only; the constructor below replaces it with an
// empty string for the summary.
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 3 ");

// A lesson page on a menu of its own, opened the way a program does it; the summary's captions have no prefix.
struct LessonOnMenu : testing::LessonOnMenu {
    // The program has no default here, so each test must say which copy it means. text(), figure()
    // and notation() of this struct hide the shared helpers of the same names.
    LessonOnMenu(const QString& cls, bool inTestProgram)
        : testing::LessonOnMenu(cls, inTestProgram, inTestProgram ? kPrefix : QString()) {}
    QStringList text() const { return notation(control<RichEdit>("RichEdit")->document()); }
    // Cuts out exactly FigureWidth by FigureHeight pixels, the size expectedFigure() draws, so the
    // two images can be compared whole.
    QImage figure() const {
        return page->surface().copy(metrics.FigureLeft, metrics.FigureTop, metrics.FigureWidth, metrics.FigureHeight);
    }

    // Greek runs in braces, an index after "_"; a run not in its usual size shows it (":8").
    static QStringList notation(const QTextDocument* doc) {
        // One line for each paragraph, empty ones included, so the list size is the number of
        // paragraphs. Adjacent letters of one format form a single fragment and get one mark
        // together.
        QStringList lines;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QString line;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                const QString font = f.charFormat().property(QTextFormat::UserProperty).toString();
                const int size = int(f.charFormat().fontPointSize());
                if (font == kSymbolFont) {
                    line += QLatin1Char('{') + f.text() + QLatin1Char('}');
                    // The suffix makes a wrong size fail an ordinary text comparison: a Greek π at
                    // 8 points would read "{π}:8" and no longer match "{π}". Prose gets no such
                    // mark, so its size goes unchecked.
                    if (size != 10) line += QStringLiteral(":%1").arg(size);
                } else if (font == kGaramondFont) {
                    line += QLatin1Char('_') + f.text();
                    if (size != 8) line += QStringLiteral(":%1").arg(size);
                } else {
                    line += f.text();
                }
            }
            lines << line;
        }
        return lines;
    }
};

// The scene as the figure module draws it, framed like every off-screen figure.
QImage expectedFigure(const QString& cls, const LayoutMetrics& m) {
    // The size comes from the page's own metrics, because the scenes are laid out from width and
    // height.
    QImage img = makeImage(m.FigureWidth, m.FigureHeight);
    {
        // The inner block ends the Canvas before the image is returned, so nothing still draws on
        // it when it is compared.
        Canvas c(img);
        c.setPen(clBlack);
        c.setBrush(clWhite);
        // White ground and black frame come first, since the scene is drawn over them; in the
        // other order the filled rectangle would cover it.
        c.rectangle(0, 0, m.FigureWidth, m.FigureHeight);
        // Whatever is not TFH34 gets the clay layer, so a further lesson in this table would need
        // a branch of its own.
        if (cls == QLatin1String("TFH34"))
            IslandWell(m.FigureWidth, m.FigureHeight).draw(c);
        else
            ClayOnSand(m.FigureWidth, m.FigureHeight, ClayOnSand::Surface::Pools).draw(c);
    }
    return img;
}

}  // namespace

// Texts are compared through notation(), figures with a picture drawn afresh by the figure
// classes. Nothing here ticks a timer, as these figures depend on painting alone.
class Chapter3LessonsB : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void wellFormulaAndLegendRunsOnTheirLetters_data();
    void wellFormulaAndLegendRunsOnTheirLetters();
    void leakageNamedOnlyInTheSummary_data();
    void leakageNamedOnlyInTheSummary();
    void captionsAndLayout_data();
    void captionsAndLayout();
    void figureIsTheProblemsSceneDrawnAtEveryPaint_data();
    void figureIsTheProblemsSceneDrawnAtEveryPaint();
};

void Chapter3LessonsB::wellFormulaAndLegendRunsOnTheirLetters_data() {
    QTest::addColumn<bool>("inTest");
    QTest::newRow("Quarvel3") << true;
    QTest::newRow("summary") << false;
}

// Spaces count as well: the legend lines are compared exactly, with their differing gaps before
// the colon, and the line before the last holds three spaces.
void Chapter3LessonsB::wellFormulaAndLegendRunsOnTheirLetters() {
    QFETCH(bool, inTest);
    LessonOnMenu lesson(QStringLiteral("TFH34"), inTest);
    const QStringList shown = lesson.text();
    const QStringList expected = {
        "Flow to a well.",
        " ",
        "",  // the paragraph, checked below
        "   h = h_o + (Q_o/2{π}kH) ln(r/R),",
        "where",
        "   h    : groundwater head in aquifer,",
        "   h_o  : water level in lake surrounding the island,",
        "   Q_o  : discharge of well,",
        "   k    : permeability,",
        "   H   : thickness of aquifer,",
        "   r    : variable distance from the well,",
        "   R   : radius of island.",
        "   ",
        "The quantity T = kH is called the transmissivity of the aquifer.",
    };
    // Has to precede the loop, which indexes both lists by the same number.
    QCOMPARE(shown.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (i != 2) QCOMPARE(shown[i], expected[i]);
    // Only key words of the paragraph are fixed, so its wording may change as long as it mentions
    // the island, leads into the formula with " :" and has no Greek or index run.
    QVERIFY(shown[2].contains(QStringLiteral("island")));
    QVERIFY(shown[2].endsWith(QStringLiteral(" :")));
    QVERIFY(!shown[2].contains(QLatin1Char('{')) && !shown[2].contains(QLatin1Char('_')));
}

void Chapter3LessonsB::leakageNamedOnlyInTheSummary_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("title");
    QTest::newRow("Quarvel3") << true << "Flow through a soil layer.";
    QTest::newRow("summary") << false << "Leakage.";
}

void Chapter3LessonsB::leakageNamedOnlyInTheSummary() {
    QFETCH(bool, inTest);
    QFETCH(QString, title);
    LessonOnMenu lesson(QStringLiteral("TFH35"), inTest);
    const QStringList shown = lesson.text();
    // Title, separator, paragraph, separator, paragraph; the indices below rely on this order.
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown[0], title);
    QCOMPARE(shown[1], QStringLiteral(" "));
    QCOMPARE(shown[3], QStringLiteral(" "));
    QVERIFY(shown[2].contains(QStringLiteral("pumping")) && shown[2].contains(QStringLiteral("open water")));
    QVERIFY2(!shown[2].contains(QLatin1Char('{')), qPrintable(shown[2]));
    // The gradient's two d letters are Greek, and nothing else of the paragraph is.
    const QString paragraph = shown[4];
    // Two braces in all, and both are used up by the gradient in the next check, so no other
    // letter can be Greek.
    QCOMPARE(paragraph.count(QLatin1Char('{')), 2);
    QVERIFY(paragraph.contains(QStringLiteral("gradient {δ}h/{δ}z is constant")));
    QCOMPARE(paragraph.contains(QStringLiteral("called leakage")), !inTest);
    // Leaving out the first letter catches both "Leakage" and "leakage" anywhere in the text.
    if (inTest) QVERIFY(!shown.join(QLatin1Char('\n')).contains(QStringLiteral("eakage")));
}

void Chapter3LessonsB::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("TFH34 test") << "TFH34" << true << "Flow to Well" << kPrefix + "- Flow to Well" << 413;
    QTest::newRow("TFH34 summary") << "TFH34" << false << "Flow to Well" << "Flow to a Well" << 432;
    QTest::newRow("TFH35 test") << "TFH35" << true << "Flow into Polder" << kPrefix + "- Flow into Polder" << 413;
    QTest::newRow("TFH35 summary") << "TFH35" << false << "Flow into Polder" << "Leakage" << 432;
}

// Window captions are the same in both programs; the panel is what differs, for TFH35 "Flow into
// Polder" with the prefix against plain "Leakage".
void Chapter3LessonsB::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonOnMenu lesson(cls, inTest);
    QVERIFY(lesson.page);
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, textHeight);
}

void Chapter3LessonsB::figureIsTheProblemsSceneDrawnAtEveryPaint_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    // A pixel the scene fixes: the lowered water in the well; the pools on the clay.
    QTest::addColumn<QPoint>("water");
    // The programs need separate points because the scene is scaled to the figure: the sample in
    // the well lies at 150 in one and at 155 in the other.
    QTest::newRow("TFH34 test") << "TFH34" << true << QPoint(166, 150);
    QTest::newRow("TFH34 summary") << "TFH34" << false << QPoint(166, 155);
    QTest::newRow("TFH35 test") << "TFH35" << true << QPoint(50, 70);
    QTest::newRow("TFH35 summary") << "TFH35" << false << QPoint(50, 71);
}

// Compares whole images three times: after opening, after the surface was spoiled, and after a
// return to the menu.
void Chapter3LessonsB::figureIsTheProblemsSceneDrawnAtEveryPaint() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QPoint, water);
    LessonOnMenu lesson(cls, inTest);
    lesson.open();
    const QImage expected = expectedFigure(cls, lesson.metrics);
    QCOMPARE(lesson.figure(), expected);
    // Checks the expectation itself. If the scene drew nothing, page and expectation could still
    // agree, and the blue pixel shows that it was really drawn.
    QCOMPARE(expected.pixel(water), clBlue);
    QCOMPARE(expected.pixel(0, lesson.metrics.FigureHeight - 1), clBlack);

    // Anything drawn over the figure is gone at the next paint.
    lesson.page->surface().fill(clRed);
    // Filling the surface does not ask for a paint, so the page is invalidated first; grab() then
    // renders it at once, without waiting for the event loop.
    lesson.page->invalidate();
    lesson.page->grab();
    QCOMPARE(lesson.figure(), expected);

    // And after leaving and coming back.
    lesson.control<Button>("ReturnButton")->click();
    // Makes sure the page was really left, as otherwise the following open() would not test a
    // return.
    QVERIFY(!lesson.page->isVisible());
    lesson.open();
    QCOMPARE(lesson.figure(), expected);
}

// Provides main() and creates the application object ahead of the test object and its harness.
QTEST_MAIN(Chapter3LessonsB)
#include "test_lessons_chapter3_b.moc"
