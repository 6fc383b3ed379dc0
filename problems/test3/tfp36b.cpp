// Problem 6: how thick a concrete road plate below the groundwater table must be not to float up.
#include "problems/test3/test3.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

// Asks for the plate thickness at which the weight of the concrete just equals the water pressure
// under it. drawData draws the two depths and solves that balance once; the answer and its line
// use the stored result, while the slips work out their wrong values from the same depths. The
// figure is a fixed sketch scaled to the layout and does not follow the drawn depths.
class RoadPlate : public Problem {
public:
    void drawData(Rng& rng) override {
        d = (rng.random(20) + 40) * 0.1;
        // The difference d - g has to stay positive, or the thickness comes out zero or negative.
        // With d = 5.0 and g = 1.2 the balance 25·t = 10·(3.8 + t) leaves 15·t = 38, so t = 2.53
        // m.
        g = (rng.random(12) + 8) * 0.1;
        // 25·t kPa of concrete against 10·(d + t − g) kPa of water under it.
        t = (d - g) / 1.5;
    }

    QStringList question() const override {
        return {QStringLiteral("A road has been designed at a level of ") + fmt(d, 3, 1) +
                    QStringLiteral(" meter below the original soil surface, in a homogeneous ") +
                    QStringLiteral("layer of soil. The volumetric weight of the soil is 20 kN/m³ when ") +
                    QStringLiteral("saturated, and 16 kN/m³ when dry. The groundwater level is at ") + fmt(g, 3, 1) +
                    QStringLiteral(" m ") + QStringLiteral("below soil surface. The road is a concrete plate, having a ") +
                    QStringLiteral("volumetric weight of 25 kN/m³."),
                QStringLiteral(" "),
                QStringLiteral("Determine the minimum thickness of the concrete, in m, to prevent floatation.")};
    }

    double correctAnswer() const override { return t; }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(t, 4, 2) + QStringLiteral(" m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Below the concrete the pore water pressure should be smaller than the total stress "
                               "caused by the weight of the concrete."),
                QStringLiteral("Note that the only relevant parameter is the groundwater level, and not the "
                               "volumetric weight of the soil, for instance.")};
    }
    QList<Slip> slips() const override {
        // Each entry is a different balance solved for t: 25·t = 10·(d − g), then 25·t = 10·(d +
        // t), then 25·t = 16·g + 20·(d − g). With d = 5.0 and g = 1.2 they give 1.52, 3.33 and
        // 3.81, against the right 2.53.
        return {{(d - g) / 2.5, QStringLiteral("This takes the water pressure at the level of the road; it acts under "
                                               "the concrete, a plate thickness deeper.")},
                {d / 1.5, QStringLiteral("This counts the water pressure from the soil surface; it counts from the "
                                         "groundwater level.")},
                {(16 * g + 20 * (d - g)) / 25,
                 QStringLiteral("This balances the plate against the weight of the soil dug out; only the water "
                                "pressure under the plate can lift it.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A road cut in yellow soil, seen in section: a grey concrete plate lies on the bottom of "
                              "the cut, well below the blue groundwater table on either side of it.");
    }

    // The road in its cut, the groundwater table on both sides of it.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        // Taking xb as W - W / 3 mirrors xa whatever the remainder: W = 320 gives 106 and 214,
        // both 106 from their edge.
        const int yG = H / 3, xa = W / 3, xb = W - W / 3;
        const int yR = yG + H / 4, plate = H / 10;
        c.setBrush(clYellow);
        c.fillRect(1, yG, xa, H - 1);
        // The soil under the road starts where the plate ends; the space above the plate is left
        // unpainted, so the cut shows as open.
        c.fillRect(xa, yR + plate, xb, H - 1);
        c.fillRect(xb, yG, W - 1, H - 1);
        c.setBrush(clGray);
        c.fillRect(xa, yR, xb, yR + plate);
        c.setPen(clBlack);
        c.polyline({{0, yG}, {xa, yG}, {xa, yG + 2 * (H / 4)}});
        c.polyline({{W, yG}, {xb, yG}, {xb, yG + 2 * (H / 4)}});
        const int y = yG + H / 20;
        c.setPen(clBlue, 2);
        // The water lines stop one pixel short of the walls, at xa - 1 and xb + 1, which keeps the
        // groundwater out of the cut.
        c.line(0, y, xa - 1, y);
        c.line(W - 2, y, xb + 1, y);
    }

private:
    double d = 0;  // road level below the surface, m
    double g = 0;  // groundwater level below the surface, m
    double t = 0;  // least thickness of the plate, m
};

}  // namespace

std::unique_ptr<Problem> makeTFP36B() { return std::make_unique<RoadPlate>(); }

}  // namespace qv::test3
