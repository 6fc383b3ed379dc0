#pragma once
// Water at rest, from a third of the way down to the bottom of the figure: the scene of the
// lessons that compare Archimedes' principle with Terzaghi's.
#include "toolkit/canvas.h"

namespace qv {

struct StandingWater {
    int W, H;
    int surface;  // H div 3
    StandingWater(int W, int H) : W(W), H(H), surface(H / 3) {}

    // A blue rectangle framed in black.
    void draw(Canvas& c) const {
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.rectangle(0, surface, W, H);
    }
};

}  // namespace qv
