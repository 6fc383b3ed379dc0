#pragma once
// What the start-up benchmarks share: ending the process as soon as a window has
// been painted once and control is back in the event loop, ready for input.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace qv::bench {

// Watches the whole application: a window covered by its controls gets no paint event
// of its own, only they do.
class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            seen_ = true;
            // Queued: the paint itself finishes and is flushed first. exit(), not quit(): quit() first
            // asks every window to close, and the suite's forms refuse.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

inline void quitAfterFirstPaint(QWidget* window) { new FirstPaintQuit(window); }

// Ends the process at once: a start is over when the window is ready, and what a program does
// when it ends (destroying its windows, unloading plugins) is no part of it. Both start-up
// benchmarks end this way, so they are compared alike.
[[noreturn]] inline void endProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace qv::bench
