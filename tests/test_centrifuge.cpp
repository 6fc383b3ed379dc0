// The centrifuge: its speed and swing from the bar whatever the bar reports, its turn and the ticks
// it catches up after being hidden, the faces it shows; the centrifuge lesson in both programs; the
// keyboard scroll bar; and the probe's scroll command.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <climits>
#include <cmath>

#include "figures/centrifuge.h"
#include "lessons/lesson.h"
#include "lessons/lessonpage.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/scrollbar.h"
#include "toolkit/timer.h"

using namespace qv;

namespace {

// Width of the figure in pixels. Other positions follow from it: the axis lies at W / 2 = 166, and
// the scroll bar is 166 wide with (332 - 166) / 2 = 83 free on either side.
constexpr int W = 332;

// The figure as the page draws it: framed in black on white, then the scene.
QImage modelFigure(const Centrifuge& c, int H, int bar) {
    QImage img = makeImage(W, H);
    Canvas canvas(img);
    // Pen, fill and frame have to be the page's own, because pictures of the lesson are compared
    // with this one pixel by pixel.
    canvas.setPen(clBlack);
    canvas.setBrush(clWhite);
    canvas.rectangle(0, 0, W, H);
    c.draw(canvas, W, H, bar);
    return img;
}

// The interval of 200 and the time 0 do not show in the picture: the lesson's figure is compared
// with this one after ticks that left its timer on 260 ms. At a given size, the angle and the bar
// position decide what is drawn.
Centrifuge at(double angle) {
    Centrifuge c;
    c.restart(angle, 200, 0);
    return c;
}

// The trailing blank matters: the panel caption is expected as this prefix followed directly by "-
// Centrifuge".
const QString kPrefix = QStringLiteral("SOIL MECHANICS EXERCISES - 7 ");

// The lesson, in Test 7 or in the summary.
struct Lesson : testing::LessonOnMenu {
    explicit Lesson(bool inTestProgram = true) : LessonOnMenu(QStringLiteral("TFH76"), inTestProgram, kPrefix) {}
    void leave() { control<QAbstractButton>("ReturnButton")->click(); }
    ScrollBar* bar() const { return control<ScrollBar>("ScrollbarRotation"); }
    // W × H, as the model draws it.
    QImage figure() const {
        // QImage's == counts a different pixel format as a difference, so the cut-out is brought
        // to RGB32 before it is compared with a picture from modelFigure().
        return page->surface()
            .copy(metrics.FigureLeft, metrics.FigureTop, metrics.FigureWidth, metrics.FigureHeight)
            .convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

// Qt Test calls the private slots in the order of their declaration, and runs a slot once per row
// of the slot with the same name plus _data. The harness is a member, so it is there before the
// first Lesson is made and outlives the last.
class CentrifugeTest : public QObject {
    Q_OBJECT
    testing::Harness harness;

private slots:
    void speedAndSwingStayWithinTheBarsEnds_data();
    void speedAndSwingStayWithinTheBarsEnds();
    void armTurnsADegreeATickAndComesRound();
    void hiddenTicksAreCaughtUpWithoutTickingEachOne_data();
    void hiddenTicksAreCaughtUpWithoutTickingEachOne();
    void basketsShowTheirTopUnlessSwungTowardsTheViewer();

    void lessonCaptionsAndControls_data();
    void lessonCaptionsAndControls();
    void lessonTextAndItsOmegas();
    void lessonActivationDrawsWithoutTurning();
    void lessonBarEndsSetSwingAndSpeed_data();
    void lessonBarEndsSetSwingAndSpeed();
    void lessonArmKeepsTurningWhileHidden();

    void scrollBarWorksByKeyboard();
    void probeScrollsToAPositionWithinTheEnds();
};

// The rows follow interval = 510 - 5 * bar and tan(swing) = bar / 40, with the bar held to 0..100:
// 50 gives 510 - 250 = 260 ms and 1.25. INT_MIN and INT_MAX need the bar clamped before the
// multiplication, as five times either overflows an int.
void CentrifugeTest::speedAndSwingStayWithinTheBarsEnds_data() {
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("interval");
    QTest::addColumn<double>("tanSwing");
    QTest::newRow("far below the slow end") << INT_MIN << 510 << 0.0;
    QTest::newRow("below the slow end") << -1 << 510 << 0.0;
    QTest::newRow("slow end") << 0 << 510 << 0.0;
    QTest::newRow("middle") << 50 << 260 << 1.25;
    QTest::newRow("fast end") << 100 << 10 << 2.5;
    QTest::newRow("beyond the fast end") << 101 << 10 << 2.5;
    QTest::newRow("far beyond the fast end") << INT_MAX << 10 << 2.5;
}

void CentrifugeTest::speedAndSwingStayWithinTheBarsEnds() {
    QFETCH(int, reported);
    QFETCH(int, interval);
    QFETCH(double, tanSwing);
    QCOMPARE(Centrifuge::intervalFor(reported), interval);
    // QCOMPARE allows doubles a small relative difference, which covers the rounding in the
    // trigonometry. Against 0.0 that allowance vanishes, so the slow end must give exactly zero.
    QCOMPARE(std::tan(Centrifuge::swingFor(reported)), tanSwing);
    // A tick at that report leaves the timer on that interval.
    Centrifuge c;
    c.step(reported, 0);
    QCOMPARE(c.interval(), interval);
}

void CentrifugeTest::armTurnsADegreeATickAndComesRound() {
    Centrifuge c;
    // A new Centrifuge has an interval of 1000 ms until restart() or a step gives it another.
    QCOMPARE(c.interval(), 1000);
    c.restart(358, 260, 0);
    // 360 and 0 are separate positions of the arm, so a full turn takes 361 ticks and not 360. The
    // catch-up rows count in turns of 361 for the same reason.
    const double expected[] = {359, 360, 0, 1};
    for (double angle : expected) {
        c.step(50, 0);
        QCOMPARE(c.angle(), angle);
    }
    // An angle beyond 360 goes to 0 at the next tick, not to 401 or to 41.
    c.restart(400, 260, 0);
    c.step(50, 0);
    QCOMPARE(c.angle(), 0.0);
}

// The time hidden falls into two parts: the first tick is due after the interval the timer still
// had, the later ones after the interval that belongs to the bar.
void CentrifugeTest::hiddenTicksAreCaughtUpWithoutTickingEachOne_data() {
    QTest::addColumn<int>("interval");  // the timer's when the page was hidden
    QTest::addColumn<int>("bar");
    QTest::addColumn<qint64>("hidden");  // ms
    QTest::addColumn<double>("angle");   // from 10
    QTest::newRow("nothing due yet") << 1000 << 50 << qint64(999) << 10.0;
    QTest::newRow("first tick at the old interval") << 1000 << 50 << qint64(1000) << 11.0;
    // 1000 ms for the first tick, three more of 260 ms, and 259 ms that fall one short of a fifth
    // tick: 10 + 4 = 14.
    QTest::newRow("then at the bar's") << 1000 << 50 << qint64(1000 + 3 * 260 + 259) << 14.0;
    // 355 ticks of 10 ms: 350 bring the arm from 10 to 360, the next one to 0 and the last four to
    // 4.
    QTest::newRow("round past 360") << 10 << 100 << qint64(10 * 355) << 4.0;
    QTest::newRow("a thousand turns and three degrees") << 10 << 100 << qint64(10) * (361 * 1000 + 3) << 13.0;
    // A whole number of turns, so the arm ends where it began. The leading qint64 keeps the
    // product in 64 bits, where ints would overflow. These are about 95 billion ticks, far too
    // many to step through one by one.
    QTest::newRow("thirty years at full speed") << 10 << 100 << qint64(10) * 361 * 262800000 << 10.0;
}

void CentrifugeTest::hiddenTicksAreCaughtUpWithoutTickingEachOne() {
    QFETCH(int, interval);
    QFETCH(int, bar);
    QFETCH(qint64, hidden);
    QFETCH(double, angle);
    Centrifuge c;
    // The clock starts at 5000 and not at 0, so catchUp() has to work with the time elapsed and
    // not with the time itself.
    c.restart(10, interval, 5000);
    c.catchUp(bar, 5000 + hidden);
    QCOMPARE(c.angle(), angle);
    // What was left over counts towards the next tick.
    if (hidden >= interval) {
        QCOMPARE(c.interval(), Centrifuge::intervalFor(bar));
        // With hidden = 2039 and the bar at 50, (2039 - 1000) % 260 = 259, so the next tick is due
        // 1 ms later. With hidden = 1000 nothing is left over and it is due after the full 260 ms.
        const qint64 leftOver = (hidden - interval) % c.interval();
        // One millisecond early the arm must stand still, and at the moment itself it moves a
        // degree. Both calls go to the same object, so the remainder has to survive a catchUp()
        // that makes no tick.
        c.catchUp(bar, 5000 + hidden + (c.interval() - leftOver) - 1);
        QCOMPARE(c.angle(), angle);
        c.catchUp(bar, 5000 + hidden + (c.interval() - leftOver));
        QCOMPARE(c.angle(), angle == 360 ? 0 : angle + 1);
    }
}

void CentrifugeTest::basketsShowTheirTopUnlessSwungTowardsTheViewer() {
    const int H = 209, cx = W / 2;
    // Steps of 15 degrees give 24 positions of the arm, among them 90, where it points at the
    // viewer.
    for (int angle = 0; angle < 360; angle += 15) {
        // Hanging straight down, seen from above: the soil in both baskets shows, their bottoms never.
        const QImage hanging = modelFigure(at(angle), H, 0);
        QVERIFY2(testing::countPixels(hanging, hanging.rect(), clMaroon) == 0, qPrintable(QString::number(angle)));
        QVERIFY2(testing::countPixels(hanging, hanging.rect(), clLime) > 0, qPrintable(QString::number(angle)));
        QVERIFY(testing::countPixels(hanging, hanging.rect(), clRed) > 0);
    }
    // Arm pointing at the viewer, baskets swung out as far as they go: the near one turns its bottom
    // towards the viewer and is drawn low, the far one shows its soil high up.
    const QImage swung = modelFigure(at(90), H, 100);
    // H / 2 is 104, so the halves are rows 0 to 103 and 104 to 207. Asking for more than 100
    // pixels means that a real surface has to show, not a stray line.
    QVERIFY(testing::countPixels(swung, QRect(0, H / 2, W, H / 2), clMaroon) > 100);
    QCOMPARE(testing::countPixels(swung, QRect(0, 0, W, H / 2), clMaroon), 0);
    QVERIFY(testing::countPixels(swung, QRect(0, 0, W, H / 2), clLime) > 100);
    // The shaft stands behind everything.
    QCOMPARE(swung.pixel(cx, 2), clSilver);
    // Rows 2 and 206 lie just inside the frame, so the shaft has to show at the top and at the
    // bottom of the figure. Its outline is three pixels left of the axis.
    QCOMPARE(swung.pixel(cx, H - 3), clSilver);
    QCOMPARE(swung.pixel(cx - 3, 2), clBlack);
}

void CentrifugeTest::lessonCaptionsAndControls_data() {
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("test program") << true << kPrefix + "- Centrifuge" << 504;
    QTest::newRow("summary") << false << "Centrifuge" << 432;
}

void CentrifugeTest::lessonCaptionsAndControls() {
    QFETCH(bool, inTest);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    Lesson lesson(inTest);
    // A failed check returns from the slot, so the page is not dereferenced below when there is
    // none.
    QVERIFY(lesson.page);
    const LayoutMetrics& m = lesson.metrics;
    testing::expectLessonFrame(*lesson.page, m.FigureTop, QStringLiteral("Centrifuge"), panel, textHeight);
    const QRect bar(m.FigureLeft + (W - W / 2) / 2, m.FigureTop + m.FigureHeight + m.FigureTop / 2, W / 2, 16);
    QCOMPARE(lesson.bar()->geometry(), bar);
    QCOMPARE(lesson.bar()->minimum(), 0);
    QCOMPARE(lesson.bar()->maximum(), 100);
    QCOMPARE(lesson.bar()->position(), 50);
    auto* slow = lesson.control<Label>("LabelSlow");
    auto* fast = lesson.control<Label>("LabelFast");
    QCOMPARE(slow->text(), QStringLiteral("Slow"));
    QCOMPARE(fast->text(), QStringLiteral("Fast"));
    // QRect::right() is the last column inside the rectangle, so 1 is added to make the gap
    // exactly 10 pixels on this side as on the other.
    QCOMPARE(slow->geometry().right() + 1, bar.left() - 10);
    QCOMPARE(fast->x(), bar.right() + 1 + 10);
    QCOMPARE(slow->y(), bar.top() + 2);
    QCOMPARE(fast->y(), bar.top() + 2);
}

void CentrifugeTest::lessonTextAndItsOmegas() {
    Lesson lesson;
    const QTextDocument* doc = lesson.control<RichEdit>("RichEdit")->document();
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) lines << b.text();
    // The count comes first because lines[6] is read below, and a failed check leaves the slot
    // before that.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0], QStringLiteral("Geotechnical Centrifuge."));
    QCOMPARE(lines[1], QStringLiteral(" "));
    QCOMPARE(lines[3], QStringLiteral(" "));
    QCOMPARE(lines[5], QStringLiteral(" "));
    QCOMPARE(lines[6], QStringLiteral("If the angular velocity is ω, the centrifugal acceleration on the model is ω²R=v²/R, "
                                      "where R is the radius of the arm of the centrifuge, and v is the velocity of the "
                                      "model. For a model at a scale 1:100 the centrifugal acceleration should be 100*g."));
    // Exactly the two omegas are Greek, in the Symbol run kept at 8 points.
    QStringList greek;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Runs in a logical font carry its name in UserProperty. Ordinary text has none and is
            // passed over.
            const QString font = f.charFormat().property(QTextFormat::UserProperty).toString();
            if (font.isEmpty()) continue;
            QCOMPARE(font, kSymbolFont);
            QCOMPARE(int(f.charFormat().fontPointSize()), 8);
            greek << f.text();
        }
    // Neighbouring characters of the same format form one fragment, so a Symbol run that reached
    // into the ² would read "ω²" and fail here.
    QCOMPARE(greek, QStringList({"ω", "ω"}));
}

void CentrifugeTest::lessonActivationDrawsWithoutTurning() {
    Lesson lesson;
    lesson.open();
    QCOMPARE(lesson.timer()->interval(), 200);
    QCOMPARE(lesson.figure(), modelFigure(at(0), 209, 50));
    lesson.tick(7);
    QCOMPARE(lesson.figure(), modelFigure(at(7), 209, 50));
    lesson.leave();
    lesson.open();
    // The seven ticks had put the timer on 260 ms. Coming back sets it to 200 again but leaves the
    // arm at 7 degrees.
    QCOMPARE(lesson.timer()->interval(), 200);
    QCOMPARE(lesson.figure(), modelFigure(at(7), 209, 50));
    // The baskets swing as soon as the bar moves.
    lesson.bar()->setPosition(100);
    QCOMPARE(lesson.figure(), modelFigure(at(7), 209, 100));
}

void CentrifugeTest::lessonBarEndsSetSwingAndSpeed_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interval");
    QTest::newRow("slow") << 0 << 510;
    QTest::newRow("fast") << 100 << 10;
}

