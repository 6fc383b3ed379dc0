// `TFH33` "Continuity": the flow through two layers in series, and the equation of continuity.
#include "lessons/chapter3/permeameterlesson.h"

namespace qv {

namespace {

// Shows the permeameter with two soil layers in series and explains why the discharge is the same
// in both. The class adds only the layer kind and the text to PermeameterLesson, which runs and
// paints the flow, and it keeps no state of its own.
class TFH33 : public PermeameterLesson {
public:
    explicit TFH33(const LessonContext& context)
        : PermeameterLesson({QStringLiteral("TFH33"), QStringLiteral("Continuity"), QStringLiteral("Continuity"),
                             QStringLiteral("Continuity")},
                            context, PermeameterFlow::kTwoLayers) {}

    QString figureDescription() const override {
        return QStringLiteral("A permeameter with two soil layers in series, yellow over olive, at work: drops fall "
                              "into the supply basin, the water passes both layers, and drops from the spout slowly "
                              "fill the measuring glass.");
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Continuity."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The flow of groundwater through a porous medium is governed by Darcy's law, and by the principle of "
            "conservation of mass. For an incompressible fluid in a rigid porous medium conservation of mass means "
            "that the quantity of water flowing into an element must be equal to the quantity flowing out of it. "
            "This is expressed by the equation of continuity."));
        // With permeabilities 4 and 1 and a specific discharge of 2 through both, Darcy's law
        // gives gradients of 0.5 and 2: the tighter layer takes the larger share of the head
        // difference.
        t.line(QStringLiteral(
            "For a system consisting of two elements of different permeability, as in the figure, continuity "
            "requires that the outflow of the first element is the inflow of the second element. The discharge "
            "is the same in both layers, so that the gradient is largest in the layer of smallest permeability."));
        t.line(QStringLiteral(
            "Combining Darcy's law with the equation of continuity gives a partial differential equation of the "
            "second order for the groundwater head. For a homogeneous medium, with the same permeability "
            "everywhere, this is Laplace's equation,"));
        // Opens the one line that holds the whole equation. The loop below only appends to it; a
        // t.line() inside the loop would break the equation into three.
        t.line(QStringLiteral("   "));
        for (const char* axis : {"x", "y", "z"}) {
            t.greek(QStringLiteral("d")).add(QStringLiteral("²h/")).greek(QStringLiteral("d"));
            // Each term closes with what follows it: a plus sign after x and y, and " = 0." after
            // z, which completes the sum. Another order of the axes would put the end in the
            // middle.
            t.add(QString::fromLatin1(axis) + QStringLiteral("²") +
                  (axis[0] == 'z' ? QStringLiteral(" = 0.") : QStringLiteral(" + ")));
        }
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH33(const LessonContext& context) { return std::make_unique<TFH33>(context); }

}  // namespace qv
