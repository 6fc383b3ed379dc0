#pragma once
// The figure and animation shared by the problems in which sand is poured into a glass of water:
// the glass drawn off-screen (the rain of grains must not flicker) and six seconds of pouring.
#include "figures/measuringglass.h"
#include "frame/problem.h"

namespace qv::test1 {

class SandPouringProblem : public Problem {
public:
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        pouring_.draw(c, m.FigureWidth, m.FigureHeight);
    }
    int timerInterval() const override { return SandPouring::kInterval; }
    void restartAnimation() override { pouring_.restart(); }
    bool tick() override { return pouring_.tick(); }

protected:
    // The grain positions are the page's first draws.
    void scatterGrains(Rng& rng) { pouring_.grains.scatter(rng); }

private:
    SandPouring pouring_;
};

}  // namespace qv::test1
