#pragma once
// A page timer. Real time drives it in the programs; tests and the probe step
// it tick by tick so every animation frame is reproducible.
//
// On real time an enabled timer ticks only while its page is shown: a hidden page's
// ticks could change no pixel the student sees, and every page restarts its animation
// when it is shown, so a timer left running there only burns CPU (one of 1 ms would
// keep the whole program busy). Hiding the page pauses the timer without disabling
// it; showing the page resumes it. fire() works whether the page is shown or not.
//
// An interval of 0 stops the timer as disabling it would, but keeps it enabled: a page
// that pauses its animation that way resumes it by giving an interval above 0 again.
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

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
    // Enabled with an interval above 0: ticks are due (on real time, while the page is shown).
    bool running() const { return enabled_ && interval_ > 0; }
    // One tick, now.
    void fire();

    // With a manual clock no timer runs by itself; only fire() advances it.
    static void setManualClock(bool manual);
    static bool manualClock();

    // The program's clock in milliseconds, for a page that must know how long it was hidden (its
    // timer paused meanwhile) to catch up with what went on. Real time normally; with the manual
    // clock it stands still but for what advanceClock() adds, so a catch-up is as reproducible as a tick.
    static qint64 clockMs();
    static void advanceClock(qint64 ms);

    // The clock's reading when the program began: a page whose state runs from program start (rising
    // water, a turning arm) counts from here, however late it is made. Without a program, now.
    static qint64 programStartMs();
    // Marks the program's start for as long as it lives.
    class ProgramStart {
    public:
        ProgramStart();
        ~ProgramStart();
        ProgramStart(const ProgramStart&) = delete;
        ProgramStart& operator=(const ProgramStart&) = delete;

    private:
        std::optional<qint64> previous_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    bool ownerShown() const;

    QTimer timer_;
    std::function<void()> onTimer_;
    int interval_;
    bool enabled_ = true;
};

}  // namespace qv
