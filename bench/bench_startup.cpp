// Start-up of one program, from process start to its menu painted and ready for
// input: what the program's main does, ending right after the menu's first paint.
// Usage: bench_startup PROGRAM [--phases]   (Quarvel1, QuarvelSummary)
// bench_startup_PROGRAM is the same linked as that program is, with its own pages only.
// --phases prints how long each step of the start took, to standard error.
#include <QApplication>
#include <QElapsedTimer>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [--phases]\n", argv[0]);
        return 2;
    }
    Phases phases(argc > 2 && std::strcmp(argv[2], "--phases") == 0);
    const QString name = QString::fromLocal8Bit(argv[1]);
    qv::beginProcess();
    QApplication app(argc, argv);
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
