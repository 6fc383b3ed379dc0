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
        const double a = alpha_ * 3.1415926 / 180, c = std::cos(a), s = std::sin(a);
        Snn_ = Sxx_ * s * s + Syy_ * c * c + 2 * Sxy_ * s * c;
        Snt_ = s * c * (Syy_ - Sxx_) - Sxy_ * (c * c - s * s);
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
    // "shear stress (Snt)" or "normal stress (Snn)".
    virtual QString askedStress() const = 0;
    // The arrow of the asked component on the slanted face.
    virtual void drawAskedStress(Canvas& c, const StressTriangle& t) const = 0;

    int alpha_ = 0;  // degrees
    int Sxx_ = 0, Sxy_ = 0, Syy_ = 0;
    double Snn_ = 0, Snt_ = 0;
};

}  // namespace qv::test5
