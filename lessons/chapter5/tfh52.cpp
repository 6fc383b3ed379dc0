// `TFH52` "Stresses": the transformation formulas, with the elementary triangle and the stresses
// on its three faces.
#include <cmath>

#include "figures/stresstriangle.h"
#include "lessons/chapter5/stresstext.h"
#include "lessons/lessonpage.h"
#include "toolkit/fonts.h"
#include "toolkit/notation.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// Draws a still figure from a timer instead of a paint handler. Each tick advances `Clock`, and
// the first tick that finds the page visible with `shown_` false has `DrawFigure` render
// `drawScene` off screen and set the flag. Hiding the page clears the flag, so a later tick draws
// again, and activation restarts the clock. `text()` supplies the formulas, whose signs follow the
// arrow directions in `drawScene`, so the two must be changed together. This angle, 30 degrees in
// radians, sets both the triangle and the arrows on its inclined face.
constexpr double kAlpha = 30 * 3.1415926 / 180;

// σ with its index: the Greek letter at (x, y), the index at (ix, iy).
void sigma(Canvas& c, int x, int y, const QString& index, int ix, int iy) {
    // In the Symbol font the letter s has the shape of σ. The sans font set afterwards stays
    // selected on return, so text drawn next by the caller is in plain letters.
    c.fontName = kSymbolFont;
    c.textOut(x, y, QStringLiteral("s"));
    c.fontName = kSansFont;
    c.textOut(ix, iy, index);
}

class TFH52 : public LessonPage {
public:
    explicit TFH52(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH52"), QStringLiteral("Stress"), QStringLiteral("Stresses"),
                      QStringLiteral("Stress"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                     context),
          inTestProgram_(context.inTestProgram) {
        // The type is written `qv::Timer` because the member named `Timer` hides it inside the
        // class. The callback captures `this`, so each tick works on this page's clock and flag.
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, 20);
    }

    QString figureDescription() const override {
        return QStringLiteral("An elementary triangle whose inclined face makes an angle of 30 degrees with the x "
                              "axis, with the normal and shear stresses on its vertical, horizontal and inclined "
                              "faces.");
    }

    // The picture never changes: once it stands on the page, a tick only keeps the clock.
    void TimerTimer() {
        // At 0.001 a tick the clock needs about 10000 ticks to reach 10. From then on a tick
        // returns here, before the drawing test, until `formActivate` sets the clock back to 0.
        if (Clock >= 10) return;
        Clock += 0.001;
        // The clock also advances on a hidden page, but drawing waits for visibility. `shown_`
        // keeps later ticks from rendering the same picture again.
        if (isVisible() && !shown_) DrawFigure();
    }

    void DrawFigure() {
        drawOffScreen([this](Canvas& c) { drawScene(c); });
        shown_ = true;
    }

    qv::Timer* Timer;
    double Clock = 0;

protected:
    // Going back to 0 also lets `TimerTimer` pass its early return again, and with it reach the
    // drawing test.
    void formActivate() override { Clock = 0; }

