// `TFH63` "Rankine": the active and passive limits of the horizontal stress, from Mohr's circle touching
// the failure lines; a soil element above, its Mohr diagram below, each in a bitmap of its own.
#include <cmath>

#include "lessons/lessonpage.h"
#include "toolkit/notation.h"

namespace qv {

namespace {

// Draws two still pictures in one pass: `DrawFigure` renders the soil element into the page's
// bitmap and Mohr's circle into `MohrBitmap`, both at the height from `bitmapHeight`. Activation
// and painting both go through it, and hiding the page releases the second bitmap, which the next
// drawing fills again. The drawing helpers are static and work from the size alone. The diagram's
// proportions fix the friction angle, so its circle, failure lines and contact points must be
// changed together.
constexpr double kPi = 3.1415926;

class TFH63 : public LessonPage {
public:
    explicit TFH63(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH63"), QStringLiteral("Rankine"), QStringLiteral("Rankine"),
                      QStringLiteral("Rankine"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("Two pictures: above, a yellow soil element below the surface pressed on all four faces; "
                              "below, Mohr's circle of its limit state touching the two failure lines.");
    }

    // Both pictures are a little lower than the figure area; the second stands below it.
    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        const int W = m.FigureWidth, h = bitmapHeight();
        drawOffScreen([&](Canvas& c) { drawElement(c, W, h); }, clWhite, h);
        const int top = m.FigureTop + m.FigureHeight;
        // The second picture starts a full figure height below the first, although each is only
        // nine tenths as high. With a figure height of 200 both are 180 high, which leaves a strip
        // of 20 between them.
        MohrBitmap.paint(surface(), m.FigureLeft, top, W, h, clWhite, [&](Canvas& c) { drawMohr(c, W, h); });
        // The description and the repaint request take the same rectangle as the painting above,
        // so the three must stay equal.
        describeDrawnFigure(QRect(m.FigureLeft, top, W, h));
        update(QRect(m.FigureLeft, top, W, h));
    }

    int bitmapHeight() const { return int(roundEven(0.9 * metrics().FigureHeight)); }

protected:
    void formActivate() override { DrawFigure(); }
    void formPaint() override { DrawFigure(); }
    void hideEvent(QHideEvent* event) override {
        // `MohrBitmap` belongs to this class, so it is released here before the base class handles
        // the event.
        MohrBitmap.release();
        LessonPage::hideEvent(event);
    }

private:
    // A soil element below the surface, pressed on all four faces.
    static void drawElement(Canvas& c, int W, int h) {
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, h / 3, W, h);
        c.line(0, h, W, h);
        // The element is a small square of about W/20 centred on W/2, with its right side at W -
        // xL as the mirror of the left. For W = 240 and h = 180 it spans 114 to 126 across and 90
        // to 102 down.
        const int xL = W / 2 - W / 40, yT = h / 3 + W / 8, yB = yT + W / 20;
        const int yM = int(roundEven((yT + yB) / 2.0));
        c.rectangle(xL, yT, W - xL, yB);
        // All four arrows end on a face and start outside it, so they show pressure.
        DrawArrow(c, W / 2, yT - 16, W / 2, yT);
        DrawArrow(c, W / 2, yB + 20, W / 2, yB);
        DrawArrow(c, xL - 18, yM, xL, yM);
        DrawArrow(c, W - xL + 18, yM, W - xL, yM);
    }

    // Mohr's circle of the limit state, touching the two failure lines of φ = 30°.
    static void drawMohr(Canvas& c, int W, int h) {
        // The circle's centre lies 2R from the vertex of the failure lines, so the sine of their
        // angle is R / 2R = 0.5, which is 30 degrees. For W = 240, R is 40, the vertex is at 40
        // and the origin of the axes at 60.
        const int yA = h / 2, cx = W / 2, R = W / 6;
        c.setPen(clBlack);
        DrawArrow(c, W / 8, yA, W - W / 8, yA);
        DrawArrow(c, W / 4, yA + h / 3, W / 4, yA - h / 3);
        // The same line is drawn a second time in reverse, which gives the shear axis an arrow at
        // both ends.
        DrawArrow(c, W / 4, yA - h / 3, W / 4, yA + h / 3);
        std::vector<QPoint> circle;
        circle.reserve(361);
        // Both 0 and 360 are included, so the last point falls on the first and the polyline
        // closes. That makes the 361 points reserved above.
        for (int i = 0; i <= 360; ++i) {
            const double a = i * kPi / 180;
            circle.emplace_back(cx + int(roundEven(R * std::cos(a))), yA + int(roundEven(R * std::sin(a))));
        }
        c.polyline(circle);
        // The lines run over 3R, from the vertex to below and above the right end of the circle,
        // so the rise is 3R tan 30°. For R = 40 that is 69.
        const int rise = int(roundEven(3 * R * std::tan(30 * kPi / 180)));
        c.line(cx - 2 * R, yA, cx + R, yA - rise);
        c.line(cx - 2 * R, yA, cx + R, yA + rise);
        // The radius to a contact point is at right angles to the failure line, hence 90 + 30 =
        // 120 degrees. For R = 40 the point is 20 left of the centre and 35 above or below it. The
        // line rises 60 tan 30° = 35 there too.
        const int tx = cx + int(roundEven(R * std::cos(120 * kPi / 180)));
        const int ty = int(roundEven(R * std::sin(120 * kPi / 180)));
        c.setPen(clBlack, 1, PenStyle::Dot);
        c.line(cx, yA, tx, yA - ty);
        c.line(cx, yA, tx, yA + ty);
        c.setPen(clBlack);
        c.setBrush(clBlack);
        // Small black diamonds mark the ends of the diameter on the axis, the two principal
        // stresses.
        for (int x : {cx + R, cx - R}) c.polygon({{x - 2, yA}, {x, yA - 2}, {x + 2, yA}, {x, yA + 2}});
        // The labels stand on the axis: drawn on a clear ground, they leave it whole.
        c.setBrush(clWhite, BrushStyle::Clear);
        label(c, cx + R, yA, QStringLiteral("1"));
        label(c, cx - R, yA, QStringLiteral("3"));
    }

