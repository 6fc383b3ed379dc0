// The toolkit layer: pixel rules of the canvas, the arrow, number notation, the random streams, the Greek map
// and when page timers run.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <set>

#include "toolkit/artwork.h"
#include "toolkit/canvas.h"
#include "toolkit/checkbox.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/fonts.h"
#include "toolkit/notation.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;

// Qt Test runs each private slot as one test, and a slot ending in _data fills the table whose
// rows the slot of the same name fetches with QFETCH. Most drawing tests follow one path: make an
// image, draw through a Canvas in an inner block, then read single pixels back. The random seed
// and the timer clock are static settings shared by the whole process, so a slot that changes them
// sets them again before it ends.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void rectangleCoversUpToButNotIncludingFarCorner_data();
    void rectangleCoversUpToButNotIncludingFarCorner();
    void lineLeavesEndPixelUnpainted();
    void dottedPenLeavesGaps();
    void fillRectHasNoOutline();
    void textOutPaintsBackgroundUnlessBrushIsClear();
    void arrowHead();
    void arrowWithoutHeadAtLengthFive();
    void notation_data();
    void notation();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void randomStaysInRangeAndCoversIt();
    void testSeedMakesStreamsReproduciblePerKey();
    void unseededStreamsDifferEvenWhenCreatedTogether();
    void symbolLettersBecomeGreek_data();
    void symbolLettersBecomeGreek();
    void pixelsWrittenDirectlyMatchThePainters();
    void figureBitmapLooksAsIfCopiedToItsPage_data();
    void figureBitmapLooksAsIfCopiedToItsPage();
    void timerRunsOnRealTimeOnlyWhileItsPageIsShown();
    void timerWithIntervalZeroStandsStillUntilGivenOneAgain();
    void checkBoxTogglesFromTheKeyboardAndIsNamed();
    void glyphsAtEveryPixelSize_data();
    void glyphsAtEveryPixelSize();
};

void ToolkitTest::rectangleCoversUpToButNotIncludingFarCorner_data() {
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("figure area") << 332 << 209;
    QTest::newRow("tall") << 20 << 216;
    QTest::newRow("tiny") << 3 << 3;
}

// The image is two pixels larger each way than the rectangle, so the first column and row past it
// can be checked as well. For 332 by 209 the outline lies in columns 0 and 331 and rows 0 and 208,
// while column 332 and row 209 keep the aqua background.
void ToolkitTest::rectangleCoversUpToButNotIncludingFarCorner() {
    QFETCH(int, w);
    QFETCH(int, h);
    QImage img = makeImage(w + 2, h + 2, 1.0, clAqua);
    {
        // The canvas lives in a block of its own, so it is finished with the image before the
        // pixels are read.
        Canvas c(img);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, 0, w, h);
    }
    for (int x = 0; x < w; ++x) {
        QCOMPARE(img.pixel(x, 0), clBlack);
        QCOMPARE(img.pixel(x, h - 1), clBlack);
        QCOMPARE(img.pixel(x, h), clAqua);
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(img.pixel(0, y), clBlack);
        QCOMPARE(img.pixel(w - 1, y), clBlack);
        QCOMPARE(img.pixel(w, y), clAqua);
    }
    // A rectangle of two pixels or fewer in one direction is all outline and has no inside to
    // check. At 3 by 3 the inside is the single pixel (1, 1).
    if (w > 2 && h > 2) QCOMPARE(img.pixel(1, 1), clYellow);
}

// The horizontal line from x = 2 to 12 paints columns 2 to 11, and the diagonal stops at (8, 13),
// one step short of (9, 14). Code that needs the end pixel has to paint it by other means, as the
// arrow does with its head.
void ToolkitTest::lineLeavesEndPixelUnpainted() {
    QImage img = makeImage(20, 20);
    {
        Canvas c(img);
        c.setPen(clRed);
        c.moveTo(2, 5);
        c.lineTo(12, 5);   // horizontal
        c.moveTo(3, 8);
        c.lineTo(9, 14);   // diagonal
    }
    QCOMPARE(img.pixel(2, 5), clRed);
    QCOMPARE(img.pixel(11, 5), clRed);
    QCOMPARE(img.pixel(12, 5), clWhite);
    QCOMPARE(img.pixel(3, 8), clRed);
    QCOMPARE(img.pixel(8, 13), clRed);
    QCOMPARE(img.pixel(9, 14), clWhite);
}

