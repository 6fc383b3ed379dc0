// `TFH42` "Compression test": the logarithmic compression formula linearised for small increments,
// beside the oedometer and the test results with the stiffness at low and at high stress.
#include "figures/oedometer.h"
#include "figures/stressstrainchart.h"
#include "lessons/radiolesson.h"

namespace qv {

namespace {

// Shows the oedometer or its test results beside a text that turns the logarithmic law into a
// linear one for small steps. Item 1 is the results picture and every other index the oedometer, a
// rule that drawItem() and figureDescription() each apply for themselves, so they must change
// together.
class TFH42 : public RadioLesson {
public:
    explicit TFH42(const LessonContext& context)
        : RadioLesson({QStringLiteral("TFH42"), QStringLiteral("Compressibility"), QStringLiteral("Compression test"),
                       QStringLiteral("Compressibility"), TextBoxHeight::twiceFigure(),
                       TextBoxHeight::belowLastRow(1.2)},
                      context,
                      {QStringLiteral("Graphics Options"),
                       {QStringLiteral("Compression test "), QStringLiteral("Test results")},
                       10}) {}

    QString figureDescription() const override {
        // The pointer is tested first, so that a page without its radio group is still described,
        // as the oedometer.
        if (RadioGroup1 && RadioGroup1->itemIndex() == 1)
            return QStringLiteral("The compression test results as a thin black curve on a linear stress scale, "
                                  "with two red chords showing that the soil is stiffer at high stress than at low "
                                  "stress.");
        return QStringLiteral("The compression test: an oedometer in its water bath, the sample in a stiff ring "
                              "between porous stones under the load of a loading rod.");
    }

protected:
    void drawItem(Canvas& c, int item) const override {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        // With true the shared chart is drawn with the two chords that compare the stiffness at
        // low and at high stress.
        if (item == 1) drawLinearStressStrain(c, W, H, true);
        else drawOedometer(c, W, H);
    }

    LessonText text() const override {
        LessonText t;
        t.line(inTestProgram() ? QStringLiteral("Compressibility.") : QStringLiteral("Compression test."));
        t.line(QStringLiteral(
            "The one-dimensional compression of a soil sample by changes of the effective stress, as measured in "
            "an oedometer, is usually approximated by a logarithmic formula :"));
        t.line(QStringLiteral("   ")).greek("e").add("=-(1/C)ln(").greek("s").add("'/").greek("s").add("'");
        t.index("1").add(").");
        t.line(QStringLiteral("An alternative form is : "));
        // The same law with a base 10 logarithm. As ln x = 2.303 log x, the two forms agree when
        // C10 = C/2.303.
        t.line(QStringLiteral("   ")).greek("e").add("=-(1/C").index("10").add(")log(").greek("s").add("'/");
        t.greek("s").add("'").index("1").add(").");
        t.line(QStringLiteral("For a small increment of the effective stress, from ")).greek("s").add("' to ");
        t.greek("s").add("'+").greek("Ds").add(QStringLiteral("', the first formula may be written as"));
        // The step rests on ln(1+x) being close to x for small x: for a stress increment of a
        // tenth, ln 1.1 = 0.0953 against 0.1, about 5% apart. The "@" is passed to greek() because
        // the Symbol encoding has the approximately-equal sign at that code.
        t.line(QStringLiteral("   ")).greek("e").add("=-(1/C)ln(1+").greek("Ds").add("'/").greek("s").add("')");
        t.greek("@").add("-(1/C)(").greek("Ds").add("'/").greek("s").add("')=-").greek("Ds").add("'/(C");
        t.greek("s").add("').");
        t.line(QStringLiteral("This is a linear relation between the deformation ")).greek("e");
        t.add(QStringLiteral(" and the incremental effective stress ")).greek("Ds").add("',");
        // Set beside the line above, this makes E = C times the current effective stress. With C =
        // 50, E is 5000 kPa at 100 kPa and 10000 kPa at 200 kPa.
        t.line(QStringLiteral("   ")).greek("e").add("=-").greek("Ds").add("'/E.");
        t.line(QStringLiteral(
            "Small incremental stresses and strains may thus be related by a linear formula, as in elasticity, "
            "but the elastic modulus E is not a constant: it is proportional to the initial effective stress, so "
            "that the soil is stiffer at larger depth. Its inverse is sometimes called the compressibility m"));
        t.index("v").add(",");
        // The inverse of that same E, so the compressibility falls as the stress rises: 1/5000 and
        // 1/10000 per kPa in the example above.
        t.line(QStringLiteral("   m")).index("v").add("=1/E=1/(C").greek("s").add("').");
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH42(const LessonContext& context) { return std::make_unique<TFH42>(context); }

}  // namespace qv
