// Problem 9: a surface load on a layer whose capillary zone above the phreatic level is saturated.
#include "frame/stressresponse.h"
#include "problems/test2/loadedsoil.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

// One draw sets the whole problem. drawData works out the total stress, the pore pressure and
// their difference once, and the answer, the explanation and the slips read those stored values.
// Until it has run all of them are zero.
class LoadWithCapillaryRise : public LoadedSoilProblem {
public:
    LoadWithCapillaryRise() : LoadedSoilProblem("TFP29 pore water") {}

    void drawData(Rng& rng) override {
        // The smallest phreatic depth is 1.8 m and the largest capillary rise 0.8 m, so at least 1
        // m of dry soil stays above the capillary zone and d_ - hc_ cannot turn negative.
        d_ = (rng.random(7) + 18) * 0.1;
        hc_ = (rng.random(3) + 6) * 0.1;
        z_ = (rng.random(7) + 16) * 0.1;
        gd_ = (rng.random(12) + 155) * 0.1;
        gs_ = (rng.random(12) + 190) * 0.1;
        q_ = (rng.random(100) + 240) * 0.1;
        // The capillary zone weighs as saturated soil; the pore pressure of the point counts from the phreatic level.
        sigma_ = (d_ - hc_) * gd_ + (hc_ + z_) * gs_ + q_;
        // With the lowest draws, d_ = 1.8, hc_ = 0.6, z_ = 1.6, gd_ = 15.5, gs_ = 19 and q_ = 24,
        // the total is 18.6 + 41.8 + 24 = 84.4 kPa. The pore pressure is 16 kPa and the effective
        // stress 68.4 kPa.
        p_ = 10 * z_;
        sigmaEff_ = sigma_ - p_;
    }

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil whose pores are full of water below the dotted blue water table, "
                              "the capillary zone above it not marked; the Load button puts a maroon load on its "
                              "surface.");
    }

    // The depth asked for counts from the soil surface, while z_ counts from the phreatic level,
    // hence the sum d_ + z_.
    QStringList question() const override {
        return {QStringLiteral("In a layer of homogeneous soil the phreatic level is located at a depth of ") +
                    fmt(d_, 4, 2) + QStringLiteral(" m below the soil surface. ") +
                    QStringLiteral("The capillary rise is ") + fmt(hc_, 3, 2) + QStringLiteral(" m.  ") +
                    QStringLiteral("The volumetric weight of the dry soil ") + QStringLiteral("is ") + fmt(gd_, 4, 1) +
                    QStringLiteral(" kN/m³, and the volumetric weight of the ") +
                    QStringLiteral("soil under water is ") + fmt(gs_, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral("The soil is loaded by a uniform surface load of ") + fmt(q_, 5, 2) +
                    QStringLiteral(" kN/m²."),
                QStringLiteral(" "),
                QStringLiteral("Determine the effective stress at a depth of ") + fmt(d_ + z_, 4, 2) +
                    QStringLiteral(" m below the original soil surface, ") + QStringLiteral("in kPa.")};
    }

    AnswerCheck check() const override { return AnswerCheck::anyNumber(); }
    double correctAnswer() const override { return sigmaEff_; }

    QString correctAnswerLine() const override {
        return kPaAnswerLine(sigmaEff_);
    }
    QStringList explanation() const override {
        return effectiveStressExplanation(sigma_, p_, sigmaEff_);
    }

    // Each slip redoes the sum with one mistake. For the lowest draws they give 84.4 kPa with the
    // pore pressure forgotten, 44.4 without the load, and 50.4 with the pore pressure counted over
    // the full 3.4 m from the surface.
    QList<Slip> slips() const override {
        return {totalForEffective(sigma_), loadLeftOut(sigmaEff_ - q_),
                poreFromSurface(sigma_ - 10 * (d_ + z_), QStringLiteral("phreatic level"))};
    }

private:
    double d_ = 0, hc_ = 0, z_ = 0;  // phreatic level, capillary rise, point below the phreatic level, m
    double gd_ = 0, gs_ = 0;         // dry soil, soil under water, kN/m³
    double q_ = 0;                   // surface load, kN/m²
    double sigma_ = 0, p_ = 0, sigmaEff_ = 0;  // kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP29() { return std::make_unique<LoadWithCapillaryRise>(); }

}  // namespace qv::test2