    void hideEvent(QHideEvent* event) override {
        // The page's pixels go with it: the next tick after showing it draws the picture again.
        shown_ = false;
        LessonPage::hideEvent(event);
    }

private:
    void drawScene(Canvas& c) const {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        const StressTriangle t(W, H, kAlpha);
        t.drawAxesAndElement(c, W, H);
        // The right angle of the triangle is at (ox, oy), the inclined face meets the x axis at
        // (qx, qy), and its upper end is at height yU. Canvas y grows downwards, so yU is the
        // smaller number.
        const int ox = t.f, oy = t.g, qx = t.xRight, qy = t.g, yU = t.yTop;
        c.setPen(clBlack);
        c.setBrush(clWhite);

        // The angle, marked where the plane crosses the x axis.
        {
            std::vector<QPoint> arc;
            // Positive angles turn downwards on the canvas, so the arc starts on the axis to the
            // right of the crossing and opens below it, towards the extension of the inclined
            // face. It stops at 27 degrees, 3 short of the plane, which leaves room for the
            // arrowhead. The last point is (qx + 37, qy + 19), and the two short lines at `end`
            // form the head.
            for (int i = 0; i <= 27; ++i)
                arc.push_back({qx + int(roundEven(42 * std::cos(i * 3.1415926 / 180))),
                               qy + int(roundEven(42 * std::sin(i * 3.1415926 / 180)))});
            c.polyline(arc);
            const QPoint end = arc.back();
            c.line(end.x() + 1, end.y() - 7, end.x(), end.y());
            c.line(end.x() + 5, end.y() - 5, end.x(), end.y());
            c.fontName = kSymbolFont;
            c.textOut(qx + 31, qy + 1, QStringLiteral("a"));
            c.fontName = kSansFont;
        }

        // The vertical face.
        const int yM = (oy + yU) / 2;
        // The normal stress runs to the right, into the face. The shear arrow stands 2 pixels
        // outside the face and runs upwards, 10 pixels to either side of the midpoint. These
        // directions are the positive ones in the formulas of `text()`.
        DrawArrow(c, ox - 50, yM, ox, yM);
        sigma(c, ox - 62, yM, QStringLiteral("xx"), ox - 56, yM + 2);
        DrawArrow(c, ox - 2, yM + 10, ox - 2, yM - 10);
        sigma(c, ox - 22, yM - 20, QStringLiteral("xy"), ox - 16, yM - 18);

        // The horizontal face.
        const int xM = (ox + qx) / 2;
        // The normal stress runs upwards into the face from below, and the shear stress runs to
        // the right just under it.
        DrawArrow(c, xM, oy + 35, xM, oy);
        sigma(c, xM + 2, oy + 27, QStringLiteral("yy"), xM + 8, oy + 29);
        DrawArrow(c, xM - 10, oy + 2, xM + 10, oy + 2);
        sigma(c, xM + 14, oy + 1, QStringLiteral("yx"), xM + 20, oy + 3);

        // The inclined face: its normal n and tangent t through the middle M, and the stresses on it.
        const double s = std::sin(kAlpha), co = std::cos(kAlpha);
        // The middle of the inclined face has the averages of its end points as coordinates. On
        // the canvas the outward normal is (sin, -cos) and the tangent is (cos, sin), at right
        // angles since their products cancel.
        const int mx = (qx + ox) / 2, my = (oy + yU) / 2;
        const int l = (W / 3) / 2;
        // Rounding once here keeps both dotted lines built from the same two steps. With W = 240,
        // l is 40, ns is 18 and nc is 31, so the normal runs from (mx - 54, my + 93) to (mx + 54,
        // my - 93).
        const int ns = int(roundEven(0.9 * l * s)), nc = int(roundEven(0.9 * l * co));
        c.setPen(clBlack, 1, PenStyle::Dot);
        c.line(mx - 3 * ns, my + 3 * nc, mx + 3 * ns, my - 3 * nc);
        c.line(mx - 3 * nc, my - 3 * ns, mx + 3 * nc, my + 3 * ns);
        // Back to a solid pen, or the stress arrows below would be dotted as well.
        c.setPen(clBlack);
        c.textOut(mx + 2 * ns + 4, my - 2 * nc - 6, QStringLiteral("n"));
        c.textOut(mx + 2 * nc + 2, my + 2 * ns + 2, QStringLiteral("t"));

        // The normal stress starts at distance l along the outward normal and ends at M. For l =
        // 40 it starts at (mx + 20, my - 35).
        const int tx = mx + int(roundEven(s * l)), ty = my - int(roundEven(co * l));
        DrawArrow(c, tx, ty, mx, my);
        sigma(c, tx + 4, ty - 8, QStringLiteral("nn"), tx + 10, ty - 6);
        const int z = int(roundEven(0.4 * l));
        const int zx = int(roundEven(co * z)), zy = int(roundEven(s * z));
        // The shear arrow is centred on M and raised 2 pixels, to the outer side of the face. For
        // l = 40, z is 16 and the arrow goes from (mx - 14, my - 10) to (mx + 14, my + 6), down to
        // the right, which is the positive t-direction.
        DrawArrow(c, mx - zx, my - zy - 2, mx + zx, my + zy - 2);
        sigma(c, mx + zx + 2, my + zy - 2, QStringLiteral("nt"), mx + zx + 8, my + zy);
    }

    LessonText text() const override {
        using chapter5::lineMarked;
        LessonText t;
        t.line(QStringLiteral("Transformation formulas."));
        t.line(QStringLiteral(" "));
        lineMarked(t, QStringLiteral(
            "Suppose that in a certain point the stress components {s}_xx, {s}_xy, {s}_yx and {s}_yy are given, in "
            "a Cartesian coordinate system with axes x and y. The stress components on a plane of another "
            "orientation, with axes n and t, can be derived from the equilibrium of an elementary triangle, "
            "by writing down the equations of equilibrium in n-direction or in t-direction."));
        t.line(QStringLiteral(" "));
        lineMarked(t, QStringLiteral(
            "If the inclined plane makes an angle {a} with the x-axis (in the figure 30 degrees), and its area is A, "
            "then the area of the horizontal plane is A cos({a}), and the area of the vertical plane is A sin({a})."));
        t.line(QStringLiteral("  "));
        lineMarked(t, QStringLiteral("The normal component {s}_nn follows from the equilibrium in n-direction :"));
        t.line(QStringLiteral("  "));
        // Each term is a stress times the area of its face, projected on n and divided by A. At 30
        // degrees this gives 0.25 xx + 0.75 yy + 0.433 (xy + yx), so equal normal stresses p
        // without shear give p again.
        lineMarked(t, QStringLiteral("{s}_nn = {s}_xx sin²({a}) + {s}_yy cos²({a}) +"));
        lineMarked(t, QStringLiteral("     {s}_xy sin({a}) cos({a}) + {s}_yx cos({a}) sin({a})."));
        t.line(QStringLiteral("  "));
        lineMarked(t, QStringLiteral("The shear component {s}_nt follows from the equilibrium in t-direction :"));
        t.line(QStringLiteral("  "));
        // The signs come from the drawn directions: yy and xy have a component along t, xx and yx
        // one against it. Equal normal stresses without shear give 0.
        lineMarked(t, QStringLiteral("{s}_nt = {s}_yy cos({a}) sin({a}) - {s}_xx sin({a}) cos({a}) +"));
        lineMarked(t, QStringLiteral("     {s}_xy sin²({a}) - {s}_yx cos²({a})."));
        if (!inTestProgram_) {
            t.line(QStringLiteral("  "));
            t.line(QStringLiteral("These formulas are the basis of Mohr's graphical construction, Mohr's circle."));
        }
        return t;
    }

    bool inTestProgram_;
    bool shown_ = false;  // the picture stands on the page's canvas
};

}  // namespace

std::unique_ptr<Form> makeTFH52(const LessonContext& context) { return std::make_unique<TFH52>(context); }

}  // namespace qv
