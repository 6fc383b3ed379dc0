// Frame costs of the animated stress lessons of Quarvel5 (Google Benchmark).
//
// A frame is what one timer tick costs in the program: the tick, the drawing and the paint that
// shows it. Targets, at 5 % of the interval and never more than 2 ms:
//   TFH51  the turning element and Mohr's circle, 20 ms ticks      <= 1 ms
//   TFH52  the transformation triangle, 20 ms ticks (static)       <= 1 ms
//   TFH54, TFH55  both tests complete: 20 circles of 361 points and the failure lines, 100 ms ticks  <= 2 ms
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "bench/gbench_support.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// `warmUp` ticks untimed after opening (the circles lessons complete both tests in 20), then tick and paint.
void BM_LessonFrame(benchmark::State& state, const char* cls, int warmUp) {
    Form* form = page(cls);
    show(form);
    for (int i = 0; i < warmUp; ++i) fire(form);
    QCoreApplication::processEvents();
    const int interval = form->timers().front()->interval();
    double drawing = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fire(form);
        drawing += seconds(start);
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    // The tick and the drawing into the page, without the paint that shows it.
    state.counters["tick_draw_us"] = benchmark::Counter(drawing * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["interval_ms"] = interval;
    state.counters["budget_us"] = frameBudgetMs(interval) * 1000;
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel5"), [] {
        const struct {
            const char* cls;
            int warmUp;
            const char* what;
        } lessons[] = {{"TFH51", 100, "turning element"},
                       {"TFH52", 1, "static triangle"},
                       {"TFH54", 20, "20 circles"},
                       {"TFH55", 20, "20 circles"}};
        for (const auto& l : lessons)
            benchmark::RegisterBenchmark((std::string(l.cls) + "/" + l.what).c_str(), BM_LessonFrame, l.cls, l.warmUp)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
    });
}
