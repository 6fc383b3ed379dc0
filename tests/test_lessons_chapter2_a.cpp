// Chapter 2, "Effective Stress": its text in both programs with the Greek and index runs on their
// letters, its captions and layout, and the loaded soil whose pore water is new at every paint.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "lessons/lesson.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::countPixels;

namespace {

// Ends in a space, as the caption row adds "- Effective Stress" straight after it.
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES 2 ");

struct LessonOnMenu : testing::LessonOnMenu {
    LessonOnMenu(const QString& cls, bool inTestProgram) : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    // Shown and painted, as the window system paints a page it shows or uncovers.
    void paint() {
        // The first call hides the menu and opens the page; later calls find it visible and just
        // repaint it, so a test can compare two paints of one visit.
        if (!page->isVisible()) {
            menu.hide();
            page->open(page->openingControl());
        }
        page->invalidate();
        // Forces the painting to happen now, so the figure can be read straight after the call.
        page->grab();
    }
};

// Greek runs in braces with their point size, an index after "_" with its own.
QStringList notation(const QTextDocument* doc) {
    // One string per paragraph, built from its fragments. A fragment is a stretch of text with one
    // format, so the marks show exactly where a run begins and ends: "{γ:8}_w:8 h." is a Greek
    // letter, an index and plain text.
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            const QString font = format.property(QTextFormat::UserProperty).toString();
            // A run with no size of its own yields 0 here, which would show in the notation as
            // ":0".
            const QString size = QString::number(int(format.fontPointSize()));
            // The logical name decides the notation, while the family is checked apart from it. A
            // wrong family puts "!" before the brace, so the comparison with the expected line
            // fails.
            if (font == kSymbolFont) {
                // A Greek letter in any other family would show as a Latin one or as nothing.
                if (format.fontFamilies().toStringList().value(0) != actualFamily(kSymbolFont)) line += QLatin1Char('!');
                line += QLatin1Char('{') + f.text() + QLatin1Char(':') + size + QLatin1Char('}');
            } else if (font == kGaramondFont) {
                line += QLatin1Char('_') + f.text() + QLatin1Char(':') + size;
            } else {
                line += f.text();
            }
        }
        lines << line;
    }
    return lines;
}

}  // namespace

class Chapter2LessonsTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void effectiveStressFormulasKeepTheirRuns_data();
    void effectiveStressFormulasKeepTheirRuns();
    void captionsAndLayout_data();
    void captionsAndLayout();
    void loadedSoilWithNewWaterAtEveryPaint_data();
    void loadedSoilWithNewWaterAtEveryPaint();
};

void Chapter2LessonsTest::effectiveStressFormulasKeepTheirRuns_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("ending");
    // The test program's text closes with a reference to other lessons; the summary's stops before
    // it.
    QTest::newRow("Quarvel2") << true << "soil skeleton. See Lesson 2 and Lesson 3.";
    QTest::newRow("summary") << false << "soil skeleton.";
}

void Chapter2LessonsTest::effectiveStressFormulasKeepTheirRuns() {
    QFETCH(bool, inTest);
    QFETCH(QString, ending);
    LessonOnMenu lesson(QStringLiteral("TFH21"), inTest);
    QVERIFY(lesson.page);
    // Builds the controls, and with them the text, without showing the page.
    lesson.page->ensureControls();
    auto* box = lesson.control<RichEdit>("RichEdit");
    const QStringList shown = notation(box->document());
    // The checks below use fixed indices up to 11, so a differing count has to stop the test here.
    QCOMPARE(shown.size(), 12);
    QCOMPARE(shown[0], QStringLiteral("Effective stress."));
    QCOMPARE(shown[1], QStringLiteral(" "));
    QVERIFY(shown[2].size() > 100);
    // The Greek keeps the size of the text around it; the index is Garamond 8.
    QCOMPARE(shown[3], QStringLiteral("    {σ:8} = q + {Σ:8} {γ:8} d."));
    QCOMPARE(shown[4], QString());
    QVERIFY(shown[5].size() > 50);
    QCOMPARE(shown[6], QStringLiteral("    p = {γ:8}_w:8 h."));
    QCOMPARE(shown[7], QString());
    QCOMPARE(shown[8], QStringLiteral("The effective stress then follows from the relation : Effective stress = Total "
                                      "stress - Pore water pressure, "));
    QCOMPARE(shown[9], QStringLiteral("    {σ:8}' = {σ:8} - p."));
    // The prime stands outside the braces: it belongs to the plain text and isn't set in the
    // symbol font.
    QCOMPARE(shown[10], QString());
    QVERIFY2(shown[11].endsWith(ending), qPrintable(shown[11]));
    // Catches the reference being added twice, a text that the check on the ending alone would
    // accept.
    QVERIFY(!shown[11].endsWith(QStringLiteral("Lesson 3. See Lesson 2 and Lesson 3.")));
    QCOMPARE(box->document()->defaultFont().pointSize(), 8);
    QCOMPARE(box->textCursor().position(), 0);
}

