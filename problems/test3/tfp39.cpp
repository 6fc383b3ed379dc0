// Problem 9: the effective stress inside a clay layer through which groundwater seeps upward.
#include "frame/stressresponse.h"
#include "figures/clayonsand.h"
#include "problems/test3/test3.h"
#include "problems/test3/totalstressslip.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

class UpwardSeepage : public Problem {
public:
    void drawData(Rng& rng) override {
        D = (rng.random(10) + 38) * 0.1;
        hs = (rng.random(6) + 11) * 0.1;
        gamma = (rng.random(15) + 170) * 0.1;
        z = (rng.random(10) + 12) * 0.1;
    }

    QStringList question() const override {
        return {QStringLiteral("A homogeneous layer of clay, of ") + fmt(D, 3, 1) + QStringLiteral(" meter ") +
                    QStringLiteral("thickness, has been deposited on a layer of sand. There is an ") +
                    QStringLiteral("upward flow of groundwater, because the groundwater head in the ") +
                    QStringLiteral("sand is ") + fmt(hs, 3, 1) +
                    QStringLiteral(" m above the soil surface. As a result small pools ") +
                    QStringLiteral("of water have been formed on the surface of the clay layer."),
                QStringLiteral("The volumetric weight of the clay is ") + fmt(gamma, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral(" "),
                QStringLiteral("Determine the effective stress at a depth of ") + fmt(z, 3, 1) +
                    QStringLiteral(" m below the soil surface, in kPa.")};
    }

    // Every number is judged: a negative effective stress is a wrong answer, not a typing error.
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return effectiveStress(); }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("Not correct."); }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(effectiveStress());
    }
    QStringList explanation() const override {
        return effectiveStressExplanation(totalStress(), porePressure(), effectiveStress());
    }
    QList<Slip> slips() const override {
        return {totalStressSlip(totalStress()),
                {totalStress() - 10 * z, QStringLiteral("This takes a hydrostatic pore pressure; with the upward flow "
                                                        "the head rises through the clay towards the head in the "
                                                        "sand.")},
                {totalStress() - 10 * (z + hs),
                 QStringLiteral("This puts the full head of the sand at the depth asked; through the clay the excess "
                                "head grows linearly with depth.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A thick clay layer on sand with small pools of water on its surface, and a standpipe "
                              "down to the middle of the sand in which the water stands well above the ground, so that "
                              "water seeps upward through the clay.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        ClayOnSand(m.FigureWidth, m.FigureHeight, ClayOnSand::Surface::Pools).draw(c);
    }

private:
    double totalStress() const { return z * gamma; }
    // The head falls linearly through the clay, from hs above the surface at its bottom to the
    // surface water at its top.
    double porePressure() const { return (hs + D) * z * 10 / D; }
    double effectiveStress() const { return totalStress() - porePressure(); }

    double D = 0;      // thickness of the clay, m
    double hs = 0;     // head in the sand above the surface, m
    double gamma = 0;  // volumetric weight of the clay, kN/m³
    double z = 0;      // depth asked for, m
};

}  // namespace

std::unique_ptr<Problem> makeTFP39() { return std::make_unique<UpwardSeepage>(); }

}  // namespace qv::test3
