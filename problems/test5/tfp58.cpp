// Problem 8: the theoretical pore pressure of an undrained test on a saturated clay.
#include "problems/test5/cellproblem.h"
#include "problems/test5/test5.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

// The cell as it stands before the test: nothing moves on this page.
class UndrainedPorePressure : public CellProblem {
public:
    UndrainedPorePressure() : CellProblem(clOlive) {}

    void drawData(Rng& rng) override {
        // The cell pressure rises by 10 to 50 kPa in steps of 10, the extra vertical stress by
        // 20.0 to 39.9 kPa in steps of 0.1, so both print exactly with one decimal.
        ds3_ = 10 * (rng.random(5) + 1);
        dsv_ = rng.random(200) * 0.1 + 20;
        // The vertical stress rises by dsv_ + ds3_ and the two horizontal ones by ds3_, so the
        // mean of the three is ds3_ + dsv_ / 3. With ds3_ = 30 and dsv_ = 24 that is 30 + 8 = 38
        // kPa. The value is stored without rounding it to the decimals shown.
        p_ = dsv_ / 3 + ds3_;
    }

    QString figureDescription() const override {
        return QStringLiteral("A triaxial cell with an olive clay sample in water under its piston, before any axial "
                              "load, the needle of the dial gauge at rest.");
    }

    QStringList question() const override {
        return {QStringLiteral("In an undrained triaxial test on a fully saturated clay sample the cell pressure is "
                               "first increased by ") +
                    fmt(ds3_, 4, 1) + QStringLiteral(" kPa, and then ") +
                    QStringLiteral("the vertical pressure is additionally increased by ") + fmt(dsv_, 4, 1) +
                    QStringLiteral(" kPa."),
                QStringLiteral("You do not trust the pore pressure transducer, and therefore you want to compare the "
                               "measurement with the theoretical value for a completely saturated elastic sample."),
                QStringLiteral(" "), QStringLiteral("Determine this theoretical pore pressure, in kPa.")};
    }
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return p_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(p_, 6, 2) + QStringLiteral(" kPa.");
    }
    // Here ds1 is the whole vertical increase, dsv_ + ds3_, so the term ds1-ds3 of the last
    // formula is the stored dsv_.
    QStringList explanation() const override {
        return {QStringLiteral("In a saturated clay, without dilatancy, the theoretical value of the pore pressure "
                               "is:"),
                QStringLiteral("  p=(ds1+ds2+ds3)/3"), QStringLiteral("or, in triaxial conditions:"),
                QStringLiteral("  p=ds3+(ds1-ds3)/3.")};
    }
    // For ds3_ = 30 and dsv_ = 24 the slips are 8, 28 and 54 kPa against the right 38. The second
    // falls short by ds3_ / 3, because the cell pressure is counted in two directions instead of
    // three.
    QList<Slip> slips() const override {
        return {{dsv_ / 3, QStringLiteral("This leaves out the increase of the cell pressure, which the pore water "
                                          "carries in full.")},
                {(dsv_ + 2 * ds3_) / 3,
                 QStringLiteral("This takes ds1 as the additional vertical stress alone; the cell pressure raised the "
                                "vertical stress too.")},
                {dsv_ + ds3_, QStringLiteral("This gives the whole vertical increase to the pore water; it carries the "
                                             "mean of the three increases.")}};
    }

    // Subtracting top pins the lower edge at two button heights below LastRowTop: a response that
    // starts lower gets a shorter box, not one that reaches further down.
    int responseHeight(const LayoutMetrics& m, int top) const override {
        return m.LastRowTop + 2 * m.ButtonHeight - top;
    }

private:
    double ds3_ = 0;  // increase of the cell pressure, kPa
    double dsv_ = 0;  // additional vertical stress, kPa
    double p_ = 0;    // pore pressure, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP58() { return std::make_unique<UndrainedPorePressure>(); }

}  // namespace qv::test5