void CentrifugeTest::lessonBarEndsSetSwingAndSpeed() {
    QFETCH(int, position);
    QFETCH(int, interval);
    Lesson lesson;
    lesson.open();
    lesson.bar()->setPosition(position);
    // Moving the bar changes the swing at once but not the timer: it is the tick that sets the
    // interval for the new position.
    lesson.tick();
    QCOMPARE(lesson.timer()->interval(), interval);
    QCOMPARE(lesson.figure(), modelFigure(at(1), 209, position));
    if (position == 0) {
        // Hanging straight: the baskets are as wide at the bottom as at the top.
        QCOMPARE(testing::countPixels(lesson.figure(), lesson.figure().rect(), clMaroon), 0);
    }
}

void CentrifugeTest::lessonArmKeepsTurningWhileHidden() {
    Lesson lesson;
    lesson.open();
    lesson.tick(5);  // each sets the bar's 260 ms
    lesson.leave();
    // Hidden, its timer pauses; 2.6 s is ten more degrees the student must find it has turned.
    Timer::advanceClock(2600);
    // Opening makes up the 2600 / 260 = 10 ticks that fell due, on top of the five made before: 15
    // degrees.
    lesson.open();
    QCOMPARE(lesson.figure(), modelFigure(at(15), 209, 50));
    QCOMPARE(lesson.timer()->interval(), 200);
}

