#pragma once
// The elementary triangle of a stress transformation, with its x and y axes: the right angle
// at the origin (W div 3, H − H div 3), legs along the axes, and the slanted side the plane
// that makes the angle α with the x direction. 1 kPa is drawn as 1 pixel.
#include "toolkit/canvas.h"

namespace qv {

struct StressTriangle {
    int f, g;      // origin: the right angle; f is also the length of the slanted side
    double c, s;   // cos α, sin α
    int xRight;    // the corner on the x axis: f + round(f c)
    int yTop;      // the corner on the y axis: g − round(f s)
    int v, w;      // the middles of the vertical and of the bottom side; (w, v) is the middle of the slanted one

    StressTriangle(int W, int H, double alphaRadians);

    // The x and y axes with their letters, then the yellow triangle.
    void drawAxesAndElement(Canvas& c, int W, int H) const;
    // The given stresses on the vertical and the bottom face, named "Sxx", "Sxy", "Syy", "Syx".
    void drawFaceStresses(Canvas& c, int Sxx, int Sxy, int Syx, int Syy) const;
};

}  // namespace qv
