// Chapter 4 lessons 1 to 3 and the radio group they switch their figures with: text runs on their
// letters, the two programs' copies, captions and layout, each radio item's figure, clicks and keys.
#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "problems/test4/test4.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/radiogroup.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::countPixels;

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 4 ");

// The shared fixture with this chapter's prefix filled in and helpers for the radio group. It
// hides its base's name in this namespace, so the base is written with testing:: in front.
struct LessonOnMenu : testing::LessonOnMenu {
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    void leave() { control<QAbstractButton>("ReturnButton")->click(); }
    RadioGroup* radio() const { return control<RadioGroup>("RadioGroup1"); }
    // A mouse press and release at the item's centre, the path a user's click takes. Setting the
    // index in code sends no click, so it could not stand in for this.
    void choose(int item) const { QTest::mouseClick(radio()->item(item), Qt::LeftButton); }
    // The figure area without its right and bottom frame lines.
    QImage figure() const {
        // copy() gives an image with its own pixels, so a figure kept in a variable stays as it
        // was while later clicks repaint the surface. The comparisons of before and after rest on
        // this.
        return page->surface().copy(metrics.FigureLeft, metrics.FigureTop, metrics.FigureWidth, metrics.FigureHeight);
    }
    void scribble() const {
        // Has to be a reference: QImage shares its pixels until written to, so setPixel on a copy
        // would detach it and leave the page's surface unmarked.
        QImage& s = page->surface();
        for (int x = 100; x < 140; ++x) s.setPixel(metrics.FigureLeft + x, metrics.FigureTop + 100, clFuchsia);
    }
};

// The Latin letters a label was typed with, as they would look if the Symbol font were forgotten.
QImage latinLabel(const QString& text, int w, int h) {
    // The size has to match the piece cut from the figure. Images of different sizes count as
    // unequal, so the test that the label is not Latin would then pass whatever was drawn.
    QImage img = makeImage(w, h);
    Canvas c(img);
    c.textOut(0, 0, text);
    return img;
}

}  // namespace

class Chapter4LessonsA : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void compressionTestFormulasRunOnTheirLetters();
    void copiesDifferInTitleAndDoublingSentence_data();
    void copiesDifferInTitleAndDoublingSentence();
    void creepFormulaRunsOnItsLetters();
    void captionsAndLayout_data();
    void captionsAndLayout();

    void radioItemsAndTheirFigures_data();
    void radioItemsAndTheirFigures();
    void oedometerIsTheProblemsOne();
    void chartLabelsShowAsGreek();
    void everyClickRepaintsAndTheChoiceStays();
    void keyboardMovesAndChoosesTheItem();
    void radioGroupNamesItsItemsForAScreenReader();
};

// In the expected lines braces enclose Greek letters and the sign ≅, and an underscore goes before
// an index. Primes and brackets stand outside the braces, so a run that reaches one character too
// far changes the line and fails.
void Chapter4LessonsA::compressionTestFormulasRunOnTheirLetters() {
    LessonOnMenu lesson(QStringLiteral("TFH42"), false);
    const QStringList shown = lesson.text();
    QCOMPARE(shown.size(), 11);
    QCOMPARE(shown[0], QStringLiteral("Compression test."));
    QVERIFY(shown[1].endsWith(QStringLiteral("logarithmic formula :")));
    QCOMPARE(shown[2], QStringLiteral("   {ε}=-(1/C)ln({σ}'/{σ}'_1)."));
    QCOMPARE(shown[3], QStringLiteral("An alternative form is : "));
    QCOMPARE(shown[4], QStringLiteral("   {ε}=-(1/C_10)log({σ}'/{σ}'_1)."));
    QCOMPARE(shown[5], QStringLiteral("For a small increment of the effective stress, from {σ}' to {σ}'+{Δσ}', the "
                                      "first formula may be written as"));
    QCOMPARE(shown[6], QStringLiteral("   {ε}=-(1/C)ln(1+{Δσ}'/{σ}'){≅}-(1/C)({Δσ}'/{σ}')=-{Δσ}'/(C{σ}')."));
    QCOMPARE(shown[7], QStringLiteral("This is a linear relation between the deformation {ε} and the incremental "
                                      "effective stress {Δσ}',"));
    QCOMPARE(shown[8], QStringLiteral("   {ε}=-{Δσ}'/E."));
    QVERIFY(shown[9].endsWith(QStringLiteral("compressibility m_v,")));
    // Setting -Δσ'/(Cσ') equal to -Δσ'/E gives E = Cσ', so 1/E is 1/(Cσ').
    QCOMPARE(shown[10], QStringLiteral("   m_v=1/E=1/(C{σ}')."));
    // The text a copy or a screen reader gets is real Greek.
    QVERIFY(lesson.control<RichEdit>("RichEdit")->toPlainText().contains(QStringLiteral("ln(1+Δσ'/σ')≅-(1/C)")));
}

