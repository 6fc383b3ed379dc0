#pragma once
// The layer of soil of the effective-stress figures: yellow, its surface outlined in black, the
// water table across it as two dotted blue lines, and the water in the pores below the table as
// blue dots. Sized from the figure's W and H; drawn in figure coordinates.
#include <array>
#include <cstdint>

#include "toolkit/canvas.h"
#include "toolkit/random.h"

namespace qv {

struct SoilLayer {
    int left, right;  // W div 10, W − W div 10
    int top, bottom;  // 3·(H div 10), H − H div 10
    int waterTable;   // top + H div 5
    SoilLayer(int W, int H);

    // The yellow soil with a black line along its surface.
    void drawSoil(Canvas& c) const;
    // The water table `drop` pixels below its place: dotted blue from left + 1, and one pixel
    // lower from left + 5, so the dots of the two lines do not stand in one column.
    void drawWaterTable(Canvas& c, int drop = 0) const;
};

// The pore water: 5000 single blue pixels.
struct PoreWater {
    static constexpr int kDots = 5000;
    std::array<std::int16_t, kDots> x{}, y{};

    // Each dot's x, then its y, uniform in x0 .. x1 and y0 .. y1.
    void scatter(Rng& rng, int x0, int x1, int y0, int y1);
    // The dots lying more than one pixel below a water table at y = table: a falling table leaves
    // the soil above it dry.
    void draw(Canvas& c, int table) const;
};

}  // namespace qv
