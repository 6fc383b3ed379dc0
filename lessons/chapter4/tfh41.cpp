// `TFH41` "Compressibility": why soils stiffen as they are compressed, beside the oedometer and the
// test's results on a linear and on a logarithmic stress scale.
#include "figures/oedometer.h"
#include "figures/stressstrainchart.h"
#include "lessons/radiolesson.h"

namespace qv {

namespace {

// Pairs one explanatory text with a figure chosen from three radio buttons. The constructor hands
// the captions to RadioLesson, drawItem() draws by item number, and figureDescription() reads the
// same number from RadioGroup1 to put that picture into words. The caption order is what ties them
// together: 0 is the oedometer, 1 the linear scale, 2 the logarithmic one, so moving or inserting
// a caption means changing both switches. text() depends on the running program, not on the
// selected item.
class TFH41 : public RadioLesson {
public:
    explicit TFH41(const LessonContext& context)
        : RadioLesson({QStringLiteral("TFH41"), QStringLiteral("Compression"), QStringLiteral("Compressibility"),
                       QStringLiteral("Compression"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                      context,
                      {QStringLiteral("Graphic Options"),
                       {QStringLiteral("Compression test"), QStringLiteral("Results on linear scale"),
                        QStringLiteral("Results on logarithmic scale")},
                       12}) {}

    QString figureDescription() const override {
        // Without a radio group the description falls back to item 0, and an index other than 1 or
        // 2 lands on the oedometer too, just as in drawItem().
        switch (RadioGroup1 ? RadioGroup1->itemIndex() : 0) {
        case 1:
            return QStringLiteral("The results of the compression test on a linear stress scale: a red curve that "
                                  "bends, the strain growing less and less for each equal step of stress.");
        case 2:
            return QStringLiteral("The results of the compression test on a logarithmic stress scale, from 1 to "
                                  "100: the test points lie on a straight red line.");
        default:
            return QStringLiteral("An oedometer in its water bath: a soil sample in a stiff ring between porous "
                                  "stones, pressed down by a loading rod.");
        }
    }

protected:
    void drawItem(Canvas& c, int item) const override {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        switch (item) {
        // The false asks for the plain curve; TFH42 passes true to the same function for its
        // picture with the two chords.
        case 1: drawLinearStressStrain(c, W, H, false); break;
        case 2: drawLogStressStrain(c, W, H); break;
        default: drawOedometer(c, W, H); break;
        }
    }

    LessonText text() const override {
        LessonText t;
        // Only this heading and the sentence on doubling differ in the test program; the formula
        // is shared.
        t.line(inTestProgram() ? QStringLiteral("Compression.") : QStringLiteral("Compressibility."));
        t.line(QStringLiteral(
            "When a sample of a material is compressed in one direction, with its sides held in place, many "
            "materials, such as metals, show a linear relation between stress and strain :"));
        t.line(QStringLiteral("   ")).greek("s").add("=E").greek("e").add(".");
        t.line(QStringLiteral(
            "Soils behave differently. They can transmit compressive stresses only, and their stiffness increases "
            "with the stress: the larger the stress, the larger the forces at the contacts between the particles, "
            "and the more these contacts resist further deformation. In an oedometer, where a sample is compressed "
            "in a stiff ring, the strain therefore grows less and less for each equal step of the load."));
        t.line(QStringLiteral(
            "A good approximation of the behaviour of soils is a logarithmic relation between stress and strain :"));
        // One formula assembled from pieces: line() starts it and the chained calls append. The
        // primes go through add(), not greek(), because the apostrophe is another glyph in the
        // Symbol encoding.
        t.line(QStringLiteral("   ")).greek("e").add(" = - (1/C)ln(").greek("s").add("'/").greek("s").add("'");
        t.index("1").add(").");
        // Both branches state the same result and must stay in step: for a stress ratio of 2, ln 2
        // = 0.693 gives a strain of -0.693/C, and a ratio of 4 gives -1.386/C.
        if (inTestProgram()) {
            t.line(QStringLiteral("The strain ")).greek("e").add(QStringLiteral(" = - (1/C)ln 2 = - 0.693/C, "));
            t.add(QStringLiteral(
                "is the result of a doubling of the effective stress, and the same strain occurs for each further "
                "factor 2 in the effective stress. On a logarithmic stress scale the test results lie on a straight "
                "line."));
        } else {
            t.line(QStringLiteral("If the effective stress is doubled, the strain is ")).greek("e");
            t.add(QStringLiteral(" = - (1/C)ln 2 = - 0.693/C, "));
            t.add(QStringLiteral(
                "and the same strain occurs for each further factor 2 in the effective stress. On a logarithmic "
                "stress scale the test results lie on a straight line."));
        }
        return t;
    }
};

}  // namespace

// The class is local to this file, so the chapter's lesson table reaches it through this function,
// whose signature has to match the declaration and the function pointer there.
std::unique_ptr<Form> makeTFH41(const LessonContext& context) { return std::make_unique<TFH41>(context); }

}  // namespace qv
