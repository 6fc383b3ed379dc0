// Frame costs of every animated figure at its heaviest frame, and of the grain
// packing the porosity lessons make at every paint (Google Benchmark).
//
// A frame is what one timer tick costs in the program: the tick, the drawing and
// the paint that shows it (events processed until the page is on screen again).
// The pages come from the real Quarvel1 program, opened as a student opens them;
// the clock is manual, so only the benchmark ticks them.
#include <QAbstractButton>
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench/gbench_support.h"
#include "figures/grainpacking.h"
#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// --- packing

void BM_Packing(benchmark::State& state) {
    const LayoutMetrics m;
    Rng rng("bench");
    for (auto _ : state) {
        rng.randomize();
        benchmark::DoNotOptimize(packGrains(rng, m.FigureWidth, m.FigureHeight));
    }
    state.counters["budget_us"] = 30000;
}

// A whole paint of a porosity lesson: a new packing, its 250 grains drawn, the page shown.
void BM_PackingPaint(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
    }
    state.counters["budget_us"] = 30000;
}

// --- problems: the state of frame k is set up untimed (restart, k-1 ticks), then tick k is timed.

void BM_ProblemFrame(benchmark::State& state, const char* cls, int frame) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    double drawing = 0;
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < frame; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        drawing += seconds(start);
        paint();
        state.SetIterationTime(seconds(start));
    }
    // The tick and the drawing into the page, without the paint that shows it.
    state.counters["tick_draw_us"] = benchmark::Counter(drawing * 1e6, benchmark::Counter::kAvgIterations);
    setBudget(state, p->problem().timerInterval(), frameBudgetMs(p->problem().timerInterval()));
}

// --- lessons

// The first tick of the sprinkling (50 ms): all hundred grains are still above the sand.
void BM_LessonFillFrame(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    for (auto _ : state) {
        show(form);
        const auto start = std::chrono::steady_clock::now();
        fire(form);
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, 50, frameBudgetMs(50));
}

// The glass full (10 ms ticks): TFH13 jiggling its Shake button, TFH14 with its volume labels.
void BM_LessonFullFrame(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    const bool shakes = QLatin1String(cls) == QLatin1String("TFH13");
    auto prepare = [&] {
        show(form);
        for (int i = 0; i <= 121; ++i) fire(form);
        if (shakes) click(form, "ButtonShake");
        paint();
    };
    prepare();
    long ticks = 0;
    for (auto _ : state) {
        // The jiggle stops once the packing is densest; start over well before that.
        if (shakes && ++ticks % 800 == 0) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        fire(form);
        paint();
    }
    setBudget(state, form->timers().front()->interval(), frameBudgetMs(form->timers().front()->interval()));
}

// TFH15 with the heater on: one 1 ms tick dries 100 pixels of the sample.
void BM_HeaterStep(benchmark::State& state, bool withPaint) {
    Form* form = page("TFH15");
    show(form);
    click(form, "ButtonHeater");
    fire(form);
    paint();
    for (auto _ : state) {
        fire(form);
        if (withPaint) paint();
    }
    state.counters["interval_ms"] = 1;
    state.counters["budget_us"] = 50;
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel1"), [] {
        benchmark::RegisterBenchmark("packing/250 grains", BM_Packing)->Unit(benchmark::kMillisecond);
        for (const char* cls : {"TFH11", "TFH12"})
            benchmark::RegisterBenchmark((std::string(cls) + "/paint").c_str(), BM_PackingPaint, cls)
                ->Unit(benchmark::kMillisecond);
        // The heaviest frame of each: where most grains or drops are still in the air, or the ship lies deepest.
        const struct {
            const char* cls;
            int frame;
        } problems[] = {{"TFP13", 1}, {"TFP14", 1}, {"TFP15", 1}, {"TFP17", 1}, {"TFP19", 40}};
        for (const auto& p : problems)
            benchmark::RegisterBenchmark((std::string(p.cls) + "/frame " + std::to_string(p.frame)).c_str(),
                                         BM_ProblemFrame, p.cls, p.frame)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        for (const char* cls : {"TFH13", "TFH14"}) {
            benchmark::RegisterBenchmark((std::string(cls) + "/filling frame").c_str(), BM_LessonFillFrame, cls)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string(cls) + "/full frame").c_str(), BM_LessonFullFrame, cls)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("TFH15/heater step", BM_HeaterStep, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFH15/heater step and paint", BM_HeaterStep, true)->Unit(benchmark::kMicrosecond);
    });
}
