// Problem 7: Coulomb's active force on a wall whose back leans over the sand; the horizontal component is asked.
#include "problems/test6/coulombproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Poses a wall problem with fixed wall and surface angles and asks for the horizontal component of
// the active force. The class supplies the base with the sign and limit of the wall friction and
// with the coefficient, while it reads Ph and P as inherited values for the answer and the
// feedback. The coefficient formula takes its angles as arguments, so the slips can run it again
// for a different wall without touching the problem's own data.
class ActiveWallForce : public CoulombProblem {
public:
    ActiveWallForce() : CoulombProblem({CoulombWedge::Pressure::Active, 40, 0, 1}) {
        // Inherited members cannot stand in the initializer list, so these are set in the body,
        // after the base constructor has run. Both are in degrees from the horizontal: 90 would be
        // an upright wall.
        alpha = 80;
        beta = 0;
    }

    QStringList question() const override {
        return {QStringLiteral("A wall of ") + fmt(h, 2) + QStringLiteral(" m height supports a soil mass ") +
                    QStringLiteral("having a slope of ") + fmt(beta, 2) +
                    QStringLiteral(" degrees. The inclination of the plane of the ") +
                    QStringLiteral("wall, with respect to to the horizontal direction, is ") + fmt(alpha, 2) +
                    QStringLiteral(" degrees. ") +
                    QStringLiteral("The soil is dry cohesionless sand, having a friction angle of ") + fmt(phi, 2) +
                    QStringLiteral(" degrees and a volumetric weight of ") + fmt(gamma, 2) + QStringLiteral(" kN/m³. ") +
                    QStringLiteral("The friction angle between soil and the wall is ") + fmt(delta, 2) +
                    QStringLiteral(" degrees."),
                QStringLiteral("  "),
                QStringLiteral("Determine the horizontal component of the force on the wall, per meter length (in "
                               "kN/m), for  the case of active earth pressure.")};
    }

    double correctAnswer() const override { return Ph; }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(Ph, 6, 1) + QStringLiteral(" kN/m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This problem requires a table of coefficients of active soil pressures, for a sloping "
                               "surface and a non-vertical wall.")};
    }
    // Whoever gave the total force knows the table: the note is for the others.
    QStringList responseTo(double answer) const override {
        QStringList lines = response();
        // The deviation is taken in percent of P, which must not be zero. With P = 100, an answer
        // of 98 gets no note, while 97 is 3 percent off and gets it.
        if (std::abs(answer - P) * 100 / P > 2.5)
            lines << QStringLiteral("Note that the horizontal component is smaller than the total force, by a factor "
                                    "sin(alpha-delta).");
        return lines;
    }
    // Twice the answer (the 1/2 of the triangle of stresses left out) is not named: what the page answers
    // to it is its note alone.
    QList<Slip> slips() const override {
        // The last slip reworks the force with alpha at 90, and its component has to use that same
        // angle: sin(90 - delta), not sin(alpha - delta).
        return {{P, QStringLiteral("This is the whole force on the wall; the question asks for its horizontal "
                                   "component.")},
                {std::cos(radians(alpha - delta)) * P,
                 QStringLiteral("This takes cos(alpha-delta) for the horizontal component; it is sin(alpha-delta) "
                                "times the force.")},
                {std::sin(radians(90 - delta)) * force(activeCoefficient(90, beta, phi, delta)),
                 QStringLiteral("This takes the wall as vertical; its back is inclined at alpha to the horizontal.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A retaining wall with an inclined back moves a little away from the dry sand behind it, "
                              "and the wedge of sand between the wall and a straight slip line slides down after it.");
    }

    int timerInterval() const override { return 500; }

protected:
    int drawDelta(Rng& rng) override { return rng.random(11) + 12; }
    void limitDelta() override {
        // The division comes before the doubling, so an integer phi of 32 caps delta at 20, not
        // 21. The cap depends on phi, which must be known by then.
        if (delta > 2 * (phi / 3)) delta = 2 * (phi / 3);
    }
    double coefficient() const override { return activeCoefficient(alpha, beta, phi, delta); }

private:
    // Coulomb's active coefficient for a wall at `alpha` and a surface at `beta` to the horizontal, degrees.
    static double activeCoefficient(int alpha, int beta, int phi, int delta) {
        const double a = radians(alpha), b = radians(beta), f = radians(phi), d = radians(delta);
        // The surface may not be steeper than the friction angle: with beta above phi, sin(f - b)
        // turns negative and the root is not a number. Delta must likewise stay below alpha.
        const double root = std::sqrt(std::sin(f + d) * std::sin(f - b) / (std::sin(a - d) * std::sin(a + b)));
        const double sa = std::sin(a);
        // A check by hand: an upright smooth wall with a level surface and phi = 30 has root =
        // 0.5, so the result is 0.75 / 2.25 = 0.33, equal to (1 - sin(phi)) / (1 + sin(phi)).
        return std::pow(std::sin(a + f), 2) / (sa * sa * std::sin(a - d) * std::pow(1 + root, 2));
    }
};

}  // namespace

std::unique_ptr<Problem> makeTFP67() { return std::make_unique<ActiveWallForce>(); }

}  // namespace qv::test6
