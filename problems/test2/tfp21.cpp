// Problem 1: a dry layer over saturated soil; the total or the effective stress at a depth.
#include "frame/stressresponse.h"
#include "figures/soilwatertable.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

// drawData has to run first: it picks the variant and computes the three stresses, which the
// question, answer, explanation and slips then only read. v_ decides in each of those whether the
// total or the effective stress is meant, so a change to one branch has to be matched in the
// others.
class DryOverSaturated : public Problem {
public:
    void drawData(Rng& rng) override {
        v_ = rng.random(2);
        // All four quantities are multiples of 0.1, so the one or two decimals in the question
        // show the very numbers the answer is computed from.
        d1_ = (rng.random(7) + 12) * 0.1;
        d2_ = (rng.random(7) + 16) * 0.1;
        gd_ = (rng.random(12) + 155) * 0.1;
        gs_ = (rng.random(12) + 190) * 0.1;
        // With d1_ 1.2, d2_ 1.6, gd_ 15.5 and gs_ 19.0 the total is 18.6 + 30.4 = 49.0 kPa. Pore
        // pressure counts from the water table down, not from the surface: 10 * 1.6 = 16.0, which
        // leaves 33.0 effective.
        sigma_ = d1_ * gd_ + d2_ * gs_;
        p_ = 10 * d2_;
        sigmaEff_ = sigma_ - p_;
    }

    QStringList question() const override {
        const QString asked = v_ == 1 ? QStringLiteral("Determine the effective stress at a depth of ")
                                      : QStringLiteral("Determine the total stress at a depth of ");
        return {QStringLiteral("A certain region consists of a layer of dry soil of ") + fmt(d1_, 4, 2) +
                    QStringLiteral(" m thickness, above a thick deposit of water saturated soil. ") +
                    QStringLiteral("The volumetric weight of the dry soil is ") + fmt(gd_, 4, 1) +
                    QStringLiteral(" kN/m³, and the ") + QStringLiteral("volumetric weight of the saturated soil is ") +
                    fmt(gs_, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral(" "),
                asked + fmt(d1_ + d2_, 4, 2) + QStringLiteral(" m below the soil surface, in kPa.")};
    }

    // Stresses may be typed with any sign; a negative one is simply judged wrong.
    AnswerCheck check() const override { return AnswerCheck::anyNumber(); }
    double correctAnswer() const override { return v_ == 1 ? sigmaEff_ : sigma_; }

    QString correctAnswerLine() const override {
        return kPaAnswerLine(correctAnswer(), 4, 1);
    }
    QStringList explanation() const override {
        if (v_ == 1)
            return effectiveStressExplanation(sigma_, p_, sigmaEff_, 4, 1);
        return {QStringLiteral("The total stress is the sum of the weight of all material above the point considered. "
                               "In this case:"),
                QStringLiteral("  ") + fmt(d1_, 4, 2) + QStringLiteral(" m * ") + fmt(gd_, 4, 1) +
                    QStringLiteral(" kN/m³ + ") + fmt(d2_, 4, 2) + QStringLiteral(" m * ") + fmt(gs_, 4, 1) +
                    QStringLiteral(" kN/m³ = "),
                QStringLiteral("  ") + fmt(sigma_, 4, 1) + QStringLiteral(" kPa.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil with a dotted blue water table partway down, dry above it and "
                              "saturated below, where the pore water shows as a fine scatter of blue dots.");
    }

    // For 49.0 total and 33.0 effective, the effective variant lists 49.0, then 49.0 - 28.0 =
    // 21.0, then 2.8 * 9.0 = 25.2, which weighs the whole depth as submerged soil. The total
    // variant lists 33.0 and 49.0 + 16.0 = 65.0.
    QList<Slip> slips() const override {
        if (v_ == 1)
            return {totalForEffective(sigma_), poreFromSurface(sigma_ - 10 * (d1_ + d2_)),
                    {(d1_ + d2_) * (gs_ - 10), QStringLiteral("This subtracts the water in the dry layer as well; "
                                                              "above the water table there is no pore water "
                                                              "pressure.")}};
        return {effectiveForTotal(sigmaEff_),
                {sigma_ + p_, QStringLiteral("This adds the pore water on top of the saturated weight; the saturated "
                                             "volumetric weight already includes the water.")}};
    }

    // The water in the pores is scattered anew at every paint: the figure shows wet soil, not data.
    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const SoilLayer soil(m.FigureWidth, m.FigureHeight);
        soil.drawSoil(c);
        soil.drawWaterTable(c);
        // Scattering comes before drawing, so each paint shows its own dots; they are placed from
        // two pixels below the water table down to just above the bottom edge.
        water_.scatter(dots_, soil.left + 1, soil.right - 1, soil.waterTable + 2, soil.bottom - 1);
        water_.draw(c, soil.waterTable);
    }

private:
    // 0 asks for the total stress, 1 for the effective stress.
    int v_ = 0;
    double d1_ = 0, d2_ = 0;    // dry layer, depth below the water table, m
    double gd_ = 0, gs_ = 0;    // dry and saturated soil, kN/m³
    double sigma_ = 0, p_ = 0, sigmaEff_ = 0;  // kPa

    // Mutable because drawScene is const. This generator is separate from the one passed to
    // drawData, so repaints take nothing from the sequence that sets the data.
    mutable Rng dots_{"TFP21 pore water"};
    mutable PoreWater water_;
};

}  // namespace

std::unique_ptr<Problem> makeTFP21() { return std::make_unique<DryOverSaturated>(); }

}  // namespace qv::test2