void ToolkitTest::dottedPenLeavesGaps() {
    QImage img = makeImage(40, 3);
    {
        Canvas c(img);
        c.setPen(clBlack, 1, PenStyle::Dot);
        c.line(0, 1, 36, 1);
    }
    int painted = 0;
    // A comparison adds 1 or 0, so this counts the black pixels among the 36 the line spans. The
    // count is held only between the two extremes; the exact rhythm of the dots is left open,
    // except that the first pixel must be inked.
    for (int x = 0; x < 36; ++x) painted += img.pixel(x, 1) == clBlack;
    QVERIFY(painted > 0);
    QVERIFY(painted < 36);
    QCOMPARE(img.pixel(0, 1), clBlack);
}

// The pen is black so that an outline, if one were drawn, would show at (2, 2). The last two
// arguments are a far corner, not a size: the fill covers 2 to 5, whereas a width and height of 6
// would also have turned (6, 6) blue.
void ToolkitTest::fillRectHasNoOutline() {
    QImage img = makeImage(10, 10);
    {
        Canvas c(img);
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.fillRect(2, 2, 6, 6);
    }
    QCOMPARE(img.pixel(2, 2), clBlue);
    QCOMPARE(img.pixel(5, 5), clBlue);
    QCOMPARE(img.pixel(6, 6), clWhite);
}

// The same letter is drawn twice, high up with a solid brush and from row 20 with a clear one.
// Counting aqua from row 20 down therefore also requires the background of the first letter to end
// above that row.
void ToolkitTest::textOutPaintsBackgroundUnlessBrushIsClear() {
    QImage img = makeImage(60, 40);
    {
        Canvas c(img);
        c.setBrush(clAqua);
        c.textOut(1, 1, QStringLiteral("i"));
        c.setBrush(clAqua, BrushStyle::Clear);
        c.textOut(1, 20, QStringLiteral("i"));
    }
    int aqua = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 60; ++x) aqua += img.pixel(x, y) == clAqua;
    QCOMPARE(aqua, 0);
    // The corner of the text's box, where the letter has no ink, shows the brush colour.
    QCOMPARE(img.pixel(1, 1), clAqua);
}

void ToolkitTest::arrowHead() {
    // From (10,10) to (40,50): L = 50, base at (37,46), head ends at (37+1.6, 46-1.2) and (37-1.6, 46+1.2).
    QImage img = makeImage(60, 60);
    {
        Canvas c(img);
        DrawArrow(c, 10, 10, 40, 50);
    }
    QCOMPARE(img.pixel(10, 10), clBlack);
    QCOMPARE(img.pixel(40, 50), clBlack);  // painted by the head strokes, which start at the tip
    QCOMPARE(img.pixel(39, 45), clWhite);  // round(38.6), round(44.8): the end pixel of a stroke stays white
    QCOMPARE(img.pixel(35, 47), clWhite);  // round(35.4), round(47.2)
    QCOMPARE(img.pixel(39, 48), clBlack);  // on the way from the tip to (39,45)
    QCOMPARE(img.pixel(37, 48), clBlack);  // on the way from the tip to (35,47)
}

// The offsets 3 and 4 give a length of exactly 5, the longest arrow this test expects to stay
// bare. Its line paints one pixel in each of rows 5 to 8. Head strokes would start at the tip and
// blacken (8, 9), which has to stay white.
void ToolkitTest::arrowWithoutHeadAtLengthFive() {
    QImage img = makeImage(20, 20);
    {
        Canvas c(img);
        DrawArrow(c, 5, 5, 8, 9);  // length exactly 5
    }
    int black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) black += img.pixel(x, y) == clBlack;
    QCOMPARE(black, 4);  // the bare line without its end pixel
    QCOMPARE(img.pixel(8, 9), clWhite);
}

