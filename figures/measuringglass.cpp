/*
 * Derives the water and sand levels from one number, fill, which SandPouring supplies as its tick
 * count. Painting runs from back to front, and drawing leaves the scattered grain positions
 * untouched: the grains move because fill grows.
 */
#include "figures/measuringglass.h"

#include <algorithm>

#include "toolkit/notation.h"

namespace qv {

void GrainRain::scatter(Rng& rng) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = rng.random(100) * 0.01;
        y[i] = rng.random(100) * 0.01;
    }
}

// Members are initialised in the order they are declared, so e and yBase must stay declared ahead
// of the members computed from them.
MeasuringGlass::MeasuringGlass(int W, int H)
    : e(W / 10), f(H / 10), yBase(H - H / 10), yB(yBase - 3), xL(4 * e + 5), xR(6 * e - 5) {}

int MeasuringGlass::waterTop(int fill) const { return f + 60 - int(roundEven(0.2 * fill)); }

int MeasuringGlass::sandTop(int fill, int settle) const {
    // Settling lowers the surface by 10 pixels at most: fill 120 with settle 15 gives yB − 48 +
    // 10.
    return yB - int(roundEven(0.4 * fill)) + std::min(settle, 10);
}

void MeasuringGlass::drawTableAndGlass(Canvas& c, int W) const {
    c.setPen(clBlack);
    c.line(e, yBase, W - e, yBase);
    c.moveTo(4 * e - 5, yBase);
    c.lineTo(xL, yB);
    c.lineTo(xR, yB);
    c.lineTo(6 * e + 5, yBase);
    c.line(xL, yB, xL, f);
    c.line(xR, yB, xR, f);
}

void MeasuringGlass::drawGraduation(Canvas& c) const {
    c.setPen(clBlack);
    for (int i = 1; i <= 75; ++i) c.line(6 * e - 10, yB - 2 * i, xR, yB - 2 * i);
    // Every fifth fine mark is lengthened here; both loops end 150 pixels above the bottom.
    for (int j = 1; j <= 15; ++j) c.line(6 * e - 15, yB - 10 * j, xR, yB - 10 * j);
}

void MeasuringGlass::draw(Canvas& c, int W, int fill, int settle, const GrainRain* falling) const {
    drawTableAndGlass(c, W);
    const int yW = waterTop(fill), yS = sandTop(fill, settle);
    c.setBrush(clBlue);
    c.fillRect(xL + 1, yW, xR, yS);
    c.setBrush(clYellow);
    c.fillRect(xL + 1, yS, xR, yB);

    if (falling) {
        for (std::size_t i = 0; i < falling->x.size(); ++i) {
            // fill is the distance fallen so far; a grain that reaches the sand surface is no
            // longer drawn.
            const int gy = f + int(roundEven((yS - f) * falling->y[i] + fill));
            if (gy < yS) {
                const int gx = xL + int(roundEven((xR - xL) * falling->x[i]));
                c.fillRect(gx, gy, gx + 2, gy + 2);
            }
        }
    }

    // Comes last so that the fills do not cover the marks.
    drawGraduation(c);
}

bool SandPouring::tick() {
    if (t >= kLastTick) {
        running = false;
        return false;
    }
    ++t;
    running = true;
    return true;
}

}  // namespace qv
