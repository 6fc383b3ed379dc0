#pragma once
// What the two problems on Coulomb's wall force share: a wall of height h holding dry sand of
// friction angle φ and weight γ, with wall friction δ; the answer worked out each time the
// question is posed, and the wall moving six steps while the wedge behind it follows.
#include <cmath>

#include "figures/coulombwedge.h"
#include "frame/problem.h"
#include "toolkit/notation.h"

namespace qv::test6 {

class CoulombProblem : public Problem {
public:
    explicit CoulombProblem(CoulombWedge wedge) : wedge_(wedge) {}

    void drawData(Rng& rng) override {
        phi = rng.random(22) + 25;
        delta = drawDelta(rng);
        h = rng.random(4) + 8;
        gamma = rng.random(5) + 15;
        shift_.restart();
    }

    // The wall friction is limited in the stored value, so posing the question again changes nothing.
    void restartAnimation() override {
        limitDelta();
        const double K = coefficient();
        P = gamma * K * h * h / 2;
        Ph = std::sin(radians(alpha - delta)) * P;
        shift_.restart();
    }
    bool tick() override { return shift_.step(); }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        wedge_.draw(c, m.FigureWidth, m.FigureHeight, shift_.value());
    }

    int wallShift() const { return shift_.value(); }

protected:
    static double radians(double degrees) { return degrees * 3.1415926 / 180; }

    virtual int drawDelta(Rng& rng) = 0;
    virtual void limitDelta() = 0;
    virtual double coefficient() const = 0;

    // The force of the coefficient K on the wall, kN/m.
    double force(double K) const { return gamma * K * h * h / 2; }

    int alpha = 0, beta = 0;      // inclination of the wall and slope of the surface, degrees
    int phi = 0, delta = 0;       // friction angles of the sand and of the wall, degrees
    int h = 0, gamma = 0;         // height of the wall, m; volumetric weight, kN/m³
    double P = 0, Ph = 0;         // the force on the wall and its horizontal component, kN/m

private:
    CoulombWedge wedge_;
    WallShift shift_;
};

}  // namespace qv::test6
