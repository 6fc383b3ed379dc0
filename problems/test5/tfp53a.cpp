// Problem 3: the friction angle of a cohesionless sand in the limit state, from its stresses.
#include <cmath>

#include "figures/mohrcircle.h"
#include "problems/test5/mohrslips.h"
#include "problems/test5/test5.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

// Used for degrees to radians and back; its error lies far below the one decimal shown in the
// answer.
constexpr double kPi = 3.1415926;

// The problem is built backwards: the principal stresses are drawn first and then turned to the x
// and y planes, so the stresses in the question belong to a circle that is known beforehand.
class FrictionAngleAtFailure : public Problem {
public:
    void drawData(Rng& rng) override {
        sigma3_ = rng.random(20) + 20;
        sigma1_ = rng.random(20) + 60;
        // The angle at the centre of Mohr's circle, in degrees, which is twice the angle between
        // the planes themselves. It changes Sxx, Syy and Sxy but not the friction angle.
        const int theta = rng.random(40) + 25;
        const double t = theta * kPi / 180, p = (sigma1_ + sigma3_) / 2.0, q = (sigma1_ - sigma3_) / 2.0;
        // With principal stresses 75 and 25 and theta = 60 the centre p is 50 and the radius q is
        // 25, giving Sxx = 37.5, Syy = 62.5 and Sxy = 21.65. Sxx and Syy lie equally far from p,
        // so their sum stays sigma1 + sigma3.
        Sxx_ = p - std::cos(t) * q;
        Syy_ = p + std::cos(t) * q;
        Sxy_ = std::sin(t) * q;
        const double sum = sigma1_ + sigma3_, diff = sigma1_ - sigma3_;
        // The same angle as asin(diff/sum), written as an arctangent: the root is the side next to
        // the angle in the right triangle of origin, centre and touching point. For 75 and 25 this
        // is atan(50/86.6) = 30 degrees. The root equals 2*sqrt(sigma1*sigma3), so both stresses
        // must be above zero to keep the division valid.
        phi_ = std::atan(diff / std::sqrt(sum * sum - diff * diff)) * 180 / kPi;
    }

    // The stresses are rounded to one decimal here while phi_ comes from the unrounded ones, so an
    // answer worked out from the printed figures can differ slightly from it.
    QStringList question() const override {
        return {QStringLiteral("In a dry sand the stresses are :"),
                QStringLiteral("  "),
                QStringLiteral("   Sxx = ") + fmt(Sxx_, 5, 1) + QStringLiteral(" kPa."),
                QStringLiteral("   Sxy = ") + fmt(Sxy_, 5, 1) + QStringLiteral(" kPa."),
                QStringLiteral("   Syx = ") + fmt(Sxy_, 5, 1) + QStringLiteral(" kPa."),
                QStringLiteral("   Syy = ") + fmt(Syy_, 5, 1) + QStringLiteral(" kPa."),
                QStringLiteral("  "),
                QStringLiteral("The sand is in the limit state of equilibrium (it practically fails). The cohesion "
                               "of the sand is zero. "),
                QStringLiteral(" "),
                QStringLiteral("Determine the friction angle of the sand, in degrees.")};
    }
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return phi_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(phi_, 4, 1) + QStringLiteral(" degrees.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The simplest way to derive this is by drawing Mohr's circle, and then drawing the "
                               "Mohr-Coulomb envelope through the origin and touching the circle. The slope of the "
                               "envelope is the friction angle.")};
    }
    QList<Slip> slips() const override {
        const double centre = (Sxx_ + Syy_) / 2, diff = Syy_ - Sxx_;
        const double wholeRadius = std::sqrt(diff * diff + Sxy_ * Sxy_);
        return {{angleThroughOrigin(Syy_, Sxx_),
                 QStringLiteral("This takes Syy and Sxx as the principal stresses; with shear stresses on their "
                                "planes they are not.")},
                radiusWithWholeDifference(toDegrees(std::asin(wholeRadius / centre))),
                {45 + phi_ / 2, QStringLiteral("This is the angle of the failure plane with the major principal "
                                               "plane, 45+phi/2; the friction angle is the slope of the envelope.")},
                angleInRadians(phi_)};
    }
    QStringList response() const override { return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation(); }

    QString figureDescription() const override {
        return QStringLiteral("Mohr's diagram of the limit state: a stress circle on the normal stress axis, touched "
                              "by two straight envelope lines through the origin, one above the axis and one below.");
    }

    // Mohr's diagram at 2 pixels per kPa: the circle of the stresses and the two envelopes touching it.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int d = W / 10, e = H / 2;
        c.setPen(clBlack);
        c.setBrush(clWhite);
        DrawArrow(c, d, e, W - d, e);
        // The vertical axis is two arrows from the origin, one up and one down, because the circle
        // and its envelopes extend to both sides of the normal stress axis.
        DrawArrow(c, d, e, d, e - H / 3);
        DrawArrow(c, d, e, d, e + H / 3);
        c.textOut(W - d + 4, e - 14, QStringLiteral("Sxx"));
        c.textOut(W - d + 4, e + 2, QStringLiteral("Syy"));
        c.textOut(d + 4, e - H / 3 - 6, QStringLiteral("Syx"));
        c.textOut(d + 4, e + H / 3 - 6, QStringLiteral("Sxy"));

        // At 2 pixels per kPa the halves in the centre (sigma1+sigma3)/2 and the radius
        // (sigma1-sigma3)/2 cancel, so the plain sum and difference are already pixels: 100 and 50
        // for stresses of 75 and 25.
        drawMohrCircle(c, d + sigma1_ + sigma3_, e, sigma1_ - sigma3_);
        // The envelopes end level with the circle's centre, which is always past the touching
        // point. For 75 and 25 they reach 100 pixels across and rise 58, while they touch the
        // circle at 75 across.
        const int reach = sigma1_ + sigma3_;
        const int rise = int(roundEven(std::tan(phi_ * kPi / 180) * reach));
        c.line(d, e, d + reach, e - rise);
        c.line(d, e, d + reach, e + rise);
    }

private:
    // The principal stresses are kept as whole kPa for the drawing; the question shows only the
    // stresses derived from them.
    int sigma1_ = 0, sigma3_ = 0;
    double Sxx_ = 0, Syy_ = 0, Sxy_ = 0;
    double phi_ = 0;  // degrees
};

}  // namespace

std::unique_ptr<Problem> makeTFP53A() { return std::make_unique<FrictionAngleAtFailure>(); }

}  // namespace qv::test5
