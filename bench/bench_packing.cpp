// How long the porosity lessons take to settle their 250 grains, and how long one
// frame of the measuring-glass lessons takes to draw. Both run at every paint or
// tick, so both must stay far below a timer interval.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "figures/grainpacking.h"
#include "lessons/lesson.h"
#include "programs/program.h"
#include "toolkit/timer.h"

using namespace qv;

namespace {

template <typename F>
double medianMs(int runs, F&& body) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
    return ms[std::size_t(runs / 2)];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initApplication(QStringLiteral("bench_packing"));
    Timer::setManualClock(true);

    const LayoutMetrics metrics;
    Rng rng("bench");
    long long checksum = 0;
    const double packing = medianMs(50, [&] {
        rng.randomize();
        const GrainPacking grains = packGrains(rng, metrics.FigureWidth, metrics.FigureHeight);
        checksum += grains.back().y;
    });
    std::printf("packing of %d grains: %.3f ms (median of 50)\n", kPackedGrains, packing);

    Form menu(QStringLiteral("BenchMenu"), QStringLiteral("Menu"), clBtnFace);
    const LessonContext context{metrics, true, QStringLiteral("SOIL MECHANICS EXERCISES - 1 "), &menu};
    for (const char* cls : {"TFH13", "TFH14"}) {
        auto page = makeLesson(QString::fromLatin1(cls), context);
        page->open(page->openingControl());
        Timer* timer = page->timers().front();
        // Frames while grains are still falling: the busiest ones.
        const double frame = medianMs(50, [&] { timer->fire(); });
        std::printf("%s frame: %.3f ms (median of 50)\n", cls, frame);
        page->hide();
    }
    return checksum == 0 ? 1 : 0;
}
