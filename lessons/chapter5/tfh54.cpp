// `TFH54` "Drained Test": two drained triaxial tests, their circles growing to failure.
#include "lessons/chapter5/failurecircleslesson.h"
#include "toolkit/notation.h"

namespace qv {

namespace {

// Supplies the drained case to `FailureCirclesLesson`: the circle of a given test at step k, the
// rise of the failure lines, and the text. The methods are const and keep no state, so a circle
// depends on its arguments and the figure width alone. `text()` adds its own paragraphs first and
// then lets `failureLineParagraph` append the shared one.
class TFH54 : public FailureCirclesLesson {
public:
    explicit TFH54(const LessonContext& context)
        : FailureCirclesLesson({QStringLiteral("TFH54"), QStringLiteral("Drained Test"), QStringLiteral("Drained Test"),
                                QStringLiteral("Drained Test"), TextBoxHeight::twiceFigure(),
                                TextBoxHeight::belowLastRow(1.2)},
                               context) {}

    QString figureDescription() const override {
        return QStringLiteral("Mohr's diagram of two drained triaxial tests: each test's circle grows step by step "
                              "from its cell pressure until failure, and then the straight failure lines that touch "
                              "the two last circles appear.");
    }

protected:
    // The horizontal stress stays the cell pressure; the vertical one rises.
    Circle circle(int test, int k) const override {
        const int W = metrics().FigureWidth;
        // At k = 0 both stresses are equal and the circle is a point. At k = 10 the vertical
        // stress is 3 s3 + W/10, so for W = 240 test 1 goes from 20 to 84 and test 2 from 40 to
        // 144. The divisors 12.0 and 100.0 keep the fractions.
        const double s3 = test * W / 12.0, s1 = s3 + 2 * k * s3 / 10 + k * W / 100.0;
        // W/4 is where zero stress lies. Centre and radius grow by the same amount, so the left
        // end of the circle stays at the cell pressure: test 1 ends with centre 112 and radius 32,
        // and its left end at 80 = 60 + 20.
        return {W / 4 + int(roundEven((s3 + s1) / 2)), int(roundEven((s1 - s3) / 2))};
    }
    // Multiplying before the integer division matters, as 3 / 8 alone would be 0. A height of 200
    // gives 78.
    int failureRise(int Hf) const override { return (3 * Hf) / 8 + 3; }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Drained triaxial test."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In a drained triaxial test the sample is loaded so slowly that the water can flow out of it freely, "
            "and no pore pressures develop. That is meaningful only for fairly permeable soils, such as sand: in "
            "a clay a drained test would take a very long time."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Usually two tests are performed, at different cell pressures. In each test the vertical stress is "
            "increased until it reaches a maximum, at failure, while the horizontal stress remains equal to the "
            "cell pressure. The Mohr circles of a test therefore grow from a point, the cell pressure, to the "
            "critical circle."));
        t.line(QStringLiteral(" "));
        failureLineParagraph(t);
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH54(const LessonContext& context) { return std::make_unique<TFH54>(context); }

}  // namespace qv
