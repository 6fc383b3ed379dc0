// `TFH22` "Deformations": soft soils deform by the sliding and rolling of their particles, which
// the shaken glass of sand shows; the glass is the density lesson's, shaken a little faster.
#include "lessons/shakinglesson.h"

namespace qv {

namespace {

// Explains that soils deform by the rearrangement of their particles, beside a glass of sand to be
// shaken. The glass and its shaking come from ShakingLesson. The flag copied from the context at
// construction chooses between two versions of the text, which differ in the title and in the
// closing paragraph.
class TFH22 : public ShakingLesson {
public:
    // The flag is initialised after the base class, so text(), which reads it, may be used only
    // once construction is over.
    explicit TFH22(const LessonContext& context)
        : ShakingLesson({QStringLiteral("TFH22"), QStringLiteral("Lesson 2"), QStringLiteral("Deformations"),
                         QStringLiteral("Deformations"), TextBoxHeight::pageFraction(0.84),
                         TextBoxHeight::pageFraction(0.84)},
                        context, {2, 2, true}),
          inTestProgram_(context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("Sand sprinkled into a glass of water settles loosely on the bottom; pressing Shake "
                              "jiggles it and the sand packs down, its surface dropping without any load on it.");
    }

private:
    // The test program's copy has its own title and ends before the paragraph on effective stress.
    LessonText text() const override {
        // One string serves for the gaps between the paragraphs, so their spacing is changed here
        // in one place.
        const QString separator = QStringLiteral("    ");
        LessonText t;
        t.line(inTestProgram_ ? QStringLiteral("Deformation of soft soils.") : QStringLiteral("Deformations of soft soils."));
        t.line(separator);
        t.line(QStringLiteral(
            "Soft soils, such as sand and clay, are highly deformable. Even the small stresses caused by people "
            "walking on the soil cause considerable deformations, and a new road must be resurfaced after a few "
            "years because of the settlements of the soil below it."));
        t.line(separator);
        // The stiffness settles the matter: a stress of 100 kPa on solid rock of 20 GPa gives a
        // strain of 0.000005, so a layer 10 m thick would shorten by 0.05 mm, far less than the
        // settlements seen in practice.
        t.line(QStringLiteral(
            "The particles themselves cannot explain this. They are eroded pieces of rock, such as quartz, with a "
            "modulus of elasticity of the order of 20 GPa: far too stiff to account for the deformations of a soil."));
        t.line(separator);
        t.line(QStringLiteral(
            "The explanation is that the arrangement of the particles changes, and with it the pore space. This is "
            "confirmed by shaking a glass of particles under water: the surface of the soil drops, but the level of "
            "the water does not."));
        t.line(separator);
        t.line(QStringLiteral(
            "The deformations of a soil therefore consist of sliding and rolling of the particles along each other, "
            "caused by the forces transmitted in the contact points between the particles."));
        // The separator belongs inside the condition: outside it, the test program's text would
        // end with an empty gap.
        if (!inTestProgram_) {
            t.line(separator);
            t.line(QStringLiteral(
                "The deformation of a soil is governed by changes of these contact forces. This is the basis of the "
                "concept of effective stress, the difference of the total stress and the pore pressure, as it was "
                "introduced by Terzaghi."));
        }
        return t;
    }

    bool inTestProgram_;
};

}  // namespace

// The class is local to this file, so other files reach the page through this function. Its
// signature must stay equal to the declaration in chapter2.cpp, whose table takes its address.
std::unique_ptr<Form> makeTFH22(const LessonContext& context) { return std::make_unique<TFH22>(context); }

}  // namespace qv
