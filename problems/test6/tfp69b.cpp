// Problem 10: the horizontal total stress on the excavated side of the same wall, below the excavation.
#include <algorithm>
#include <cmath>

#include "problems/test6/sheetpileproblem.h"
#include "problems/test6/test6.h"

namespace qv::test6 {

namespace {

// Works out the horizontal total stress on the left side of the wall, at a depth z below the
// excavation level H0. The effective vertical stress is multiplied by the passive coefficient and
// the pore pressure is added back. drawData() stores that sum for the answer, and the slips start
// again from the same vertical stresses.
class ExcavatedSideStress : public SheetPileProblem {
public:
    void drawData(Rng& rng) override {
        H0 = rng.random(3) + 7;
        phi = rng.random(14) + 25;
        dR = (rng.random(5) + 8) * 0.1;
        // Measured from H0, so H0 has to be drawn first; z then lies below the excavated surface,
        // as vertical() assumes.
        z = H0 + (rng.random(6) + 10) * 0.1;
        dL = (rng.random(6) + 35) * 0.1;

        const Vertical v = vertical();
        // There is no cohesion term, so the c of the explanation counts as zero. With H0 = 8, dL =
        // 3.7, z = 9.2 and phi = 30: 3 * (67 - 55) + 55 = 91 kPa.
        sxx_ = Kp() * (v.szz - v.p) + v.p;
    }

    QString figureDescription() const override {
        return QStringLiteral("An anchored sheet pile wall seen from its excavated left side, where the soil lies low "
                              "under standing water, with the retained soil high on the right, its groundwater table "
                              "and the anchor rod.");
    }

    QStringList question() const override {
        return {wallLine(), QStringLiteral(" "),
                QStringLiteral("Determine the horizontal total stress at the left side of the wall, at a depth of ") +
                    fmt(z, 3, 1) + QStringLiteral(" meter, in kPa.")};
    }

    double correctAnswer() const override { return sxx_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(sxx_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The procedure is:"), QStringLiteral("1. Calculate Szz and p,"),
                QStringLiteral("2. Szz'=Szz-p,"), QStringLiteral("3. Sxx'=Kp*Szz'+2*c*sqrt(Kp),"),
                QStringLiteral("4. Sxx=Sxx'+p.")};
    }
    QList<Slip> slips() const override {
        const Vertical v = vertical();
        const double effective = v.szz - v.p;
        // In that example the slips are 59, 36 and 201 kPa.
        return {{effective / Kp() + v.p, QStringLiteral("This uses the active coefficient Ka; below the excavation "
                                                        "the wall pushes into the soil: passive, Kp.")},
                porePressureLeftOut(Kp() * effective), coefficientOnTotalStress(Kp() * v.szz, QStringLiteral("Kp"))};
    }

private:
    // The water stands above the excavated surface at depth H0.
    Vertical vertical() const { return {10 * (H0 - dL) + 20 * (z - H0), 10 * (z - dL)}; }
    // Rises steeply with phi and has no value at 90 degrees, where the divisor is zero.
    double Kp() const {
        const double s = std::sin(radians(phi));
        return (1 + s) / (1 - s);
    }

    double sxx_ = 0;  // kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP69B() { return std::make_unique<ExcavatedSideStress>(); }

}  // namespace qv::test6
