// Frame costs of the consolidating layer in Quarvel4 (Google Benchmark): the pore-pressure
// series alone, and whole frames (tick, series, drawing, the paint that shows it) at the
// heaviest time of each animation.
//
// Targets, each 5 % of the 20 ms interval:
//   TFP45b at T = 0.001 (40 nodes x 45 terms)          <= 1 ms a frame
//   TFH44 / TFH45 at the first tick, t = 0.0005 (39 x 64) <= 1 ms a frame
// The series is summed from cosines worked out once per node and exponentials once per term.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench/gbench_support.h"
#include "figures/poreisochrone.h"
#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// Target: well under the frame's 1 ms; the series is the part that grows with the terms.
void BM_Series(benchmark::State& state, PoreIsochrone::Drainage drainage, double T) {
    PoreIsochrone iso(drainage);
    for (auto _ : state) {
        iso.solve(T);
        benchmark::DoNotOptimize(iso.pressure().data());
    }
    state.counters["terms"] = iso.terms();
    state.counters["budget_us"] = 1000;
}

// Target: <= 1 ms. The first frame after entering the answer box, T = 0.001.
void BM_ProblemFirstFrame(benchmark::State& state) {
    auto* p = static_cast<ProblemPage*>(page("TFP45b"));
    show(p);
    for (auto _ : state) {
        // The frame entering the answer box shows: the series for T = 0.001 solved and drawn. Later
        // ticks need fewer terms (32 at T = 0.002).
        const auto start = std::chrono::steady_clock::now();
        p->problem().restartAnimation();
        p->DrawFigure();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, 20);
}

// Target: <= 1 ms. The first tick after activation: t = 0.0005, 64 terms at 39 nodes.
void BM_LessonFirstTick(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    Timer* timer = form->timers().front();
    for (auto _ : state) {
        state.PauseTiming();
        show(form);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        timer->fire();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, 20);
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel4"), [] {
        benchmark::RegisterBenchmark("isochrone series/top, T = 0.001", BM_Series, PoreIsochrone::Drainage::Top, 0.001)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("isochrone series/both faces, t = 0.0005", BM_Series,
                                     PoreIsochrone::Drainage::BothFaces, 0.0005)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("TFP45b/frame T = 0.001", BM_ProblemFirstFrame)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        for (const char* cls : {"TFH44", "TFH45"})
            benchmark::RegisterBenchmark((std::string(cls) + "/first tick").c_str(), BM_LessonFirstTick, cls)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    });
}
