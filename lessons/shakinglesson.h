#pragma once
// A lesson in which the full glass of sand is shaken denser with the "Shake" button: each
// compaction step takes a few ticks of jiggling more than the one before, and after the last
// step the jiggling stops. The lessons differ in how many ticks the first step takes, how much
// longer each next one takes, and in whether the button goes away at the end.
#include "lessons/sprinklinglesson.h"
#include "toolkit/controls.h"

namespace qv {

struct ShakingRule {
    int firstTicksPerStep;  // ticks of jiggling before the first compaction step
    int stepGrowth;         // ticks added to each next step
    // At the end the button hides and the figure stands still; else the button stays, doing nothing.
    bool hideWhenDone;
};

class ShakingLesson : public SprinklingLesson {
public:
    static constexpr int kSettleSteps = 20;  // compaction steps; only the first 10 lower the sand

    ShakingLesson(const LessonInfo& info, const LessonContext& context, ShakingRule rule)
        : SprinklingLesson(info, context), rule_(rule) {
        const LayoutMetrics& m = metrics();
        shakeHome_ = QPoint((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight - 5);
    }

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        ButtonShake = new Button(this, QStringLiteral("ButtonShake"), QStringLiteral("Shake"));
        ButtonShake->setGeometry(QRect(shakeHome_, QSize(m.ButtonWidth, m.ButtonHeight)));
        ButtonShake->hide();
        ButtonShake->setEnabled(false);
        connect(ButtonShake, &QPushButton::clicked, this, [this] { ButtonShakeClick(); });
    }

    void ButtonShakeClick() {
        Shaking = true;
        setActiveControl(ReturnButton);
    }

    qv::Button* ButtonShake = nullptr;

protected:
    // The button appears only once the glass is full, so shaking never interrupts the filling.
    bool tick() override {
        if (FillCount < kFullGlass && !Shaking) return sprinkle();
        if (rule_.hideWhenDone && ShakeOffset == 0) return false;
        GrainsFalling = false;
        Timer->setInterval(10);
        ButtonShake->show();
        ButtonShake->setEnabled(true);
        if (Shaking) shakeOnce();
        if (ShakeOffset != 0 || !rule_.hideWhenDone) return true;
        ButtonShake->hide();
        return false;
    }

    int settleSteps() const override { return SettleSteps; }

    void formActivate() override {
        startSprinkling();
        Shaking = false;
        SettleSteps = ShakeTicks = 0;
        TicksPerStep = rule_.firstTicksPerStep;
        ShakeOffset = 3;
        ButtonShake->hide();
        ButtonShake->setEnabled(false);
        // Leaving halfway through a jiggle must not shift the button for good.
        ButtonShake->move(shakeHome_);
        DrawFigure();
    }

private:
    // One jiggle of the button; every so many jiggles the packing gets one step denser.
    void shakeOnce() {
        ++ShakeTicks;
        ShakeOffset = -ShakeOffset;
        ButtonShake->move(ButtonShake->x() + ShakeOffset, ButtonShake->y());
        if (SettleSteps < kSettleSteps && ShakeTicks == TicksPerStep) {
            ++SettleSteps;
            ShakeTicks = 0;
            TicksPerStep += rule_.stepGrowth;
        }
        if (SettleSteps == kSettleSteps) ShakeOffset = 0;
    }

    ShakingRule rule_;
    QPoint shakeHome_;
    bool Shaking = false;
    int SettleSteps = 0;
    int ShakeTicks = 0;
    int ShakeOffset = 3;
    int TicksPerStep = 10;
};

}  // namespace qv
