#pragma once
// The two triaxial tests of the drained and the undrained lesson: each test's Mohr circles grow,
// a step at a tick, from its cell pressure to failure; when both have failed, the failure lines
// that touch their last circles are drawn and the picture stands.
#include "figures/mohrcircle.h"
#include "lessons/chapter5/stresstext.h"
#include "lessons/lessonpage.h"
#include "toolkit/notation.h"
#include "toolkit/timer.h"

namespace qv {

class FailureCirclesLesson : public LessonPage {
public:
    static constexpr int kSteps = 10;     // circles per test
    static constexpr int kInterval = 100;  // ms

    FailureCirclesLesson(const LessonInfo& info, const LessonContext& context) : LessonPage(info, context) {
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, kInterval);
    }

    // The figure's height: nine tenths of the figure area.
    int figureHeight() const { return int(roundEven(0.9 * metrics().FigureHeight)); }

    void TimerTimer() {
        // Test 3 is never drawn: from then on every tick shows the two finished tests again.
        if (++StepCount == kSteps) {
            StepCount = 0;
            if (TestNumber < 3) ++TestNumber;
        }
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        drawOffScreen([this](Canvas& c) { drawScene(c); }, clWhite, figureHeight());
    }

    qv::Timer* Timer;
    int TestNumber = 1;
    int StepCount = 0;

protected:
    struct Circle {
        int centreX;  // from the left of the figure
        int radius;
    };
    // Circle k (1 .. 10) of test L (1 or 2), the σ axis starting at x = W div 4.
    virtual Circle circle(int test, int step) const = 0;
    // How far above (and below) the axis the failure lines end.
    virtual int failureRise(int figureHeight) const = 0;

    // The closing paragraph of both tests: what the two critical circles determine.
    static void failureLineParagraph(LessonText& t) {
        chapter5::lineMarked(t, QStringLiteral(
            "The two critical circles determine the failure line, which touches both circles. Its intercept with "
            "the shear stress axis gives the cohesion c, and its slope gives the friction angle {f}."));
    }

    void formActivate() override {
        TestNumber = 1;
        StepCount = 0;
        Timer->setInterval(kInterval);
        DrawFigure();
    }

private:
    void drawScene(Canvas& c) const {
        const int W = metrics().FigureWidth, Hf = figureHeight(), yA = Hf / 2;
        c.setPen(clBlack);
        DrawArrow(c, W / 8, yA, W - W / 8, yA);
        DrawArrow(c, W / 4, yA, W / 4, yA - Hf / 3);
        DrawArrow(c, W / 4, yA, W / 4, yA + Hf / 3);

        auto circles = [&](int test, int upTo) {
            for (int k = 1; k <= upTo; ++k) {
                const Circle ci = circle(test, k);
                drawMohrCircle(c, ci.centreX, yA, ci.radius);
            }
        };
        if (TestNumber < 3) circles(TestNumber, StepCount);
        if (TestNumber > 1) circles(1, kSteps);
        if (TestNumber > 2) {
            circles(2, kSteps);
            c.setPen(clRed);
            const int x0 = W / 4 - 15, x1 = W / 4 + 3 * (W / 8) - 15, rise = failureRise(Hf);
            c.line(x0, yA, x1, yA - rise);
            c.line(x0, yA, x1, yA + rise);
        }
    }
};

}  // namespace qv
