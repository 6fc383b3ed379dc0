// A reference beside the yardstick: the minimal Qt program of bench_minimal_qt with one word on its window,
// a QLabel in Qt's default font. Any window that shows text pays for the font configuration, the font
// database, a font engine and the shaping and rasterizing of its glyphs, which the bare window never
// loads: this program shows what that costs at the least, so a program's figures can be read against it.
// Usage: bench_label_qt [--private-memory]   (the latter prints the private memory once painted)
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "bench/firstpaint.h"
#include "bench/memory.h"

int main(int argc, char** argv) {
    const bool privateMemory = argc > 1 && std::strcmp(argv[1], "--private-memory") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(760, 600);
    QLabel label(QStringLiteral("Quarvel"), &window);
    label.move(8, 8);
    qv::bench::quitAfterFirstPaint(&window);
    window.show();
    const int code = app.exec();
    if (privateMemory) std::printf("private memory %ld KiB\n", qv::bench::statusKiB("RssAnon"));
    qv::bench::endProcess(code);
}
