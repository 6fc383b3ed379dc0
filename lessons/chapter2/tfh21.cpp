// `TFH21` "Effective Stress": total stress, pore pressure and their difference, beside a loaded layer
// of soil whose pore water is scattered anew at every paint.
#include "figures/soilwatertable.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Draws a loaded soil layer with its groundwater, and explains how total stress and pore pressure
// give the effective stress. formPaint passes to FormPaint, which draws straight on the page's
// surface from back to front: frame, soil, water table, load and at last the pore water. The
// random stream goes on from paint to paint, so the scatter differs while the rest of the figure
// stays the same.
class TFH21 : public LessonPage {
public:
    explicit TFH21(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH21"), QStringLiteral("Effective Stress"), QStringLiteral("Effective Stress"),
                      QStringLiteral("Effective Stress")},
                     context),
          inTestProgram_(context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil under a maroon load, with a dotted blue water table partway down "
                              "and the pore water below it as a fine scatter of blue dots.");
    }

    void FormPaint() {
        const LayoutMetrics& m = metrics();
        const SoilLayer soil(m.FigureWidth, m.FigureHeight);
        Canvas c(surface());
        // The frame comes before the origin is moved because it is drawn in page coordinates; what
        // follows is measured from the corner of the figure.
        drawDirectFrame(c);
        c.setOrigin(m.FigureLeft, m.FigureTop);
        soil.drawSoil(c);
        soil.drawWaterTable(c);
        c.setBrush(clMaroon);
        // The load is a strip 15 pixels high resting on the soil: y grows downwards, so with
        // soil.top at 60 it runs from 45 to 60.
        c.fillRect(soil.left, soil.top - 15, soil.right, soil.top);
        c.setPen(clBlack);
        c.line(soil.left, soil.top - 15, soil.right, soil.top - 15);
        // Not reseeded: every paint goes on with the stream and so shows other water.
        water_.scatter(rng, soil.left, soil.right - 2, soil.waterTable + 2, soil.bottom - 2);
        water_.draw(c, soil.waterTable);
    }

protected:
    void formPaint() override { FormPaint(); }

private:
    LessonText text() const override {
        constexpr int keep = LessonText::kKeepSize;
        LessonText t;
        t.line(QStringLiteral("Effective stress."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "If the soil consists of horizontal layers, with a uniform load on its surface, and the groundwater is "
            "at rest, all stresses depend on the depth only. The vertical total stress at a certain depth is then "
            "the integrated weight of all the layers above that point, plus an eventual surface load :"));
        // A load q of 10 kPa on 2 m of soil at 17 kN/m³ and 3 m at 20 kN/m³ gives 10 + 34 + 60 =
        // 104 kPa at 5 m depth.
        t.line(QStringLiteral("    ")).greek("s", keep).add(" = q + ").greek("S", keep).add(" ").greek("g", keep);
        t.add(" d.");
        t.line();
        t.line(QStringLiteral(
            "When the water is at rest, the pore water pressure follows from the depth h below the phreatic "
            "surface, the level of the groundwater :"));
        // With the phreatic surface 1 m below ground, h is 4 m at that depth and p = 10*4 = 40
        // kPa.
        t.line(QStringLiteral("    p = ")).greek("g", keep).index("w").add(" h.");
        t.line();
        t.line(QStringLiteral("The effective stress then follows from the relation : Effective stress = Total stress "
                              "- Pore water pressure, "));
        // For the same point this leaves 104 - 40 = 64 kPa.
        t.line(QStringLiteral("    ")).greek("s", keep).add("' = ").greek("s", keep).add(" - p.");
        t.line();
        t.line(QStringLiteral(
            "The effective stress is zero when no forces are transmitted between the particles in their contact "
            "points. It is these contact forces that govern the deformations of the soil skeleton."));
        // add() instead of line() keeps this sentence in the paragraph before it, hence the space
        // at its start.
        if (inTestProgram_) t.add(QStringLiteral(" See Lesson 2 and Lesson 3."));
        return t;
    }

    bool inTestProgram_;
    PoreWater water_;
};

}  // namespace

std::unique_ptr<Form> makeTFH21(const LessonContext& context) { return std::make_unique<TFH21>(context); }

}  // namespace qv
