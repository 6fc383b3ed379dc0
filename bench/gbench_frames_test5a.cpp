// Frame costs of Quarvel5's triaxial cell, its shear box and the triaxial test lesson, each at its
// heaviest frame (Google Benchmark).
//
// A frame is one timer tick in the program: the tick, the drawing and the paint that shows it.
// The pages come from the real Quarvel5 program; the clock is manual, so only the benchmark ticks.
//
// Targets (5 % of the interval, never more than 2 ms):
//   TFP54, TFP57, TFP59  the cell compressed, 100 ms ticks   <= 2 ms
//   TFP55                the shear box, 300 ms ticks          <= 2 ms
//   TFH53                the test performed, 100 ms ticks     <= 2 ms
#include <QAbstractButton>
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench/gbench_support.h"
#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// The state of frame k is set up untimed (restart, k-1 ticks), then tick k is timed with its paint.
void BM_ProblemFrame(benchmark::State& state, const char* cls, int frame) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < frame; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->problem().timerInterval());
}

// The lesson in its last phase, the sample being compressed: every part of the cell is drawn.
void BM_TriaxialLessonFrame(benchmark::State& state) {
    Form* form = page("TFH53");
    Timer* timer = form->timers().front();
    auto prepare = [&] {
        show(form);
        for (int i = 0; i < 8; ++i) form->findChild<QAbstractButton*>(QStringLiteral("ButtonNext"))->click();
        for (int i = 0; i < 60; ++i) timer->fire();
        paint();
    };
    prepare();
    long ticks = 0;
    for (auto _ : state) {
        // The compression ends after 120 ticks; start over well before.
        if (++ticks % 100 == 0) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        timer->fire();
        paint();
    }
    setBudget(state, timer->interval());
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel5"), [] {
        const struct {
            const char* cls;
            int frame;
        } problems[] = {{"TFP54", 120}, {"TFP55", 30}, {"TFP57", 120}, {"TFP59", 120}};
        for (const auto& p : problems)
            benchmark::RegisterBenchmark((std::string(p.cls) + "/frame " + std::to_string(p.frame)).c_str(),
                                         BM_ProblemFrame, p.cls, p.frame)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFH53/test performed", BM_TriaxialLessonFrame)->Unit(benchmark::kMicrosecond);
    });
}