void Chapter2LessonsTest::captionsAndLayout_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("Quarvel2") << true << kPrefix + "- Effective Stress" << 413;
    QTest::newRow("summary") << false << "Effective Stress" << 432;
}

void Chapter2LessonsTest::captionsAndLayout() {
    QFETCH(bool, inTest);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonOnMenu lesson(QStringLiteral("TFH21"), inTest);
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, QStringLiteral("Effective Stress"), panel, textHeight);

    // Opens the page, which hides the menu, so that the click below has a way back to test.
    lesson.paint();
    QVERIFY(lesson.page->isVisible());
    lesson.control<Button>("ReturnButton")->click();
    QVERIFY(!lesson.page->isVisible());
    QVERIFY(lesson.menu.isVisible());
}

void Chapter2LessonsTest::loadedSoilWithNewWaterAtEveryPaint_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<int>("H");
    QTest::newRow("Quarvel2") << true << 209;
    QTest::newRow("summary") << false << 216;
}

void Chapter2LessonsTest::loadedSoilWithNewWaterAtEveryPaint() {
    QFETCH(bool, inTest);
    QFETCH(int, H);
    LessonOnMenu lesson(QStringLiteral("TFH21"), inTest);
    // The positions below are computed from H, so it is first matched with the figure height the
    // program really uses.
    QCOMPARE(lesson.metrics.FigureHeight, H);
    lesson.paint();
    const QImage f = lesson.figure();
    const int W = 332;
    // The order of the integer divisions matters: for H = 209, top is 3 × 20 = 60, while 3 × 209 /
    // 10 would give 62. The others come to left 33, right 299, bottom 189 and table 60 + 41 = 101.
    const int left = W / 10, right = W - W / 10, top = 3 * (H / 10), bottom = H - H / 10, table = top + H / 5;
    // Edges are tested from both sides. The load is maroon at left and white at left − 1, while
    // right is already outside it. The frame, in contrast, includes its far corner (W, H).
    const struct {
        int x, y;
        Color c;
    } expected[] = {
        {0, 0, clBlack},           {W, H, clBlack},             {1, 1, clWhite},
        {166, top - 16, clWhite},  {166, top - 15, clBlack},    {166, top - 8, clMaroon},  // the load on the surface
        {left, top - 8, clMaroon}, {left - 1, top - 8, clWhite}, {right, top - 8, clWhite},
        {166, top, clBlack},       {166, top + 10, clYellow},   {166, bottom, clWhite},   // the soil
        {left + 1, table, clBlue}, {left + 4, table, clYellow}, {left + 5, table + 1, clBlue},  // the water table
    };
    for (const auto& e : expected)
        QVERIFY2(f.pixel(e.x, e.y) == e.c,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(e.x).arg(e.y).arg(colorName(f.pixel(e.x, e.y)))));
    // Dry above the table, wet below it, the water one pixel inside the soil at its sides and bottom.
    QCOMPARE(countPixels(f, QRect(left, top + 1, right - left, table - top - 1), clBlue), 0);
    // Starts at table + 2 to leave out the water table lines. For H = 209 the area is 266 × 86 =
    // 22876 pixels, so the limits mean about 13 to 22 percent water; a range is needed because the
    // water is new at each paint.
    const int wet = countPixels(f, QRect(left, table + 2, right - left, bottom - table - 2), clBlue);
    QVERIFY2(wet > 3000 && wet < 5000, qPrintable(QString::number(wet)));
    // The last column and the last row of the soil must hold no water.
    QCOMPARE(countPixels(f, QRect(right - 1, table + 2, 1, bottom - table - 2), clBlue), 0);
    QCOMPARE(countPixels(f, QRect(left, bottom - 1, right - left, 1), clBlue), 0);

    // The page is still open, so this is a plain repaint of the same visit.
    lesson.paint();
    const QImage again = lesson.figure();
    // The comparison that follows stops at row table + 1, just above the area where the water
    // changes.
    QVERIFY(again != f);
    // Only the water moved.
    QCOMPARE(again.copy(0, 0, W + 1, table + 2), f.copy(0, 0, W + 1, table + 2));
}

// Supplies main() and runs the slots. The generated moc file must follow the class, which is
// declared in this source file and not in a header.
QTEST_MAIN(Chapter2LessonsTest)
#include "test_lessons_chapter2_a.moc"