// The arguments are value, minimum width and number of decimals. Short results are padded with
// spaces on the left, and longer ones are not cut: 1234.567 at width 5 still gives seven
// characters.
void ToolkitTest::notation_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 5.5 << 5 << 2 << " 5.50";
    QTest::newRow("exact width") << 38.5 << 5 << 2 << "38.50";
    QTest::newRow("longer written in full") << 1234.567 << 5 << 2 << "1234.57";
    QTest::newRow("negative") << -3.25 << 6 << 1 << "  -3.3";
    // The sign goes when nothing but zeros is left after rounding.
    QTest::newRow("negative rounding to zero") << -0.001 << 5 << 2 << " 0.00";
    QTest::newRow("no decimals") << 2650.0 << 4 << 0 << "2650";
    QTest::newRow("one decimal") << 21.46 << 6 << 2 << " 21.46";
    QTest::newRow("exact tie rounds away from zero") << 5.625 << 4 << 2 << "5.63";
    QTest::newRow("negative exact tie") << -0.125 << 0 << 2 << "-0.13";
    // The double nearest to 2.675 lies slightly under it, so this is no tie and rounds down. 5.625
    // and -0.125 are exact in binary and are true ties.
    QTest::newRow("binary just below half") << 2.675 << 4 << 2 << "2.67";
}

void ToolkitTest::notation() {
    QFETCH(double, x);
    QFETCH(int, w);
    QFETCH(int, d);
    QFETCH(QString, text);
    QCOMPARE(fmt(x, w, d), text);
    // The whole-number form pads and overflows its width in the same way. These checks do not
    // depend on the row and are repeated for each one.
    QCOMPARE(fmt(7, 3), QStringLiteral("  7"));
    QCOMPARE(fmt(-12, 2), QStringLiteral("-12"));
    QCOMPARE(fmt(12345, 3), QStringLiteral("12345"));
}

void ToolkitTest::roundsHalvesToEven_data() {
    QTest::addColumn<double>("x");
    // The column type must match the streamed values exactly, hence the LL suffixes in the rows.
    QTest::addColumn<long long>("rounded");
    QTest::newRow("104.5") << 104.5 << 104LL;
    QTest::newRow("105.5") << 105.5 << 106LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("361.9") << 361.9 << 362LL;
    QTest::newRow("258.18") << 568 / 2.2 << 258LL;
    QTest::newRow("0.4999") << 0.4999 << 0LL;
}

// A tie goes to the even neighbour, so 104.5 falls to 104 while 105.5 rises to 106. Other values
// go to the nearest whole number.
void ToolkitTest::roundsHalvesToEven() {
    QFETCH(double, x);
    QFETCH(long long, rounded);
    QCOMPARE(roundEven(x), rounded);
    // Division drops the fraction towards zero: -3.5 becomes -3, where rounding down would give
    // -4.
    QCOMPARE(idiv(-7, 2), -3);
    QCOMPARE(idiv(568, 32), 17);
}

// The bound itself is excluded, so random(7) gives 0 to 6. With 2000 draws the chance of missing
// one of seven equally likely values is negligible, which lets the set be required to hold all
// seven.
void ToolkitTest::randomStaysInRangeAndCoversIt() {
    Rng rng("range");
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.random(7);
        QVERIFY(v >= 0 && v < 7);
        seen.insert(v);
    }
    QCOMPARE(int(seen.size()), 7);
    QCOMPARE(rng.random(1), 0);
    // An empty range is accepted and gives 0, like a range of one.
    QCOMPARE(rng.random(0), 0);
}

// The seed is set before the streams are created. Two streams with the same key must then agree
// draw by draw, and a different key must lead to different numbers under the same seed.
void ToolkitTest::testSeedMakesStreamsReproduciblePerKey() {
    Rng::setTestSeed(42);
    Rng a("TFP11"), b("TFP11"), other("TFP12");
    QList<int> first, second, third;
    for (int i = 0; i < 20; ++i) first << a.random(1000), second << b.random(1000), third << other.random(1000);
    QCOMPARE(first, second);
    QVERIFY(first != third);
    // A second Randomize of the same page starts another stream, the same in every run.
    a.randomize();
    b.randomize();
    QCOMPARE(a.random(1 << 30), b.random(1 << 30));
    // Takes the seed off again, because the next test needs streams that are not reproducible.
    Rng::setTestSeed(std::nullopt);
}

