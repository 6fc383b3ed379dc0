// `TFH25` "Terzaghi": the effective stress at the bottom of a sand layer under water, found by
// Terzaghi's principle and by Archimedes' principle, comes out the same.
#include "figures/standingwater.h"
#include "lessons/chapter2/textonpaintlesson.h"

namespace qv {

namespace {

// Builds a page that pairs a figure of sand under water with a text deriving the effective stress
// twice. The two halves share no values: DrawFigure takes its lengths from the page metrics and
// the water's surface, while text() keeps h, d and n as symbols. The figure is painted in layers,
// water first, then the sand dots, then the arrows and letters, so that a later layer stays
// visible over an earlier one. The random generator is seeded in the constructor and carries on
// from one drawing to the next.
class TFH25 : public TextOnPaintLesson {
public:
    // The number of dots thrown, not of pixels coloured: positions may repeat, so at most this
    // many pixels turn yellow. The loop runs in full at every drawing, so a larger number makes
    // each one slower.
    static constexpr int kSandDots = 10000;

    explicit TFH25(const LessonContext& context)
        : TextOnPaintLesson({QStringLiteral("TFH25"), QStringLiteral("Lesson 5"), QStringLiteral("Terzaghi"),
                             QStringLiteral("Terzaghi"), TextBoxHeight::pageFraction(0.84),
                             TextBoxHeight::pageFraction(0.84)},
                            context) {
        // Seeded once: every paint speckles the sand anew.
        rng.randomize();
    }

    // These words repeat the colours and letters that DrawFigure sets by itself, so a change to
    // the drawing has to be carried over here by hand.
    QString figureDescription() const override {
        return QStringLiteral("Blue water standing over a layer of saturated sand speckled yellow, with red double "
                              "arrows for the height h of the water table above the bottom and the thickness d of the "
                              "sand.");
    }

    void DrawFigure() override {
        const LayoutMetrics& m = metrics();
        const int W = m.FigureWidth, H = m.FigureHeight;
        drawOffScreen([&](Canvas& c) {
            const StandingWater water(W, H);
            // The water has to come before the dots, since the sand is nothing but yellow pixels
            // set over it. The blue between them is what makes it look saturated.
            water.draw(c);
            for (int i = 0; i < kSandDots; ++i) {
                // The height is counted upward from the bottom edge, which confines the dots to
                // the lower half. With H = 300 the random part is bounded by 150, so y stays
                // between about 150 and 300.
                const int x = rng.random(W - 1), y = H - rng.random(H / 2);
                c.setPixel(x, y, clYellow);
            }
            // The water depth h and the sand layer d, each a double arrow with its letter beside it.
            const int x = (2 * W) / 3, y1 = water.surface;
            c.setPen(clRed);
            // Two arrows over the same line in opposite directions give one line with a head at
            // both ends. The thickness d below is drawn the same way.
            DrawArrow(c, x, y1, x, H);
            DrawArrow(c, x, H, x, y1);
            c.fontColor = clBlack;
            c.setBrush(clWhite);
            c.fontName = QStringLiteral("MS Sans Serif");
            c.textOut(x + 6, (H + y1) / 2 - 8, QStringLiteral("h"));
            // The top of d is written H - H / 2 and not H / 2, to match the limit used for the
            // dots when H is odd: for H = 301 it gives 151, where H / 2 would give 150. The arrow
            // stands a tenth of the width to the right of h, clear of its letter.
            const int xd = x + W / 10, yd = H - H / 2;
            c.setPen(clRed);
            DrawArrow(c, xd, yd, xd, H);
            DrawArrow(c, xd, H, xd, yd);
            // The letter sits halfway up the sand, raised 8 pixels to centre it roughly on the
            // arrow: for H = 300 that is 300 - 75 - 8 = 217.
            c.textOut(xd + 6, H - (H / 2) / 2 - 8, QStringLiteral("d"));
        });
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Terzaghi versus Archimedes."));
        t.line(QStringLiteral(" "));
        // The calls chained to t.line() go on with the same line of text, so symbols and indices
        // run on inside the sentence. The semicolon ends the chain, not the line.
        t.line(QStringLiteral("Consider a layer of saturated sand, of thickness d, below a water table at a height h "
                              "above the bottom of the layer (h>d). The volumetric weights of the water and of the "
                              "particles are "))
            .greek(QStringLiteral("g")).index(QStringLiteral("w"))
            .add(QStringLiteral(" and "))
            .greek(QStringLiteral("g")).index(QStringLiteral("p"))
            .add(QStringLiteral(", and the porosity is n, so that the volumetric weight of the soil is "))
            .greek(QStringLiteral("g")).index(QStringLiteral("s"))
            .add(QStringLiteral("=n"))
            .greek(QStringLiteral("g")).index(QStringLiteral("w"))
            .add(QStringLiteral("+(1-n)"))
            .greek(QStringLiteral("g")).index(QStringLiteral("p"))
            .add(QStringLiteral(". The effective stress at the bottom of the sand layer is required."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("Using Terzaghi's principle the total stress is : "));
        // Water of height h-d rests on soil of height d. Take h = 5, d = 3, n = 0.4, water 10 and
        // particles 26: the soil weighs 4 + 15.6 = 19.6, and the total stress is 20 + 58.8 = 78.8.
        t.line(QStringLiteral("   ")).greek(QStringLiteral("s")).add(QStringLiteral("="))
            .greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral("(h-d)+"))
            .greek(QStringLiteral("g")).index(QStringLiteral("s")).add(QStringLiteral("d."));
        t.line(QStringLiteral("The pore pressure is :"));
        t.line(QStringLiteral("   p=")).greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral("h."));
        t.line(QStringLiteral("This means that the effective stress is :"));
        // Both expressions carry the thickness d of the layer: without it neither is a stress.
        t.line(QStringLiteral("   ")).greek(QStringLiteral("s")).add(QStringLiteral("'=("))
            .greek(QStringLiteral("g")).index(QStringLiteral("s")).add(QStringLiteral("-"))
            .greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral(")d=(1-n)("))
            .greek(QStringLiteral("g")).index(QStringLiteral("p")).add(QStringLiteral("-"))
            .greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral(")d."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("By Archimedes' principle the apparent volumetric weight of the particles under water is "))
            .greek(QStringLiteral("g")).index(QStringLiteral("p")).add(QStringLiteral("-"))
            .greek(QStringLiteral("g")).index(QStringLiteral("w"))
            .add(QStringLiteral(". Because the relative volume of the particles is 1-n, the stress between the "
                                "particles at the bottom of the layer is :"));
        // With the same numbers the total stress less the pore pressure is 78.8 - 50 = 28.8, and
        // this expression gives 0.6 x 16 x 3 = 28.8 too. The depth h has dropped out, so a higher
        // water table leaves the effective stress as it was.
        t.line(QStringLiteral("   ")).greek(QStringLiteral("s")).add(QStringLiteral("'=(1-n)("))
            .greek(QStringLiteral("g")).index(QStringLiteral("p")).add(QStringLiteral("-"))
            .greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral(")d."));
        t.line(QStringLiteral("The two expressions are identical."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Terzaghi's method is more easily generalized, for instance to a soil with flowing groundwater, or to a "
            "fluid of variable density."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH25(const LessonContext& context) { return std::make_unique<TFH25>(context); }

}  // namespace qv
