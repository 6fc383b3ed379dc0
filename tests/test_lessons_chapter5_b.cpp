// Chapter 5 lessons on stresses and failure circles: captions and layout in both kinds of program,
// the text runs on their letters, the turning element of Mohr's circle with its check box, the
// static triangle of the transformation formulas, and the growing circles of the two triaxial tests.
#include <QCheckBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

using namespace qv;
using testing::expectLessonFrame;
using testing::countPixels;

namespace {

const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 5 ");

// A lesson page on a menu of its own, opened and left the way a program does it.
struct LessonOnMenu : testing::LessonOnMenu {
    explicit LessonOnMenu(const QString& cls, bool inTestProgram = true)
        : testing::LessonOnMenu(cls, inTestProgram, kPrefix) {}
    Timer* timer() const { return page->timers().front(); }
    // Ticks as the running clock gives them: a stopped timer gets none.
    void tick(int n = 1) const {
        for (int i = 0; i < n; ++i)
            if (timer()->running()) timer()->fire();
    }
    QImage figure(int height) const {
        return page->surface().copy(metrics.FigureLeft, metrics.FigureTop, metrics.FigureWidth, height);
    }
};

// The centre of the pixels of colour c in area (figure coordinates), or (-1, -1) if there are none.
QPointF centreOf(const QImage& f, QRect area, Color c) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (f.pixel(x, y) == c) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// The Mohr diagram of the turning element (W = 332, H = 209): centre (156, 314), radius 82, pole (238, 314).
const QPointF kCentre(156, 314);
const QRect kLowerHalf(1, 210, 330, 207);

}  // namespace

class Chapter5LessonsB : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void captionsAndLayout_data();
    void captionsAndLayout();
    void stressSymbolsAreGreekWithTheirIndices();
    void closingSentenceOnlyInTheSummary();

    void checkBoxBesideTheMenuButton();
    void stressPointsStayDiametricallyOpposite();
    void uncheckedStandsStillAndTurnsOnFromTheSameAngle();
    void menuStopsTheRotationAndReopeningStartsAtZero();

    void transformationTriangleAppearsAtTheFirstTick();

    void failureCirclesGrowTestByTest_data();
    void failureCirclesGrowTestByTest();
    void failureFigureIsNineTenthsHigh_data();
    void failureFigureIsNineTenthsHigh();
};

void Chapter5LessonsB::captionsAndLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("51 test") << "TFH51" << true << "SOIL MECHANICS EXERCISES - 5 - Mohr's Circle" << "Mohr's Circle" << 462;
    QTest::newRow("51 summary") << "TFH51" << false << "Mohr's Circle" << "Mohr's Circle" << 432;
    QTest::newRow("52 test") << "TFH52" << true << "SOIL MECHANICS EXERCISES - 5 - Stress" << "Stress" << 413;
    QTest::newRow("52 summary") << "TFH52" << false << "Stresses" << "Stress" << 432;
    QTest::newRow("54 test") << "TFH54" << true << "SOIL MECHANICS EXERCISES - 5 - Drained Test" << "Drained Test" << 413;
    QTest::newRow("54 summary") << "TFH54" << false << "Drained Test" << "Drained Test" << 432;
    QTest::newRow("55 test") << "TFH55" << true << "SOIL MECHANICS EXERCISES - 5 - Undrained Test" << "Undrained Test"
                             << 413;
    QTest::newRow("55 summary") << "TFH55" << false << "Undrained Test" << "Undrained Test" << 432;
}

void Chapter5LessonsB::captionsAndLayout() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(QString, panel);
    QFETCH(QString, window);
    QFETCH(int, textHeight);
    LessonOnMenu l(cls, inTest);
    QVERIFY(l.page);
    expectLessonFrame(*l.page, l.metrics.FigureTop, window, panel, textHeight);
}

