// Problem 1: the shear stress on an inclined plane, from the stresses on the x and y planes.
#include "problems/test5/stresstransformation.h"
#include "problems/test5/test5.h"

namespace qv::test5 {

namespace {

class ShearOnInclinedPlane : public StressTransformation {
public:
    double correctAnswer() const override { return Snt_; }
    // The shear stress may be small or negative: the error is measured against the normal stress,
    // never against the shear stress itself.
    double divisor() const override { return std::abs(Snn_); }
    double tolerancePercent() const override { return 2.5; }

    QString figureDescription() const override {
        return QStringLiteral("A yellow triangular soil element between an x and a y axis, with the stresses Sxx, Sxy, "
                              "Syy and Syx as arrows on its vertical and horizontal faces, and the asked shear stress "
                              "Snt as an arrow along its slanted face.");
    }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(Snt_, 6, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This is a basic transformation that you should be able to apply. The simplest method "
                               "is to write down the equation of equilibrium in the direction of the unknown stress "
                               "component. The problem will be repeated later, with different data.")};
    }
    // Measured from the y direction the plane gives the same value as Sxy turned round: one message names both.
    QList<Slip> slips() const override {
        return transformationSlips(&Components::nt, QStringLiteral("This is the normal stress Snn on the plane; the "
                                                                   "question asks for the shear stress Snt."))
               << Slip{inRadiansMode(&Components::nt),
                       QStringLiteral("This takes the angle in radians; it is given in degrees (check the calculator's "
                                      "mode).")};
    }

protected:
    QString askedStress() const override { return QStringLiteral("shear stress (Snt)"); }

    // Along the plane, its centre moved a little outward so the arrow clears the triangle.
    void drawAskedStress(Canvas& c, const StressTriangle& t) const override {
        const int q = t.f / 4;
        const int mx = t.w + int(roundEven(0.04 * t.f * t.s)), my = t.v - int(roundEven(0.04 * t.f * t.c));
        const int dx = int(roundEven(q * t.c)), dy = int(roundEven(q * t.s));
        DrawArrow(c, mx - dx, my - dy, mx + dx, my + dy);
        c.textOut(mx + dx + 2, my + dy - 8, QStringLiteral("Snt"));
    }
};

}  // namespace

std::unique_ptr<Problem> makeTFP51() { return std::make_unique<ShearOnInclinedPlane>(); }

}  // namespace qv::test5
