// Problem 3: the pressure on a smooth wall beside a strip load. The smooth wall acts as a mirror: the
// stress is that at the middle of a strip twice as wide.
#include <cmath>

#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Computes both normal stresses at a point on the wall from the strip's width, the depth and the
// load, and asks for the horizontal one. drawData() stores the two stresses together; the answer
// reads one, and the other serves as the first slip. The remaining slips rebuild the terms of the
// formula from the same inputs, so a change to the formula has to be made in both places. The
// drawing uses fixed proportions and ignores the drawn numbers.
class StripBesideWall : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        a_ = rng.random(7) + 3;
        z_ = rng.random(7) + 3;
        p_ = (rng.random(500) + 120) * 0.1;
        // The cast keeps the quotient from being an integer division, which would turn 3 / 6 into
        // 0. Both lengths run from 3 to 9 m, so no divisor is zero.
        const double A = std::atan(double(a_) / z_);
        const double C = double(a_) * z_ / (a_ * a_ + z_ * z_);
        // The two stresses differ only in the sign of C. For a_ = z_ = 4 and p_ = 31.4, A is 0.785
        // and C 0.5, which gives 5.71 kPa here and 25.70 kPa for the vertical stress.
        sxx_ = (2 * p_ / kPi) * (A - C);
        szz_ = (2 * p_ / kPi) * (A + C);
    }

    QStringList question() const override {
        return {QStringLiteral("A soil mass is bounded by a smooth vertical  wall. Next to the wall a strip of soil is "
                               "loaded by a uniform pressure over a width of ") +
                    fmt(a_, 1) + QStringLiteral(" meter. ") + QStringLiteral("The magnitude of the load is ") +
                    fmt(p_, 4, 1) + QStringLiteral(" kPa."),
                QStringLiteral(" "),
                QStringLiteral("Determine the horizontal pressure to the wall, at a depth of ") + fmt(z_, 1) +
                    QStringLiteral(" meter, in kPa, assuming that the soil can be ") +
                    QStringLiteral("represented by a linear elastic material.")};
    }

    double correctAnswer() const override { return sxx_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(sxx_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formula for this case is:"),
                QStringLiteral("  Sxx=(2*p/pi)*[arctan(a/z)-a*z/(a*a+z*z)].")};
    }
    // With a_ = z_ = 4 and p_ = 31.4 the slips are 25.70, about 890, 15.70 and 2.85 kPa. Only A is
    // converted to degrees in the second, as C is a plain ratio and not an angle.
    QList<Slip> slips() const override {
        const double A = std::atan(double(a_) / z_), C = double(a_) * z_ / (a_ * a_ + z_ * z_);
        const double f = 2 * p_ / kPi;
        return {{szz_, QStringLiteral("This is the vertical stress, with the term a*z/(a*a+z*z) added; the wall "
                                      "takes the horizontal one.")},
                {f * (A * 180 / kPi - C),
                 QStringLiteral("This takes arctan(a/z) in degrees; in the formula the angle is in radians.")},
                {f * A, QStringLiteral("This leaves out the term a*z/(a*a+z*z) of the formula.")},
                {sxx_ / 2, QStringLiteral("This uses p/pi where the formula has 2*p/pi.")}};
    }
    // This page parts the answer from its explanation by one blank, not two.
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation();
    }

    QString figureDescription() const override {
        return QStringLiteral("A grey smooth wall with a foot, retaining yellow soil on its right, and a strip load of "
                              "seven arrows pressing down on the soil surface just beside the wall.");
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int cx = W / 2, y1 = H / 3;
        c.setPen(clYellow);
        c.setBrush(clYellow);
        c.rectangle(cx, y1, W - 10, H - 10);
        // The soil was outlined in yellow, so its surface needs a black line of its own. The wall
        // comes after the soil and is painted over its left edge.
        c.setPen(clBlack);
        c.line(cx, y1, W - 10, y1);
        c.setBrush(clGray);
        // The corners trace an L: a stem 15 pixels thick whose right face is at cx, and a foot 15
        // pixels high that reaches left to W / 5.
        c.polygon({{cx, y1}, {cx, H - 10}, {W / 5, H - 10}, {W / 5, H - 25}, {cx - 15, H - 25}, {cx - 15, y1}});
        for (int i = 0; i <= 6; ++i) {
            // The arrows stand 5 pixels apart, from cx + 2 to cx + 32, with their ends on the
            // surface line at y1.
            const int x = cx + 5 * i + 2;
            DrawArrow(c, x, y1 - 15, x, y1);
        }
    }

private:
    int a_ = 0;         // width of the strip, m
    int z_ = 0;         // depth, m
    double p_ = 0;      // load, kPa
    double sxx_ = 0;    // horizontal stress on the wall, kPa
    double szz_ = 0;    // vertical stress there, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP63() { return std::make_unique<StripBesideWall>(); }

}  // namespace qv::test6
