#pragma once
// The constant-head permeameter: a soil sample in a cell fed from a supply basin above it and drained
// into an overflow basin, drops falling into the supply and from the spout into a measuring glass
// that fills and, when full, overflows. One sample layer or two; ten drops or five.
//
// The flow is a plain state with a step, so a page's tick, a lesson's tick and a test all move it
// the same way; drawPermeameter draws one frame of it.
#include <array>

#include "toolkit/canvas.h"

namespace qv {

// The apparatus laid out in a W x H figure.
struct PermeameterLayout {
    int W, H;
    int cx, r, c, u, e;  // centre; half pipe width and drop radius; basin rim, step, riser offset
    int xL, xR, yT, yB;  // cell walls, cell top and bottom
    int yP, yQ;          // upper (inlet) and lower (outlet) pipe
    int xo, xi;          // inner wall of the outlet riser, outer wall of the inlet riser
    int O;               // axis of the measuring glass, under the spout
    PermeameterLayout(int W, int H);

    int glassTop() const { return H - H / 3; }
    int glassBottom() const { return H - 3; }
};

class PermeameterFlow {
public:
    // What differs between the single and the two-layer apparatus.
    struct Kind {
        int drops;          // drops in the air at once
        int ticksPerPixel;  // the glass rises one pixel per so many ticks
        bool twoLayers;     // the sample in two layers of different soil
    };
    static constexpr Kind kOneLayer{10, 50, false};
    static constexpr Kind kTwoLayers{5, 100, true};
    static constexpr int kMaxDrops = 10;

    PermeameterFlow(Kind kind, int H);

    // The drops at their first heights, an empty glass, the count at n.
    void restart(int n = 0);
    // One tick: every drop one pixel lower, one more tick of flow; drops that left the picture start
    // again at the top while the flow lasts. False once nothing can change any more.
    bool step();

    const Kind& kind() const { return kind_; }
    int height() const { return H_; }
    int n = 0;
    std::array<int, kMaxDrops> y{};  // the drops' heights; only the first kind().drops are used

    // The flow into the glass stops after this many ticks; the last drops have left by `lastTick`.
    int flowEnds() const { return kind_.ticksPerPixel * H_; }
    int lastTick() const { return (kind_.ticksPerPixel + 1) * H_; }
    // The water level in the glass (bitmap row), and whether it has reached the rim.
    int glassLevel(const PermeameterLayout& p) const;
    bool glassFull(const PermeameterLayout& p) const;

private:
    Kind kind_;
    int H_;
};

void drawPermeameter(Canvas& c, const PermeameterLayout& p, const PermeameterFlow& flow);

}  // namespace qv
