#pragma once
// The strip load of the limit-analysis pages: eleven arrows four pixels apart on a 40-pixel strip,
// their tails joined by a line; beside it, on the bearing-capacity lessons, the surcharge q on the
// soil next to the load and the letters of the formula.
#include "toolkit/canvas.h"

namespace qv {

// A strip load standing on the surface at ys, its tails at yTail, centred on cx, in the current pen.
void drawStripLoad(Canvas& c, int cx, int yTail, int ys);

// The same load pushing obliquely: each arrow leans 5 pixels to the right over 40 pixels of height.
void drawInclinedStripLoad(Canvas& c, int cx, int ys);

// An arrow whose open head leans with the load: its first stroke ends a pixel higher and its second a
// pixel lower than those of DrawArrow.
void drawInclinedArrow(Canvas& c, int x1, int y1, int x2, int y2);

// A load that grows out of the surface, a pixel a tick, until it stands `limit` pixels above it.
struct GrowingLoad {
    int height = 0;
    int limit = 50;

    void restart(int from) { height = from; }
    // True when the load grew.
    bool step() {
        if (height >= limit) return false;
        ++height;
        return true;
    }
};

// The bearing-capacity scene of a W × H figure: soil below H div 3, the surcharge q on both sides,
// the strip load p (upright, or inclined), and the labels q, p, c and γ.
void drawBearingCapacity(Canvas& c, int W, int H, bool inclined);

}  // namespace qv
