// Frame costs of Quarvel6's tank filling with water and of the figures its pages draw anew at every paint:
// Newmark's chart (100 radial lines, nine circles on a W × W square) and Rankine's two pictures (the
// 361-point circle among them) (Google Benchmark).
//
// The pages come from the real Quarvel6 program, opened as a student opens them; the clock is manual,
// so only the benchmark ticks them. A frame includes the paint that shows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "frame/problempage.h"
#include "frame/testmenu.h"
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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void setBudget(benchmark::State& state, int intervalMs, double budgetMs) {
    state.counters["interval_ms"] = intervalMs;
    state.counters["budget_us"] = budgetMs * 1000;
}

// The budget of one frame: 5 % of its timer interval, and never more than 2 ms.
double frameBudgetMs(int intervalMs) { return std::min(0.05 * intervalMs, 2.0); }

// TFP65's last filling tick (200 ms): the tank full to five pixels below its rim.
// Target: <= 2 ms (5 % of 200 ms is 10 ms; the 2 ms cap holds).
void BM_TankFull(benchmark::State& state) {
    auto* p = static_cast<ProblemPage*>(page("TFP65"));
    show(p);
    // The water stops at H div 6.
    const int lastTick = static_cast<TestMenu*>(program->menu.get())->metrics().FigureHeight / 6;
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < lastTick; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, 200, frameBudgetMs(200));
}

// A figure drawn whole at a paint: no timer, so the cap alone. Target: <= 2 ms per paint.
void BM_Paint(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
    }
    setBudget(state, 0, 2.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("Quarvel6"));
    Timer::setManualClock(true);
    program = buildProgram(QStringLiteral("Quarvel6"));
    program->makeAllPages();

    benchmark::RegisterBenchmark("TFP65/tank full", BM_TankFull)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TFP62/Newmark chart paint", BM_Paint, "TFP62")->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TFH63/two pictures paint", BM_Paint, "TFH63")->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
