#pragma once
// Mohr's circle as the course draws it: a polyline through the points at every whole degree,
// from 0 to 360, each rounded to the pixel.
#include <array>

#include "toolkit/canvas.h"

namespace qv {

class MohrCircle {
public:
    // The cosines and sines of 0 .. 360 degrees, with the course's π, worked out once.
    static const MohrCircle& instance();

    // The point of the circle about (cx, cy) with radius r at i degrees (y downwards).
    QPoint at(int cx, int cy, double r, int degrees) const;
    // The closed polyline from 0 through 360 degrees, in the current pen.
    void draw(Canvas& c, int cx, int cy, double r) const;

private:
    MohrCircle();
    std::array<double, 361> cos_{}, sin_{};
};

inline void drawMohrCircle(Canvas& c, int cx, int cy, double r) { MohrCircle::instance().draw(c, cx, cy, r); }

}  // namespace qv
