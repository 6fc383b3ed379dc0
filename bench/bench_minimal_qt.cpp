// The yardstick of the start-up and memory figures: the least a Qt Widgets program
// does to show one window of a page's size, built exactly as the suite's programs.
// Usage: bench_minimal_qt [--private-memory]   (the latter prints the private memory once painted)
#include <QApplication>
#include <QWidget>
#include <cstring>

#include "bench/firstpaint.h"
#include "bench/memory.h"

int main(int argc, char** argv) {
    const bool privateMemory = argc > 1 && std::strcmp(argv[1], "--private-memory") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(760, 600);
    qv::bench::quitAfterFirstPaint(&window);
    window.show();
    const int code = app.exec();
    if (privateMemory) std::printf("private memory %ld KiB\n", qv::bench::statusKiB("RssAnon"));
    qv::bench::endProcess(code);
}
