#pragma once
// A circular island in cross-section, a well pumping from the sand under its clay cover: the scene
// of the pumping test and of the lesson on flow to a well. Static; sized from the figure's W and H.
#include "toolkit/canvas.h"

namespace qv {

struct IslandWell {
    int q;       // half the width of the well
    int yB;      // top of the impermeable base
    int yA;      // top of the sand
    int yI;      // top of the island
    int yS;      // sea level
    int x1, x2;  // shores
    int xw;      // left wall of the well; the right one is at W - xw
    int yw;      // top of the discharge pipe
    int yD;      // the lowered water level in the well
    int W, H;

    IslandWell(int W, int H);
    void draw(Canvas& c) const;
};

}  // namespace qv
