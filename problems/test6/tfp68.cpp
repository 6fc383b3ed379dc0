// Problem 8: Coulomb's passive force on a vertical wall below a rising surface; the whole force is asked.
#include "problems/test6/coulombproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

class PassiveWallForce : public CoulombProblem {
public:
    PassiveWallForce() : CoulombProblem({CoulombWedge::Pressure::Passive, 0, 5, 3}) {
        alpha = 90;
        beta = 10;
    }

    void restartAnimation() override {
        CoulombProblem::restartAnimation();
        posed_ = true;
    }

    // The wall friction is negative in the passive case; the student reads its magnitude.
    QStringList question() const override {
        return {QStringLiteral("A wall of ") + fmt(h, 2) + QStringLiteral(" m height supports a soil mass ") +
                    QStringLiteral("having a slope of ") + fmt(beta, 2) +
                    QStringLiteral(" degrees. The inclination of the plane of the ") +
                    QStringLiteral("wall with respect to the horizontal direction is ") + fmt(alpha, 2) +
                    QStringLiteral(" degrees. The soil ") +
                    QStringLiteral("is dry cohesionless sand, having a friction angle of ") + fmt(phi, 2) +
                    QStringLiteral(" degrees and ") + QStringLiteral("a volumetric weight of ") + fmt(gamma, 2) +
                    QStringLiteral(" kN/m³. ") + QStringLiteral("The friction angle between soil and wall is ") +
                    fmt(std::abs(delta), 2) + QStringLiteral(" degrees."),
                QStringLiteral("  "),
                QStringLiteral("Determine the magnitude of the force on the wall, per meter length (in kN/m), for the "
                               "case of passive earth pressure.")};
    }

    double correctAnswer() const override { return P; }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(P, 6, 1) + QStringLiteral(" kN/m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("It should be noted that in the case of passive earth pressure the value of the friction "
                               "angle delta between wall and soil is negative.")};
    }
    // An answer close to the horizontal component was most likely meant as the force.
    QStringList responseTo(double answer) const override {
        QStringList lines = response();
        if (std::abs(answer - Ph) * 100 / Ph < 3)
            lines << QStringLiteral("Also note that the total force should be calculated, not the horizontal component.");
        return lines;
    }
    // The horizontal component has its own note above and is no slip of its own; twice the force (the 1/2 of
    // the triangle of stresses left out) is not named, as on the active page.
    QList<Slip> slips() const override {
        const double s = std::sin(radians(phi));
        const double rankine = (1 + s) / (1 - s);  // a smooth vertical wall, a level surface
        return {{force(passiveCoefficient(alpha, beta, phi, -delta)),
                 QStringLiteral("This takes the wall friction delta positive; in the passive case it is negative.")},
                {force(rankine), QStringLiteral("This is Rankine's passive force, for a smooth wall and a level "
                                                      "surface; here the wall has friction and the surface slopes.")},
                {force(passiveCoefficient(alpha, 0, phi, delta)),
                 QStringLiteral("This takes the surface as level; it slopes at beta to the horizontal.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A vertical wall is pushed into the sand behind it, whose surface slopes upward, and the "
                              "wedge of sand between the wall and a straight slip line is pushed up along that line.");
    }

    // Quick steps until the question is first posed, then the pace of the wall.
    int timerInterval() const override { return posed_ ? 500 : 100; }

protected:
    int drawDelta(Rng& rng) override { return -(rng.random(11) + 12); }
    void limitDelta() override {
        if (delta < -2 * (phi / 3)) delta = -2 * (phi / 3);
    }
    double coefficient() const override { return passiveCoefficient(alpha, beta, phi, delta); }

private:
    // Coulomb's passive coefficient for a wall at `alpha` and a surface at `beta` to the horizontal, degrees;
    // the wall friction `delta` is negative.
    static double passiveCoefficient(int alpha, int beta, int phi, int delta) {
        const double a = radians(alpha), b = radians(beta), f = radians(phi), d = radians(delta);
        const double root = std::sqrt(std::sin(f - d) * std::sin(f + b) / (std::sin(a - d) * std::sin(a + b)));
        const double sa = std::sin(a);
        return std::pow(std::sin(a - f), 2) / (sa * sa * std::sin(a - d) * std::pow(1 - root, 2));
    }

    bool posed_ = false;
};

}  // namespace

std::unique_ptr<Problem> makeTFP68() { return std::make_unique<PassiveWallForce>(); }

}  // namespace qv::test6
