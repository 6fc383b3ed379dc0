// Problem 8: the loosest packing of equal cylindrical rods, a model of sand.
#include <cmath>

#include "problems/test1/porosityslips.h"
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// (1 − π/4)·100: each rod of area π·r² sits in its own square of 4·r².
constexpr double kSquarePackingPorosity = 21.46;
// The course's π, as every angle computation takes it.
constexpr double kPi = 3.1415926;

class RodModel : public Problem {
public:
    // The loosest packing is a fact of geometry: nothing to draw.
    void drawData(Rng&) override {}

    QStringList question() const override {
        return {QStringLiteral("A laboratory uses a model of sand, consisting of a large number of cylindrical rods, "
                               "all of the same size."),
                QStringLiteral(" "),
                QStringLiteral("What is the porosity of the least dense (the loosest) arrangement, as a percentage?")};
    }

    double correctAnswer() const override { return kSquarePackingPorosity; }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is: ") + fmt(kSquarePackingPorosity, 6, 2) + QStringLiteral(" %.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The volume of a rod is pi×r², and the total space around it is 4×r². Then the "
                               "porosity is (1.00-pi/4)×100 %.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("The cross-section of a model of sand: rows of equal yellow discs, the ends of "
                              "cylindrical rods, each touching its four neighbours in a square arrangement, with the "
                              "blue pore space between them.");
    }

    // The part the rods fill, the densest packing of equal rods, and the void ratio of the loosest.
    QList<Slip> slips() const override {
        return {{100 * kPi / 4, QStringLiteral("This is the part taken by the rods, pi/4; the porosity is the rest.")},
                {100 * (1 - kPi / (2 * std::sqrt(3.0))),
                 QStringLiteral("This is the densest arrangement, the rods in triangles; the question asks for the "
                                "loosest, the square one.")},
                voidRatioForPorosity(kSquarePackingPorosity * 100 / (100 - kSquarePackingPorosity))};
    }

    Figure figureKind() const override { return Figure::OffScreen; }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        // Everything that is not a rod is pore space.
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.rectangle(0, 0, W, H);

        const int r = idiv(H, 18);
        c.setBrush(clYellow);
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 12; ++j) {
                const int x = -idiv(r, 2) + 2 * r * (i - 1);
                const int y = H - idiv(r, 2) - 2 * r * (j - 1);
                c.ellipse(x - r, y - r, x + r, y + r);
            }
    }
};

}  // namespace

std::unique_ptr<Problem> makeTFP18() { return std::make_unique<RodModel>(); }

}  // namespace qv::test1
