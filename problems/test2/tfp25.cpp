// Problem 5: a surface load on a layer with a water table; the effective stress before or after loading.
#include "frame/stressresponse.h"
#include "problems/test2/loadedsoil.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

// drawData stores only the inputs; the three private methods work out the stresses afresh at each
// call, so the answer, explanation and slips cannot drift apart. The answer follows v_ alone, and
// a load shown in the figure does not change it.
class SurfaceLoad : public LoadedSoilProblem {
public:
    SurfaceLoad() : LoadedSoilProblem("TFP25 pore water") {}

    void drawData(Rng& rng) override {
        v_ = rng.random(2);
        d_ = (rng.random(7) + 12) * 0.1;
        z_ = (rng.random(7) + 16) * 0.1;
        gd_ = (rng.random(12) + 155) * 0.1;
        gs_ = (rng.random(12) + 190) * 0.1;
        // The load is drawn and told in both variants, although it enters the answer only when v_
        // is 1. It lies between 24.0 and 33.9 kN/m², large enough to set the two states clearly
        // apart.
        q_ = (rng.random(100) + 240) * 0.1;
    }

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil with a dotted blue water table and blue pore water below it; the "
                              "Load button puts a maroon load on its surface.");
    }

    QStringList question() const override {
        // This choice has to agree with totalStress(), which adds q_ for v_ == 1 only; otherwise
        // the text would ask for one state and the answer give the other.
        const QString when = v_ == 0 ? QStringLiteral(" m below the original soil surface, in kPa, before the ")
                                     : QStringLiteral(" m below the original soil surface, in kPa, after the ");
        return {QStringLiteral("In a layer of homogeneous soil the water table is located at a depth of ") +
                    fmt(d_, 4, 2) + QStringLiteral(" m below the soil surface. ") +
                    QStringLiteral("There is no capillary effect in this soil. ") +
                    QStringLiteral("The volumetric weight of the dry soil ") + QStringLiteral("is ") + fmt(gd_, 4, 1) +
                    QStringLiteral(" kN/m³, and the volumetric weight of the ") +
                    QStringLiteral("soil below the water table is ") + fmt(gs_, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral("On this layer a surface load of ") + fmt(q_, 5, 2) +
                    QStringLiteral(" kN/m² is applied. The water table remains unchanged. "),
                QStringLiteral("Calculate the effective stress at a depth of ") + fmt(d_ + z_, 4, 2) + when +
                    QStringLiteral("application of the load.")};
    }

    AnswerCheck check() const override { return AnswerCheck::anyNumber(); }
    double correctAnswer() const override { return effectiveStress(); }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(effectiveStress());
    }
    QStringList explanation() const override {
        return effectiveStressExplanation(totalStress(), porePressure(), effectiveStress());
    }

    // The first slip is always the effective stress of the other state. With d_ 1.2, z_ 1.6, gd_
    // 15.5, gs_ 19.0 and q_ 24.0 the right answer is 33.0 before loading and 57.0 after, and each
    // is the other's slip.
    QList<Slip> slips() const override {
        const Slip load = v_ == 1 ? loadLeftOut(effectiveStress() - q_)
                                  : Slip{effectiveStress() + q_, QStringLiteral("This includes the surface load; the "
                                                                                "question asks for the state before it "
                                                                                "is applied.")};
        // Both of these follow the state asked for, since totalStress() includes the load when v_
        // is 1. In the same example they are 49.0 and 49.0 - 28.0 = 21.0 before loading, 73.0 and
        // 45.0 after.
        return {load, totalForEffective(totalStress()), poreFromSurface(totalStress() - 10 * (d_ + z_))};
    }

private:
    // The load adds to the total stress only: the water table, and so the pore pressure, stay.
    double totalStress() const { return d_ * gd_ + z_ * gs_ + (v_ == 1 ? q_ : 0.0); }
    // Only the depth below the water table counts, 16.0 kPa for z_ 1.6; with no capillary effect
    // the soil above it has no pore pressure.
    double porePressure() const { return 10 * z_; }
    // Since the pore pressure leaves the load out, the whole of q_ passes into the effective
    // stress: 73.0 - 16.0 = 57.0 after loading against 49.0 - 16.0 = 33.0 before.
    double effectiveStress() const { return totalStress() - porePressure(); }

    int v_ = 0;                // 0: before loading, 1: after
    double d_ = 0, z_ = 0;     // water table below the surface, point below the water table, m
    double gd_ = 0, gs_ = 0;   // dry soil, soil below the water table, kN/m³
    double q_ = 0;             // surface load, kN/m²
};

}  // namespace

std::unique_ptr<Problem> makeTFP25() { return std::make_unique<SurfaceLoad>(); }

}  // namespace qv::test2
