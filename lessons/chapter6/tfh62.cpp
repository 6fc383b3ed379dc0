// `TFH62` "Layered Soil": stresses from a homogeneous solution, settlements summed layer by layer;
// beside it a strip load on layered soil.
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Paints a still figure straight from layout fractions, with no figure class or stored geometry
// between the paint hook and the canvas. `formPaint` calls `FormPaint`, which redraws the whole
// scene off screen, from the soil up to the load. `text()` is independent of the picture, and the
// program flag changes its title line alone.
class TFH62 : public LessonPage {
public:
    explicit TFH62(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH62"), QStringLiteral("Layered Soil"), QStringLiteral("Layered Soil"),
                      QStringLiteral("Layered Soil"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                     context),
          inTestProgram_(context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("A strip load of nine arrows pressing on the surface of olive soil that has a yellow "
                              "layer of another soil at some depth.");
    }

    void FormPaint() {
        drawOffScreen([this](Canvas& c) {
            const int W = metrics().FigureWidth, H = metrics().FigureHeight;
            // The soil scales with the figure, while the load has a fixed size in pixels around
            // the centre line.
            const int surface = H / 3, cx = W / 2;
            c.setPen(clBlack);
            c.setBrush(clOlive);
            // The olive soil is filled first and the layer is painted over it, so the reverse
            // order would hide the layer. For H = 300 the soil starts at 100 and the layer runs
            // from 150 to 240, which leaves olive above and below it.
            c.rectangle(0, surface, W, H);
            c.setBrush(clYellow);
            c.rectangle(0, surface + H / 6, W, H - H / 5);
            // Steps -4 to 4 give the nine arrows that `figureDescription` mentions, 5 pixels apart
            // and ending on the surface.
            for (int i = -4; i <= 4; ++i) DrawArrow(c, cx + 5 * i, surface - 20, cx + 5 * i, surface);
            // This bar joins the tails of the arrows. Its half width of 20 is 4 * 5, so it has to
            // change with their number or spacing.
            c.line(cx - 20, surface - 20, cx + 20, surface - 20);
        });
    }

protected:
    void formPaint() override { FormPaint(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(inTestProgram_ ? QStringLiteral("Layered soil.") : QStringLiteral("Layered soil approximation."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The stresses and displacements in a layered soil can be computed accurately only by a numerical "
            "method, and only if the properties of every layer are well known."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In engineering practice the vertical stresses are often taken from the solution for a homogeneous "
            "elastic half space, and the settlement is calculated by summing the compressions of the layers, each "
            "with its own properties. This is acceptable when the layers are nearly horizontal and the load is "
            "vertical."));
        t.line(QStringLiteral(
            "In this way the variation of the soil properties and the creep of the soil are accounted for in the "
            "deformations, but not in the distribution of the stresses."));
        return t;
    }

    bool inTestProgram_;  // the title line differs between the programs
};

}  // namespace

std::unique_ptr<Form> makeTFH62(const LessonContext& context) { return std::make_unique<TFH62>(context); }

}  // namespace qv
