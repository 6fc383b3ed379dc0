// `TFH45` "Numerical Solution": the forward finite-difference scheme of consolidation and its
// stability condition, beside the same consolidating layer as `TFH44`.
#include "lessons/consolidationlesson.h"

namespace qv {

namespace {

// Sets the explicit difference scheme beside the figure inherited from ConsolidationLesson. The
// scheme appears here as text only: no step of it is computed in this class. One flag, fixed at
// construction, decides whether text() ends with the closing remark.
class TFH45 : public ConsolidationLesson {
public:
    explicit TFH45(const LessonContext& context)
        : ConsolidationLesson({QStringLiteral("TFH45"), QStringLiteral("Numerical Solution"),
                               QStringLiteral("Numerical Solution"), QStringLiteral("Numerical Solution"),
                               TextBoxHeight::twiceFigure(), TextBoxHeight::partBelowLastRow(1.2, 0.6)},
                              context),
          // The test program's copy of the lesson ends before the remark on accuracy.
          closingSentence_(!context.inTestProgram) {}

    QString figureDescription() const override {
        return QStringLiteral("A clay layer drained at both faces, consolidating as the numerical scheme computes it: "
                              "the blue pore pressure shrinks away from the top and the bottom until the layer is "
                              "drained.");
    }

protected:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Numerical analysis of consolidation."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The process of one-dimensional consolidation can also be analysed numerically, for instance by a "
            "finite difference method. Using a forward difference in time and a central difference in z leads to "
            "the algorithm"));
        // The new pressure is the old one plus α times the difference with its neighbours. With p
        // = 100 beside 100 and a drained 0, and α = 0.25, it becomes 100 + 0.25 * (100 - 200 + 0)
        // = 75.
        t.line(QStringLiteral("   p(z,t+")).greek(QStringLiteral("D")).add(QStringLiteral("t) = p(z,t) +"));
        t.line(QStringLiteral("    "));
        t.line(QStringLiteral("    ")).greek(QStringLiteral("a")).add(QStringLiteral(" [p(z+"));
        t.greek(QStringLiteral("D")).add(QStringLiteral("z,t)-2p(z,t)+p(z-")).greek(QStringLiteral("D"));
        t.add(QStringLiteral("z,t)],"));
        t.line(QStringLiteral("where "));
        // Because Δz is squared, halving the layer spacing divides the time step allowed for the
        // same α by four.
        t.line(QStringLiteral("      ")).greek(QStringLiteral("a")).add(QStringLiteral(" = c")).index(QStringLiteral("v"));
        t.add(QStringLiteral(" ")).greek(QStringLiteral("D")).add(QStringLiteral("t/(")).greek(QStringLiteral("D"));
        t.add(QStringLiteral("z)²."));
        // The old value enters with weight 1 - 2α, which turns negative above 0.5. With α = 1 and
        // both neighbours 0, a pressure of 100 would jump to -100, and such swings grow.
        t.line(QStringLiteral("The process is stable only if ")).greek(QStringLiteral("a")).add(QStringLiteral(" < 0.5."));
        if (closingSentence_)
            t.line(QStringLiteral(
                "If this condition is satisfied the numerical solution is as accurate as the analytical solution, "
                "and it is much easier to perform."));
        return t;
    }

private:
    // True outside the test program. It is set after the base class is built, and a base
    // constructor cannot reach this class's text(), so it is not read before it has a value.
    bool closingSentence_;
};

}  // namespace

std::unique_ptr<Form> makeTFH45(const LessonContext& context) { return std::make_unique<TFH45>(context); }

}  // namespace qv
