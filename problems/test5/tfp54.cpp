// Problem 4: a triaxial test on dry sand; the friction angle from the cell pressure and the piston force.
#include <cmath>

#include "problems/test5/cellproblem.h"
#include "problems/test5/mohrslips.h"
#include "problems/test5/test5.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

constexpr double kPi = 3.1415926;

// The friction angle is drawn first and the piston force worked back from it, so the answer is
// known exactly and the force is the derived value.
class DrySandTriaxial : public CompressedCellProblem {
public:
    DrySandTriaxial() : CompressedCellProblem(clYellow) {}

    void drawData(Rng& rng) override {
        // Both draws go in steps of 0.1, which matches the single decimal with which the angle and
        // the cell pressure are printed.
        phi_ = rng.random(200) * 0.1 + 20.5;
        s3_ = rng.random(300) * 0.1 + 30;
        const double s = std::sin(phi_ * kPi / 180);
        // Limit state without cohesion: s1 = s3*(1+sin(phi))/(1-sin(phi)). For 30 degrees and a
        // cell pressure of 40 kPa this gives 120 kPa.
        const double s1 = (1 + s) * s3_ / (1 - s);
        const double area = 0.25 * kPi * 0.038 * 0.038;
        // The piston carries only the stress above the cell pressure. kPa times m² gives kN, hence
        // the factor 1000 to reach N: 80 kPa on 0.001134 m² is 90.7 N.
        F_ = (s1 - s3_) * area * 1000;
    }

    QString figureDescription() const override {
        return QStringLiteral("A triaxial cell with a yellow sample of dry sand in water, under a piston with a dial "
                              "gauge; the piston pushes down, the sample is compressed and the gauge needle turns.");
    }

    QStringList question() const override {
        // The 38 mm printed here is separate from the 0.038 m in drawData and in slips; all three
        // must change together.
        return {QStringLiteral("In a triaxial apparatus a sample of dry sand has been tested, using a constant cell "
                               "pressure of ") +
                    fmt(s3_, 4, 1) + QStringLiteral(" kPa. The diameter ") + QStringLiteral("of the sample is ") +
                    fmt(38.0, 3, 0) + QStringLiteral(" mm. The maximum axial force in the loading ") +
                    QStringLiteral("piston during the test is ") + fmt(F_, 5, 1) + QStringLiteral(" N."),
                QStringLiteral("  "), QStringLiteral("What is the friction angle of the sand, in degrees ?")};
    }
    double correctAnswer() const override { return phi_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("Not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(phi_, 4, 1) + QStringLiteral(" degrees.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The minor principal stress is the cell pressure. The major principal stress is the "
                               "cell pressure plus the stress due to the vertical load. This determines the Mohr "
                               "circle. Because the cohesion is zero, the friction angle can now be determined.")};
    }
    // The load stress is recovered from the force by undoing the last step of drawData. With a
    // load of 80 on a cell pressure of 40 kPa, the first three slips use 60, 80 and 80040 as the
    // major stress. The first takes a quarter of the load because reading the diameter as the
    // radius makes the area four times too large.
    QList<Slip> slips() const override {
        const double load = F_ / (0.25 * kPi * 0.038 * 0.038) / 1000;  // the stress due to the vertical load, kPa
        return {sampleDiameterAsRadius(angleThroughOrigin(s3_ + load / 4, s3_)),
                {angleThroughOrigin(load, s3_),
                 QStringLiteral("This takes the stress due to the vertical load alone as the major principal stress; "
                                "it comes on top of the cell pressure.")},
                {angleThroughOrigin(s3_ + 1000 * load, s3_),
                 QStringLiteral("This takes F/A, in N/m² (Pa), as kPa; in kPa the stress of the load is a thousand "
                                "times smaller.")},
                angleInRadians(phi_)};
    }

private:
    double phi_ = 0;  // friction angle, degrees
    double s3_ = 0;   // cell pressure, kPa
    double F_ = 0;    // piston force at failure, N
};

}  // namespace

std::unique_ptr<Problem> makeTFP54() { return std::make_unique<DrySandTriaxial>(); }

}  // namespace qv::test5
