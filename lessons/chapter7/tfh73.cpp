// `TFH73` "Brinch Hansen": the correction coefficients for inclination and shape, beside an inclined
// strip load between the surcharge q.
#include "figures/stripload.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// A Greek letter that stands as an index: the γ of i_γ, s_γ and N_γ.
constexpr int kGreekIndex = 6;

// Extends the bearing capacity formula with factors for an inclined load and for the shape of the
// loaded area, beside a still picture of a slanting load. The page keeps no state and has no
// timer; activation and paint both end in DrawFigure, which draws at the current metrics. The text
// gives the full formula first and then the two groups of factors it uses.
class TFH73 : public LessonPage {
public:
    explicit TFH73(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH73"), QStringLiteral("Brinch Hansen"), QStringLiteral("Brinch Hansen"),
                      QStringLiteral("Brinch Hansen"), TextBoxHeight::twiceFigure(), TextBoxHeight::pageFraction(0.84)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("An inclined strip load p, its arrows slanting, on the surface of yellow soil with "
                              "cohesion c and weight γ, between the vertical arrows of a surcharge q on either side.");
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        // The true asks for the inclined load, in agreement with the description above; the page
        // on bearing capacity passes false to the same function.
        drawOffScreen([&](Canvas& c) { drawBearingCapacity(c, m.FigureWidth, m.FigureHeight, true); });
    }

protected:
    void formActivate() override { formPaint(); }
    void formPaint() override { DrawFigure(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Brinch Hansen's correction coefficients"));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The bearing capacity formula has been extended, by Brinch Hansen and others, with coefficients for an "
            "inclined load, for the shape of the loaded area, and for some other factors. For an inclined load on "
            "a rectangular area the corrected formula is"));
        // Each term of the basic formula gets its own pair of factors i and s. With all of them
        // equal to 1 the formula of the bearing capacity page returns.
        t.line(QStringLiteral("    p = i")).index("c").add(" s").index("c").add(" c N").index("c").add(" + i");
        t.index("q").add(" s").index("q").add(" q N").index("q").add(QStringLiteral(" + ½ ")).greek("g");
        t.add(" B i").greek("g", kGreekIndex).add(" s").greek("g", kGreekIndex).add(" N");
        t.greek("g", kGreekIndex).add(".");
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The inclination factors are usually assumed to be "));
        // Here t is a plain letter for the horizontal load, not a Greek shear stress. With c = 10,
        // p = 100, t = 20 and 30 degrees the first factor is 1 - 20/67.7 = 0.705, its square 0.497
        // and its cube 0.350. When t reaches c + p tan of the friction angle all three become
        // zero, as the load then slides along the surface.
        t.line(QStringLiteral("    i")).index("c").add(" = 1 - t/(c + p tan ").greek("f").add("),");
        t.line(QStringLiteral("    i")).index("q").add(" = i").index("c").add(QStringLiteral("²,"));
        t.line(QStringLiteral("    i")).greek("g", kGreekIndex).add(" = i").index("c").add(QStringLiteral("³,"));
        t.line(QStringLiteral("where t and p are the horizontal and the vertical components of the load."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The shape factors are usually assumed to be "));
        // For B/L = 0.5 and 30 degrees the shape factors are 1.1, 1.25 and 0.85. As L grows they
        // all go to 1, the case of a strip.
        t.line(QStringLiteral("    s")).index("c").add(" = 1 + 0.2 (B/L) ,");
        t.line(QStringLiteral("    s")).index("q").add(" = 1 + (B/L) sin ").greek("f").add(",");
        t.line(QStringLiteral("    s")).greek("g", kGreekIndex).add(" = 1 - 0.3 (B/L) ,");
        t.line(QStringLiteral("where B and L are the width and the length of the loaded area, with B < L."));
        t.line();
        t.line();
        t.line(QStringLiteral("These factors are first approximations only."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH73(const LessonContext& context) { return std::make_unique<TFH73>(context); }

}  // namespace qv
