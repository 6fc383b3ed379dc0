// `TFH51` "Mohr's Circle": a square element turning in a field of principal stresses, the stresses
// on its faces, and the two points of Mohr's circle that stand for them.
#include <cmath>

#include "figures/mohrcircle.h"
#include "lessons/chapter5/stresstext.h"
#include "lessons/lessonpage.h"
#include "toolkit/checkbox.h"
#include "toolkit/fonts.h"
#include "toolkit/notation.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

constexpr double kTwoPi = 6.2831852;
constexpr double kStep = 0.005;  // radians per tick: a turn in about 1257 ticks
constexpr int kInterval = 20;    // ms

// A label of a Greek letter and its index ("s", "xx" shows σxx), about centred on (x, y). The offsets
// are fixed rather than measured: the labels move at every tick and measuring costs more than drawing.
void stressLabel(Canvas& c, int x, int y, const QString& greek, const QString& index) {
    const int left = x - 3 - 3 * int(index.size()), top = y - 7;
    c.fontName = kSymbolFont;
    c.textOut(left, top, greek);
    c.fontName = kSansFont;
    c.textOut(c.penPos().x(), top + 2, index);
}

// A point at distance r from (x, y) in the direction (dx, dy), rounded to the pixel.
QPoint along(double x, double y, double dx, double dy, double r) {
    return {int(roundEven(x + r * dx)), int(roundEven(y + r * dy))};
}