void CentrifugeTest::scrollBarWorksByKeyboard() {
    Form page(QStringLiteral("TestPage"), QStringLiteral("Page"), clBtnFace);
    auto* bar = new ScrollBar(&page, QStringLiteral("Bar"), QStringLiteral("Rotation speed"));
    QCOMPARE(bar->accessibleName(), QStringLiteral("Rotation speed"));
    QCOMPARE(controlKind(bar), QStringLiteral("scrollbar"));
    QVERIFY(bar->focusPolicy() & Qt::TabFocus);
    struct Press {
        Qt::Key key;
        int position;
    };
    // The presses build on each other, starting from 50, so their order matters. Arrows move by 1
    // and the page keys by 10, PageUp towards the higher position. Pressing on at 100 and at 0
    // shows that the ends hold.
    const Press presses[] = {{Qt::Key_Right, 51}, {Qt::Key_Left, 50}, {Qt::Key_PageUp, 60}, {Qt::Key_PageDown, 50},
                             {Qt::Key_End, 100},  {Qt::Key_Right, 100}, {Qt::Key_Home, 0},
                             {Qt::Key_Left, 0}};
    for (const Press& p : presses) {
        QTest::keyClick(bar, p.key);
        QCOMPARE(bar->position(), p.position);
    }
}

