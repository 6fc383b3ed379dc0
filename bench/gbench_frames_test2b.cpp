// Frame costs of Quarvel2's sinking bodies, rocking and sinking floats, shaken and filled glasses,
// and the paints of the two lessons that compose their text anew each time (Google Benchmark).
//
// Targets: a timer frame at most 5 % of its interval and never over 2 ms (the tank at 50 ms, the
// floats sinking at 75 ms, the caisson at 250 ms and the tunnel element rocking at 1000 ms, the
// glasses at 10 ms once full); a paint of "Archimedes" or "Terzaghi" (figure, 10000 sand dots,
// the whole text composed) at most 10 ms.
//
// A frame is what one timer tick costs in the program: the tick, the drawing and the paint that
// shows it. The pages come from the real Quarvel2 program, opened as a student opens them; the
// clock is manual, so only the benchmark ticks them.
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

// A body dropped into the tank (50 ms): the first tick of its fall.
void BM_TankFrame(benchmark::State& state, const char* cls) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->timer->interval(), frameBudgetMs(p->timer->interval()));
}

// A float rocking, or sinking once "Sink" was pressed; ticks go on past the bed, where the frame costs the same.
void BM_FloatFrame(benchmark::State& state, const char* cls, bool sinking) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    if (sinking) click(p, "ButtonSink");
    for (auto _ : state) {
        p->TimerTimer();
        paint();
    }
    setBudget(state, p->timer->interval(), frameBudgetMs(p->timer->interval()));
}

// The glass of "Deformations" being filled (50 ms), and full and shaken (10 ms) until its last step.
void BM_ShakingFrame(benchmark::State& state, bool shaking) {
    Form* form = page("TFH22");
    auto prepare = [&] {
        show(form);
        if (!shaking) return;
        for (int i = 0; i <= 121; ++i) fire(form);
        click(form, "ButtonShake");
        paint();
    };
    prepare();
    long ticks = 0;
    for (auto _ : state) {
        // Filling lasts 120 ticks and shaking 420: start over well before either ends.
        if (++ticks % (shaking ? 400 : 100) == 0) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        fire(form);
        paint();
    }
    const int interval = shaking ? 10 : 50;
    setBudget(state, interval, frameBudgetMs(interval));
}

// "Pore Pressures" (10 ms): the water rising over the sand.
void BM_FillingFrame(benchmark::State& state) {
    Form* form = page("TFH23");
    show(form);
    click(form, "ButtonFill");
    long ticks = 0;
    for (auto _ : state) {
        if (++ticks % 70 == 0) {
            state.PauseTiming();
            show(form);
            click(form, "ButtonFill");
            state.ResumeTiming();
        }
        fire(form);
        paint();
    }
    setBudget(state, 10, frameBudgetMs(10));
}

// A whole paint of "Archimedes" or "Terzaghi": the figure drawn, the box laid out and the text composed.
void BM_TextOnPaint(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
        paint();
    }
    state.counters["budget_us"] = 10000;
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel2"), [] {
        for (const char* cls : {"TFP24", "TFP27"})
            benchmark::RegisterBenchmark((std::string(cls) + "/frame 1").c_str(), BM_TankFrame, cls)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        for (const char* cls : {"TFP28", "TFP2A"}) {
            benchmark::RegisterBenchmark((std::string(cls) + "/rocking frame").c_str(), BM_FloatFrame, cls, false)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((std::string(cls) + "/sinking frame").c_str(), BM_FloatFrame, cls, true)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("TFH22/filling frame", BM_ShakingFrame, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFH22/shaking frame", BM_ShakingFrame, true)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFH23/filling frame", BM_FillingFrame)->Unit(benchmark::kMicrosecond);
        for (const char* cls : {"TFH24", "TFH25"})
            benchmark::RegisterBenchmark((std::string(cls) + "/paint with text").c_str(), BM_TextOnPaint, cls)
                ->Unit(benchmark::kMillisecond);
    });
}
