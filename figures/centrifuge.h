#pragma once
// The geotechnical centrifuge seen obliquely from above: a red arm turning about a vertical
// shaft, with a basket hinged at each end that swings outward the faster the arm turns. The
// speed comes from a scroll bar (0 slow … 100 fast); the arm turns one degree per tick.
#include <QPoint>
#include <QtGlobal>

#include "toolkit/canvas.h"

namespace qv {

class Centrifuge {
public:
    static constexpr int kSlowEnd = 0;
    static constexpr int kFastEnd = 100;
    static constexpr int kStartInterval = 1000;  // a timer's own, before the first tick reads the bar

    // The bar's position as the scene uses it: whatever a bar reports, within its two ends.
    static int position(int reported);
    // The tick interval for a bar position: 510 ms at the slow end, 10 ms at the fast end, and
    // never outside these, so a wrong report can neither stop the arm nor make the timer spin.
    static int intervalFor(int reported);
    // The swing of the baskets in radians: tan β = position / 40.
    static double swingFor(int reported);

    // Where the arm stands, in degrees (0 … 360).
    double angle() const { return angle_; }
    // The interval the timer runs at, as the last tick or the page set it.
    int interval() const { return interval_; }

    // A page (re)starts the rotation: angle, interval and the time of that moment.
    void restart(double angle, int interval, qint64 now);
    // Sets the interval and the time from which the next tick is due, keeping the angle.
    void setInterval(int interval, qint64 now);
    // One tick at `now` with the bar at `reported`: the interval follows the bar, the arm turns a degree
    // (from 360 back to 0).
    void step(int reported, qint64 now);
    // The ticks that fell due while the page was hidden and its timer paused, as if it had run on
    // at the interval it had and then at the bar's; at most one turn is worked out, not every tick.
    void catchUp(int reported, qint64 now);

    // The shaft, the arm and the baskets in a W x H figure (frame and fill are the bitmap's).
    void draw(Canvas& c, int W, int H, int reported) const;

private:
    void turn();
    void turn(long long ticks);

    double angle_ = 0;
    int interval_ = kStartInterval;
    qint64 lastTick_ = 0;
};

}  // namespace qv
