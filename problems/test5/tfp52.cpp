// Problem 2: the major principal stress, from the stresses on the x and y planes.
#include <cmath>

#include "problems/test5/mohrslips.h"
#include "problems/test5/test5.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

// The three stresses drawn in drawData feed the question, the answer, the slips and the figure, so
// drawData has to run before the rest; until then they are all zero.
class MajorPrincipalStress : public Problem {
public:
    void drawData(Rng& rng) override {
        Sxx_ = rng.random(10) + 12;
        Sxy_ = rng.random(6) + 14;
        Syy_ = rng.random(10) + 50;
        // Centre plus radius of Mohr's circle. With Sxx = 16, Sxy = 15 and Syy = 56 the centre is
        // 36, the radius sqrt(40*40/4 + 15*15) = 25 and the answer 61 kPa. The stresses are
        // integers, so the divisors 2.0 and 4.0 must stay floating: integer division would drop
        // the fraction when the sum or the difference is odd.
        sigma1_ = (Sxx_ + Syy_) / 2.0 + std::sqrt((Syy_ - Sxx_) * (Syy_ - Sxx_) / 4.0 + Sxy_ * Sxy_);
    }

    QStringList question() const override {
        return {QStringLiteral("In a certain point of a plane the stresses are :"),
                QStringLiteral("  "),
                QStringLiteral("   Sxx = ") + fmt(Sxx_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Sxy = ") + fmt(Sxy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Syx = ") + fmt(Sxy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Syy = ") + fmt(Syy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("  "),
                QStringLiteral("Determine the major principal stress (the largest principal stress), in kPa.")};
    }
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return sigma1_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(sigma1_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The simplest way to derive this is using Mohr's circle, and then determining the "
                               "answer graphically or analytically, using Pythogoras' theorem to determine the radius "
                               "of the circle.")};
    }
    // Each slip is worked out from the same draw as the answer. For 16, 15 and 56 they are 11
    // (centre minus radius), 25 (radius alone), 36 + sqrt(40*40 + 15*15) = 78.72 (the difference
    // not halved) and 56 (Syy itself), against the right answer of 61.
    QList<Slip> slips() const override {
        const double centre = (Sxx_ + Syy_) / 2.0, half = (Syy_ - Sxx_) / 2.0;
        const double radius = std::sqrt(half * half + Sxy_ * Sxy_);
        return {{centre - radius,
                 QStringLiteral("This is the minor principal stress; the question asks for the major, the largest "
                                "one.")},
                {radius, QStringLiteral("This is the radius of Mohr's circle; the principal stress adds its centre, "
                                        "(Sxx+Syy)/2.")},
                radiusWithWholeDifference(centre + std::sqrt(4 * half * half + Sxy_ * Sxy_)),
                {double(Syy_), QStringLiteral("This is the largest normal stress, Syy; with shear stresses on the "
                                              "planes the major principal stress is larger.")}};
    }
    // A single blank between the answer and the explanation.
    QStringList response() const override { return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation(); }

    // The longer question box leaves a taller box for the explanation.
    int questionBoxHeight(const LayoutMetrics&) const override { return 251; }
    int responseHeight(const LayoutMetrics&, int) const override { return 148; }

    QString figureDescription() const override {
        return QStringLiteral("A yellow square soil element between two axes, with arrows for the normal stresses "
                              "pressing on its four faces and shear stress arrows along them.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    // The stresses serve directly as arrow lengths, one pixel per kPa, so wider ranges in drawData
    // also make the arrows longer.
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        c.setPen(clBlack);
        DrawArrow(c, W / 10, H - H / 10, W - W / 10, H - H / 10);
        DrawArrow(c, W / 10, H - H / 10, W / 10, H / 10);

        const int a = W / 6;
        // The square is centred in the figure. As y grows downward, y0 is the bottom edge and y1
        // the top: with W = 300 and H = 240 the side is 50, x runs from 125 to 175 and y from 95
        // to 145.
        const int x0 = W / 2 - a / 2, y0 = a / 2 + H / 2, x1 = x0 + a, y1 = y0 - a;
        const int ym = (y0 + y1) / 2, xm = (x0 + x1) / 2;
        c.setBrush(clYellow);
        c.rectangle(x0, y1, x1, y0);

        // Each normal arrow starts outside the square and ends on the face, so it shows pressure;
        // swapping its two ends would show tension.
        DrawArrow(c, x0 - Sxx_, ym, x0, ym);
        DrawArrow(c, x1 + Sxx_, ym, x1, ym);
        DrawArrow(c, xm, y0 + Syy_, xm, y0);
        DrawArrow(c, xm, y1 - Syy_, xm, y1);
        // The shear arrows stand 2 pixels clear of the faces. Opposite faces get opposite
        // directions, and the vertical pair turns the element one way while the horizontal pair
        // turns it the other, which is what equilibrium asks when Sxy = Syx; change one arrow and
        // its partners must follow.
        DrawArrow(c, x0 - 2, ym + Sxy_ / 2, x0 - 2, ym - Sxy_ / 2);
        DrawArrow(c, x1 + 2, ym - Sxy_ / 2, x1 + 2, ym + Sxy_ / 2);
        DrawArrow(c, xm - Sxy_ / 2, y0 + 2, xm + Sxy_ / 2, y0 + 2);
        DrawArrow(c, xm + Sxy_ / 2, y1 - 2, xm - Sxy_ / 2, y1 - 2);
    }

private:
    // Whole kPa, so the values printed in the question are exact and can be used as pixels.
    int Sxx_ = 0, Sxy_ = 0, Syy_ = 0;
    double sigma1_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP52() { return std::make_unique<MajorPrincipalStress>(); }

}  // namespace qv::test5
