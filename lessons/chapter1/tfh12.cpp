// `TFH12` "Porosity": porosity and void ratio, beside a fresh grain packing at every paint.
#include "lessons/packinglesson.h"

namespace qv {

namespace {

// Explains porosity and void ratio in running text, with the formulas on indented lines of their
// own; the packing beside it comes from PackingLesson. text() builds the whole page from
// constants, so it can be called again at any time with the same result.
class TFH12 : public PackingLesson {
public:
    explicit TFH12(const LessonContext& context)
        : PackingLesson({QStringLiteral("TFH12"), QStringLiteral("Porosity"), QStringLiteral("Porosity"),
                         QStringLiteral("Porosity")},
                        context) {}

    QString figureDescription() const override {
        return QStringLiteral("A cross-section of sand as a packing of round yellow grains, new at every repaint, with "
                              "the pores between them blue: the share of the pores in the whole volume is the "
                              "porosity.");
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Porosity."));
        t.line();
        t.line(QStringLiteral(
            "A soil consists of solid particles with pores between them, filled with water, with air, or with "
            "both. The porosity n is the volume of the pores per unit volume of the soil, that is the volume of "
            "the pores divided by the total volume of the soil :"));
        t.line(QStringLiteral("   n=V")).index("p").add("/V").index("t").add(".");
        t.line(QStringLiteral(
            "For calculations of deformations it is often convenient to compare the volume of the pores with "
            "the volume of the particles, which hardly changes. The void ratio e is the volume of the pores per "
            "unit volume of solid material :"));
        // Dividing by the solids keeps the denominator fixed when a soil is compressed. With 40
        // parts of pores and 60 of solids e = 0.667 and n = 0.4; squeezing the pores to 30 gives e
        // = 0.5, down by the same quarter as the pores, but n = 30/90 = 0.333.
        t.line(QStringLiteral("   e=V")).index("p").add("/V").index("s").add(".");
        t.line(QStringLiteral(
            "Because the total volume of the soil is the sum of the volume of the pores and the volume of the "
            "solid particles, it follows that :"));
        // The first form needs n below 1, as n = 1 would leave no solids and divide by zero; n =
        // 0.5 gives e = 1.
        t.line(QStringLiteral("   e=n/(1-n), n=e/(1+e)."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH12(const LessonContext& context) { return std::make_unique<TFH12>(context); }

}  // namespace qv
