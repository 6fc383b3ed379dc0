// Problem 5: the permeability of an island's sand from a pumping test, by Thiem's formula.
#include <cmath>

#include "figures/islandwell.h"
#include "problems/test3/test3.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

// Poses a question with random data whose answer is known beforehand: the permeability is drawn
// first and the discharge is computed from it, so the student works the formula backwards.
// drawData fills the fields that the question, the answer line and the slips read, so it has to
// run before them. The figure takes nothing from those fields, only the sizes of the layout.
constexpr double kTwoPi = 6.2831852;

class PumpingTest : public Problem {
public:
    void drawData(Rng& rng) override {
        k = (rng.random(48) + 12) * 0.1;
        R = 1000 * rng.random(5) + 1000;
        r = 10 * rng.random(4) + 10;
        s = (rng.random(8) + 12) * 0.1;
        // The formula solved for the discharge, so k, R, r and s must be set by now. With k = 2.0,
        // R = 2000, r = 20 and s = 1.5 it gives 2.0 · 6.2832 · 10 · 1.5 / ln 100 = 40.9 m³/d. R
        // and r are ints, and the cast keeps their ratio from being truncated.
        Q = k * kTwoPi * Hs * s / std::log(double(R) / r);
    }

    QStringList question() const override {
        return {QStringLiteral("In the center of a circular island a pumping test is performed, to determine the "
                               "permeability of the soil. The thickness of the sand layer is 10 m, and the radius of "
                               "the island is ") +
                    fmt(R, 4) + QStringLiteral(" m. "),
                QStringLiteral("The discharge of the well is ") + fmt(Q, 6, 1) + QStringLiteral(" m³/d. At a ") +
                    QStringLiteral("distance of ") + fmt(r, 2) + QStringLiteral(" m from the well the water table is lowered ") +
                    QStringLiteral("by ") + fmt(s, 3, 1) + QStringLiteral(" m."),
                QStringLiteral("  "),
                QStringLiteral("What is the permeability k, in m/d?")};
    }

    // The drawn value itself; working it back from Q would give the same number up to rounding.
    double correctAnswer() const override { return k; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(k, 5, 2) + QStringLiteral(" m/d.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formula to be used is :"), QStringLiteral("  dh=(Q/2*pi*k*H)*ln(r/R).")};
    }
    // k = Q ln(R/r) / (2 pi H s), with one of its factors slipped.
    QList<Slip> slips() const override {
        // Each slip passes one wrong factor and keeps the other two right, so its result is k
        // times a number that does not depend on s. For k = 2.0 the four come to 0.87, 12.57, 4.0
        // and 20.
        const auto permeability = [this](double logarithm, double circumference, double thickness) {
            return Q * logarithm / (circumference * thickness * s);
        };
        const double ln = std::log(double(R) / r);
        return {{permeability(std::log10(double(R) / r), kTwoPi, Hs),
                 QStringLiteral("This uses log10 where the formula has ln: a factor 2.3.")},
                {permeability(ln, 1, Hs), QStringLiteral("This leaves out the 2*pi of the formula.")},
                {permeability(ln, kTwoPi / 2, Hs), QStringLiteral("This uses pi where the formula has 2*pi.")},
                {permeability(ln, kTwoPi, 1), QStringLiteral("This leaves out the thickness of the sand layer, H in the "
                                                  "formula.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A circular island in cross-section, with the sea on both sides and a well in its middle "
                              "that pumps water from the sand layer under its clay cover.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        IslandWell(m.FigureWidth, m.FigureHeight).draw(c);
    }

private:
    double k = 0;        // permeability, m/d
    // The question text spells out this 10 m by itself, so a new value here needs the same change
    // there.
    static constexpr int Hs = 10;  // thickness of the sand, m
    int R = 0;           // radius of the island, m
    int r = 0;           // distance of the observation well, m
    double s = 0;        // drawdown there, m
    double Q = 0;        // discharge of the well, m³/d
};

}  // namespace

std::unique_ptr<Problem> makeTFP35() { return std::make_unique<PumpingTest>(); }

}  // namespace qv::test3