void CentrifugeTest::probeScrollsToAPositionWithinTheEnds() {
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/quarvel-probe");
    QVERIFY2(QFile::exists(probe), "build quarvel-probe beside the tests");
    QProcess run;
    run.start(probe, {QStringLiteral("Quarvel7"), QStringLiteral("--seed"), QStringLiteral("4")});
    // 150 and -20 lie outside the bar and must end at 100 and 0. No tick follows the scroll to 37,
    // so the interval there is still the 510 that belongs to position 0.
    run.write("click ButtonOpen\nclick ButtonLesson6\n"
              "scroll ScrollbarRotation 150\ntick 1\ndump\n"
              "scroll ScrollbarRotation -20\ntick 1\ndump\n"
              "scroll ScrollbarRotation 37\ndump\n"
              "scroll NoSuchBar 5\n");
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 2);  // the unknown bar ends the script
    QVERIFY(run.readAllStandardError().contains("no scroll bar named NoSuchBar"));
    QList<QPair<int, int>> seen;  // position, interval
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("dump ")) continue;
        const QJsonObject dump = QJsonDocument::fromJson(line.mid(5)).object();
        // -1 stands for a control that the dump does not have, so a lost bar or timer shows up as
        // a wrong pair.
        int position = -1, interval = -1;
        for (const QJsonValue& c : dump[QStringLiteral("controls")].toArray()) {
            const QJsonObject o = c.toObject();
            if (o[QStringLiteral("name")] == QStringLiteral("ScrollbarRotation")) position = o["position"].toInt();
            if (o[QStringLiteral("kind")] == QStringLiteral("timer")) interval = o["interval"].toInt();
        }
        seen.append({position, interval});
    }
    const QList<QPair<int, int>> expected = {{100, 10}, {0, 510}, {37, 510}};
    QCOMPARE(seen, expected);
}

// QTEST_MAIN writes main() with its application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CentrifugeTest)
#include "test_centrifuge.moc"
