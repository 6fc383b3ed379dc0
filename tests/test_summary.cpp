// The summary program: its lesson grid, help, exit, and every built lesson opening and returning.
#include <QApplication>
#include <algorithm>
#include <QTest>

#include "programs/program.h"
#include "summary/summarymenu.h"
#include "tests/support.h"
#include "toolkit/application.h"

using namespace qv;
using namespace qv::testing;

// Drives the summary program's menu as a user would and checks its layout, help, exit and lessons.
// The tests of the menu alone construct a SummaryMenu directly, while those that need lesson pages
// go through buildProgram() and take the menu out of the program it returns. Each test except the
// last, which reads only the creation order, sets up its own Harness first, so message boxes and
// the termination flag are read per test. Grid positions are compared with summaryLessons(), but
// the panel captions are written out by hand.
class SummaryTest : public QObject {
    Q_OBJECT
private slots:
    void layoutValuesAndGrid();
    void helpShowsNameAndSentenceSeparatedByBlankLines();
    void exitEndsTheProgramAtOnce();
    void lessonsOpenAndReturnThroughBothMenuControls_data();
    void lessonsOpenAndReturnThroughBothMenuControls();
    void everyLessonIsThereAndEnabled();
    void pagesAreCreatedChapterSevenFirst();
};

void SummaryTest::layoutValuesAndGrid() {
    Harness h;
    SummaryMenu menu;
    const LayoutMetrics& m = menu.metrics();
    QCOMPARE(m.FigureTop, 42);
    QCOMPARE(m.FigureHeight, 216);
    QCOMPARE(m.FigureWidth, 332);
    QCOMPARE(m.FigureLeft, 10);
    QCOMPARE(menu.windowTitle(), QStringLiteral("QuarvelSummary"));
    QCOMPARE(menu.Panel_->caption(), QStringLiteral("QuarvelSummary"));
    QCOMPARE(menu.Image->geometry(), QRect(40, 80, 315, 428));
    QCOMPARE(menu.LabelMain->pos(), QPoint(150, 490));
    QCOMPARE(menu.LabelMain->text(), QStringLiteral(" Pisa in 1790 "));
    QCOMPARE(menu.SpeedButtonEinde->geometry(), QRect(726, 4, 24, 24));
    QCOMPARE(menu.SpeedButtonHelp->geometry(), QRect(686, 4, 24, 24));
    // Left edges of the three button columns, 129 apart, so buttons 109 wide leave a gap of 20.
    // The lesson's column counts from 1, hence the minus one below.
    const int columns[] = {373, 502, 631};
    for (const SummaryLesson& l : summaryLessons()) {
        Button* b = menu.lessonButton(l.page);
        QVERIFY(b);
        QCOMPARE(b->objectName(), l.button);
        QCOMPARE(b->text(), l.caption);
        // Rows also count from 1: row 1 starts at y = 60 and row 8 at 60 + 40 * 7 = 340. A button
        // 30 high leaves 10 pixels to the next row.
        QCOMPARE(b->geometry(), QRect(columns[l.column - 1], 60 + 40 * (l.row - 1), 109, 30));
        // QRect::bottom() is top + height - 1, so a button in row 13 ends at 540 + 29 = 569 and
        // passes, while one in row 14 would end at 609 and fail.
        QVERIFY(b->geometry().bottom() < 600);
    }
    // The loop above takes its rows from summaryLessons(), so it would accept two lessons swapped
    // there as long as the menu followed. These fixed positions, rows 8, 9 and 12, would not.
    QCOMPARE(menu.lessonButton("TFH52")->y(), 340);  // "Stresses" above "Mohr"
    QCOMPARE(menu.lessonButton("TFH51")->y(), 380);
    QCOMPARE(menu.lessonButton("TFH76")->y(), 500);
}

void SummaryTest::helpShowsNameAndSentenceSeparatedByBlankLines() {
    Harness h;
    SummaryMenu menu;
    QTest::mouseClick(menu.SpeedButtonHelp, Qt::LeftButton);
    QCOMPARE(int(h.boxes.shown().size()), 1);
    QCOMPARE(h.boxes.shown()[0].kind, BoxKind::Info);
    // The comparison is exact: the separators are carriage returns, not line feeds, and the two at
    // the end count as well.
    QCOMPARE(h.boxes.shown()[0].text,
             QStringLiteral("QuarvelSummary\r\rThis program presents a summary of the main principles and methods "
                            "of Soil Mechanics.\r\r"));
    QVERIFY(!terminated());
}

void SummaryTest::exitEndsTheProgramAtOnce() {
    Harness h;
    SummaryMenu menu;
    // The menu has to be opened first, because a widget that was never shown is invisible anyway
    // and the last check would then prove nothing.
    menu.open(nullptr);
    QTest::mouseClick(menu.SpeedButtonEinde, Qt::LeftButton);
    // No box may have appeared, which means that the exit button asks for no confirmation.
    QVERIFY(h.boxes.shown().empty());
    QVERIFY(terminated());
    QVERIFY(!menu.isVisible());
}

