#pragma once
// What every frame benchmark shares: the real programs opened as a student opens them, on a manual
// clock so that only the benchmark ticks them, the timing of a frame and its budget, and the main.
//
// A frame is what one timer tick costs in the program: the tick, the drawing and the paint that
// shows it (events processed until the page is on screen again).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "programs/program.h"
#include "toolkit/timer.h"

namespace qv::bench {

// The programs built so far, by name; the first is the one the executable is named after.
inline std::map<QString, std::unique_ptr<Program>>& programs() {
    static std::map<QString, std::unique_ptr<Program>> built;
    return built;
}

inline QString& mainProgramName() {
    static QString name;
    return name;
}

// The program of that name, built the first time it is asked for.
inline Program& programOf(const QString& name) {
    auto& p = programs()[name];
    if (!p) p = buildProgram(name);
    return *p;
}

inline Form* page(const QString& programName, const char* cls) {
    if (Form* p = programOf(programName).page(QLatin1String(cls))) return p;
    std::fprintf(stderr, "no page %s in %s\n", cls, qPrintable(programName));
    std::abort();
}

// A page of the executable's own program.
inline Form* page(const char* cls) { return page(mainProgramName(), cls); }

// The page opened as its menu opens it, every other page of its program hidden.
inline void show(const QString& programName, Form* form) {
    Program& program = programOf(programName);
    for (const auto& p : program.pages) p->hide();
    program.menu->hide();
    form->open(form->openingControl());
    QCoreApplication::processEvents();
}

inline void show(Form* form) { show(mainProgramName(), form); }

// Lets the window system paint what the tick asked for.
inline void paint() { QCoreApplication::processEvents(); }

inline double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// n ticks of the page's first timer.
inline void fire(Form* form, int n = 1) {
    for (int i = 0; i < n; ++i) form->timers().front()->fire();
}

inline void click(Form* form, const char* button) {
    form->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    QCoreApplication::processEvents();
}

// The budget of one frame: 5 % of its timer interval, and never more than 2 ms.
inline double frameBudgetMs(int intervalMs) { return std::min(0.05 * intervalMs, 2.0); }

inline void setBudget(benchmark::State& state, int intervalMs, double budgetMs) {
    state.counters["interval_ms"] = intervalMs;
    state.counters["budget_us"] = budgetMs * 1000;
}

// The frame budget of a timer with that interval.
inline void setBudget(benchmark::State& state, int intervalMs) {
    setBudget(state, intervalMs, frameBudgetMs(intervalMs));
}

// The main of a frame benchmark: the application of `programName` with that program built and the clock
// manual, then `registerBenchmarks` and the run; the programs go before the application does.
inline int runFrameBenchmarks(int argc, char** argv, const QString& programName,
                              const std::function<void()>& registerBenchmarks) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(programName);
    Timer::setManualClock(true);
    mainProgramName() = programName;
    programOf(programName);

    registerBenchmarks();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        programs().clear();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programs().clear();
    return 0;
}

}  // namespace qv::bench