void Chapter4LessonsA::copiesDifferInTitleAndDoublingSentence_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("doubling");  // the start of the last line, for TFH41
    // ln 2 = 0.693 is the logarithmic formula with σ'/σ'_1 = 2. The two programs word the sentence
    // differently, so each row has its own start.
    QTest::newRow("TFH41 test") << "TFH41" << true << "Compression." << "The strain {ε} = - (1/C)ln 2 = - 0.693/C, is";
    QTest::newRow("TFH41 summary") << "TFH41" << false << "Compressibility."
                                   << "If the effective stress is doubled, the strain is {ε} = - (1/C)ln 2 = - 0.693/C, ";
    // An empty doubling tells the test to stop after the title, since the line count and the
    // formulas it goes on to check are TFH41's.
    QTest::newRow("TFH42 test") << "TFH42" << true << "Compressibility." << "";
    QTest::newRow("TFH42 summary") << "TFH42" << false << "Compression test." << "";
}

void Chapter4LessonsA::copiesDifferInTitleAndDoublingSentence() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, title);
    QFETCH(QString, doubling);
    LessonOnMenu lesson(cls, inTest);
    const QStringList shown = lesson.text();
    QCOMPARE(shown.first(), title);
    if (doubling.isEmpty()) return;
    QCOMPARE(shown.size(), 7);
    QCOMPARE(shown[2], QStringLiteral("   {σ}=E{ε}."));
    QCOMPARE(shown[5], QStringLiteral("   {ε} = - (1/C)ln({σ}'/{σ}'_1)."));
    QVERIFY2(shown[6].startsWith(doubling), qPrintable(shown[6]));
}

void Chapter4LessonsA::creepFormulaRunsOnItsLetters() {
    LessonOnMenu lesson(QStringLiteral("TFH43"));
    const QStringList shown = lesson.text();
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown[0], QStringLiteral("Creep."));
    // At t = t_o the logarithm is 0 and the strain is -ε_p; with base 10 each tenfold time takes
    // off a further ε_s.
    QCOMPARE(shown[3], QStringLiteral("   {ε} = - {ε}_p-{ε}_s log(t/t_o)."));
    QVERIFY(shown[4].startsWith(QStringLiteral("Here t_o is a reference time")));
    QVERIFY(shown[4].contains(QStringLiteral("a deformation {ε}_p, and")));
}

void Chapter4LessonsA::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("left");
    const QStringList i41{"Compression test", "Results on linear scale", "Results on logarithmic scale"};
    // The space after "test" belongs to the item's text and is compared as such; the accessible
    // name is expected without it.
    const QStringList i42{"Compression test ", "Test results"};
    const QStringList i43{"Linear scale", "Logarithmic scale"};
    QTest::newRow("TFH41 test") << "TFH41" << true << "Compression" << kPrefix + "- Compression" << 413
                                << "Graphic Options" << i41 << 63;
    QTest::newRow("TFH41 summary") << "TFH41" << false << "Compression" << "Compressibility" << 432
                                   << "Graphic Options" << i41 << 63;
    QTest::newRow("TFH42 test") << "TFH42" << true << "Compressibility" << kPrefix + "- Compressibility" << 413
                                << "Graphics Options" << i42 << 76;
    QTest::newRow("TFH42 summary") << "TFH42" << false << "Compressibility" << "Compression test" << 432
                                   << "Graphics Options" << i42 << 76;
    QTest::newRow("TFH43 test") << "TFH43" << true << "Creep" << kPrefix + "- Creep" << 428 << "Scale" << i43 << 95;
    QTest::newRow("TFH43 summary") << "TFH43" << false << "Creep" << "Creep" << 432 << "Scale" << i43 << 95;
}

void Chapter4LessonsA::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, window);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    QFETCH(QString, group);
    QFETCH(QStringList, items);
    QFETCH(int, left);
    LessonOnMenu lesson(cls, inTest);
    QVERIFY(lesson.page);
    expectLessonFrame(*lesson.page, lesson.metrics.FigureTop, window, panel, textHeight);
    RadioGroup* radio = lesson.radio();
    QVERIFY(radio);
    QCOMPARE(radio->title(), group);
    QCOMPARE(radio->pos(), QPoint(left, 300));
    QCOMPARE(radio->color(), clYellow);
    QCOMPARE(radio->count(), items.size());
    for (int i = 0; i < items.size(); ++i) QCOMPARE(radio->item(i)->text(), items[i]);
    QCOMPARE(radio->itemIndex(), 0);
    QVERIFY(radio->item(0)->isChecked());
}

