// A student's whole visit: the program starts, every page is opened from its menu
// in turn (painted, its animation left to run a little), and the menu is shown again.
// Prints the peak resident memory and the most private memory any page needed, then how much CPU the program uses over the next
// IDLE_SECONDS while only the menu is visible (nothing on it moves).
// Usage: bench_pages PROGRAM [IDLE_SECONDS]
// bench_pages_PROGRAM is the same linked as that program is, with its own pages and picture only: the
// memory the program itself needs. QUARVEL_BENCH_TRACE=1 prints what each page leaves behind.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <sys/resource.h>

#include "bench/memory.h"
#include "bench/benchedprogram.h"

namespace {

// A window covered by its controls gets no paint event of its own: any paint inside it counts.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, std::function<void()> painted) : window_(window), painted_(std::move(painted)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Queued, so the paint itself is finished and flushed before the loop ends.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            QTimer::singleShot(0, this, painted_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    std::function<void()> painted_;
};

// Runs the event loop for ms milliseconds of real time, sleeping while there is nothing to do.
void run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until form has been painted once more (or a second has passed).
void awaitPaint(QWidget* form) {
    QEventLoop loop;
    PaintWatch watch(form, [&] { loop.quit(); });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long peakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [IDLE_SECONDS]\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const double idleSeconds = argc > 2 ? std::atof(argv[2]) : 0;
    qv::beginProcess();
    QApplication app(argc, argv);
    qv::initApplication(name);
    auto program = qv::bench::buildBenchedProgram(name);
    if (!program) {
        std::fprintf(stderr, "unknown program %s\n", argv[1]);
        return 2;
    }
    qv::Form* menu = program->menu.get();
    menu->open(menu->activeControl());
    awaitPaint(menu);

    long privatePeak = qv::bench::statusKiB("RssAnon");
    // QUARVEL_BENCH_TRACE=1: what each page leaves behind, page by page, on standard error.
    const bool trace = qEnvironmentVariableIsSet("QUARVEL_BENCH_TRACE");
    if (trace)
        std::fprintf(stderr, "menu   RSS %6ld  anon %6ld  file %6ld  peak %6ld KiB\n", qv::bench::statusKiB("VmRSS"),
                     qv::bench::statusKiB("RssAnon"), qv::bench::statusKiB("RssFile"), peakKiB());
    // The first opening of a page makes it: from the press of its button to its first paint.
    double slowestFirstMs = 0;
    QString slowestFirst;
    for (const QString& pageClass : program->pageClasses()) {
        QElapsedTimer firstOpening;
        firstOpening.start();
        qv::Form* page = program->page(pageClass);
        if (!page) continue;
        // As a menu button does it: the menu goes, then the page opens.
        menu->hide();
        page->open(page->openingControl());
        awaitPaint(page);
        const double firstMs = firstOpening.nsecsElapsed() / 1e6;
        if (firstMs > slowestFirstMs) slowestFirstMs = firstMs, slowestFirst = pageClass;
        run(100);
        privatePeak = std::max(privatePeak, qv::bench::statusKiB("RssAnon"));
        // Back the way the student goes: the page's own return button.
        auto* back = page->findChild<QAbstractButton*>(QStringLiteral("ReturnButton"));
        if (!back) {
            std::fprintf(stderr, "%s has no return button\n", qPrintable(page->formClass()));
            return 1;
        }
        back->click();
        if (!menu->isVisible()) {
            std::fprintf(stderr, "%s did not return to the menu\n", qPrintable(page->formClass()));
            return 1;
        }
        awaitPaint(menu);
        if (trace)
            std::fprintf(stderr, "%-6s first %6.1f ms  RSS %6ld  anon %6ld  file %6ld  peak %6ld KiB\n",
                         qPrintable(pageClass), firstMs, qv::bench::statusKiB("VmRSS"), qv::bench::statusKiB("RssAnon"),
                         qv::bench::statusKiB("RssFile"), peakKiB());
    }
    std::printf("%s: %zu pages opened, peak RSS %ld KiB\n", argv[1], program->pages.size(), peakKiB());
    std::printf("%s: slowest first opening %.1f ms (%s)\n", argv[1], slowestFirstMs, qPrintable(slowestFirst));
    std::printf("%s: private memory at the heaviest page %ld KiB\n", argv[1], privatePeak);

    if (idleSeconds > 0) {
        // Settle first: what is still queued from the last return is not idling.
        run(200);
        const double before = cpuMs();
        run(int(idleSeconds * 1000));
        std::printf("%s: idle with the menu shown: %.1f ms CPU in %.1f s\n", argv[1], cpuMs() - before, idleSeconds);
    }
    return 0;
}
