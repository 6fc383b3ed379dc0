// `TFH35` "Leakage": groundwater seeping up through a clay layer from sand under a higher head.
#include "figures/clayonsand.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Shows groundwater rising through clay, with a still figure and a text in two wordings. Painting
// runs from formPaint to DrawFigure, which makes a fresh ClayOnSand each time and keeps nothing.
// The flag taken from the context at construction affects the text alone: the figure and its
// description are the same in both programs.
class TFH35 : public LessonPage {
public:
    explicit TFH35(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH35"), QStringLiteral("Flow into Polder"), QStringLiteral("Leakage"),
                      QStringLiteral("Flow into Polder")},
                     context),
          inTestProgram_(context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("Upward flow through a clay layer: a standpipe down to the sand below shows a water "
                              "level above the pools on the surface of the clay, so that groundwater leaks up through "
                              "the clay.");
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        drawOffScreen([&](Canvas& c) {
            // The Pools surface belongs to this lesson's story: the description speaks of pools on
            // the clay, and the standpipe level is compared with them.
            ClayOnSand(m.FigureWidth, m.FigureHeight, ClayOnSand::Surface::Pools).draw(c);
        });
    }

protected:
    void formPaint() override { DrawFigure(); }

    // The test's copy introduces the flow before the course has given it its name.
    LessonText text() const override {
        LessonText t;
        // The flag is read twice, here for the title and below for the sentence on the figure.
        // Both places must avoid the word leakage in the test's copy.
        t.line(inTestProgram_ ? QStringLiteral("Flow through a soil layer.") : QStringLiteral("Leakage."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The soil often consists of layers of different permeability, for instance permeable sand and less "
            "permeable clay. The groundwater levels in different sand layers may then be different, for instance "
            "by natural drainage, by pumping of groundwater for water supply, or because a sand layer is in "
            "connection with open water at a higher level."));
        t.line(QStringLiteral(" "));
        // Both wordings end in a space because the next statement adds its sentence to this same
        // line.
        t.line(inTestProgram_ ? QStringLiteral("The figure shows a case of upward flow through a clay layer. ")
                              : QStringLiteral("The figure shows a case of upward flow through a clay layer, which "
                                               "is called leakage. "));
        t.add(QStringLiteral(
            "Because of continuity the flow rate in the clay is constant, and if the permeability is constant "
            "the gradient "));
        // The added text begins with z to complete the gradient started by the symbols before it.
        // As an example of the linear course, take heads of 0 and 1 m at the top and bottom of 4 m
        // of clay: the middle has a head of 0.5 m and lies 2 m down, so the pressure there is that
        // of 2.5 m of water.
        t.greek("d").add("h/").greek("d").add(QStringLiteral(
            "z is constant as well. The groundwater head therefore varies linearly through the clay layer: the "
            "head in the middle of the layer is the average of the heads at its top and its bottom, and this "
            "determines the groundwater pressure."));
        return t;
    }

private:
    bool inTestProgram_;
};

}  // namespace

std::unique_ptr<Form> makeTFH35(const LessonContext& context) { return std::make_unique<TFH35>(context); }

}  // namespace qv
