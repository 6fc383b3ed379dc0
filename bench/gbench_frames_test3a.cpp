// Frame costs of the permeameters, the falling-head tube and the quicksand box (Google Benchmark).
//
// A frame is one timer tick as the program pays for it: the tick, the drawing and the paint that
// shows it. The pages come from the real Quarvel3 and QuarvelSummary programs, opened as a student
// opens them; the clock is manual, so only the benchmark ticks them.
//
// Targets (each frame at most 5 % of its interval and never more than 2 ms):
//   TFP31, TFP33   20 ms ticks  -> 1 ms, at the heaviest frame: every drop in the air, the glass overflowing
//   TFP34          50 ms ticks  -> 2 ms, the tube full
//   TFH31, TFH33   50 ms ticks  -> 2 ms, the glass overflowing, in both programs
//   TFH32         200 ms ticks  -> 2 ms, the reservoir at D with the man sunk in and h labelled
#include <QAbstractButton>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <map>

#include "bench/gbench_support.h"
#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// --- problems: frame k set up untimed (restart, k-1 ticks), tick k timed with its paint.

void BM_ProblemFrame(benchmark::State& state, const char* cls, int frame) {
    auto* p = static_cast<ProblemPage*>(page(QStringLiteral("Quarvel3"), cls));
    show(QStringLiteral("Quarvel3"), p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < frame; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        paint();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->problem().timerInterval());
}

// --- lessons

// The permeameter lessons with the glass overflowing: the frames from tick `from` on, started over
// before the flow would stop and the drops leave the picture.
void BM_PermeameterLesson(benchmark::State& state, const char* programName, const char* cls, int from) {
    const QString name = QString::fromLatin1(programName);
    Form* form = page(name, cls);
    auto prepare = [&] {
        show(name, form);
        fire(form, from);
        paint();
    };
    prepare();
    long ticks = 0;
    for (auto _ : state) {
        if (++ticks % 3000 == 0) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        fire(form);
        paint();
    }
    setBudget(state, form->timers().front()->interval());
}

// The quicksand at its last frame: the reservoir at D, the man sunk in, h labelled.
void BM_Quicksand(benchmark::State& state, const char* programName) {
    const QString name = QString::fromLatin1(programName);
    Form* form = page(name, "TFH32");
    show(name, form);
    fire(form);
    form->findChild<QAbstractButton*>(QStringLiteral("StartButton"))->click();
    fire(form, 80);
    paint();
    for (auto _ : state) {
        fire(form);
        paint();
    }
    setBudget(state, form->timers().front()->interval());
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel3"), [] {
        // Past the glass's filling (3300 and 6600 ticks), long before the flow stops.
        const struct {
            const char* cls;
            int frame;
        } problems[] = {{"TFP31", 3400}, {"TFP33", 6700}, {"TFP34", 1}};
        for (const auto& p : problems)
            benchmark::RegisterBenchmark((std::string(p.cls) + "/frame " + std::to_string(p.frame)).c_str(),
                                         BM_ProblemFrame, p.cls, p.frame)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        for (const char* programName : {"Quarvel3", "QuarvelSummary"}) {
            const std::string suffix = std::string(" (") + programName + ")";
            benchmark::RegisterBenchmark(("TFH31/overflowing" + suffix).c_str(), BM_PermeameterLesson, programName,
                                         "TFH31", 3600)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("TFH33/overflowing" + suffix).c_str(), BM_PermeameterLesson, programName,
                                         "TFH33", 7200)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("TFH32/sunk in" + suffix).c_str(), BM_Quicksand, programName)
                ->Unit(benchmark::kMicrosecond);
        }
    });
}
