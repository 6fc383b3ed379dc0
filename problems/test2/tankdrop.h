#pragma once
// The problems whose figure is a body dropped into the tank: it sinks a pixel per tick from the
// surface until it rests `clearance` pixels above the floor; the body itself is the problem's.
#include "figures/tank.h"
#include "frame/problem.h"
#include "toolkit/notation.h"

namespace qv::test2 {

class TankDropProblem : public Problem {
public:
    explicit TankDropProblem(int clearance) : clearance_(clearance) {}

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const Tank tank(m.FigureWidth, m.FigureHeight);
        tank.draw(c);
        body_.limit = tank.floor - tank.surface - clearance_;
        const int x = int(roundEven(m.FigureWidth / 2.0)), y = tank.surface + body_.t;
        c.setPen(clBlack);
        drawBody(c, x, y);
    }

    int timerInterval() const override { return SinkingBody::kInterval; }
    void restartAnimation() override { body_.restart(); }
    bool tick() override { return body_.tick(); }

protected:
    // The body with its top centre, or its centre, at (x, y) as the problem places it; the pen is black.
    virtual void drawBody(Canvas& c, int x, int y) const = 0;

private:
    int clearance_;
    mutable SinkingBody body_;
};

}  // namespace qv::test2
