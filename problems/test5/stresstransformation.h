#pragma once
// The stresses in a point of a plane, and the components on a plane at the angle α with the
// x direction: asked twice in the test, once the shear and, as the last problem, the normal one.
#include <QStringList>
#include <cmath>

#include "figures/stresstriangle.h"
#include "frame/problem.h"
#include "toolkit/notation.h"

namespace qv::test5 {

class StressTransformation : public Problem {
public:
    void drawData(Rng& rng) override {
        alpha_ = rng.random(15) + 20;
        Sxx_ = rng.random(10) + 20;
        Sxy_ = rng.random(6) + 14;
        Syy_ = rng.random(10) + 40;
        const Components on = transformed(alpha_ * 3.1415926 / 180, Sxx_, Sxy_, Syy_);
        Snn_ = on.nn;
        Snt_ = on.nt;
    }

    QStringList question() const override {
        return {QStringLiteral("In a certain point of a plane the stresses are :"),
                QStringLiteral("   "),
                QStringLiteral("   Sxx = ") + fmt(Sxx_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Sxy = ") + fmt(Sxy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Syx = ") + fmt(Sxy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   Syy = ") + fmt(Syy_, 2) + QStringLiteral(" kPa."),
                QStringLiteral("   "),
                QStringLiteral("Determine the ") + askedStress() + QStringLiteral(" on a plane making an angle of ") +
                    fmt(alpha_, 2) + QStringLiteral(" degrees with the x-direction, in kPa.")};
    }
    // Signs count: a shear stress of the wrong sense is a wrong answer.
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const StressTriangle t(W, H, alpha_ * 3.1415926 / 180);
        t.drawAxesAndElement(c, W, H);
        t.drawFaceStresses(c, Sxx_, Sxy_, Sxy_, Syy_);
        drawAskedStress(c, t);
    }

protected:
    struct Components {
        double nn, nt;
    };
    // The normal and shear stress on the plane at `angle` (radians) with the x direction.
    static Components transformed(double angle, double Sxx, double Sxy, double Syy) {
        const double c = std::cos(angle), s = std::sin(angle);
        return {Sxx * s * s + Syy * c * c + 2 * Sxy * s * c, s * c * (Syy - Sxx) - Sxy * (c * c - s * s)};
    }

    // The slips of the transformation, for the page asking for the component `asked`: the other
    // component, the shear stresses left out, and Sxy turned round.
    QList<Slip> transformationSlips(double Components::*asked, const QString& otherIsThis) const {
        const double a = alpha_ * 3.1415926 / 180;
        const Components right = transformed(a, Sxx_, Sxy_, Syy_);
        double Components::*other = asked == &Components::nn ? &Components::nt : &Components::nn;
        return {{right.*other, otherIsThis},
                {transformed(a, Sxx_, 0, Syy_).*asked,
                 QStringLiteral("This leaves out the shear stresses Sxy and Syx on the x and y planes.")},
                {transformed(a, Sxx_, -Sxy_, Syy_).*asked,
                 QStringLiteral("This has the Sxy term with the wrong sign; check the direction in which Sxy acts in "
                                "the figure.")}};
    }
    // The angle typed into a calculator set to radians.
    double inRadiansMode(double Components::*asked) const { return transformed(alpha_, Sxx_, Sxy_, Syy_).*asked; }

    // "shear stress (Snt)" or "normal stress (Snn)".
    virtual QString askedStress() const = 0;
    // The arrow of the asked component on the slanted face.
    virtual void drawAskedStress(Canvas& c, const StressTriangle& t) const = 0;

    int alpha_ = 0;  // degrees
    int Sxx_ = 0, Sxy_ = 0, Syy_ = 0;
    double Snn_ = 0, Snt_ = 0;
};

}  // namespace qv::test5