class TFH51 : public LessonPage {
public:
    explicit TFH51(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH51"), QStringLiteral("Mohr's Circle"), QStringLiteral("Mohr's Circle"),
                      QStringLiteral("Mohr's Circle"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(0.2)},
                     context) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, kInterval);
        // The element turns only while the page is shown: activation starts it.
        Timer->setEnabled(false);
    }

    QString figureDescription() const override {
        return QStringLiteral("Above, a yellow square element turning slowly among the principal stresses, with the "
                              "normal and shear stresses on its faces; below, Mohr's circle, on which the two points "
                              "for those faces move round as the element turns.");
    }

    void buildLesson() override {
        CheckBox = new qv::CheckBox(this, QStringLiteral("CheckBox"), QStringLiteral("Rotation On/Off"));
        CheckBox->move(ReturnButton->x() + ReturnButton->width() + 40, ReturnButton->y());
        CheckBox->setChecked(true);
        connect(CheckBox, &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    }

    void TimerTimer() {
        ElementAngle += kStep;
        if (ElementAngle > kTwoPi) ElementAngle -= kTwoPi;
        if (isVisible()) DrawFigure();
    }

    // Unchecked, the timer keeps its place but stands still; checked again, it turns on from there.
    void CheckBoxClick() { Timer->setInterval(CheckBox->isChecked() ? kInterval : 0); }

    void DrawFigure() {
        drawOffScreen([this](Canvas& c) { drawScene(c); }, clWhite, 2 * metrics().FigureHeight);
    }

    qv::Timer* Timer;
    qv::CheckBox* CheckBox = nullptr;
    double ElementAngle = 0;

protected:
    void formActivate() override {
        CheckBox->setChecked(true);
        Timer->setEnabled(true);
        Timer->setInterval(kInterval);
        ElementAngle = 0;
        DrawFigure();
    }
    void formPaint() override { DrawFigure(); }
    void leaving() override { Timer->setEnabled(false); }

private:
    void drawScene(Canvas& c) const {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        const int sigma1 = W / 5, sigma3 = W / 25, a = W / 16;
        const double co = std::cos(ElementAngle), si = std::sin(ElementAngle);
        c.setBrush(clWhite);

        // The principal element: σ1 on the top and bottom faces, σ3 on the sides.
        {
            const int x = W / 4, y = H / 2;
            c.setPen(clBlack);
            c.setBrush(clYellow);
            c.polygon({{x - a, y - a}, {x + a, y - a}, {x + a, y + a}, {x - a, y + a}});
            c.setBrush(clWhite);
            c.setPen(clGreen);
            const struct {
                int dx, dy, length;
                const char* index;
            } faces[] = {{0, -1, sigma1, "1"}, {0, 1, sigma1, "1"}, {-1, 0, sigma3, "3"}, {1, 0, sigma3, "3"}};
            for (const auto& f : faces) {
                DrawArrow(c, x + f.dx * (a + f.length), y + f.dy * (a + f.length), x + f.dx * a, y + f.dy * a);
                stressLabel(c, x + f.dx * (a + f.length + 11), y + f.dy * (a + f.length + 11), QStringLiteral("s"),
                            QString::fromLatin1(f.index));
            }
        }

        // The turned element; its axes on the screen (y downwards): x along (c, −s), y along (−s, −c).
        const double xc = W - W / 4, yc = H / 2;
        const double exX = co, exY = -si, eyX = -si, eyY = -co;
        const double syy = sigma1 * co * co + sigma3 * si * si, sxx = sigma1 * si * si + sigma3 * co * co;
        const double tau = (sigma1 - sigma3) * si * co;
        {
            auto corner = [&](int i, int j) { return along(xc + i * a * exX, yc + i * a * exY, eyX, eyY, j * a); };
            c.setPen(clBlack);
            c.setBrush(clYellow);
            c.polygon({corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
            c.setBrush(clWhite);
        }
        const struct {
            double nx, ny;   // outward normal of the face
            double tx, ty;   // the direction the outside pushes along the face, per unit of τ
            double normal;
            Color colour;
            const char* index;
        } faces[] = {
            {eyX, eyY, -exX, -exY, syy, clBlue, "yy"},
            {-eyX, -eyY, exX, exY, syy, clBlue, "yy"},
            {exX, exY, -eyX, -eyY, sxx, clRed, "xx"},
            {-exX, -exY, eyX, eyY, sxx, clRed, "xx"},
        };
        for (const auto& f : faces) {
            c.setPen(f.colour);
            const QPoint tail = along(xc, yc, f.nx, f.ny, a + f.normal), tip = along(xc, yc, f.nx, f.ny, a);
            DrawArrow(c, tail.x(), tail.y(), tip.x(), tip.y());
            const QPoint label = along(xc, yc, f.nx, f.ny, a + f.normal + 11);
            stressLabel(c, label.x(), label.y(), QStringLiteral("s"), QString::fromLatin1(f.index));
            // The shear stress along the face, just outside the element.
            const double mx = xc + (a + 2) * f.nx, my = yc + (a + 2) * f.ny;
            const QPoint from = along(mx, my, f.tx, f.ty, -tau / 2), to = along(mx, my, f.tx, f.ty, tau / 2);
            DrawArrow(c, from.x(), from.y(), to.x(), to.y());
        }

        // Mohr's diagram in the lower half.
        const int ox = W / 10, oy = 2 * H - (2 * H) / 4;
        c.setPen(clBlack);
        DrawArrow(c, ox, oy, W - W / 10, oy);
        DrawArrow(c, ox, oy, ox, oy - (2 * H) / 5);
        DrawArrow(c, ox, oy, ox, oy + (2 * H) / 5);
        drawLabelAt(c, W - W / 10 + 4, oy - 14, QStringLiteral("xx"));
        drawLabelAt(c, W - W / 10 + 4, oy + 2, QStringLiteral("yy"));
        drawLabelAt(c, ox + 4, oy - (2 * H) / 5 - 6, QStringLiteral("yx"));
        drawLabelAt(c, ox + 4, oy + (2 * H) / 5 - 6, QStringLiteral("xy"));

        const int cx = W / 10 + 3 * (W / 8), cy = oy, R = 2 * (W / 8);
        drawMohrCircle(c, cx, cy, R);

        const double c2 = std::cos(2 * ElementAngle), s2 = std::sin(2 * ElementAngle);
        const QPoint blue(int(roundEven(cx + R * c2)), int(roundEven(cy - R * s2)));
        const QPoint red(int(roundEven(cx - R * c2)), int(roundEven(cy + R * s2)));
        const QPoint pole(cx + R, cy);
        c.setPen(clBlack, 1, PenStyle::Dot);
        for (const QPoint& p : {blue, red}) {
            c.line(pole.x(), pole.y(), p.x(), p.y());
            c.line(cx, cy, p.x(), p.y());
        }
        for (const auto& [p, colour] : {std::pair{blue, clBlue}, std::pair{red, clRed}}) {
            c.setPen(colour);
            c.setBrush(colour);
            c.ellipse(p.x() - 3, p.y() - 3, p.x() + 4, p.y() + 4);
        }

        // From the pole, the directions of the element's axes.
        c.setPen(clBlack);
        c.setBrush(clWhite);
        const QPoint xTip = along(pole.x(), pole.y(), co, -si, R), yTip = along(pole.x(), pole.y(), -si, -co, R);
        DrawArrow(c, pole.x(), pole.y(), xTip.x(), xTip.y());
        DrawArrow(c, pole.x(), pole.y(), yTip.x(), yTip.y());
        const QPoint xText = along(pole.x(), pole.y(), co, -si, 1.1 * R);
        const QPoint yText = along(pole.x(), pole.y(), -si, -co, 1.1 * R);
        c.textOut(xText.x() - 2, xText.y() - 6, QStringLiteral("x"));
        c.textOut(yText.x() - 2, yText.y() - 6, QStringLiteral("y"));
    }

    // σ and its index with the label's top-left corner at (x, y).
    static void drawLabelAt(Canvas& c, int x, int y, const QString& index) {
        c.fontName = kSymbolFont;
        c.textOut(x, y, QStringLiteral("s"));
        c.fontName = kSansFont;
        c.textOut(c.penPos().x(), y + 2, index);
    }

    LessonText text() const override {
        using chapter5::addMarked;
        using chapter5::lineMarked;
        LessonText t;
        t.line(QStringLiteral("Mohr's Circle."));
        t.line(QStringLiteral(" "));
        lineMarked(t, QStringLiteral(
            "In a plane the state of stress in a point is determined by the four stress components {s}_xx, {s}_yy, "
            "{s}_xy and {s}_yx. The stresses on a pair of planes rotated with respect to the x and y directions can "
            "be derived from the equilibrium of an elementary triangle, of which one side is the rotated plane."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "These stresses can be represented by a circle, Mohr's circle, in a diagram of normal and shear "
            "stresses. Two diametrically opposite points of the circle give the stress components on two planes "
            "that are perpendicular to each other."));
        t.line(QStringLiteral(" "));
        lineMarked(t, QStringLiteral(
            "In the figure it is assumed that the principal directions are horizontal and vertical. The major "
            "principal stress ({s}_1) acts in vertical direction, and is 5 times as large as the minor principal "
            "stress ({s}_3), which acts in horizontal direction."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Note that in soil mechanics the sign convention is opposite to the one of structural mechanics: "
            "compressive stresses are positive, and a shear stress is positive when it acts in negative direction "
            "on a plane whose outward normal points in positive direction."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH51(const LessonContext& context) { return std::make_unique<TFH51>(context); }

}  // namespace qv
