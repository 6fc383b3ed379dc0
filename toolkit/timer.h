#pragma once
// A page timer. Real time drives it in the programs; tests and the probe step
// it tick by tick so every animation frame is reproducible.
#include <QObject>
#include <QTimer>
#include <functional>

namespace qv {

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* owner, const QString& name, std::function<void()> onTimer, int interval = 1000);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // One tick, now.
    void fire();

    // With a manual clock no timer runs by itself; only fire() advances it.
    static void setManualClock(bool manual);
    static bool manualClock();

private:
    void sync();

    QTimer timer_;
    std::function<void()> onTimer_;
    int interval_;
    bool enabled_ = true;
};

}  // namespace qv
