#pragma once
// A lesson whose figure is a clay layer drained at both faces, consolidating: the isochrone of the
// pore pressure from the series solution, one time step further at every tick of its timer.
// Activating the page starts at the moment of loading; the page draws only at its ticks.
#include "figures/poreisochrone.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

class ConsolidationLesson : public LessonPage {
public:
    static constexpr int kInterval = 20;       // ms
    static constexpr double kTimeStep = 0.0005;

    ConsolidationLesson(const LessonInfo& info, const LessonContext& context) : LessonPage(info, context) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, kInterval);
    }

    double TimeFactor() const { return clock_.time(); }
    const PoreIsochrone& isochrone() const { return PorePressure; }

    void TimerTimer() {
        if (!clock_.advance()) return;
        PorePressure.solve(clock_.time());
        // A hidden page keeps its clock; it shows its figure again at the first tick after it is opened.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        drawOffScreen([&](Canvas& c) { PorePressure.draw(c, m.FigureWidth, m.FigureHeight); });
    }

    qv::Timer* Timer;

protected:
    // Back to the moment of loading; the first frame is drawn at the next tick, one step later.
    void formActivate() override {
        clock_.restart();
        PorePressure.solve(clock_.time());
    }

private:
    ConsolidationClock clock_{kTimeStep, 0};
    PoreIsochrone PorePressure{PoreIsochrone::Drainage::BothFaces};
};

}  // namespace qv