void Chapter4LessonsA::radioItemsAndTheirFigures_data() {
    // Figure coordinates for W = 332, H = 209: the charts' grid from (41, 34) to (305, 175).
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("item");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Color>("color");
    // The values go in by position, so they must keep the order and the types of the addColumn
    // calls above.
    const auto row = [](const char* name, const char* cls, int item, QPoint p, Color c) {
        QTest::newRow(name) << QString(cls) << item << p << c;
    };
    row("41 oedometer water", "TFH41", 0, {60, 180}, clBlue);
    row("41 oedometer sample", "TFH41", 0, {166, 170}, clYellow);
    row("41 linear grid top", "TFH41", 1, {200, 34}, clBlack);
    row("41 linear grid, 20th column", "TFH41", 1, {305, 100}, clBlack);
    row("41 linear grid ends", "TFH41", 1, {306, 100}, clWhite);
    row("41 linear curve, i = 1", "TFH41", 1, {61, 171}, clRed);
    row("41 linear curve at the top", "TFH41", 1, {147, 36}, clRed);
    // 0.30103 is log 2. The grid's 141 pixels hold two decades that meet at 104, 71 pixels for the
    // lower and 70 for the upper. 21.37 and 21.07 both round to 21, which puts the lines for 2 and
    // 20 at 154 and 83.
    row("41 log: 1 .. 10 decade, line 2", "TFH41", 2, {200, 154}, clBlack);  // 175 - round(0.30103 * 71)
    row("41 log: 10 .. 100 decade, line 2", "TFH41", 2, {200, 83}, clBlack); // 104 - round(0.30103 * 70)
    row("41 log: no line between", "TFH41", 2, {200, 160}, clWhite);
    row("41 log line", "TFH41", 2, {90, 105}, clRed);
    row("42 oedometer", "TFH42", 0, {166, 152}, clOlive);
    row("42 curve thin and black", "TFH42", 1, {48, 174}, clBlack);
    row("42 low-stress chord", "TFH42", 1, {87, 161}, clRed);   // curve points 4 .. 7
    row("42 high-stress chord", "TFH42", 1, {137, 80}, clRed);  // 27 .. 32
    // Forty steps over 264 pixels are 6.6 each, so the second line stands at 41 + 7 = 48. Cutting
    // off the fraction would put it at 47, which has to stay white.
    row("43 linear: 41 columns", "TFH43", 0, {48, 100}, clBlack);   // 41 + round(6.6)
    row("43 linear: between columns", "TFH43", 0, {47, 100}, clWhite);
    row("43 linear: immediate strain", "TFH43", 0, {43, 42}, clRed);
    row("43 linear: creep", "TFH43", 0, {199, 85}, clRed);
    row("43 log: decade line", "TFH43", 1, {124, 150}, clBlack);    // 41 + 83
    // Half of 141 is 70.5. Rounded to even it is 70 and the line lies at 104; rounded up it would
    // be 71 and lie at 105, which the next row requires to be white.
    row("43 log: 5th row, a half to even", "TFH43", 1, {45, 104}, clBlack);  // 34 + round(70.5)
    row("43 log: below the 5th row", "TFH43", 1, {45, 105}, clWhite);
    row("43 log: creep line", "TFH43", 1, {166, 90}, clRed);
}

void Chapter4LessonsA::radioItemsAndTheirFigures() {
    QFETCH(QString, cls);
    QFETCH(int, item);
    QFETCH(QPoint, point);
    QFETCH(Color, color);
    LessonOnMenu lesson(cls);
    lesson.open();
    // Item 0 is not clicked: its rows test the picture the page shows on opening.
    if (item > 0) lesson.choose(item);
    QCOMPARE(lesson.radio()->itemIndex(), item);
    QCOMPARE(lesson.at(0, 0), clBlack);
    QCOMPARE(lesson.at(331, 208), clBlack);
    const Color shown = lesson.at(point.x(), point.y());
    QVERIFY2(shown == color, qPrintable(QStringLiteral("%1").arg(shown & 0xFFFFFF, 6, 16)));
}

void Chapter4LessonsA::oedometerIsTheProblemsOne() {
    LessonOnMenu lesson(QStringLiteral("TFH42"));
    lesson.open();
    // Fixes the random numbers before the problem is made, so that each run gets the same problem.
    // The nullopt below ends this, or the seed would stay set for later tests.
    Rng::setTestSeed(1);
    testing::PageOnMenu problem(4, 1, QStringLiteral("TFP41"), test4::makeProblem(1));
    Rng::setTestSeed(std::nullopt);
    const QImage shown = testing::figureOf(*problem.page);
    // The lesson shows item 0, its oedometer, without a click. The problem's figure is cut to the
    // lesson's 332 by 209 pixels because images are equal only at the same size.
    QCOMPARE(lesson.figure(), shown.copy(0, 0, 332, 209));
}

