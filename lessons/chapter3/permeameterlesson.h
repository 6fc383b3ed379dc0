#pragma once
// A lesson whose figure is the constant-head permeameter with its drops and measuring glass. The
// flow runs from program start; the drawing starts it anew whenever it is not running, which is
// after every return to the menu, and showing the page empties the glass again.
#include "figures/permeameter.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

class PermeameterLesson : public LessonPage {
public:
    PermeameterLesson(const LessonInfo& info, const LessonContext& context, PermeameterFlow::Kind kind)
        : LessonPage(info, context),
          layout_(context.metrics.FigureWidth, context.metrics.FigureHeight),
          flow_(kind, context.metrics.FigureHeight) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, 50);
    }

    void TimerTimer() {
        flow_.step();
        // A hidden page keeps flowing but paints nothing; it starts afresh when shown anyway.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        if (!FlowRunning) {
            flow_.restart(1);
            FlowRunning = true;
        }
        drawOffScreen([&](Canvas& c) { drawPermeameter(c, layout_, flow_); });
    }

    const PermeameterFlow& flow() const { return flow_; }

    qv::Timer* Timer;

protected:
    void formActivate() override { flow_.n = 1; }
    void formPaint() override { DrawFigure(); }
    void leaving() override { FlowRunning = false; }

private:
    PermeameterLayout layout_;
    PermeameterFlow flow_;
    bool FlowRunning = false;
};

}  // namespace qv
