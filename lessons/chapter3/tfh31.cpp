// `TFH31` "Darcy's Law": the flow through a sample in the permeameter, and Darcy's law.
#include "lessons/chapter3/permeameterlesson.h"

namespace qv {

namespace {

// Supplies the words and the choice of a single soil layer for a permeameter page; the timer, the
// flow and the drawing come from PermeameterLesson. The one decision made here is the length of
// the text, fixed at construction from the context and read when text() builds the page.
class TFH31 : public PermeameterLesson {
public:
    // The flag is the reverse of inTestProgram: true means the whole text. It is copied here
    // because text() has no access to the context.
    explicit TFH31(const LessonContext& context)
        : PermeameterLesson({QStringLiteral("TFH31"), QStringLiteral("Darcy's Law"), QStringLiteral("Darcy's Law"),
                             QStringLiteral("Darcy's Law")},
                            context, PermeameterFlow::kOneLayer),
          fullText_(!context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("A constant-head permeameter at work: drops fall into the supply basin, the water flows "
                              "down through the yellow sample, and drops from the spout fill the measuring glass below "
                              "until it overflows.");
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Groundwater flow."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The flow of a fluid through a porous medium can be described by Darcy's law,"));
        // Writes three lines, one for each direction, which differ only in the index, the letter
        // under the fraction and the closing mark. The z line ends the sentence with a full stop,
        // the other two with a comma, so z has to stay last.
        for (const char* axis : {"x", "y", "z"}) {
            const QString a = QString::fromLatin1(axis);
            t.line(QStringLiteral("   q")).index(a).add(QStringLiteral(" = - k ")).greek(QStringLiteral("d"));
            // t.add() goes on with the line that t.line() opened in the statement before, so the
            // two statements together make one equation.
            t.add(QStringLiteral("h/")).greek(QStringLiteral("d")).add(a + (a == QLatin1String("z") ? ". " : ", "));
        }
        t.line(QStringLiteral("The groundwater head h is the sum of elevation head and pressure head,"));
        // Both terms are lengths: at z = 2 m, with p = 30 kPa and water of 10 kN/m³, the head is 2
        // + 3 = 5 m.
        t.line(QStringLiteral("   h = z + p/")).greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral("."));
        t.line(QStringLiteral("The permeability coefficient k depends upon the properties of the porous material, "
                              "and of the fluid,"));
        // Two different quantities share a letter here: the plain k is the permeability
        // coefficient, the Greek one the intrinsic permeability explained next.
        t.line(QStringLiteral("   k = ")).greek(QStringLiteral("k")).greek(QStringLiteral("g")).index(QStringLiteral("w"));
        t.add(QStringLiteral("/")).greek(QStringLiteral("m")).add(QStringLiteral("."));
        // The line is opened empty because its first character is a Greek symbol, which has to be
        // added by a call of its own.
        t.line().greek(QStringLiteral("k"));
        t.add(QStringLiteral(" is proportional to the square of the particle diameter d. It is called the intrinsic "
                             "permeability: it depends upon the porous material only, whereas the fluid enters the "
                             "permeability coefficient k through its volumetric weight and its viscosity. Water "
                             "flows about a hundred times more easily through a coarse sand than through a fine "
                             "one whose grains are ten times smaller."));
        // The test program's copy stops at the intrinsic permeability.
        if (!fullText_) return t;
        t.line();
        t.line(QStringLiteral("The total discharge Q through the soil in the case shown in the figure is"));
        // For k = 0.001 m/s, A = 0.01 m², dh = 0.2 m and ds = 0.4 m this gives Q = 0.000005 m³/s,
        // or 5 cm³ a second.
        t.line(QStringLiteral("   Q = k A dh/ds,"));
        t.line(QStringLiteral("where A is the area of the cross section of the tube, ds is the length of the sample, "
                              "and dh is the difference of the groundwater heads at the top and at the bottom of the "
                              "sample, that is the difference of the water levels in the two basins."));
        t.line();
        // The measurement turns the formula round: k = Q ds/(A dh).
        t.line(QStringLiteral("With this formula the permeability k can be determined in the laboratory: measure the "
                              "length and the cross section of the sample and the head difference, and collect the "
                              "water that flows through the sample in a measuring glass, to find the discharge per "
                              "unit of time."));
        return t;
    }

    // Set once in the constructor, so a page keeps the same length of text for as long as it
    // exists.
    bool fullText_;
};

}  // namespace

std::unique_ptr<Form> makeTFH31(const LessonContext& context) { return std::make_unique<TFH31>(context); }

}  // namespace qv
