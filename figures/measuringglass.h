#pragma once
// The measuring glass on a table, with water, a layer of sand and grains raining
// into it: the scene of the sand-in-water problems and of the density lessons.
#include <array>

#include "toolkit/canvas.h"
#include "toolkit/random.h"

namespace qv {

// 100 grains at relative positions, each coordinate Random(100)·0.01.
struct GrainRain {
    std::array<double, 100> x{}, y{};
    void scatter(Rng& rng);  // x0, y0, x1, y1, ... in that order of draws
};

struct MeasuringGlass {
    int e, f, yBase, yB, xL, xR;  // W div 10, H div 10, table, inner bottom, left and right wall
    MeasuringGlass(int W, int H);

    int waterTop(int fill) const;                 // f + 60 − round(0.2·fill)
    int sandTop(int fill, int settle = 0) const;  // yB − round(0.4·fill) + min(settle, 10)

    // Table, glass, water, sand, the falling grains (when given) and the graduation.
    void draw(Canvas& c, int W, int fill, int settle, const GrainRain* falling) const;
    // The parts of it that lessons with water and sand of their own draw around them.
    void drawTableAndGlass(Canvas& c, int W) const;
    void drawGraduation(Canvas& c) const;
};

// Sand poured into the glass of water for six seconds while grains rain down, as the sand-in-water
// problems show it; the last frame stands until the next repaint, which draws no grains.
struct SandPouring {
    static constexpr int kInterval = 50;  // ms
    static constexpr int kLastTick = 120;

    GrainRain grains;
    int t = 0;
    bool running = false;

    void restart() {
        t = 0;
        running = false;
    }
    // True when the figure changed.
    bool tick();
    void draw(Canvas& c, int W, int H) const { MeasuringGlass(W, H).draw(c, W, t, 0, running ? &grains : nullptr); }
};

}  // namespace qv
