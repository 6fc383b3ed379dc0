#pragma once
// The tank of water that things are dropped into: three walls, water up to a fifth of the
// way down from the rim, and a body that sinks one pixel per tick until it rests near the floor.
#include "toolkit/canvas.h"

namespace qv {

struct Tank {
    int e, f;     // W div 10, H div 10: the walls stand at x = e and W − e, the rim at y = f
    int floor;    // H − f
    int surface;  // f + round(0.2·(H − 2f))
    int W;
    Tank(int W, int H);

    // Walls, then the water between them.
    void draw(Canvas& c) const;
};

// How far a body has sunk below the water surface, in pixels.
//
// The limit starts at 10 and is set again by every drawing (to where the body rests on the
// floor), so it only holds the body back when ticks come before the figure was ever drawn.
struct SinkingBody {
    static constexpr int kInterval = 50;  // ms

    int t = 0;
    int limit = 10;

    void restart() { t = 0; }
    // One pixel down; false once the body rests.
    bool tick() {
        if (t >= limit) return false;
        ++t;
        return true;
    }
};

}  // namespace qv
