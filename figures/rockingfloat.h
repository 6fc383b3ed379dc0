#pragma once
// A hollow concrete body floating on a river or the sea: it rocks sideways on the water
// until it is flooded, then sinks onto the bed. The tunnel element and the caisson are two
// such bodies over the same bed and water.
#include "toolkit/canvas.h"

namespace qv {

// The motion of the float, stepped once per timer tick.
struct RockingFloat {
    int c = 0;           // pixels sunk since sinking began
    bool sinking = false;
    int x = 0;           // sideways offset while rocking, −10 … 10
    int direction = 1;

    void reset() { *this = RockingFloat{}; }
    // Rocking moves one pixel and turns round beyond 9; sinking goes one pixel deeper.
    void step();
};

struct FloatScene {
    int W, H;
    int bed;     // top of the bed, H − H div 10
    int water;   // water surface, bed − H div 2
    int afloat;  // bottom of the float before it sinks, bed − H div 5
    int lowest;  // its bottom never comes lower than this: resting on the bed
    int left, right;
    FloatScene(int W, int H);

    void drawBedAndWater(Canvas& c) const;
    int bottom(const RockingFloat& f) const;

    // A closed box with two compartments, flooded as soon as it sinks.
    void drawTunnelElement(Canvas& c, const RockingFloat& f) const;
    // An open box: walls and floor; the air inside it is pushed out by water rising twice as fast
    // as the caisson sinks, and shows only while its rim is above the water.
    void drawCaisson(Canvas& c, const RockingFloat& f) const;
};

}  // namespace qv
