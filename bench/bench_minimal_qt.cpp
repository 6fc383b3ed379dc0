// The yardstick of the start-up and memory figures: the least a Qt Widgets program
// does to show one window of a page's size, built exactly as the suite's programs.
// Usage: bench_minimal_qt [--private-memory]   (the latter prints the private memory once painted)
//
// Built with QUARVEL_ONE_WORD it is bench_label_qt, a reference beside the yardstick: the same window with
// one word on it, a QLabel in Qt's default font. Any window that shows text pays for the font
// configuration, the font database, a font engine and the shaping and rasterizing of its glyphs, which the
// bare window never loads: the reference shows what that costs at the least, so that a program's figures
// can be read against it.
#include <QApplication>
#include <QWidget>
#include <cstring>
#ifdef QUARVEL_ONE_WORD
#include <QLabel>
#endif

#include "bench/firstpaint.h"
#include "bench/memory.h"

int main(int argc, char** argv) {
    const bool privateMemory = argc > 1 && std::strcmp(argv[1], "--private-memory") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(760, 600);
#ifdef QUARVEL_ONE_WORD
    QLabel label(QStringLiteral("Quarvel"), &window);
    label.move(8, 8);
#endif
    qv::bench::quitAfterFirstPaint(&window);
    window.show();
    const int code = app.exec();
    if (privateMemory) std::printf("private memory %ld KiB\n", qv::bench::statusKiB("RssAnon"));
    qv::bench::endProcess(code);
}
