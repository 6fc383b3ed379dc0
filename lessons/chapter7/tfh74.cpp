// `TFH74` "CPT": the cone penetration test, beside the rig pushing its cone down to the sand.
#include "figures/cptrig.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// Animates a cone penetration rig beside a text on what the test measures. The state of the work
// is in rig_, which also decides how long the next step lasts: TimerTimer advances it, copies its
// interval to the timer and draws. An activation resets the rod counts and starts the push again
// through paintStep, so a visit does not continue the previous one.
class TFH74 : public LessonPage {
public:
    explicit TFH74(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH74"), QStringLiteral("CPT"), QStringLiteral("CPT"), QStringLiteral("CPT"),
                      TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                     context) {
        // Until the first visit nothing pushes, so its ticks change nothing.
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); });
    }

    QString figureDescription() const override {
        return QStringLiteral("Two workers at a cone penetration rig: the jack pushes the string of rods into the clay "
                              "one stroke at a time and rises again while the right-hand worker fetches the next rod "
                              "from the stack, until the cone reaches the sand.");
    }

    void TimerTimer() {
        // When step() reports no change the method leaves at once, which keeps the timer at its
        // interval and saves a redraw.
        if (!rig_.step()) return;
        // The interval is read after the step, because the rig may have gone on to a movement with
        // another pace.
        Timer->setInterval(rig_.interval);
        // A hidden page pushes on unseen; showing it starts the push again anyway.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        drawOffScreen([&](Canvas& c) { rig_.draw(c, m.FigureWidth, m.FigureHeight); });
    }

    // The type is written as qv::Timer because inside the class the plain name Timer means this
    // member.
    qv::Timer* Timer;

protected:
    // Every visit: a full stack less the rod on the string, then the push from the top.
    void formActivate() override {
        // Both counts start at 1 for the same rod, which is on the string and gone from the stack.
        // They are set before paintStep, so that its first drawing already shows the reset rig.
        rig_.RodsDown = 1;
        rig_.RodsTaken = 1;
        rig_.CarryToggle = 0;
        paintStep();
    }

private:
    void paintStep() {
        // The push is restarted before its interval is copied and the figure drawn; in another
        // order the timer or the first frame would still follow the previous visit.
        rig_.restartPush(metrics().FigureHeight);
        Timer->setInterval(rig_.interval);
        DrawFigure();
    }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Cone Penetration Test."));
        t.line(QStringLiteral(" "));
        // The numbers agree: a diameter of 3.57 cm gives an area of pi/4 times 12.74, about 10
        // cm². A force of 15 kN on it is then a stress of 15 MPa.
        t.line(QStringLiteral(
            "The cone penetration test is a field test to determine the bearing capacity of a soil layer below "
            "the surface. A cone at the end of a string of steel rods, usually 1 m long and 3.57 cm in diameter "
            "(so that the area of the cone is 10 cm²), is pushed into the ground, and the force on the cone is "
            "measured. The stress on the cone at failure does not depend on the size of the instrument, so the "
            "failure stress below the point of a pile of any diameter equals the measured cone resistance, and "
            "the failure load of the pile follows from the measured value."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In many cone penetration tests the friction along a sleeve just above the cone is measured as well. "
            "This gives an indication of the friction along the shaft of a pile."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The test can also be used to estimate mechanical properties of the soil, especially its strength "
            "parameters, by theoretical considerations or by empirical correlations."));
        return t;
    }

    CptRig rig_;
};

}  // namespace

std::unique_ptr<Form> makeTFH74(const LessonContext& context) { return std::make_unique<TFH74>(context); }

}  // namespace qv