// One row for each of the 36 lessons: the form class, which also finds the menu button, and the
// caption expected on the lesson's own panel. A new lesson needs a row here and a new count in the
// two tests below.
void SummaryTest::lessonsOpenAndReturnThroughBothMenuControls_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("panel");
    QTest::newRow("TFH12") << "TFH12" << "Porosity";
    QTest::newRow("TFH13") << "TFH13" << "Density";
    QTest::newRow("TFH14") << "TFH14" << "Particle Weight";
    QTest::newRow("TFH15") << "TFH15" << "Water Content";
    QTest::newRow("TFH21") << "TFH21" << "Effective Stress";
    QTest::newRow("TFH22") << "TFH22" << "Deformations";
    QTest::newRow("TFH23") << "TFH23" << "Pore Pressures";
    QTest::newRow("TFH24") << "TFH24" << "Archimedes";
    QTest::newRow("TFH25") << "TFH25" << "Terzaghi";
    QTest::newRow("TFH31") << "TFH31" << "Darcy's Law";
    QTest::newRow("TFH32") << "TFH32" << "Liquefaction";
    QTest::newRow("TFH33") << "TFH33" << "Continuity";
    QTest::newRow("TFH34") << "TFH34" << "Flow to a Well";
    QTest::newRow("TFH35") << "TFH35" << "Leakage";
    QTest::newRow("TFH41") << "TFH41" << "Compressibility";
    QTest::newRow("TFH42") << "TFH42" << "Compression test";
    QTest::newRow("TFH43") << "TFH43" << "Creep";
    QTest::newRow("TFH44") << "TFH44" << "Consolidation";
    QTest::newRow("TFH45") << "TFH45" << "Numerical Solution";
    QTest::newRow("TFH51") << "TFH51" << "Mohr's Circle";
    QTest::newRow("TFH52") << "TFH52" << "Stresses";
    QTest::newRow("TFH53") << "TFH53" << "Triaxial Test";
    QTest::newRow("TFH54") << "TFH54" << "Drained Test";
    QTest::newRow("TFH55") << "TFH55" << "Undrained Test";
    QTest::newRow("TFH61") << "TFH61" << "Continua";
    QTest::newRow("TFH62") << "TFH62" << "Layered Soil";
    QTest::newRow("TFH63") << "TFH63" << "Rankine";
    QTest::newRow("TFH64") << "TFH64" << "Active state";
    QTest::newRow("TFH65") << "TFH65" << "Passive state";
    QTest::newRow("TFH66") << "TFH66" << "Sheet Pile Wall";
    QTest::newRow("TFH71") << "TFH71" << "Limit Analysis";
    QTest::newRow("TFH72") << "TFH72" << "Bearing Capacity";
    QTest::newRow("TFH73") << "TFH73" << "Brinch Hansen";
    QTest::newRow("TFH74") << "TFH74" << "CPT";
    QTest::newRow("TFH75") << "TFH75" << "Pile Foundation";
    QTest::newRow("TFH76") << "TFH76" << "Centrifuge";
}

void SummaryTest::lessonsOpenAndReturnThroughBothMenuControls() {
    QFETCH(QString, page);
    QFETCH(QString, panel);
    Harness h;
    auto program = buildProgram(QStringLiteral("QuarvelSummary"));
    // The cast is unchecked and holds only because this program name yields a SummaryMenu. The
    // program keeps ownership, so the pointer must not outlive it.
    auto* menu = static_cast<SummaryMenu*>(program->menu.get());
    menu->open(nullptr);
    Button* button = menu->lessonButton(page);
    QVERIFY(button->isEnabled());
    // Both controls are tried on one program, so the second pass also shows that a lesson opens
    // again after it has been left.
    for (const char* control : {"ReturnButton", "ReturnSpeed"}) {
        Form* shown = openFromMenu(*program, button->objectName());
        QVERIFY(shown);
        QCOMPARE(shown->formClass(), page);
        auto* caption = shown->findChild<Panel*>(QStringLiteral("Panel"));
        QVERIFY(caption);
        QCOMPARE(caption->caption(), panel);
        QVERIFY(returnsToMenu(*program, *shown, QString::fromLatin1(control)));
    }
}

void SummaryTest::everyLessonIsThereAndEnabled() {
    Harness h;
    auto program = buildProgram(QStringLiteral("QuarvelSummary"));
    auto* menu = static_cast<SummaryMenu*>(program->menu.get());
    // All pages are made up front, so the count and the search by class below do not depend on a
    // lesson having been opened.
    program->makeAllPages();
    QCOMPARE(int(program->pages.size()), 36);
    for (const SummaryLesson& l : summaryLessons()) {
        Button* b = menu->lessonButton(l.page);
        // isVisibleTo(menu) tells whether the button would show once the menu does. This test does
        // not open the menu, so isVisible() would be the wrong question.
        QVERIFY2(b->isVisibleTo(menu) && b->isEnabled(), qPrintable(l.page));
        QVERIFY2(b->toolTip().isEmpty(), qPrintable(l.page));
        QVERIFY2(std::any_of(program->pages.begin(), program->pages.end(),
                             [&](const auto& p) { return p->formClass() == l.page; }),
                 qPrintable(l.page));
    }
    // "Definitions" is the first chapter's test program's own.
    QVERIFY(std::none_of(program->pages.begin(), program->pages.end(),
                         [](const auto& p) { return p->formClass() == QLatin1String("TFH11"); }));
}

void SummaryTest::pagesAreCreatedChapterSevenFirst() {
    const auto order = summaryCreationOrder();
    QCOMPARE(int(order.size()), 36);
    // Chapters run from 7 down to 1, but lessons within a chapter run upwards. Chapters 7 and 6
    // have six lessons each, so chapter 5 starts at index 12; chapters 5 to 2 have five each, so
    // chapter 1 starts at 12 + 20 = 32 and ends with TFH15 at 35.
    QCOMPARE(order.front(), QStringLiteral("TFH71"));
    QCOMPARE(order[6], QStringLiteral("TFH61"));
    QCOMPARE(order[12], QStringLiteral("TFH51"));
    QCOMPARE(order.back(), QStringLiteral("TFH15"));
    QCOMPARE(order[32], QStringLiteral("TFH12"));
}

QTEST_MAIN(SummaryTest)
#include "test_summary.moc"
