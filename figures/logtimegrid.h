#pragma once
// The grid of three decades of logarithmic time, with ten equal divisions downwards: the scene on
// which the consolidation record, the creep line and the creep lesson's logarithmic scale are drawn.
#include "toolkit/canvas.h"

namespace qv {

struct LogTimeGrid {
    int left, top;  // the grid's top-left corner
    int decade;     // pixels per decade of time
    int height;     // from the top line to the bottom line

    int right() const { return left + 3 * decade; }
    int bottom() const { return top + height; }
    // x of time t, in units of the grid's first time (1 at the left edge, 1000 at the right).
    int x(double t) const;
    // y of the i-th of the ten horizontal lines, i = 0 (top) .. 10 (bottom).
    int y(int i) const;

    // The top line, for each decade the lines at 1, 2, ... 10 of its unit, and the ten lines below the top.
    void draw(Canvas& c) const;
};

}  // namespace qv
