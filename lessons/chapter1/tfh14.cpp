// `TFH14` "Particle Weight": grains sprinkled into water; the rise of the water is their volume.
#include "lessons/sprinklinglesson.h"

namespace qv {

namespace {

// Shows how the volume of grains is measured by the rise of the water they are sprinkled into.
// Activation starts the sprinkling and draws the first picture; FillCount, inherited from
// SprinklingLesson, tells how far it has come, and drawOver turns that count into marks beside the
// glass.
class TFH14 : public SprinklingLesson {
public:
    explicit TFH14(const LessonContext& context)
        : SprinklingLesson({QStringLiteral("TFH14"), QStringLiteral("Particle Weight"),
                            QStringLiteral("Particle Weight"), QStringLiteral("Particle Weight")},
                           context) {}

    QString figureDescription() const override {
        return QStringLiteral("Grains of sand are sprinkled into a measuring glass of water, the sand growing on the "
                              "bottom and the water rising, with marks beside the glass at the levels that show the "
                              "volume of soil and the volume of particles.");
    }

protected:
    void formActivate() override {
        startSprinkling();
        DrawFigure();
    }

    // Marks beside the glass at the bottom, the first water level, and the present water and sand levels,
    // so that the two volumes can be read off; named once the glass is nearly full.
    void drawOver(Canvas& c, const MeasuringGlass& glass) const override {
        const int x = 6 * glass.e;
        c.setPen(clBlack);
        // Two of the marks stand still and two depend on FillCount. The gap between waterTop(0)
        // and waterTop(FillCount) is the volume of the particles; at a count of 0 these two marks
        // coincide.
        for (const int y : {glass.yB, glass.waterTop(0), glass.waterTop(FillCount), glass.sandTop(FillCount)})
            c.line(x, y, x + 40, y);
        // The comparison is strict: a count of 110 still shows bare marks, and 111 is the first
        // with names.
        if (FillCount > 110) {
            c.setBrush(clWhite);
            // The heights of both names are taken from the glass and not from FillCount, so the
            // names stay in place while the marks move.
            c.textOut(x + 5, glass.yBase - 33, QStringLiteral("Volume of soil"));
            c.textOut(x + 5, glass.f + 40, QStringLiteral("Volume of particles"));
        }
    }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Volumetric weigth of soil particles."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The volumetric weight of the soil particles can be determined by carefully sprinkling a handful "
            "of dry particles into a measuring glass that is partly filled with water."));
        t.line(QStringLiteral(" "));
        // Grains weighing 2.65 N that raise the water by 100 cm³ give 2.65/0.0001 = 26500 N/m³, or
        // 26.5 kN/m³. Entrapped air would count as particle volume and make the result too low.
        t.line(QStringLiteral(
            "If no air is entrapped between the particles, the rise of the water level gives the volume of the "
            "particles. This is the principle of Archimedes, who is said to have discovered it when he stepped "
            "into his bath and saw the water rise, and who then ran into the street shouting Eureka. The "
            "increase of the weight of the glass gives the weight of the particles. The weight of the particles "
            "divided by their volume is the volumetric weight of the particles, for most soils about 26.5 kN/m³."));
        t.line(QStringLiteral(" "));
        // If the sand fills 160 cm³ and its particles 100 cm³, the pores are 60 cm³, so n = 60/160
        // = 0.375 and e = 60/100 = 0.6.
        t.line(QStringLiteral(
            "The level of the sand in the glass gives the total volume of the particles and the pores together. "
            "Subtracting the volume of the particles gives the volume of the pores, and from these volumes the "
            "porosity and the void ratio of the sand can be calculated."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH14(const LessonContext& context) { return std::make_unique<TFH14>(context); }

}  // namespace qv
