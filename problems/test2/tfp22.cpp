// Problem 2: the effective stress in the soil below a lake, where the water weighs on both sides.
#include "frame/stressresponse.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

// There is one variant only: drawData computes the stresses once, and the answer, explanation and
// slips read the stored results. The figure uses none of the drawn data, so the lake looks the
// same whatever its depth.
class BelowALake : public Problem {
public:
    void drawData(Rng& rng) override {
        hw_ = (rng.random(7) + 12) * 0.1;
        z_ = (rng.random(7) + 16) * 0.1;
        gs_ = (rng.random(9) + 190) * 0.1;
        // The lake counts as a load on the soil and again as head in the pores, so it cancels out.
        // With hw_ 1.2, z_ 1.6 and gs_ 19.0: 12.0 + 30.4 = 42.4 total, 28.0 pore pressure, 14.4
        // effective, the same as 1.6 * (19.0 - 10).
        sigma_ = 10 * hw_ + z_ * gs_;
        p_ = 10 * (hw_ + z_);
        sigmaEff_ = sigma_ - p_;
    }

    QStringList question() const override {
        return {QStringLiteral("In a lake the water table is located at a level of ") + fmt(hw_, 4, 2) +
                    QStringLiteral(" m above the bottom. The soil below the lake is fully saturated ") +
                    QStringLiteral("with water. Its volumetric weight is ") + fmt(gs_, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral(" "),
                QStringLiteral("Determine the effective stress at a depth of ") + fmt(z_, 4, 2) +
                    QStringLiteral(" m below the bottom of the lake, in kPa.")};
    }

    AnswerCheck check() const override { return AnswerCheck::anyNumber(); }
    double correctAnswer() const override { return sigmaEff_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(sigmaEff_);
    }
    QStringList explanation() const override {
        return effectiveStressExplanation(sigma_, p_, sigmaEff_);
    }

    QString figureDescription() const override {
        return QStringLiteral("A lake of blue water lying on a thick layer of yellow soil.");
    }

    // With those numbers the slips are 42.4, the total stress, and 42.4 - 16.0 = 26.4, which is
    // too high by exactly the 12.0 kPa of lake water.
    QList<Slip> slips() const override {
        return {totalForEffective(sigma_),
                {sigma_ - 10 * z_, QStringLiteral("This leaves the lake out of the pore water pressure; its water "
                                                  "presses on the pore water as well as on the soil.")}};
    }

    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        // Dividing before doubling keeps the lake exactly H / 5 high: for H = 203 it runs from 40
        // to 80, where 2 * H / 5 would give 81. The soil starts at the same lakeBottom, so the two
        // rectangles meet without a gap.
        const int left = W / 10, right = W - W / 10, lakeBottom = 2 * (H / 5);
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.rectangle(left, H / 5, right, lakeBottom);
        c.setBrush(clYellow);
        c.rectangle(left, lakeBottom, right, H - H / 10);
    }

private:
    double hw_ = 0;  // depth of the lake, m
    double z_ = 0;   // depth of the point below the lake bottom, m
    double gs_ = 0;  // saturated soil, kN/m³
    double sigma_ = 0, p_ = 0, sigmaEff_ = 0;  // kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP22() { return std::make_unique<BelowALake>(); }

}  // namespace qv::test2
