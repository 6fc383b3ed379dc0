// Frame costs of Quarvel4's settlement under a fill and of the radio-switched figures of the
// compression and creep lessons (Google Benchmark).
//
// A frame is the tick (or the click) with its drawing and the paint that shows it. Targets:
// - TFP43, the fill growing one pixel a tick at 200 ms after entry: 5 % of the interval, capped at
//   2 ms, so 2 ms;
// - a radio click in TFH41 .. TFH43 repaints its whole chart; it has no interval, the student only
//   waits for it: the same 2 ms.
#include <QApplication>
#include <QRadioButton>
#include <chrono>
#include <cstdio>

#include "bench/gbench_support.h"
#include "frame/problempage.h"
#include "programs/program.h"
#include "toolkit/radiogroup.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::bench;

namespace {

// The fill's frame k: the state of frame k set up untimed, then tick k timed with its paint.
void BM_FillFrame(benchmark::State& state, int frame) {
    auto* p = static_cast<ProblemPage*>(page("TFP43"));
    show(p);
    for (auto _ : state) {
        p->problem().restartAnimation();
        for (int i = 1; i < frame; ++i) p->problem().tick();
        const auto start = std::chrono::steady_clock::now();
        p->TimerTimer();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
    setBudget(state, p->problem().timerInterval(), std::min(0.05 * p->problem().timerInterval(), 2.0));
}

// A click on radio item `item` of a lesson: the chart drawn anew and shown.
void BM_RadioClick(benchmark::State& state, const char* cls, int item) {
    Form* form = page(cls);
    show(form);
    auto* radio = form->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"));
    for (auto _ : state) {
        radio->item(item)->click();
        QCoreApplication::processEvents();
    }
    state.counters["budget_us"] = 2000;
}

}  // namespace

int main(int argc, char** argv) {
    return runFrameBenchmarks(argc, argv, QStringLiteral("Quarvel4"), [] {
        for (int frame : {1, 20})
            benchmark::RegisterBenchmark(("TFP43/frame " + std::to_string(frame)).c_str(), BM_FillFrame, frame)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        const struct {
            const char* cls;
            int item;
            const char* what;
        } clicks[] = {{"TFH41", 0, "oedometer"},      {"TFH41", 1, "linear chart"}, {"TFH41", 2, "logarithmic chart"},
                      {"TFH42", 1, "chart with chords"}, {"TFH43", 0, "linear time"},  {"TFH43", 1, "logarithmic time"}};
        for (const auto& c : clicks)
            benchmark::RegisterBenchmark((std::string(c.cls) + "/click " + c.what).c_str(), BM_RadioClick, c.cls, c.item)
                ->Unit(benchmark::kMicrosecond);
    });
}