// Both the key and, very nearly, the moment of creation are equal here, so neither may be all that
// the starting state depends on. Ten draws below 2^30 make an accidental match practically
// impossible.
void ToolkitTest::unseededStreamsDifferEvenWhenCreatedTogether() {
    Rng a("same"), b("same");
    QList<int> x, y;
    for (int i = 0; i < 10; ++i) x << a.random(1 << 30), y << b.random(1 << 30);
    QVERIFY(x != y);
}

// Case matters: a small s becomes the small sigma and a capital S the sum sign. Characters without
// a Greek counterpart, such as digits, spaces and the equals sign, pass through unchanged.
void ToolkitTest::symbolLettersBecomeGreek_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stress") << "s" << QStringLiteral("σ");
    QTest::newRow("shear") << "t" << QStringLiteral("τ");
    QTest::newRow("weight") << "g" << QStringLiteral("γ");
    QTest::newRow("friction") << "f" << QStringLiteral("φ");
    QTest::newRow("strain") << "e" << QStringLiteral("ε");
    QTest::newRow("density") << "r" << QStringLiteral("ρ");
    QTest::newRow("sum and delta") << "SD" << QStringLiteral("ΣΔ");
    QTest::newRow("alpha kappa mu") << "akm" << QStringLiteral("ακμ");
    QTest::newRow("delta pi omega") << "dpw" << QStringLiteral("δπω");
    QTest::newRow("approximately, root") << QStringLiteral("@Ö") << QStringLiteral("≅√");
    QTest::newRow("digits stay") << "2 = " << "2 = ";
}

void ToolkitTest::symbolLettersBecomeGreek() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(symbolToUnicode(typed), shown);
}

void ToolkitTest::pixelsWrittenDirectlyMatchThePainters() {
    // The same figure on an image the canvas writes straight into, and on one only the painter can draw
    // on: lines in every direction, dotted, running off every edge, single pixels, with an origin.
    auto figure = [](QImage& image) {
        Canvas c(image);
        // The origin is added to each coordinate given afterwards. Of the single pixels below,
        // (-5, 3) lands on (0, 0) and (54, 52) on (59, 49), two opposite corners of the image,
        // while (55, 20) lands on column 60 and (10, 53) on row 50, both just outside.
        c.setOrigin(5, -3);
        const QPoint centre(30, 25);
        const QPoint ends[] = {{70, 25}, {70, 40}, {45, 70}, {30, 70}, {-20, 60}, {-20, 25}, {-20, -10},
                               {30, -20}, {50, -20}, {90, 10}, {31, 26}, {30, 25}};
        for (const QPoint& e : ends) c.line(centre.x(), centre.y(), e.x(), e.y());
        c.setPen(clRed, 1, PenStyle::Dot);
        c.line(0, 48, 59, 40);
        c.setPen(clBlue);
        c.rectangle(2, 44, 20, 51);
        for (const QPoint& p : {QPoint(1, 5), QPoint(-5, 3), QPoint(54, 52), QPoint(55, 20), QPoint(10, 53)})
            c.setPixel(p.x(), p.y(), clLime);
    };
    QImage direct = makeImage(60, 50);
    QImage painted(60, 50, QImage::Format_RGB888);
    painted.fill(Qt::white);
    figure(direct);
    figure(painted);
    QCOMPARE(direct.format(), QImage::Format_RGB32);
    // Images of different formats do not compare equal, so the painted one is converted first.
    QCOMPARE(direct, painted.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(direct.pixel(35, 22), clBlack);  // the first line, shifted by the origin

    // A copy taken before the drawing keeps its own pixels.
    QImage original = makeImage(60, 50);
    // QImage shares its pixels between copies until one is written through Qt. Writing straight
    // into memory has to separate them first, or the drawing would show up in this copy too.
    const QImage copy = original;
    figure(original);
    QCOMPARE(original, direct);
    QCOMPARE(copy, makeImage(60, 50));
}

// The page is 100 by 80. An area of 60 by 50 at (70, 60) leaves just 30 by 20 of itself visible,
// which still includes the scene's blue pixel at (20, 10).
void ToolkitTest::figureBitmapLooksAsIfCopiedToItsPage_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("area");
    QTest::newRow("inside the page") << 1.0 << QRect(12, 7, 60, 50);
    QTest::newRow("inside the page, 2x") << 2.0 << QRect(12, 7, 60, 50);
    QTest::newRow("filling the page") << 1.0 << QRect(0, 0, 100, 80);
    QTest::newRow("reaching past the right and bottom edges") << 1.0 << QRect(70, 60, 60, 50);
    QTest::newRow("reaching past the edges, 2x") << 2.0 << QRect(70, 60, 60, 50);
}

