// Frame costs of the limit-analysis strip loads (Google Benchmark): one tick of the growing load on
// problem 1 and on the limit-analysis lesson, and one paint of each bearing-capacity lesson, which
// draw their figure anew at every paint.
//
// A frame is the tick (or the paint handler), the drawing and the paint that shows it. The pages
// come from the real Quarvel7 program, opened as a student opens them; the clock is manual.
// Targets: a tick within 5 % of its 200 ms interval and never over 2 ms; a paint within 2 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>

#include "figures/stripload.h"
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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

constexpr int kInterval = 200;          // ms, both growing loads
constexpr double kBudgetMs = 2.0;       // min(5 % of 200 ms, 2 ms)
constexpr int kGrowingTicks = 45;       // the shorter of the two growths (5 -> 50)

// One tick of a growing strip load; showing the page again starts the growth anew before it stops.
void BM_GrowingLoadTick(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    Timer* timer = form->timers().front();
    int ticks = 0;
    for (auto _ : state) {
        if (ticks++ == kGrowingTicks) {
            show(form);
            ticks = 1;
        }
        const auto start = std::chrono::steady_clock::now();
        timer->fire();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    state.counters["interval_ms"] = kInterval;
    state.counters["budget_us"] = kBudgetMs * 1000;
}

// A whole paint of a bearing-capacity lesson: the figure drawn anew, the page shown.
void BM_BearingCapacityPaint(benchmark::State& state, const char* cls) {
    Form* form = page(cls);
    show(form);
    for (auto _ : state) {
        form->invalidate();
        form->repaint();
    }
    state.counters["budget_us"] = kBudgetMs * 1000;
}

// The figure alone, drawn into its bitmap as each paint draws it.
void BM_BearingCapacityFigure(benchmark::State& state, bool inclined) {
    const LayoutMetrics m;
    QImage image = makeImage(m.FigureWidth, m.FigureHeight);
    for (auto _ : state) {
        Canvas c(image);
        c.setPen(clBlack);
        c.setBrush(clWhite);
        c.rectangle(0, 0, m.FigureWidth, m.FigureHeight);
        drawBearingCapacity(c, m.FigureWidth, m.FigureHeight, inclined);
    }
    state.counters["budget_us"] = kBudgetMs * 1000;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("Quarvel7"));
    Timer::setManualClock(true);
    program = buildProgram(QStringLiteral("Quarvel7"));
    program->makeAllPages();

    for (const char* cls : {"TFP71", "TFH71"})
        benchmark::RegisterBenchmark((std::string(cls) + "/growing load tick").c_str(), BM_GrowingLoadTick, cls)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    for (const char* cls : {"TFH72", "TFH73"})
        benchmark::RegisterBenchmark((std::string(cls) + "/paint").c_str(), BM_BearingCapacityPaint, cls)
            ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("bearing capacity/figure", BM_BearingCapacityFigure, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("bearing capacity/inclined figure", BM_BearingCapacityFigure, true)
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
