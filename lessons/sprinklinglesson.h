#pragma once
// A lesson whose figure is the measuring glass being filled: grains sprinkled into water for a
// number of ticks, after which the timer runs on at 10 ms for whatever the lesson does with the
// full glass. Activating the page starts the sprinkling anew.
#include "figures/measuringglass.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

class SprinklingLesson : public LessonPage {
public:
    static constexpr int kFullGlass = 120;  // ticks of sprinkling

    SprinklingLesson(const LessonInfo& info, const LessonContext& context) : LessonPage(info, context) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] {
            // A hidden page keeps counting but paints nothing; showing it starts the fill again anyway.
            if (tick() && isVisible()) DrawFigure();
        }, 50);
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        const MeasuringGlass glass(m.FigureWidth, m.FigureHeight);
        drawOffScreen([&](Canvas& c) {
            glass.draw(c, m.FigureWidth, FillCount, settleSteps(), GrainsFalling ? &grains_ : nullptr);
            drawOver(c, glass);
        });
    }

    qv::Timer* Timer;

protected:
    // The lesson's step at each tick; sprinkle() is the filling. False when the figure stays as it is.
    virtual bool tick() {
        sprinkle();
        return true;
    }
    // How far shaking has packed the sand.
    virtual int settleSteps() const { return 0; }
    // What the lesson draws over the glass.
    virtual void drawOver(Canvas&, const MeasuringGlass&) const {}

    // A new handful of grains and an empty glass (the grains' positions are drawn first).
    void startSprinkling() {
        rng.randomize();
        Timer->setInterval(50);
        FillCount = 0;
        GrainsFalling = false;
        grains_.scatter(rng);
    }

    // One tick of filling; false once the glass is full, when the grains stop and the timer speeds up.
    bool sprinkle() {
        if (FillCount < kFullGlass) {
            ++FillCount;
            GrainsFalling = true;
            return true;
        }
        GrainsFalling = false;
        Timer->setInterval(10);
        return false;
    }

    int FillCount = 0;
    bool GrainsFalling = false;
    GrainRain grains_;
};

}  // namespace qv
