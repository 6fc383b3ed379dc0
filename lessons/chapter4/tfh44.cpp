// `TFH44` "Consolidation": the differential equation of consolidation, and a layer drained at both
// faces losing its pore pressure.
#include "lessons/consolidationlesson.h"

namespace qv {

namespace {

// Supplies the words for a page whose figure comes from ConsolidationLesson: this class passes on
// its titles and layout, describes the picture and writes the text, and it draws nothing and keeps
// no state of its own. TFH45 builds on the same base, so a change to the figure there reaches both
// lessons, and both descriptions have to remain true of it.
class TFH44 : public ConsolidationLesson {
public:
    explicit TFH44(const LessonContext& context)
        : ConsolidationLesson({QStringLiteral("TFH44"), QStringLiteral("Consolidation"), QStringLiteral("Consolidation"),
                               QStringLiteral("Consolidation"), TextBoxHeight::twiceFigure(),
                               TextBoxHeight::belowLastRow(0.3)},
                              context) {}

    QString figureDescription() const override {
        return QStringLiteral("The pore pressure in a yellow clay layer drained at its top and bottom, a blue area "
                              "that at first fills almost the whole layer and then shrinks, fastest near the two "
                              "drained faces, until it vanishes.");
    }

protected:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Consolidation."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Consolidation is the process of deformation of a saturated soil of low permeability, such as clay. "
            "The deformation is retarded because the pore water must flow out of the soil before the volume can "
            "decrease, and in a soil of low permeability this takes time."));
        t.line(QStringLiteral("The differential equation for one-dimensional consolidation is :"));
        // The derivative signs are the letter "d" sent through greek(), so they show as δ. The
        // squares are typed as the character ² inside the text instead of being raised by a call,
        // so the source encoding has to preserve it.
        t.line(QStringLiteral("   ")).greek(QStringLiteral("d")).add(QStringLiteral("p/")).greek(QStringLiteral("d"));
        t.add(QStringLiteral("t=c")).index(QStringLiteral("v")).add(QStringLiteral(" ")).greek(QStringLiteral("d"));
        t.add(QStringLiteral("²p/")).greek(QStringLiteral("d")).add(QStringLiteral("z²,"));
        t.line(QStringLiteral("where cv is the consolidation coefficient, defined by"));
        // The units give a check: k in m/s over m²/kN times kN/m³ leaves m²/s. With k = 1e-9, mv =
        // 1e-3 and a water weight of 10, cv = 1e-9 / 1e-2 = 1e-7 m²/s.
        t.line(QStringLiteral("   c")).index(QStringLiteral("v")).add(QStringLiteral(" = k/m")).index(QStringLiteral("v"));
        t.greek(QStringLiteral("g")).index(QStringLiteral("w")).add(QStringLiteral("."));
        t.line(QStringLiteral("k is the permeability of the soil,"));
        t.line(QStringLiteral("m")).index(QStringLiteral("v")).add(QStringLiteral(" is the compressibility of the soil,"));
        // This line opens with a Greek letter, so it is started empty and the symbol is appended.
        t.line().greek(QStringLiteral("g")).index(QStringLiteral("w"));
        t.add(QStringLiteral(" is the volumetric weight of the pore water."));
        t.line(QStringLiteral(" "));
        // For example, a sudden load of 50 kPa raises the total stress by 50 while the effective
        // stress stays as it was, so the pore pressure takes up the full 50.
        t.line(QStringLiteral(
            "The initial pore pressures must be determined separately. When a clay layer is loaded instantaneously, "
            "no water can escape at the moment of loading, so the vertical effective stress cannot change at that "
            "moment. The initial pore pressure is then the difference of the total stress and the effective "
            "stress."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH44(const LessonContext& context) { return std::make_unique<TFH44>(context); }

}  // namespace qv
