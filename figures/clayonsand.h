#pragma once
// A clay layer on sand, with a standpipe down to the middle of the sand whose water stands above
// the soil surface: the scene of the artesian polder, of upward seepage through clay and of the
// lesson on leakage. Static; sized from the figure's W and H.
#include "toolkit/canvas.h"

namespace qv {

struct ClayOnSand {
    // Water on the clay: the groundwater table at the surface of a thin clay layer, or small
    // pools on a thick one.
    enum class Surface { WaterTable, Pools };

    int yS;  // top of the sand
    int yC;  // top of the clay
    int xm;  // standpipe axis
    int ym;  // standpipe foot
    int yT;  // standpipe top
    int W, H;
    Surface surface;

    ClayOnSand(int W, int H, Surface surface);
    // The level of the water in the standpipe.
    int pipeLevel() const { return (yT + yC) / 2; }
    void draw(Canvas& c) const;
};

}  // namespace qv