void ToolkitTest::figureBitmapLooksAsIfCopiedToItsPage() {
    // Whether the frame is drawn in place or on pixels of its own, the page must end up as if a
    // bitmap of its own had been drawn and then copied: text at the same size, nothing outside the
    // area touched, and a copy of the page taken before left as it was.
    QFETCH(qreal, dpr);
    QFETCH(QRect, area);
    auto scene = [](Canvas& c) {
        c.setPen(clRed);
        c.line(2, 3, 55, 44);
        c.setPixel(20, 10, clBlue);
        c.fontSize = 10;
        c.fontBold = true;
        c.setBrush(clYellow);
        c.textOut(5, 20, QStringLiteral("sand: 18 kN/m3"));
    };
    const QImage blank = makeImage(100, 80, dpr, clSilver);

    QImage expected = blank;
    QImage own = makeImage(area.width(), area.height(), dpr);
    {
        Canvas c(own);
        // The outline and the fill are drawn by hand here, while paint() below gets just the fill
        // colour. The two pages can match only if paint() draws this frame itself before it calls
        // the scene.
        c.setPen(clBlack);
        c.setBrush(clAqua);
        c.rectangle(0, 0, area.width(), area.height());
        scene(c);
    }
    Canvas(expected).draw(area.x(), area.y(), own);

    QImage page = blank;
    // Shares its pixels with the page, so painting in place must separate the two before the first
    // write.
    const QImage before = page;
    FigureBitmap bitmap;
    bitmap.paint(page, area.x(), area.y(), area.width(), area.height(), clAqua, scene);
    QCOMPARE(page, expected);
    QCOMPARE(before, makeImage(100, 80, dpr, clSilver));
    // Positions in the area are logical and image pixels are physical: for the area at (12, 7) the
    // blue pixel is at (32, 17), and at 2x it is read at (64, 34).
    QCOMPARE(page.pixel(int((area.x() + 20) * dpr), int((area.y() + 10) * dpr)), clBlue);

    // The next frame replaces the last one whole.
    bitmap.paint(page, area.x(), area.y(), area.width(), area.height(), clAqua, [](Canvas&) {});
    QCOMPARE(page.pixel(int((area.x() + 20) * dpr), int((area.y() + 10) * dpr)), clAqua);
}

// Switches to real time, then takes one timer through hiding, showing, disabling and the manual
// clock. The counter is declared before the timer because the callback holds a reference to it.
// Where ticks are expected the test polls, as their moment is not fixed; where none may come it
// waits a fixed while and compares.
void ToolkitTest::timerRunsOnRealTimeOnlyWhileItsPageIsShown() {
    Timer::setManualClock(false);
    Form page(QStringLiteral("TimerPage"), QStringLiteral("Timer"), clBtnFace);
    int ticks = 0;
    Timer timer(&page, QStringLiteral("Timer"), [&] { ++ticks; }, 1);
    QTest::qWait(30);
    QCOMPARE(ticks, 0);  // created on a hidden page

    page.show();
    QTRY_VERIFY(ticks > 0);
    page.hide();
    QVERIFY(timer.enabled());  // paused, not switched off
    int before = ticks;
    QTest::qWait(30);
    QCOMPARE(ticks, before);
    // The count is compared straight away, with no event loop in between, so fire() has to run the
    // callback before it returns.
    timer.fire();  // a tick asked for by hand still happens
    QCOMPARE(ticks, before + 1);

    page.show();
    QTRY_VERIFY(ticks > before + 1);
    timer.setEnabled(false);
    before = ticks;
    QTest::qWait(30);
    QCOMPARE(ticks, before);
    timer.setEnabled(true);
    // The timer is enabled and its page visible, so the manual clock alone must hold it still. The
    // count is taken after the switch.
    Timer::setManualClock(true);
    before = ticks;
    QTest::qWait(30);
    QCOMPARE(ticks, before);
    page.hide();
}