void Chapter5LessonsB::stressSymbolsAreGreekWithTheirIndices() {
    LessonOnMenu mohr(QStringLiteral("TFH51"));
    const QStringList m = mohr.text();
    QCOMPARE(m.value(0), QStringLiteral("Mohr's Circle."));
    QCOMPARE(m.value(1), QStringLiteral(" "));
    const QString all = m.join('\n');
    for (const char* symbol : {"{σ}_xx,", "{σ}_yy,", "{σ}_xy and", "{σ}_yx.", "({σ}_1)", "({σ}_3)"})
        QVERIFY2(all.contains(QString::fromUtf8(symbol)), symbol);
    // No Latin s is left standing for σ, and nothing else is Greek.
    QCOMPARE(all.count(QStringLiteral("{")), 6);

    LessonOnMenu stresses(QStringLiteral("TFH52"));
    const QStringList s = stresses.text();
    QCOMPARE(s.value(0), QStringLiteral("Transformation formulas."));
    QVERIFY(s.contains(QStringLiteral("{σ}_nn = {σ}_xx sin²({α}) + {σ}_yy cos²({α}) +")));
    QVERIFY(s.contains(QStringLiteral("     {σ}_xy sin({α}) cos({α}) + {σ}_yx cos({α}) sin({α}).")));
    QVERIFY(s.contains(QStringLiteral("{σ}_nt = {σ}_yy cos({α}) sin({α}) - {σ}_xx sin({α}) cos({α}) +")));
    QVERIFY(s.contains(QStringLiteral("     {σ}_xy sin²({α}) - {σ}_yx cos²({α}).")));

    for (const char* cls : {"TFH54", "TFH55"}) {
        LessonOnMenu l(QString::fromLatin1(cls));
        const QStringList t = l.text();
        QVERIFY(t.last().endsWith(QStringLiteral("the friction angle {φ}.")));
        QCOMPARE(t.join('\n').count(QStringLiteral("{")), 1);
    }
    // The Greek runs are 10 point Symbol, the indices 8 point Garamond.
    const QTextDocument* doc = stresses.control<RichEdit>("RichEdit")->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString logical = f.property(QTextFormat::UserProperty).toString();
            if (logical == kSymbolFont) QCOMPARE(int(f.fontPointSize()), 10);
            if (logical == kGaramondFont) QCOMPARE(int(f.fontPointSize()), 8);
        }
}

void Chapter5LessonsB::closingSentenceOnlyInTheSummary() {
    LessonOnMenu test(QStringLiteral("TFH52"), true), summary(QStringLiteral("TFH52"), false);
    const QStringList t = test.text(), s = summary.text();
    QVERIFY(t.last().startsWith(QStringLiteral("     {σ}_xy sin²")));
    QVERIFY(s.last().contains(QStringLiteral("Mohr's graphical construction")));
    QCOMPARE(s.mid(0, t.size()), t);
}

void Chapter5LessonsB::checkBoxBesideTheMenuButton() {
    LessonOnMenu l(QStringLiteral("TFH51"));
    // The element turns only while the page is shown.
    QVERIFY(!l.timer()->enabled());
    auto* box = l.control<QCheckBox>("CheckBox");
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Rotation On/Off"));
    QCOMPARE(box->pos(), QPoint(10 + 109 + 40, 510));
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->setChecked(false);
    l.open();
    QVERIFY(box->isChecked());
    QVERIFY(l.timer()->running());
    QCOMPARE(l.timer()->interval(), 20);
}

