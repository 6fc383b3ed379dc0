// The yardstick of the start-up and memory figures: the least a Qt Widgets program
// does to show one window of a page's size, built exactly as the suite's programs.
#include <QApplication>
#include <QWidget>

#include "bench/firstpaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(760, 600);
    qv::bench::quitAfterFirstPaint(&window);
    window.show();
    qv::bench::endProcess(app.exec());
}
