#include "toolkit/timer.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qv {

namespace {
bool manual = false;
qint64 clockBase = 0;       // the program clock when it last changed between real and manual time
qint64 realAtSwitch = 0;    // real time when it last went back to real time
QElapsedTimer& realClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
std::vector<Timer*>& allTimers() {
    static std::vector<Timer*> timers;
    return timers;
}
}  // namespace

Timer::Timer(QObject* owner, const QString& name, std::function<void()> onTimer, int interval)
    : QObject(owner), onTimer_(std::move(onTimer)), interval_(std::max(0, interval)) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
    allTimers().push_back(this);
    if (owner && owner->isWidgetType()) owner->installEventFilter(this);
    sync();
}

Timer::~Timer() { std::erase(allTimers(), this); }

void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    sync();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    sync();
}

void Timer::fire() {
    if (onTimer_) onTimer_();
}

bool Timer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) sync();
    return QObject::eventFilter(watched, event);
}

bool Timer::ownerShown() const {
    const QObject* owner = parent();
    return !owner || !owner->isWidgetType() || static_cast<const QWidget*>(owner)->isVisible();
}

void Timer::sync() {
    if (running() && !manual && ownerShown()) {
        if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void Timer::setManualClock(bool m) {
    // The program clock runs on without a jump from whichever time drove it before.
    if (m && !manual) clockBase = clockMs();
    if (!m && manual) realAtSwitch = realClock().elapsed();
    manual = m;
    for (Timer* t : allTimers()) t->sync();
}

bool Timer::manualClock() { return manual; }

qint64 Timer::clockMs() { return manual ? clockBase : clockBase + realClock().elapsed() - realAtSwitch; }

namespace {
std::optional<qint64> programStart;
}

qint64 Timer::programStartMs() { return programStart.value_or(clockMs()); }

Timer::ProgramStart::ProgramStart() : previous_(programStart) { programStart = clockMs(); }

Timer::ProgramStart::~ProgramStart() { programStart = previous_; }

void Timer::advanceClock(qint64 ms) {
    if (manual && ms > 0) clockBase += ms;
}

}  // namespace qv
