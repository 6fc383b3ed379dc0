// `TFH24` "Archimedes": a block at rest under water is pushed up by the weight of the water it displaces.
#include "figures/standingwater.h"
#include "lessons/chapter2/textonpaintlesson.h"

namespace qv {

namespace {

// Draws a block under water and explains the upward force on it. TextOnPaintLesson calls
// DrawFigure at each paint and activation, and after it sets the text again from text(). Both
// depend on nothing but the page's measures and constants, so repeating them gives the same page.
class TFH24 : public TextOnPaintLesson {
public:
    explicit TFH24(const LessonContext& context)
        : TextOnPaintLesson({QStringLiteral("TFH24"), QStringLiteral("Archimedes"), QStringLiteral("Archimedes"),
                             QStringLiteral("Archimedes"), TextBoxHeight::pageFraction(0.84),
                             TextBoxHeight::pageFraction(0.84)},
                            context) {}

    QString figureDescription() const override {
        return QStringLiteral("A red rectangular block at rest under water, well below the surface of a body of blue "
                              "water.");
    }

    void DrawFigure() override {
        const LayoutMetrics& m = metrics();
        const int W = m.FigureWidth, H = m.FigureHeight;
        // The lambda holds W and H by reference, so it has to run before DrawFigure returns.
        drawOffScreen([&](Canvas& c) {
            // The water comes first because the block is painted over it.
            StandingWater(W, H).draw(c);
            c.setPen(clBlack);
            c.setBrush(clRed);
            // The same margin is used left and right, which keeps the block centred in spite of
            // the integer division: a width of 303 gives 120 to 183. A height of 200 gives 100 to
            // 134, leaving water below the block as well.
            c.rectangle(2 * (W / 5), H / 2, W - 2 * (W / 5), H - H / 3);
        });
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Archimedes."));
        t.line(QStringLiteral(" "));
        // The pieces form one paragraph, so the first two end in a space to keep the words apart.
        t.line(QStringLiteral("Terzaghi's effective stress principle is an application "))
            .add(QStringLiteral("and a generalization of the principle of Archimedes "))
            .add(QStringLiteral("for the force on a body submerged in water."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Consider a rectangular block at rest under water. In a fluid at rest there are no shear stresses, so "
            "that the pressure in the water is the same in all directions. The pressure increases linearly with "
            "depth, because every column of water must be in equilibrium."));
        t.line(QStringLiteral(" "));
        // A block of 1 m² and 0.5 m high with its top at 2 m depth feels 20 kPa above and 25 kPa
        // below. The difference of 5 kN is the weight of 0.5 m³ of water, and the depth drops out.
        t.line(QStringLiteral(
            "The forces on the sides of the block cancel each other. If the block has a height d, the pressure on "
            "its bottom exceeds the pressure on its top by the weight of a column of water of height d, so that "
            "the force on the bottom exceeds the force on the top by the weight of the water that would fill the "
            "volume of the block. The resultant upward force therefore equals the weight of the displaced water. "
            "This is Archimedes' principle."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH24(const LessonContext& context) { return std::make_unique<TFH24>(context); }

}  // namespace qv