void Chapter4LessonsA::chartLabelsShowAsGreek() {
    LessonOnMenu lesson(QStringLiteral("TFH41"));
    lesson.open();
    lesson.choose(1);
    // σ at (d - 32, H div 2 - 8), -ε at (2 g + d - 4, yB + 10).
    for (const auto& [text, x, y] : {std::tuple{"s", 9, 96}, std::tuple{"-e", 169, 185}}) {
        // With d = 41, H = 209, yB = 175 and g = 264/4 = 66, the corners are (41 - 32, 104 - 8) =
        // (9, 96) and (132 + 41 - 4, 175 + 10) = (169, 185).
        const QImage label = lesson.figure().copy(x, y, 12, 14);
        // An empty patch would also differ from the Latin letters, so some black has to be found
        // first.
        QVERIFY2(countPixels(label, label.rect(), clBlack) > 5, text);
        QVERIFY2(label != latinLabel(QString::fromLatin1(text), 12, 14), text);
    }
}

void Chapter4LessonsA::everyClickRepaintsAndTheChoiceStays() {
    LessonOnMenu lesson(QStringLiteral("TFH41"));
    lesson.open();
    const QImage oedometer = lesson.figure();
    lesson.choose(1);
    const QImage linear = lesson.figure();
    QVERIFY(linear != oedometer);

    // A click on the item already chosen paints the same picture again.
    lesson.scribble();
    QVERIFY(lesson.figure() != linear);
    // The chosen item does not change here, so a page that redrew only on a change of index would
    // leave the scribbled line standing.
    lesson.choose(1);
    QCOMPARE(lesson.figure(), linear);

    lesson.leave();
    lesson.open();
    // The page keeps the choice while it is away, and the figure drawn on return has to match it.
    QCOMPARE(lesson.radio()->itemIndex(), 1);
    QCOMPARE(lesson.figure(), linear);
    lesson.choose(0);
    QCOMPARE(lesson.figure(), oedometer);
}

void Chapter4LessonsA::keyboardMovesAndChoosesTheItem() {
    LessonOnMenu lesson(QStringLiteral("TFH43"));
    lesson.open();
    const QImage linear = lesson.figure();
    RadioGroup* radio = lesson.radio();
    // Qt gives keyboard focus only within the active window; without this, hasFocus() below would
    // be false even after the key had moved the choice.
    QApplication::setActiveWindow(lesson.page.get());
    radio->item(0)->setFocus();
    QTest::keyClick(radio->item(0), Qt::Key_Down);
    QCOMPARE(radio->itemIndex(), 1);
    QVERIFY(radio->item(1)->hasFocus());
    const QImage logarithmic = lesson.figure();
    QVERIFY(logarithmic != linear);
    lesson.scribble();
    // Space on the item already chosen counts as a click: the index stays 1, yet the scribbled
    // line has to be gone.
    QTest::keyClick(radio->item(1), Qt::Key_Space);
    QCOMPARE(radio->itemIndex(), 1);
    QCOMPARE(lesson.figure(), logarithmic);
    QTest::keyClick(radio->item(1), Qt::Key_Up);
    QCOMPARE(radio->itemIndex(), 0);
    QCOMPARE(lesson.figure(), linear);
}

void Chapter4LessonsA::radioGroupNamesItsItemsForAScreenReader() {
    // Declared before the group so that it is destroyed after it. The other way round the parent
    // would delete its child, an object on the stack, which would then be destroyed a second time.
    QWidget parent;
    RadioGroup group(&parent, QStringLiteral("Group"), QStringLiteral("Graphics Options"),
                     {QStringLiteral("Compression test "), QStringLiteral("Test results")}, clYellow);
    QSignalSpy clicks(&group, &RadioGroup::clicked);
    QCOMPARE(QAccessible::queryAccessibleInterface(&group)->text(QAccessible::Name), QStringLiteral("Graphics Options"));
    QCOMPARE(QAccessible::queryAccessibleInterface(group.item(0))->text(QAccessible::Name),
             QStringLiteral("Compression test"));
    QCOMPARE(group.itemIndex(), 0);
    group.setItemIndex(1);
    QCOMPARE(clicks.count(), 0);  // chosen in code: no click
    QVERIFY(group.item(1)->isChecked() && !group.item(0)->isChecked());
    // Item 1 is already chosen, yet its click is reported, so two clicks give two signals, 1 and
    // then 0.
    group.item(1)->click();
    group.item(0)->click();
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks[0][0].toInt(), 1);
    QCOMPARE(clicks[1][0].toInt(), 0);
    QCOMPARE(group.property("itemIndex").toInt(), 0);
}

QTEST_MAIN(Chapter4LessonsA)
#include "test_lessons_chapter4_a.moc"