    static void label(Canvas& c, int x, int yA, const QString& digit) {
        c.fontName = QStringLiteral("Symbol");
        // The digit goes 6 pixels to the right of the σ and 4 lower, so that it reads as an index.
        c.textOut(x - 4, yA - 13, QStringLiteral("s"));
        c.fontName = QStringLiteral("MS Sans Serif");
        c.textOut(x + 2, yA - 9, digit);
    }

    LessonText text() const override {
        LessonText t;
        // Both helpers append to `t` at the moment they are called, so the order of the calls
        // below is the reading order of the formulas. `line` begins a new line and `add` continues
        // it.
        auto sigma = [&t](const char* digit) { t.greek(QStringLiteral("s")).index(QString::fromLatin1(digit)); };
        auto phi = [&t] { t.greek(QStringLiteral("f")); };
        t.line(QStringLiteral("Rankine."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In a homogeneous soil mass with a horizontal surface the vertical stress increases linearly with "
            "depth. For a given vertical stress the horizontal stress may vary between a smallest and a largest "
            "value without failure of the soil. These limits follow from the extreme state of stress, in which "
            "Mohr's circle touches the failure lines."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The radius of the circle is ("));
        sigma("1");
        t.add(QStringLiteral("-"));
        sigma("3");
        t.add(QStringLiteral(")/2, and the distance from the vertex to the center of the circle is c cot "));
        phi();
        t.add(QStringLiteral(" + ("));
        sigma("1");
        t.add(QStringLiteral("+"));
        sigma("3");
        t.add(QStringLiteral(")/2. This means that :"));
        // The drawn circle satisfies this. For W = 240 the stresses measured from the origin are
        // 100 and 20, and c cot φ is the 20 between vertex and origin, so (100 - 20) / (100 + 20 +
        // 40) = 0.5.
        t.line(QStringLiteral("  sin "));
        phi();
        t.add(QStringLiteral(" = ("));
        sigma("1");
        t.add(QStringLiteral("-"));
        sigma("3");
        t.add(QStringLiteral(")/("));
        sigma("1");
        t.add(QStringLiteral("+"));
        sigma("3");
        t.add(QStringLiteral(" + 2 c cot "));
        phi();
        t.add(QStringLiteral(")."));
        t.line(QStringLiteral("It follows that :    "));
        sigma("3");
        t.add(QStringLiteral(" = Ka "));
        sigma("1");
        t.add(QStringLiteral(" - 2 c ")).greek(QStringLiteral("Ö")).add(QStringLiteral("Ka,"));
        // With φ = 30° Ka is 0.5 / 1.5 = 1/3, and Kp below is its inverse, 3.
        t.line(QStringLiteral("where Ka = (1-sin "));
        phi();
        t.add(QStringLiteral(")/(1+sin "));
        phi();
        t.add(QStringLiteral("), the coefficient of active earth pressure."));
        t.line(QStringLiteral("Conversely :       "));
        sigma("1");
        t.add(QStringLiteral(" = Kp "));
        sigma("3");
        t.add(QStringLiteral(" + 2 c ")).greek(QStringLiteral("Ö")).add(QStringLiteral("Kp,"));
        t.line(QStringLiteral("where Kp = (1+sin "));
        phi();
        t.add(QStringLiteral(")/(1-sin "));
        phi();
        t.add(QStringLiteral("), the coefficient of passive earth pressure."));
        return t;
    }

    FigureBitmap MohrBitmap;  // the second picture; the page's own bitmap holds the first
};

}  // namespace

std::unique_ptr<Form> makeTFH63(const LessonContext& context) { return std::make_unique<TFH63>(context); }

}  // namespace qv
