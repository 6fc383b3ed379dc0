// The summary program: its lesson grid, help, exit, and every built lesson opening and returning.
#include <QApplication>
#include <QTest>

#include "programs/program.h"
#include "summary/summarymenu.h"
#include "tests/support.h"
#include "toolkit/application.h"

using namespace qv;
using namespace qv::testing;

class SummaryTest : public QObject {
    Q_OBJECT
private slots:
    void layoutValuesAndGrid();
    void helpShowsNameAndSentenceSeparatedByBlankLines();
    void exitEndsTheProgramAtOnce();
    void lessonsOpenAndReturnThroughBothMenuControls_data();
    void lessonsOpenAndReturnThroughBothMenuControls();
    void lessonsNotYetWrittenAreDisabledAndSaySo();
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
    const int columns[] = {373, 502, 631};
    for (const SummaryLesson& l : summaryLessons()) {
        Button* b = menu.lessonButton(l.page);
        QVERIFY(b);
        QCOMPARE(b->objectName(), l.button);
        QCOMPARE(b->text(), l.caption);
        QCOMPARE(b->geometry(), QRect(columns[l.column - 1], 60 + 40 * (l.row - 1), 109, 30));
        QVERIFY(b->geometry().bottom() < 600);
    }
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
    QCOMPARE(h.boxes.shown()[0].text,
             QStringLiteral("QuarvelSummary\r\rThis program presents a summary of the main principles and methods "
                            "of Soil Mechanics.\r\r"));
    QVERIFY(!terminated());
}

void SummaryTest::exitEndsTheProgramAtOnce() {
    Harness h;
    SummaryMenu menu;
    menu.open(nullptr);
    QTest::mouseClick(menu.SpeedButtonEinde, Qt::LeftButton);
    QVERIFY(h.boxes.shown().empty());
    QVERIFY(terminated());
    QVERIFY(!menu.isVisible());
}

void SummaryTest::lessonsOpenAndReturnThroughBothMenuControls_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("panel");
    QTest::newRow("porosity") << "TFH12" << "Porosity";
    QTest::newRow("density") << "TFH13" << "Density";
    QTest::newRow("particle weight") << "TFH14" << "Particle Weight";
    QTest::newRow("water content") << "TFH15" << "Water Content";
    QTest::newRow("effective stress") << "TFH21" << "Effective Stress";
}

void SummaryTest::lessonsOpenAndReturnThroughBothMenuControls() {
    QFETCH(QString, page);
    QFETCH(QString, panel);
    Harness h;
    auto program = buildProgram(QStringLiteral("QuarvelSummary"));
    auto* menu = static_cast<SummaryMenu*>(program->menu.get());
    menu->open(nullptr);
    Button* button = menu->lessonButton(page);
    QVERIFY(button->isEnabled());
    for (const char* control : {"ReturnButton", "ReturnSpeed"}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        Form* shown = nullptr;
        for (const auto& p : program->pages)
            if (p->isVisible()) shown = p.get();
        QVERIFY(shown);
        QCOMPARE(shown->formClass(), page);
        QVERIFY(!menu->isVisible());
        auto* caption = shown->findChild<Panel*>(QStringLiteral("Panel"));
        QVERIFY(caption);
        QCOMPARE(caption->caption(), panel);
        auto* back = shown->findChild<QAbstractButton*>(QString::fromLatin1(control));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!shown->isVisible());
        QVERIFY(menu->isVisible());
    }
}

void SummaryTest::lessonsNotYetWrittenAreDisabledAndSaySo() {
    Harness h;
    auto program = buildProgram(QStringLiteral("QuarvelSummary"));
    auto* menu = static_cast<SummaryMenu*>(program->menu.get());
    int built = 0;
    for (const SummaryLesson& l : summaryLessons()) {
        Button* b = menu->lessonButton(l.page);
        QVERIFY(b->isVisibleTo(menu));
        if (b->isEnabled()) {
            ++built;
            QVERIFY(b->toolTip().isEmpty());
        } else {
            QCOMPARE(b->toolTip(), QStringLiteral("This lesson is not available yet."));
        }
    }
    QCOMPARE(built, int(program->pages.size()));
}

void SummaryTest::pagesAreCreatedChapterSevenFirst() {
    const auto order = summaryCreationOrder();
    QCOMPARE(int(order.size()), 36);
    QCOMPARE(order.front(), QStringLiteral("TFH71"));
    QCOMPARE(order[6], QStringLiteral("TFH61"));
    QCOMPARE(order[12], QStringLiteral("TFH51"));
    QCOMPARE(order.back(), QStringLiteral("TFH15"));
    QCOMPARE(order[32], QStringLiteral("TFH12"));
}

QTEST_MAIN(SummaryTest)
#include "test_summary.moc"
