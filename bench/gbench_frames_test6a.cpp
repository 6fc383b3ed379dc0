// Frame costs of Quarvel6's wall figures at their last step (Google Benchmark): the two Coulomb
// problems with the wall moved six pixels, the two Coulomb lessons with their forces, and the
// sheet pile lesson's tick. A frame is the tick, the drawing and the paint that shows it.
//
// Targets: 5 % of the 500 ms interval and never more than 2 ms, so 2 ms a frame for every one of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void setBudget(benchmark::State& state, int intervalMs) {
    state.counters["interval_ms"] = intervalMs;
    state.counters["budget_us"] = std::min(0.05 * intervalMs, 2.0) * 1000;
}

// The sixth step of a Coulomb problem: the wall at its farthest, the wedge moved with it.
void BM_ProblemLastStep(benchmark::State& state, const char* cls) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < 6; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->problem().timerInterval());
}

// The sixth tick of a wall lesson after its activation.
void BM_LessonLastStep(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    Timer* timer = form->timers().front();
    for (auto _ : state) {
        show(form);
        for (int i = 1; i < 6; ++i) timer->fire();
        paint();
        const auto start = std::chrono::steady_clock::now();
        timer->fire();
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, timer->interval());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("Quarvel6"));
    Timer::setManualClock(true);
    program = buildProgram(QStringLiteral("Quarvel6"));
    program->makeAllPages();

    for (const char* cls : {"TFP67", "TFP68"})
        benchmark::RegisterBenchmark((std::string(cls) + "/wall shift 6").c_str(), BM_ProblemLastStep, cls)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    for (const char* cls : {"TFH64", "TFH65", "TFH66"})
        benchmark::RegisterBenchmark((std::string(cls) + "/step 6").c_str(), BM_LessonLastStep, cls)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
