#pragma once
// A clay layer with sand below it (and, on most pages, above it): the soil profile of the
// compression and consolidation problems. The profile does not scale with the data.
#include "toolkit/canvas.h"

namespace qv {

struct SandClayProfile {
    int W, H;
    int clayTop;
    int clayBottom;
    int sandTop;  // the soil surface where sand lies on the clay; the clay bottom where it does not

    // The usual clay, a third of the figure high above its lowest quarter, under `sandAbove` pixels of sand.
    static SandClayProfile underSand(int W, int H, int sandAbove) {
        const int clayTop = H - H / 4 - H / 3;
        return {W, H, clayTop, H - H / 4, clayTop - sandAbove};
    }

    // Filled yellow sand and olive clay over the width of the figure.
    void draw(Canvas& c) const {
        c.setPen(clYellow);
        c.setBrush(clYellow);
        c.rectangle(1, sandTop, W - 1, H - 1);
        c.setPen(clOlive);
        c.setBrush(clOlive);
        c.rectangle(1, clayTop, W - 1, clayBottom);
    }
    // A horizontal line across the figure, as the surface and the water tables are drawn.
    void level(Canvas& c, int y, Color colour, int width = 1) const {
        c.setPen(colour, width);
        c.line(1, y, W - 1, y);
        c.setPen(clBlack);
    }
};

}  // namespace qv
