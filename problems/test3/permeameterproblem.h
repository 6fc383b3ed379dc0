#pragma once
// The problems posed beside the constant-head permeameter: the figure, its drops and its glass.
// Entering the answer box starts the flow again at 20 ms a tick.
#include <optional>

#include "figures/permeameter.h"
#include "frame/problem.h"

namespace qv::test3 {

class PermeameterProblem : public Problem {
public:
    PermeameterProblem(PermeameterFlow::Kind kind, int intervalAtCreation)
        : kind_(kind), interval_(intervalAtCreation) {}

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        if (flow_) drawPermeameter(c, PermeameterLayout(m.FigureWidth, m.FigureHeight), *flow_);
    }

    // The flow is laid out for the page's figure, which the page tells when it makes its controls.
    void attach(PageHost& host) override { flow_.emplace(kind_, host.metrics().FigureHeight); }

    int timerInterval() const override { return interval_; }
    void restartAnimation() override {
        interval_ = kEnteredInterval;
        if (flow_) flow_->restart();
    }
    bool tick() override { return flow_ && flow_->step(); }

    const std::optional<PermeameterFlow>& flow() const { return flow_; }

private:
    static constexpr int kEnteredInterval = 20;  // ms

    PermeameterFlow::Kind kind_;
    int interval_;
    std::optional<PermeameterFlow> flow_;
};

}  // namespace qv::test3
