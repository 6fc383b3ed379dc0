// Frame costs of the cone penetration rig and paint costs of the cone resistance record (Google Benchmark).
//
// The pages come from the real Quarvel7 program, opened as a student opens them; the clock is manual, so
// only the benchmark ticks them. A frame is the tick, the drawing and the paint that shows it.
//
// Targets:
//   TFP76/frame, TFH74/frame   the rig at 200 ms ticks: 5 % of the interval, at most 2 ms
//   TFP78/paint, TFH75/paint   a whole repaint of the W × 2H record, a new scatter over its 2H rows: 2 ms
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;

namespace {

std::unique_ptr<Program> program;

Form* page(const char* cls) {
    for (const auto& p : program->pages)
        if (p->formClass() == QLatin1String(cls)) return p.get();
    std::fprintf(stderr, "no page %s\n", cls);
    std::abort();
}

void show(Form* form) {
    for (const auto& p : program->pages) p->hide();
    program->menu->hide();
    form->open(form->openingControl());
    QCoreApplication::processEvents();
}

void paint() { QCoreApplication::processEvents(); }

void setBudget(benchmark::State& state, int intervalMs, double budgetMs) {
    state.counters["interval_ms"] = intervalMs;
    state.counters["budget_us"] = budgetMs * 1000;
}

// The push reaches the sand in a little over 230 ticks; showing the page again starts it over.
void BM_RigFrame(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    Timer* timer = form->timers().front();
    show(form);
    long ticks = 0;
    for (auto _ : state) {
        if (++ticks % 200 == 0) {
            state.PauseTiming();
            show(form);
            state.ResumeTiming();
        }
        timer->fire();
        paint();
    }
    setBudget(state, 200, std::min(0.05 * 200, 2.0));
}

void BM_RecordPaint(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
    }
    state.counters["budget_us"] = 2000;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("Quarvel7"));
    Timer::setManualClock(true);
    program = buildProgram(QStringLiteral("Quarvel7"));
    program->makeAllPages();

    for (const char* cls : {"TFP76", "TFH74"})
        benchmark::RegisterBenchmark((std::string(cls) + "/frame").c_str(), BM_RigFrame, cls)
            ->Unit(benchmark::kMicrosecond);
    for (const char* cls : {"TFP78", "TFH75"})
        benchmark::RegisterBenchmark((std::string(cls) + "/paint").c_str(), BM_RecordPaint, cls)
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
