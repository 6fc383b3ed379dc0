#pragma once
// A chapter 6 lesson about a wall: every activation and every paint puts the wall back and
// draws it, then six ticks of 500 ms move it one pixel each, and the picture rests.
#include "figures/coulombwedge.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

class WallLesson : public LessonPage {
public:
    static constexpr int kInterval = 500;  // ms

    WallLesson(const LessonInfo& info, const LessonContext& context) : LessonPage(info, context) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, kInterval);
    }

    void TimerTimer() {
        if (!WallShift.step()) return;
        // A hidden page keeps counting; showing it puts the wall back anyway.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        drawOffScreen([this](Canvas& c) { drawScene(c, WallShift.value()); });
    }

    int wallShift() const { return WallShift.value(); }

    qv::Timer* Timer;

protected:
    void formActivate() override { restart(); }
    // Only a real paint comes here: a tick's frame is shown without running the paint handler,
    // or the wall would be put back at every step and never move.
    void formPaint() override { restart(); }

    virtual void drawScene(Canvas& c, int wallShift) const = 0;

private:
    void restart() {
        WallShift.restart();
        Timer->setInterval(kInterval);
        DrawFigure();
    }

    qv::WallShift WallShift;
};

}  // namespace qv
