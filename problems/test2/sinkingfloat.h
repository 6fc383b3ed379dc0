#pragma once
// The problems in which a hollow concrete body floats on the water, rocking, until "Sink"
// floods it onto the bed. The page's activation sets the float afloat again and draws it;
// every tick rocks or sinks it by one pixel and draws it.
#include "figures/rockingfloat.h"
#include "frame/problem.h"

namespace qv {
class Button;
class ProblemPage;
}  // namespace qv

namespace qv::test2 {

class SinkingFloatProblem : public Problem {
public:
    static constexpr int kSinkInterval = 75;  // ms

    AnswerCheck check() const override { return AnswerCheck::positive(); }
    Figure figureKind() const override { return Figure::OffScreen; }

    void attach(PageHost& host) override;
    void activated(PageHost& host) override {
        float_.reset();
        host.redrawFigure();
    }
    bool tick() override {
        float_.step();
        return true;
    }

    // Floods the float and, while the problem is open, puts the student back in the answer box.
    void ButtonSinkClick();

    const RockingFloat& motion() const { return float_; }
    Button* ButtonSink = nullptr;

protected:
    // What pressing "Sink" does to the timer, before the focus goes back to the answer box.
    virtual void sinkStarted(PageHost& host) = 0;

    RockingFloat float_;

private:
    PageHost* host_ = nullptr;
    ProblemPage* page_ = nullptr;
};

}  // namespace qv::test2
