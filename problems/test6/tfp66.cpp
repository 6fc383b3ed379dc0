// Problem 6: the coefficient of passive earth pressure of a dry sand.
#include <cmath>

#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Draws a friction angle in whole degrees and asks for the passive earth pressure coefficient that
// follows from it. drawData() stores both the passive and the active coefficient, and has to run
// before the answer, the texts or the slips are read. The slips combine those stored values with
// sines taken afresh from the angle, and the figure is a fixed sketch that uses none of the drawn
// data.
class PassiveCoefficient : public Problem {
public:
    void drawData(Rng& rng) override {
        phi_ = rng.random(27) + 21;
        const double s = std::sin(phi_ * kPi / 180);
        // The divisor vanishes at 90 degrees, so the drawn angle must stay below that. For phi_ =
        // 30 the sine is 0.5, which makes Kp_ = 1.5 / 0.5 = 3 and Ka_ its inverse, 0.33.
        Kp_ = (1 + s) / (1 - s);
        Ka_ = (1 - s) / (1 + s);
    }

    QStringList question() const override {
        return {QStringLiteral("The friction angle of a dry sand is ") + fmt(phi_, 2) + QStringLiteral(" degrees."),
                QStringLiteral(" "), QStringLiteral("What is the coefficient of passive earth pressure ?")};
    }

    double correctAnswer() const override { return Kp_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(Kp_, 4, 2) + QStringLiteral(".");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formula is : Kp=(1+sin(phi))/(1-sin(phi)).")};
    }
    QList<Slip> slips() const override {
        const double s = std::sin(phi_ * kPi / 180), calculatorInRadians = std::sin(phi_);
        // For 30 degrees these are 0.33, 1.73, 0.50 and about 0.006, against the right answer
        // 3.00. The last one can also be huge: the sine of 33 radians is so close to 1 that the
        // slip exceeds 20000. It stays finite, as no whole number of radians has a sine of exactly
        // 1.
        return {{Ka_, QStringLiteral("This is the coefficient of active earth pressure Ka; the passive one is its "
                                     "inverse.")},
                {std::sqrt(Kp_), QStringLiteral("This is tan(45+phi/2); Kp is its square.")},
                {1 - s, QStringLiteral("This is the coefficient of neutral earth pressure, 1-sin(phi); the question "
                                       "asks for the passive one.")},
                {(1 + calculatorInRadians) / (1 - calculatorInRadians),
                 QStringLiteral("This takes phi in radians; it is given in degrees (check the calculator's mode).")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A yellow square soil element with short vertical arrows pressing on its top and bottom "
                              "and long horizontal arrows pressing on its sides, as in the passive state.");
    }

    // A soil element pushed from the sides far harder than from above.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int cx = m.FigureWidth / 2, cy = m.FigureHeight / 2, d = m.FigureHeight / 5;
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(cx - d, cy - d, cx + d, cy + d);
        // Each arrow starts outside the square and ends on its edge, so all four press inward; the
        // lengths of 20 and 60 pixels show the larger sideways push.
        DrawArrow(c, cx, cy - d - 20, cx, cy - d);
        DrawArrow(c, cx, cy + d + 20, cx, cy + d);
        DrawArrow(c, cx - d - 60, cy, cx - d, cy);
        DrawArrow(c, cx + d + 60, cy, cx + d, cy);
    }

private:
    int phi_ = 0;     // friction angle, degrees
    double Kp_ = 0;   // passive coefficient
    double Ka_ = 0;   // active coefficient
};

}  // namespace

std::unique_ptr<Problem> makeTFP66() { return std::make_unique<PassiveCoefficient>(); }

}  // namespace qv::test6