void Chapter5LessonsB::stressPointsStayDiametricallyOpposite() {
    LessonOnMenu l(QStringLiteral("TFH51"));
    l.open();
    const int H2 = 2 * l.metrics.FigureHeight;
    // Quarter turns of the element are half turns of the points: 0, π/4, π/2, 3π/4 and π.
    const struct {
        int ticks;     // since activation, 0.005 radians each
        QPointF blue;  // where it must be, or (-1, -1): anywhere on the circle
    } frames[] = {{0, {238, 314}}, {157, {156, 232}}, {314, {74, 314}}, {471, {156, 396}}, {550, {-1, -1}},
                  {628, {238, 314}}};
    int ticked = 0;
    for (const auto& frame : frames) {
        l.tick(frame.ticks - ticked);
        ticked = frame.ticks;
        const QImage f = l.figure(H2);
        const QPointF blue = centreOf(f, kLowerHalf, clBlue), red = centreOf(f, kLowerHalf, clRed);
        QVERIFY(blue.x() > 0 && red.x() > 0);
        const QPointF middle = (blue + red) / 2;
        QVERIFY2(std::abs(middle.x() - kCentre.x()) < 1.5 && std::abs(middle.y() - kCentre.y()) < 1.5,
                 qPrintable(QStringLiteral("blue (%1, %2) red (%3, %4)").arg(blue.x()).arg(blue.y()).arg(red.x()).arg(red.y())));
        const double radius = std::hypot(blue.x() - kCentre.x(), blue.y() - kCentre.y());
        QVERIFY(std::abs(radius - 82) < 2);
        if (frame.blue.x() > 0)
            QVERIFY2(std::hypot(blue.x() - frame.blue.x(), blue.y() - frame.blue.y()) < 2,
                     qPrintable(QStringLiteral("blue (%1, %2)").arg(blue.x()).arg(blue.y())));
    }
    // The circle itself and the axes of the diagram.
    QCOMPARE(l.at(156, 314 - 82), clBlack);
    QCOMPARE(l.at(156, 314 + 82), clBlack);
    QCOMPARE(l.at(156, 300), clWhite);
    QCOMPARE(l.at(33, 250), clBlack);
    // The element's principal stresses: green, σ1 on the top face, σ3 on the side.
    QCOMPARE(l.at(83, 70), clGreen);
    QCOMPARE(l.at(55, 104), clGreen);
    QCOMPARE(l.at(83, 104), clYellow);
}

void Chapter5LessonsB::uncheckedStandsStillAndTurnsOnFromTheSameAngle() {
    LessonOnMenu l(QStringLiteral("TFH51")), reference(QStringLiteral("TFH51"));
    l.open();
    l.tick(40);
    const int H2 = 2 * l.metrics.FigureHeight;
    const QImage before = l.figure(H2);

    auto* box = l.control<QCheckBox>("CheckBox");
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    // Stopped, not switched off and not raised to the shortest interval.
    QVERIFY(l.timer()->enabled());
    QCOMPARE(l.timer()->interval(), 0);
    l.tick(200);
    QCOMPARE(l.figure(H2), before);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QCOMPARE(l.timer()->interval(), 20);
    l.tick(1);

    reference.open();
    reference.tick(41);
    QCOMPARE(l.figure(H2), reference.figure(H2));
}

void Chapter5LessonsB::menuStopsTheRotationAndReopeningStartsAtZero() {
    LessonOnMenu l(QStringLiteral("TFH51"));
    l.open();
    const int H2 = 2 * l.metrics.FigureHeight;
    const QImage first = l.figure(H2);
    l.tick(90);
    QVERIFY(l.figure(H2) != first);
    l.control<Button>("ReturnButton")->click();
    QVERIFY(!l.page->isVisible());
    QVERIFY(!l.timer()->enabled());
    l.open();
    QCOMPARE(l.figure(H2), first);
}

void Chapter5LessonsB::transformationTriangleAppearsAtTheFirstTick() {
    LessonOnMenu l(QStringLiteral("TFH52"));
    for (int visit = 0; visit < 2; ++visit) {
        l.open();
        // No paint handler: the picture comes with the timer.
        QVERIFY(l.at(115, 135) != clYellow);
        l.tick();
        // The triangle with its right angle at (110, 140) and corners (205, 140) and (110, 85).
        QCOMPARE(l.at(115, 135), clYellow);
        QCOMPARE(l.at(190, 137), clYellow);
        QCOMPARE(l.at(112, 88), clYellow);
        QCOMPARE(l.at(250, 140), clBlack);
        QCOMPARE(l.at(110, 50), clBlack);
        // σxx onto the vertical face at mid-height 112, σyy onto the bottom face at 157.
        QCOMPARE(l.at(80, 112), clBlack);
        QCOMPARE(l.at(157, 160), clBlack);
        // The angle's arc, 42 pixels from the corner, at 20 degrees below the axis.
        QCOMPARE(l.at(244, 154), clBlack);
        const QImage first = l.figure(l.metrics.FigureHeight);
        l.tick(500);
        QCOMPARE(l.figure(l.metrics.FigureHeight), first);
        l.control<Button>("ReturnButton")->click();
    }
}

