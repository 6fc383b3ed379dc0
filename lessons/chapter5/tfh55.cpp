// `TFH55` "Undrained Test": two undrained triaxial tests, their effective-stress circles
// growing to failure, shifted left by the pore pressure.
#include "lessons/chapter5/failurecircleslesson.h"
#include "toolkit/notation.h"

namespace qv {

namespace {

// Supplies the undrained case to `FailureCirclesLesson`, with circles placed by effective stress.
// `circle` works out the total stresses of a test at step k and takes the pore pressure off the
// centre, while `failureRise` and `text()` give the matching lines and explanation. Nothing is
// stored between calls, so steps can be asked for in any order.
class TFH55 : public FailureCirclesLesson {
public:
    explicit TFH55(const LessonContext& context)
        : FailureCirclesLesson({QStringLiteral("TFH55"), QStringLiteral("Undrained Test"),
                                QStringLiteral("Undrained Test"), QStringLiteral("Undrained Test"),
                                TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                               context) {}

    QString figureDescription() const override {
        return QStringLiteral("Mohr's diagram of two undrained triaxial tests: each test's effective stress circle "
                              "grows to failure, shifted left by the pore pressure, and then the failure lines that "
                              "touch the two critical circles appear.");
    }

protected:
    // The deviator rises to its maximum; a quarter of it is pore pressure.
    Circle circle(int test, int k) const override {
        const int W = metrics().FigureWidth;
        const double s3 = test * W / 8.0;
        // The fraction solves the failure condition s1' = 2.5 s3' + 20 for q, with u = 0.25 q
        // taken off both stresses. Then k / 10 scales it, so k = 10 is failure. For W = 240, test
        // 2 has s3 = 60, q = 110 / 1.375 = 80 and u = 20, hence s3' = 40 and s1' = 120 = 2.5 * 40
        // + 20.
        const double q = ((2.5 - 1) * s3 + 20) / ((2.5 - 1) * 0.25 + 1) * k / 10;
        const double u = 0.25 * q, s1 = s3 + q;
        // The pore pressure moves the centre but not the radius, because it drops out of the
        // difference of the stresses. Test 2 above ends with centre 60 + 100 - 20 = 140 and radius
        // 40.
        return {W / 4 + int(roundEven((s1 + s3) / 2 - u)), int(roundEven((s1 - s3) / 2))};
    }
    // The slope and the added pixels belong to the failure condition in `circle`, so a change
    // there needs a matching change here. A height of 200 gives 62.
    int failureRise(int Hf) const override { return (3 * Hf) / 10 + 2; }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Undrained triaxial test."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In an undrained triaxial test the water cannot flow out of the sample, so that pore pressures may "
            "develop. These pore pressures are measured, electronically, by a transducer connected to the pore "
            "water at the bottom of the sample."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Usually two tests are performed, at different cell pressures. In each test the total vertical stress "
            "increases until it reaches a maximum, while the total horizontal stress remains equal to the cell "
            "pressure. The effective stresses are obtained by subtracting the pore pressure from the total "
            "stresses, which shifts the Mohr circles to the left."));
        t.line(QStringLiteral(" "));
        failureLineParagraph(t);
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH55(const LessonContext& context) { return std::make_unique<TFH55>(context); }

}  // namespace qv
