/*
 * Works out the corners and face middles of the triangle once, in the constructor, and draws the
 * element and its stress arrows from them. Screen y grows downward, so heights are subtracted from
 * g.
 */
#include "figures/stresstriangle.h"

#include <cmath>

#include "toolkit/notation.h"

namespace qv {

// v and w halve sums of corner coordinates. W = H = 300 at 30° gives f 100, g 200, xRight 187,
// yTop 150, v 175 and w 143.
StressTriangle::StressTriangle(int W, int H, double alphaRadians)
    : f(W / 3), g(H - H / 3), c(std::cos(alphaRadians)), s(std::sin(alphaRadians)),
      xRight(f + int(roundEven(f * c))), yTop(g - int(roundEven(f * s))),
      v((2 * g - int(roundEven(f * s))) / 2), w((2 * f + int(roundEven(f * c))) / 2) {}

void StressTriangle::drawAxesAndElement(Canvas& cv, int W, int H) const {
    cv.setPen(clBlack);
    cv.setBrush(clWhite);
    DrawArrow(cv, f, g, W - W / 10, g);
    cv.textOut(W - W / 10 + 3, g - 7, QStringLiteral("x"));
    DrawArrow(cv, f, g, f, H / 10);
    cv.textOut(f - 2, H / 10 - 14, QStringLiteral("y"));
    cv.setBrush(clYellow);
    cv.polygon({{f, g}, {xRight, g}, {f, yTop}});
    // Every label after this stands on white.
    cv.setBrush(clWhite);
}

void StressTriangle::drawFaceStresses(Canvas& cv, int Sxx, int Sxy, int Syx, int Syy) const {
    cv.setPen(clBlack);
    cv.setBrush(clWhite);
    // The head touches the face, so a positive value reads as pressure; a negative one puts the
    // tail inside the triangle.
    DrawArrow(cv, f - Sxx, v, f, v);
    cv.textOut(f - Sxx - 12, v, QStringLiteral("Sxx"));
    // Shear arrows are centred on the face, two pixels outside it, and turn round with the sign.
    DrawArrow(cv, f - 2, v + Sxy / 2, f - 2, v - Sxy / 2);
    cv.textOut(f - 22, v - Sxy / 2 - 10, QStringLiteral("Sxy"));
    DrawArrow(cv, w, g + Syy, w, g);
    cv.textOut(w + 2, g + Syy - 8, QStringLiteral("Syy"));
    DrawArrow(cv, w - Syx / 2, g + 2, w + Syx / 2, g + 2);
    cv.textOut(w + Syx / 2 + 4, g + 1, QStringLiteral("Syx"));
}

}  // namespace qv
