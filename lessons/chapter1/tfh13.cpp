// `TFH13` "Soil Density": sand sprinkled into a glass of water, then shaken denser.
#include "lessons/shakinglesson.h"

namespace qv {

namespace {

// Explains why shaking makes sand denser, beside a glass of sand that the reader can shake. The
// sprinkling and shaking come from ShakingLesson; this class hands it the titles and three
// settings, and supplies the text and the description of the figure.
class TFH13 : public ShakingLesson {
public:
    // TFH22 builds on the same base with the settings {2, 2, true}, so a change in ShakingLesson
    // shows on both pages, while a change of these three values stays on this one.
    explicit TFH13(const LessonContext& context)
        : ShakingLesson({QStringLiteral("TFH13"), QStringLiteral("Soil Density"), QStringLiteral("Density"),
                         QStringLiteral("Soil Density")},
                        context, {10, 5, false}) {}

    QString figureDescription() const override {
        return QStringLiteral("Sand is sprinkled into a measuring glass of water until the glass is full; then a Shake "
                              "button appears, and each shake packs the sand denser so that its surface sinks while "
                              "the water stays level.");
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("The density of soil."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "An important principle of soil mechanics is that deformations of a soil are mainly caused by a "
            "rearrangement of its particles. The particles themselves and the water in the pores are hardly "
            "deformed: they are much stiffer than the skeleton of particles as a whole, which deforms because "
            "the particles slide and roll along each other."));
        t.line(QStringLiteral(" "));
        // The volume of the particles stays the same: 100 parts of sand at a porosity of 0.45 hold
        // 55 parts of solids, which at 0.40 fill 55/0.6 = 91.7 parts. The sand surface sinks by
        // 8.3 parts, and as much water joins the free water above.
        t.line(QStringLiteral(
            "This can be demonstrated by shaking a measuring glass containing a saturated sample of sand. The "
            "particles then settle into a denser packing. The total volume of the water and the particles does "
            "not change, but the pores become smaller, so that the porosity decreases. The water that no longer "
            "fits into the pores is expelled, and joins the free water above the sand. The level of the sand "
            "therefore drops, while the level of the water remains where it was. After some time the sand has "
            "reached the densest packing that shaking can give, and further shaking has no effect."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH13(const LessonContext& context) { return std::make_unique<TFH13>(context); }

}  // namespace qv
