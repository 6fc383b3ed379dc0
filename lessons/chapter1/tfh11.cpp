// `TFH11` "Definitions": the notation of chapter 1 on one page, beside a grain packing.
#include "lessons/packinglesson.h"

namespace qv {

namespace {

// Sets out the notation of soil mechanics as one page of formatted text, while the figure beside
// it comes from PackingLesson. The text is composed by chained calls: line() opens a line, and
// add(), index() and greek() carry on with it, so the order of the calls is the order on the page.
// The class keeps no state of its own, so text() gives the same page at each call.
class TFH11 : public PackingLesson {
public:
    explicit TFH11(const LessonContext& context)
        : PackingLesson({QStringLiteral("TFH11"), QStringLiteral("Definitions"), QString(),
                         QStringLiteral("Definitions")},
                        context) {}

    QString figureDescription() const override {
        return QStringLiteral("A random packing of round yellow grains of many sizes with blue water in the pores "
                              "between them, the soil the definitions describe; every look at the page shows a new "
                              "arrangement.");
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Porosity and Volumetric Weight."));
        t.line();
        t.line(QStringLiteral("Some definitions and notations."));
        t.line();
        t.line(QStringLiteral("Porosity : n=V")).index("p").add("/V").index("t").add(".");
        t.line(QStringLiteral("Void ratio : e=V")).index("p").add("/V").index("s").add(".");
        // The conversions on this line follow from this sum: with Vt = 1 the pores take n and the
        // solids 1-n, so n = 0.4 gives e = 0.4/0.6 = 0.667, and back n = 0.667/1.667 = 0.4.
        t.line(QStringLiteral("Because V")).index("p").add("+V").index("s").add("=V").index("t");
        t.add(QStringLiteral(" :e=n/(1-n), n=e/(1+e)."));
        t.line(QStringLiteral("Degree of Saturation : S=V")).index("w").add("/V").index("p").add(".");
        t.line(QStringLiteral("Mass density of water : ")).greek("r").index("w").add(QStringLiteral("=1000 kg/m³."));
        t.line(QStringLiteral("Mass density of solid particles : ")).greek("r").index("s");
        t.add(QStringLiteral("=2650 kg/m³."));
        // The g after ρw is the acceleration of gravity, a Latin letter.
        t.line(QStringLiteral("Volumetric weight of water : ")).greek("g").index("w").add("=").greek("r").index("w");
        t.add(QStringLiteral("g=10 kN/m³."));
        // With S = 1, n = 0.4 and g = 10 this gives 0.4*1000*10 + 0.6*2650*10 = 19900 N/m³, or
        // 19.9 kN/m³.
        t.line(QStringLiteral("Volumetric weight of soil : ")).greek("g").add("=Sn").greek("r").index("w");
        t.add("g+(1-n)").greek("r").index("s").add("g.");
        t.line(QStringLiteral("Water content : w=W")).index("w").add("/W").index("s").add(".");
        t.line();
        t.line(QStringLiteral("V : Volume."));
        t.line(QStringLiteral("W : Weight."));
        t.line();
        // The line is opened empty so that the index can come first on it.
        t.line().index("p").add(" : pores.");
        t.line().index("s").add(" : solids.");
        t.line().index("w").add(" : water.");
        t.line().index("t").add(" : total.");
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH11(const LessonContext& context) { return std::make_unique<TFH11>(context); }

}  // namespace qv