void ToolkitTest::timerWithIntervalZeroStandsStillUntilGivenOneAgain() {
    Timer::setManualClock(false);
    Form page(QStringLiteral("TimerPage"), QStringLiteral("Timer"), clBtnFace);
    int ticks = 0;
    Timer timer(&page, QStringLiteral("Timer"), [&] { ++ticks; }, 1);
    page.show();
    QTRY_VERIFY(ticks > 0);

    // Stopped as if disabled, yet still enabled: not raised to the shortest interval.
    timer.setInterval(0);
    QCOMPARE(timer.interval(), 0);
    QVERIFY(timer.enabled());
    QVERIFY(!timer.running());
    int before = ticks;
    QTest::qWait(40);
    QCOMPARE(ticks, before);
    // Hiding and showing the page does not start it either.
    page.hide();
    page.show();
    QTest::qWait(40);
    QCOMPARE(ticks, before);

    // An interval above zero is enough to start it again, since it was enabled all along.
    timer.setInterval(1);
    QVERIFY(timer.running());
    QTRY_VERIFY(ticks > before);

    // Disabled with an interval: not running; enabling it again resumes it.
    timer.setEnabled(false);
    QVERIFY(!timer.running());
    // Set while disabled, so that enabling afterwards meets an interval of 0 and must not start
    // the timer.
    timer.setInterval(0);
    timer.setEnabled(true);
    QVERIFY(!timer.running());
    // Negative intervals are stored as 0.
    timer.setInterval(-5);
    QCOMPARE(timer.interval(), 0);
    Timer::setManualClock(true);
    page.hide();
}

void ToolkitTest::checkBoxTogglesFromTheKeyboardAndIsNamed() {
    Form page(QStringLiteral("CheckPage"), QStringLiteral("Check"), clBtnFace);
    auto* box = new CheckBox(&page, QStringLiteral("CheckBox"), QStringLiteral("Rotation On/Off"));
    auto* other = new Button(&page, QStringLiteral("Other"), QStringLiteral("Other"));
    // Moved down, away from the box.
    other->move(0, 100);
    QCOMPARE(controlKind(box), QStringLiteral("checkbox"));
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("Rotation On/Off"));
    // Wide enough for its whole caption.
    QVERIFY(box->width() >= QFontMetrics(box->font()).horizontalAdvance(box->text()));
    QVERIFY(!box->isChecked());

    std::vector<bool> seen;
    QObject::connect(box, &QCheckBox::toggled, [&](bool on) { seen.push_back(on); });
    page.show();
    page.activateWindow();
    // Focus starts on the button, so the box can get it only through the Tab key. The check that
    // follows polls because a window may become active some time after it is asked to.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    // Each press must give exactly one signal. The extra parentheses keep the comma in the braces
    // from splitting the macro's arguments.
    QCOMPARE(seen, (std::vector<bool>{true, false}));
    page.hide();
}

// The sizes come from two bases: 18 gives 18, 27, 36 and 54, and 20 gives 20, 30, 40 and 60. With
// 90 added, five names make 45 rows.
void ToolkitTest::glyphsAtEveryPixelSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    // The icon sizes of the buttons and marks at pixel ratios 1, 1.5, 2 and 3, and one beyond.
    for (const char* name : {"help", "exit", "return", "ok", "cancel"})
        for (int px : {18, 20, 27, 30, 36, 40, 54, 60, 90})
            QTest::addRow("%s %d", name, px) << QString::fromLatin1(name) << px;
}

void ToolkitTest::glyphsAtEveryPixelSize() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    const QImage image = glyphBitmap(name, pixels);
    QCOMPARE(image.size(), QSize(pixels, pixels));
    // Drawn, not an empty square: a good part of it is ink.
    int ink = 0;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) ink += qAlpha(image.pixel(x, y)) > 128;
    // A pixel counts as ink when it is more than half opaque, and over a tenth must be. At 18
    // pixels 324 / 10 is 32, so at least 33 are needed; the count is printed on failure.
    QVERIFY2(ink > pixels * pixels / 10, qPrintable(QString::number(ink)));
    // With neither the asked size nor the fallback to be found, the result must be null, not a
    // blank square.
    QVERIFY(glyphBitmap(QStringLiteral("no-such-glyph"), pixels).isNull());
}

// Supplies main() with the application object that the widgets and fonts need.
QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
