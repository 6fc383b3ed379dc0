// Frame and paint costs of the effective-stress pages that scatter pore water or settle grains
// (Google Benchmark), on the real Quarvel2 program with a manual clock.
//
//   TFP26/frame: one 200 ms tick of the falling water table with its 5000 dots: <= 5 % of the
//                interval and <= 2 ms.
//   TFP23/paint: a new packing of 250 grains at every paint: <= 30 ms.
//   TFP21/paint, TFH21/paint: 5000 dots scattered anew at every paint: <= 10 ms.
//   TFP25/paint: the kept dots with the load on: <= 10 ms.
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

// A whole paint of a page: its paint handler and the page on screen.
void BM_Paint(benchmark::State& state, const char* cls, const char* button, double budgetMs) {
    Form* form = page(cls);
    show(form);
    if (button) form->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
    }
    state.counters["budget_us"] = budgetMs * 1000;
}

// The water table falling: the tick, the frame drawn off-screen with its dots, and its paint.
void BM_FallingTableFrame(benchmark::State& state) {
    auto* p = static_cast<ProblemPage*>(page("TFP26"));
    show(p);
    p->findChild<QAbstractButton*>(QStringLiteral("ButtonWater"))->click();
    long ticks = 0;
    for (auto _ : state) {
        // The table stops after 20 ticks; a new visit puts it back up.
        if (++ticks % 20 == 0) {
            state.PauseTiming();
            show(p);
            p->findChild<QAbstractButton*>(QStringLiteral("ButtonWater"))->click();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    state.counters["interval_ms"] = 200;
    state.counters["budget_us"] = std::min(0.05 * 200, 2.0) * 1000;
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel2"), [] {
        benchmark::RegisterBenchmark("TFP26/frame", BM_FallingTableFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFP23/paint", BM_Paint, "TFP23", nullptr, 30.0)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("TFP21/paint", BM_Paint, "TFP21", nullptr, 10.0)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFP25/paint loaded", BM_Paint, "TFP25", "ButtonLoad", 10.0)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFH21/paint", BM_Paint, "TFH21", nullptr, 10.0)->Unit(benchmark::kMicrosecond);
    });
}
