// Problem 8: the effective stress under a polder's clay, with the sand below it under artesian head.
#include "figures/clayonsand.h"
#include "problems/test3/test3.h"
#include "problems/test3/totalstressslip.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

class ArtesianPolder : public Problem {
public:
    void drawData(Rng& rng) override {
        D = (rng.random(37) + 12) * 0.1;
        gamma = (rng.random(20) + 170) * 0.1;
        j = rng.random(3);
        // The head is chosen so that the clay is just a few kPa from being lifted.
        h = (gamma - 10) * D / 10 - (j + 3) * 0.1;
        sigma = gamma * D - (D + h) * 10;
    }

    QStringList question() const override {
        return {QStringLiteral("The soil in a polder consists of a layer of clay of ") + fmt(D, 3, 1) +
                    QStringLiteral(" m thickness, on a sand layer. The volumetric ") +
                    QStringLiteral("weight of the clay is ") + fmt(gamma, 4, 1) +
                    QStringLiteral(" kN/m³. The groundwater table coincides ") +
                    QStringLiteral("with the soil surface.  The sand layer is in open connection with a ") +
                    QStringLiteral("water channel surrounding the polder, so that the groundwater level ") +
                    QStringLiteral("in the sand is ") + fmt(h, 5, 2) + QStringLiteral(" m higher than the soil surface."),
                QStringLiteral(" "),
                QStringLiteral("What is the effective stress just below the clay layer, in kPa?")};
    }

    double correctAnswer() const override { return sigma; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("Not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(sigma, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The total stress is the weight of the clay layer (per unit area), and the pore water "
                               "pressure is determined by the given groundwater level in the sand.")};
    }
    // The pore pressure under the clay is that of the head in the sand, h above the surface: 10 (D + h).
    QList<Slip> slips() const override {
        return {totalStressSlip(gamma * D),
                {gamma * D - 10 * D, QStringLiteral("This takes the pore pressure from the groundwater table at the "
                                                    "surface; in the sand the head stands higher, as given.")},
                {gamma * D - 10 * h, QStringLiteral("This takes the pore pressure from the head above the surface "
                                                    "alone; under the clay the clay's thickness adds to that "
                                                    "head.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A clay layer on sand with the groundwater table at the surface of the clay, and a "
                              "standpipe down to the middle of the sand in which the water stands above the ground.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        ClayOnSand(m.FigureWidth, m.FigureHeight, ClayOnSand::Surface::WaterTable).draw(c);
    }

private:
    double D = 0;      // thickness of the clay, m
    double gamma = 0;  // its volumetric weight, kN/m³
    int j = 0;
    double h = 0;      // head in the sand above the surface, m
    double sigma = 0;  // effective stress under the clay, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP38B() { return std::make_unique<ArtesianPolder>(); }

}  // namespace qv::test3
