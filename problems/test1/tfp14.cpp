// Problem 4: a truck of sand on a weighbridge; the volume follows from mass and volumetric weight.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// A wheel in black lines: tyre, rim, six spokes turned by the distance rolled, and the hub.
void drawWheel(Canvas& c, int cx, int cy, double turn) {
    auto at = [&](double r, double a) {
        return QPoint(cx + int(roundEven(r * std::sin(a))), cy - int(roundEven(r * std::cos(a))));
    };
    auto circle = [&](int r) {
        c.moveTo(cx, cy - r);
        for (int i = 1; i <= 60; ++i) {
            const QPoint p = at(r, 2 * i * M_PI / 60);
            c.lineTo(p.x(), p.y());
        }
    };
    circle(9);
    circle(7);
    for (int i = 1; i <= 6; ++i) {
        const double a = (2 * i * M_PI + turn) / 6;
        const QPoint from = at(0.7, a), to = at(7, a);
        c.line(from.x(), from.y(), to.x(), to.y());
    }
    circle(1);
}

class TruckOnWeighbridge : public Problem {
public:
    void drawData(Rng& rng) override {
        t_ = kStart;
        V_ = (rng.random(40) + 22) * 0.1;
        const int w = rng.random(20);
        // The weighbridge reads whole kilograms; the volumetric weight is stated from that reading.
        M_ = roundEven(10 * w * V_ + 1600 * V_);
        gamma_ = M_ * 0.01 / V_;
    }

    QStringList question() const override {
        return {QStringLiteral("A truck is loaded with sand, of volumetric weight ") + fmt(gamma_, 5, 2) +
                    QStringLiteral(" kN/m³. "),
                QStringLiteral("Weighing on a weighbridge shows that the mass of the sand is ") + fmt(M_, 4) +
                    QStringLiteral(" kg. "),
                QStringLiteral(" "), QStringLiteral("What is the volume of the sand, in m³ ?")};
    }
    double correctAnswer() const override { return V_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(V_, 5, 2) + QStringLiteral(" m³.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Note that 1 kN is 1000 Newton, and that the weight of a mass of 1 kilogram is "
                               "(approximately) 10 N.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A red truck carrying a heap of yellow sand drives leftwards onto a grey weighbridge, "
                              "its wheels turning, and stops on it.");
    }

    // V = weight / volumetric weight, the weight 10 N a kilogram taken in kN: each slip misses one step.
    QList<Slip> slips() const override {
        const double M = double(M_);
        return {{M * 10 / gamma_, QStringLiteral("This divides a weight in N by a volumetric weight in kN/m³: 1 kN "
                                                 "is 1000 Newton.")},
                {M / 1000 / gamma_,
                 QStringLiteral("This takes the mass for the weight: the weight of 1 kilogram is about 10 N.")},
                {M / gamma_, QStringLiteral("This divides the mass in kg by the volumetric weight in kN/m³: take the "
                                            "weight first, 10 N a kilogram, in kN.")},
                {gamma_ / (M * 0.01), QStringLiteral("This divides the volumetric weight by the weight; the volume is "
                                                     "the weight divided by the volumetric weight.")}};
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int ground = H - H / 10, bridgeLeft = W / 8, bridgeRight = W - W / 8;
        c.setPen(clBlack);
        c.setBrush(clMaroon);
        c.rectangle(0, ground, bridgeLeft, H);
        c.rectangle(bridgeRight, ground, W, H);
        c.setBrush(clGray);
        c.rectangle(bridgeLeft, ground, bridgeRight, H);

        // The truck, in pixels from the front end of its bottom line; laid out for the standard figure area.
        const int x = t_ + 10 + W / 6, y = H - H / 7;
        auto shape = [&](Color colour, std::initializer_list<QPoint> offsets) {
            std::vector<QPoint> points;
            for (const QPoint& d : offsets) points.push_back({x + d.x(), y + d.y()});
            c.setBrush(colour);
            c.polygon(points);
        };
        shape(clRed, {{0, 0}, {6, -34}, {47, -34}, {47, 0}, {33, 0}, {28, -11}, {19, -11}, {14, 0}});
        shape(clRed, {{47, 0}, {47, -34}, {60, -68}, {96, -68}, {96, 0}});
        shape(clWhite, {{51, -34}, {64, -64}, {92, -64}, {92, -34}});
        shape(clRed, {{96, 0}, {96, -32}, {206, -32}, {206, 0}, {168, 0}, {164, -11}, {154, -11}, {150, 0}});
        shape(clYellow, {{118, -32}, {150, -64}, {152, -64}, {184, -32}});
        drawWheel(c, x + 24, y, 10 + t_);
        drawWheel(c, x + 159, y, 5 + t_);
    }

    // The truck rolls leftwards onto the weighbridge, a pixel a tick, and stops there.
    int timerInterval() const override { return 25; }
    void restartAnimation() override { t_ = kStart; }
    bool tick() override {
        if (t_ <= 0) return false;
        --t_;
        return true;
    }

private:
    static constexpr int kStart = 200;

    double V_ = 0;        // volume of the sand, m³
    long long M_ = 0;     // mass of the sand, kg
    double gamma_ = 0;    // volumetric weight, kN/m³
    int t_ = kStart;
};

}  // namespace

std::unique_ptr<Problem> makeTFP14() { return std::make_unique<TruckOnWeighbridge>(); }

}  // namespace qv::test1
