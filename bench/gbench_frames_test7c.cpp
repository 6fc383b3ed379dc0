// Frame costs of Quarvel7's sinking platform, rising water, sliding dike and centrifuge (Google Benchmark).
//
// A frame is what one timer tick costs in the program: the tick, the drawing and the paint that shows
// it. The pages come from the real Quarvel7 program, opened as a student opens them; the clock is
// manual, so only the benchmark ticks them. Targets (budget_us): 5 % of the frame's interval and never
// more than 2 ms, so the centrifuge at full speed (10 ms) has 0.5 ms, the heaviest of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/scrollbar.h"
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

double frameBudgetMs(int intervalMs) { return std::min(0.05 * intervalMs, 2.0); }

void setBudget(benchmark::State& state, int intervalMs) {
    state.counters["interval_ms"] = intervalMs;
    state.counters["budget_us"] = frameBudgetMs(intervalMs) * 1000;
}

// Frame k of a problem's animation: restart and k−1 ticks untimed, then tick k with its drawing and paint.
// Target: 5 % of the interval (the platform 200 ms, the water 200 ms after entry, the dike 500 ms): 2 ms.
void BM_ProblemFrame(benchmark::State& state, const char* cls, int frame) {
    auto* p = static_cast<ProblemPage*>(page(cls));
    show(p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < frame; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        // Drawn whatever the tick says: the rising water stays at its crest once it is there.
        p->problem().tick();
        p->DrawFigure();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->problem().timerInterval());
}

// The centrifuge at full speed with its baskets swung out as far as they go, on the lesson and on
// Problem 7: every tick turns the arm and draws the whole scene. Target: 0.5 ms (5 % of 10 ms).
void BM_CentrifugeFrame(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    form->findChild<ScrollBar*>(QStringLiteral("ScrollbarRotation"))->setPosition(100);
    Timer* timer = form->timers().front();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timer->fire();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, timer->interval());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("Quarvel7"));
    Timer::setManualClock(true);
    program = buildProgram(QStringLiteral("Quarvel7"));
    program->makeAllPages();

    // The heaviest frames: the block still high in the water, the water lowest, the dike turned furthest.
    const struct {
        const char* cls;
        int frame;
    } problems[] = {{"TFP73", 1}, {"TFP74", 1}, {"TFP75", 20}};
    for (const auto& p : problems)
        benchmark::RegisterBenchmark((std::string(p.cls) + "/frame " + std::to_string(p.frame)).c_str(),
                                     BM_ProblemFrame, p.cls, p.frame)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    for (const char* cls : {"TFH76", "TFP77"})
        benchmark::RegisterBenchmark((std::string(cls) + "/centrifuge frame at 10 ms").c_str(), BM_CentrifugeFrame,
                                     cls)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
