// Start-up of one program, from process start to its menu painted and ready for
// input: what the program's main does, ending right after the menu's first paint.
// Usage: bench_startup PROGRAM [--phases | --paints]   (Quarvel1, QuarvelSummary)
// bench_startup_PROGRAM is the same linked as that program is, with its own pages only.
// --phases prints how long each step of the start took, to standard error; --paints, how long the first
// paint of each widget took (its own painting, not its children's).
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "bench/firstpaint.h"
#include "bench/benchedprogram.h"

namespace {

long residentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Phases {
public:
    explicit Phases(bool on) : on_(on) { clock_.start(); }
    void mark(const char* what) {
        if (!on_) return;
        const qint64 now = clock_.nsecsElapsed();
        std::fprintf(stderr, "%-28s %7.2f ms   RSS %6ld KiB\n", what, (now - last_) / 1e6, residentKiB());
        last_ = now;
    }

private:
    bool on_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
};

// Times every paint event it delivers, when asked to.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv, bool timePaints) : QApplication(argc, argv), timePaints_(timePaints) {}
    bool notify(QObject* receiver, QEvent* event) override {
        if (!timePaints_ || event->type() != QEvent::Paint) return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, event);
        std::fprintf(stderr, "paint %-32s %-24s %7.2f ms\n", receiver->metaObject()->className(),
                     qPrintable(receiver->objectName()), clock.nsecsElapsed() / 1e6);
        return done;
    }

private:
    bool timePaints_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [--phases | --paints]\n", argv[0]);
        return 2;
    }
    const bool timePaints = argc > 2 && std::strcmp(argv[2], "--paints") == 0;
    Phases phases(argc > 2 && (std::strcmp(argv[2], "--phases") == 0 || timePaints));
    const QString name = QString::fromLocal8Bit(argv[1]);
    qv::beginProcess();
    TimedApplication app(argc, argv, timePaints);
    phases.mark("QApplication");
    qv::initApplication(name);
    phases.mark("initApplication");
    auto program = qv::bench::buildBenchedProgram(name);
    if (!program) {
        std::fprintf(stderr, "unknown program %s\n", argv[1]);
        return 2;
    }
    phases.mark("buildProgram");
    qv::bench::quitAfterFirstPaint(program->menu.get());
    program->menu->open(program->menu->activeControl());
    phases.mark("menu open");
    const int code = app.exec();
    phases.mark("first paint");
    qv::bench::endProcess(code);
}
