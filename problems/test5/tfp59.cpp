// Problem 9: a friction angle from two consolidated undrained tests with measured pore pressures.
#include <cmath>

#include "problems/test5/cellproblem.h"
#include "problems/test5/mohrslips.h"
#include "problems/test5/test5.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

// Works backwards from a chosen friction angle to the readings of two tests that fit it.
// drawData() picks the soil's strength and a pore pressure ratio, solves the failure state at each
// of the two fixed cell pressures and stores pore pressure and piston force in the Test records.
// The question prints those readings, and the slips turn the forces back into stresses to find the
// angles that wrong methods give. Separately, a flag changes the pace of the animation once the
// question has been asked.
constexpr double kPi = 3.1415926;
constexpr double kArea = 0.25 * kPi * 0.038 * 0.038;  // m², the sample is 3.8 cm across

class TwoUndrainedTests : public CompressedCellProblem {
public:
    TwoUndrainedTests() : CompressedCellProblem(clOlive) {}

    void drawData(Rng& rng) override {
        c_ = (rng.random(200) + 200) * 0.1;
        phi_ = (rng.random(180) + 220) * 0.1;
        const double s = std::sin(phi_ * kPi / 180);
        // The angle lies between 22.0 and 39.9 degrees, so s stays below 1 and K above 1. G is
        // then positive and the division by G + 1 cannot fail.
        const double K = (1 + s) / (1 - s);
        const double a = (rng.random(8) + 10) * 0.01;
        const double G = (K - 1) * a, E = 2 * c_ * std::sqrt(K);
        // The failure state with u = a (s1 - s3): s1 - u = K (s3 - u) + 2 c √K.
        for (Test* t : {&first_, &second_}) {
            // Putting u into the failure condition and collecting s1 gives (1 + G) s1 = (K + G) s3
            // + E. For c_ = 20, phi_ = 30 and a = 0.1, K is 3, G 0.2 and E 69.28; at s3 = 20 this
            // yields s1 = 111.1 and u = 9.1 kPa.
            const double s1 = (E + (K + G) * t->s3) / (G + 1);
            t->u = a * (s1 - t->s3);
            // The piston carries only the stress above the cell pressure. The factor 1000 turns
            // kPa into Pa, so the force is in N: 91.07 kPa gives about 103.3 N.
            t->F = (s1 - t->s3) * kArea * 1000;
        }
    }

    QString figureDescription() const override {
        return QStringLiteral("A triaxial cell with an olive sample, as in each of the two undrained tests; once the "
                              "question is asked the piston presses the sample down and the gauge needle turns.");
    }

    QStringList question() const override {
        return {QStringLiteral("On two identical clay samples triaxial tests are performed. The diameter of the "
                               "samples is 3.8 cm. In the first test the cell pressure is ") +
                    fmt(first_.s3, 4, 1) + QStringLiteral(" kPa, and failure occurs ") +
                    QStringLiteral("at a force of ") + fmt(first_.F, 5, 1) +
                    QStringLiteral(" N in the loading piston. At that moment the pore ") +
                    QStringLiteral("pressure is ") + fmt(first_.u, 4, 1) + QStringLiteral(" kPa. ") +
                    QStringLiteral("In the second test the cell pressure is ") + fmt(second_.s3, 4, 1) +
                    QStringLiteral(" kPa, and failure occurs ") + QStringLiteral("at a force of ") +
                    fmt(second_.F, 5, 1) + QStringLiteral(" N in the loading piston. At that moment the pore ") +
                    QStringLiteral("pressure is ") + fmt(second_.u, 4, 1) + QStringLiteral(" kPa."),
                QStringLiteral(" "), QStringLiteral("Determine the friction angle, in degrees.")};
    }
    double correctAnswer() const override { return phi_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(phi_, 4, 1) + QStringLiteral(" degrees.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The test data can be represented by two critical Mohr circles for the effective "
                               "stresses. The slope of the envelope is the firction angle. The solution can also be "
                               "obtained analytically by writing down the relations between minor and major "
                               "principal stress in the two critical states."),
                QStringLiteral("  ")};
    }
    // An areaFactor of 1 recovers the s1 of drawData() from the force. A factor of 4 is the area
    // found when the diameter is used as the radius, so the load's stress drops to a quarter: 91.1
    // becomes 22.8 kPa.
    QList<Slip> slips() const override {
        // The principal stresses of a test at failure, the load's stress taken on `areaFactor` times the area.
        auto major = [](const Test& t, double areaFactor) { return t.s3 + t.F / (areaFactor * kArea) / 1000; };
        const Test& a = first_;
        const Test& b = second_;
        return {{angleTouching(major(a, 1), a.s3, major(b, 1), b.s3),
                 QStringLiteral("This uses the total stresses; the friction angle follows from the effective ones, "
                                "the total stresses less the pore pressure.")},
                sampleDiameterAsRadius(
                    angleTouching(major(a, 4) - a.u, a.s3 - a.u, major(b, 4) - b.u, b.s3 - b.u)),
                envelopeThroughOrigin(major(a, 1) - a.u, a.s3 - a.u),
                envelopeThroughOrigin(major(b, 1) - b.u, b.s3 - b.u)};
    }

    int responseHeight(const LayoutMetrics& m, int top) const override {
        return m.LastRowTop + 2 * m.ButtonHeight - top;
    }

    // Until the question is first asked the sample is compressed at a tick a second.
    int timerInterval() const override { return asked_ ? TriaxialCompression::kInterval : 1000; }
    // The flag is set before the base class restarts, so a call of timerInterval() from there
    // already gets the faster interval. Nothing in this class clears it again, not even
    // drawData().
    void restartAnimation() override {
        asked_ = true;
        CompressedCellProblem::restartAnimation();
    }

private:
    struct Test {
        double s3;     // cell pressure, kPa
        double u = 0;  // pore pressure at failure, kPa
        double F = 0;  // piston force at failure, N
    };

    double c_ = 0;    // cohesion, kPa
    double phi_ = 0;  // friction angle, degrees
    // The braces set only s3, and drawData() overwrites only u and F, so the cell pressures remain
    // 20 and 60 kPa for every draw.
    Test first_{20}, second_{60};
    bool asked_ = false;
};

}  // namespace

std::unique_ptr<Problem> makeTFP59() { return std::make_unique<TwoUndrainedTests>(); }

}  // namespace qv::test5
