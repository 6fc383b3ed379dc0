// Problem 7: the undrained shear strength of a clay from a consolidated undrained test.
#include "problems/test5/cellproblem.h"
#include "problems/test5/test5.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

// Draws a cell pressure and a strength, then derives the stress told in the question from that
// strength, so the answer is known before the text is built. drawData() has to come first: the
// question, the answer, its printed line and the slips read the same three stored stresses, which
// stay zero until then. The slips rework those stresses into typical wrong results, each paired
// with the remark that explains it.
class ConsolidatedUndrained : public CompressedCellProblem {
public:
    ConsolidatedUndrained() : CompressedCellProblem(clOlive) {}

    void drawData(Rng& rng) override {
        s3_ = 10 * (rng.random(4) + 1);
        // The strength is 1.5 to 2.4 times the cell pressure. With s3_ = 20 and a draw of 5 it is
        // 20 * 0.1 * 20 = 40 kPa, and ds_ below becomes 80 kPa, the diameter of the Mohr circle.
        su_ = (rng.random(10) + 15) * 0.1 * s3_;
        ds_ = 2 * su_;
    }

    QString figureDescription() const override {
        return QStringLiteral("A triaxial cell with an olive clay sample in water, consolidated and then loaded "
                              "undrained; the piston pushes down, the sample is compressed and the gauge needle "
                              "turns.");
    }

    QStringList question() const override {
        return {QStringLiteral("On a clay sample a consolidated undrained test is performed. The (constant) cell "
                               "pressure is ") +
                    fmt(s3_, 4, 1) + QStringLiteral(" kPa, and it is observed ") +
                    QStringLiteral("that the sample fails when the axial force in the piston produces an ") +
                    QStringLiteral("additional vertical stress of ") + fmt(ds_, 5, 1) +
                    QStringLiteral(" kPa on the sample."),
                QStringLiteral(" "), QStringLiteral("Determine the undrained shear strength of the soil, in kPa.")};
    }
    double correctAnswer() const override { return su_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(su_, 5, 1) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The undrained shear strength equals the maximum radius of the Mohr circle, that is "
                               "one half the maximum difference between the two principal stresses.")};
    }
    // For s3_ = 20 and su_ = 40 the wrong values are 80, 50 and 60 kPa. They stay apart from each
    // other and from the answer because su_ is at least 1.5 times s3_; at su_ = s3_ the first and
    // the last would coincide.
    QList<Slip> slips() const override {
        return {{ds_, QStringLiteral("This is the whole additional vertical stress; the undrained shear strength is "
                                     "half of it, the radius of the Mohr circle.")},
                {(s3_ + ds_) / 2, QStringLiteral("This is half the major principal stress; the strength is half the "
                                                 "difference between the two principal stresses.")},
                {s3_ + ds_ / 2, QStringLiteral("This is the centre of the Mohr circle; the undrained shear strength is "
                                               "its radius.")}};
    }

private:
    double s3_ = 0;  // cell pressure, kPa
    double su_ = 0;  // undrained shear strength, kPa
    double ds_ = 0;  // additional vertical stress at failure, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP57() { return std::make_unique<ConsolidatedUndrained>(); }

}  // namespace qv::test5
