// `TFH34` "Flow to a Well": the head around a well on a circular island, beside the island itself.
#include "figures/islandwell.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Pairs a section through an island well with the formula for the head around it. The page has no
// timer and no state: each paint request goes through formPaint to DrawFigure, which builds the
// figure from the current metrics and draws it off screen. The text is the same in every program,
// as the context is only handed on to the base.
class TFH34 : public LessonPage {
public:
    explicit TFH34(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH34"), QStringLiteral("Flow to Well"), QStringLiteral("Flow to a Well"),
                      QStringLiteral("Flow to Well")},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("Flow to a well on a circular island, seen in section: the well in the middle pumps "
                              "water from the sand under the clay cover, and the water level in the well stands below "
                              "the sea on either side.");
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        // The figure object lives for a single drawing, so it holds no size that could go out of
        // date between two paints.
        drawOffScreen([&](Canvas& c) { IslandWell(m.FigureWidth, m.FigureHeight).draw(c); });
    }

protected:
    void formPaint() override { DrawFigure(); }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Flow to a well."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "When water is pumped from a well in the centre of a circular island, consisting of a homogeneous "
            "layer of sand on an impermeable base, the groundwater flows radially towards the well. For this "
            "case the solution of the Laplace equation is :"));
        // At the shore r = R, the logarithm is zero and h equals the outer level; nearer the well
        // it is negative and the head drops. If the factor before it is 1 m and R = 100 m, then at
        // r = 10 m the head is 2.3 m lower.
        t.line(QStringLiteral("   h = h")).index("o").add(" + (Q").index("o").add("/2").greek("p");
        t.add(QStringLiteral("kH) ln(r/R),"));
        t.line(QStringLiteral("where"));
        // The spaces before the colons vary with the width of the symbol, four after h and two
        // after h with its index, to keep the colons roughly in line.
        t.line(QStringLiteral("   h    : groundwater head in aquifer,"));
        t.line(QStringLiteral("   h")).index("o").add(QStringLiteral("  : water level in lake surrounding the island,"));
        t.line(QStringLiteral("   Q")).index("o").add(QStringLiteral("  : discharge of well,"));
        t.line(QStringLiteral("   k    : permeability,"));
        t.line(QStringLiteral("   H   : thickness of aquifer,"));
        t.line(QStringLiteral("   r    : variable distance from the well,"));
        t.line(QStringLiteral("   R   : radius of island."));
        t.line(QStringLiteral("   "));
        // With k = 10 m/day and H = 20 m, T is 200 m²/day. The formula above contains k and H only
        // as this product.
        t.line(QStringLiteral("The quantity T = kH is called the transmissivity of the aquifer."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH34(const LessonContext& context) { return std::make_unique<TFH34>(context); }

}  // namespace qv
