/*
 * Settles grains one at a time against those already placed: packGrains passes dropGrain the
 * filled front part of its array, so the order of the array is the order of falling, and
 * drawGrains only reads the result.
 */
#include "figures/grainpacking.h"

namespace qv {

Grain dropGrain(std::span<const Grain> earlier, int x, int r, int H) {
    int y = (-H) / 4;
    for (;;) {
        ++y;
        if (y > H) break;
        int touches = 0, side = 0;
        for (const Grain& g : earlier) {
            const int dx = g.x - x, dy = g.y - y, reach = g.r + r;
            // Compares squares, so no root is needed; the extra 10 lets near misses count: two
            // grains of radius 6 touch while their squared distance is below 154, not 144.
            if (dx * dx + dy * dy < reach * reach + 10) {
                side = g.x > x ? -2 : 2;
                // Two touches already decide that the grain rests; which side does not matter then.
                if (++touches == 2) break;
            }
        }
        if (touches >= 2) break;
        if (touches == 1) x += side;
    }
    return {x, y, r};
}

GrainPacking packGrains(Rng& rng, int W, int H) {
    GrainPacking grains;
    const int overhang = W / 10;
    for (int k = 0; k < kPackedGrains; ++k) {
        const int x = rng.random(W + 2 * overhang) - overhang;
        const int r = rng.random(12) + 6;
        grains[k] = dropGrain(std::span<const Grain>(grains.data(), k), x, r, H);
    }
    return grains;
}

void drawGrains(Canvas& c, const GrainPacking& grains) {
    c.setPen(clBlack);
    c.setBrush(clYellow);
    for (const Grain& g : grains) c.ellipse(g.x - g.r, g.y - g.r, g.x + g.r, g.y + g.r);
}

}  // namespace qv