void Chapter5LessonsB::failureCirclesGrowTestByTest_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QPoint>("top1");  // the top of the last circle of test 1
    QTest::addColumn<QPoint>("top2");  // and of test 2
    QTest::addColumn<QPoint>("small2");  // a point of the first circle of test 2, on no circle of test 1
    // Figure 332 x 188, axis at 94, σ from x = 83.
    QTest::newRow("drained") << "TFH54" << QPoint(155, 50) << QPoint(210, 22) << QPoint(146, 87);
    QTest::newRow("undrained") << "TFH55" << QPoint(139, 64) << QPoint(192, 41) << QPoint(173, 90);
}

void Chapter5LessonsB::failureCirclesGrowTestByTest() {
    QFETCH(QString, cls);
    QFETCH(QPoint, top1);
    QFETCH(QPoint, top2);
    QFETCH(QPoint, small2);
    LessonOnMenu l(cls);
    l.open();
    const int Hf = 188;
    const QRect area(1, 1, 330, Hf - 2);
    auto circleAt = [&](QPoint p) { return l.at(p.x(), p.y()) == clBlack; };

    // Activation: the axes alone.
    const QImage first = l.figure(Hf);
    QVERIFY(!circleAt(top1) && !circleAt(top2));
    QCOMPARE(l.at(280, 94), clBlack);
    QCOMPARE(l.at(83, 40), clBlack);
    QCOMPARE(countPixels(first, area, clRed), 0);

    l.tick(10);  // test 1 complete
    QVERIFY(circleAt(top1) && !circleAt(top2) && !circleAt(small2));
    l.tick(1);  // test 2 begins with its smallest circle
    QVERIFY(circleAt(small2) && !circleAt(top2));
    QCOMPARE(countPixels(l.figure(Hf), area, clRed), 0);
    l.tick(9);  // both complete, with the failure lines above and below the axis
    QVERIFY(circleAt(top1) && circleAt(top2));
    const QImage last = l.figure(Hf);
    QVERIFY(countPixels(last, QRect(1, 1, 330, 92), clRed) > 100);
    QVERIFY(countPixels(last, QRect(1, 96, 330, Hf - 97), clRed) > 100);

    // Test 3 is never drawn: the picture stays.
    for (int i = 0; i < 4; ++i) {
        l.tick(7);
        QCOMPARE(l.figure(Hf), last);
    }
    // Opening again starts from the empty diagram.
    l.control<Button>("ReturnButton")->click();
    l.open();
    QCOMPARE(l.figure(Hf), first);
}

void Chapter5LessonsB::failureFigureIsNineTenthsHigh_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<int>("height");
    QTest::newRow("drained, test") << "TFH54" << true << 188;
    QTest::newRow("drained, summary") << "TFH54" << false << 194;
    QTest::newRow("undrained, summary") << "TFH55" << false << 194;
}

void Chapter5LessonsB::failureFigureIsNineTenthsHigh() {
    QFETCH(QString, cls);
    QFETCH(bool, inTest);
    QFETCH(int, height);
    LessonOnMenu l(cls, inTest);
    l.open();
    QCOMPARE(l.at(100, height - 1), clBlack);
    QCOMPARE(l.at(100, height - 2), clWhite);
    QVERIFY(l.at(100, height) != clWhite && l.at(100, height) != clBlack);
    QCOMPARE(l.at(331, height / 2), clBlack);
    QCOMPARE(l.at(280, height / 2), clBlack);  // the σ axis at half height
}

QTEST_MAIN(Chapter5LessonsB)
#include "test_lessons_chapter5_b.moc"
