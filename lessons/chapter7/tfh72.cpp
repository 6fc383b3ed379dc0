// `TFH72` "Bearing Capacity": the three-term formula and its coefficients, beside a strip load p
// between the surcharge q.
#include "figures/stripload.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// A Greek letter that stands as an index: the γ of N_γ is smaller than the Greek of the formula.
constexpr int kGreekIndex = 6;

// Shows the three-term bearing capacity formula beside a still picture of the load and the
// surcharge. There is no timer and no state: an activation goes through formPaint to DrawFigure,
// so both events give the same drawing at the current page size.
class TFH72 : public LessonPage {
public:
    explicit TFH72(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH72"), QStringLiteral("Bearing Capacity"), QStringLiteral("Bearing Capacity"),
                      QStringLiteral("Bearing Capacity"), TextBoxHeight::twiceFigure(),
                      TextBoxHeight::belowLastRow(1.2)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("A strip load p pressing on the surface of yellow soil with cohesion c and weight γ, "
                              "between the small arrows of a surcharge q on either side.");
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        // The last argument selects the vertical load; the Brinch Hansen page calls the same
        // function with true for the inclined one, so a change to that function affects both
        // pages.
        drawOffScreen([&](Canvas& c) { drawBearingCapacity(c, m.FigureWidth, m.FigureHeight, false); });
    }

protected:
    void formActivate() override { formPaint(); }
    void formPaint() override { DrawFigure(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Bearing capacity"));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The maximum load that a soil body can carry is called its bearing capacity. For a homogeneous soil "
            "mass with a horizontal surface, loaded by a uniform strip load, the bearing capacity is"));
        // The terms stand for cohesion, surcharge and soil weight. With c = 10, q = 18, a unit
        // weight of 18, B = 2 and 30 degrees of friction they are about 301 + 331 + 362 = 994.
        t.line(QStringLiteral("    p = c N")).index("c").add(" + q N").index("q").add(QStringLiteral(" + ½ "));
        t.greek("g").add(" B N").greek("g", kGreekIndex).add(",");
        t.line(QStringLiteral("where c is the cohesion, q is the surcharge on the soil next to the load, and "));
        t.greek("g").add(" is the unit weight of the soil.");
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The coefficients are "));
        // N with index q comes first because the other two are computed from it. For 30 degrees it
        // is 3 times exp(1.814), about 18.4, which gives 30.1 for index c and 20.1 for the weight
        // term. At zero friction the cotangent is infinite, and the value for index c is then the
        // limit 2 + pi, about 5.14.
        t.line(QStringLiteral("    N")).index("q").add(" = (1 + sin ").greek("f").add(")/(1 - sin ").greek("f");
        t.add(") exp(").greek("p").add(" tan ").greek("f").add("),");
        t.line(QStringLiteral("    N")).index("c").add(" = (N").index("q").add(" - 1) cot ").greek("f").add(",");
        t.line(QStringLiteral("    N")).greek("g", kGreekIndex).add(" = 2(N").index("q").add(" - 1) tan ");
        t.greek("f").add(".");
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH72(const LessonContext& context) { return std::make_unique<TFH72>(context); }

}  // namespace qv
