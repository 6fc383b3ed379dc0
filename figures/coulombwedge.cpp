#include "figures/coulombwedge.h"

#include "toolkit/notation.h"

namespace qv {

CoulombWedge::Shape CoulombWedge::shape(int W, int H, int n) const {
    const bool active = pressure == Pressure::Active;
    const int c = W / 8, b = H - H / 5, yT = H / 3;
    const int shift = active ? -n : n;  // the wall's move
    const int lean = leanDivisor > 0 ? W / leanDivisor : 0;
    const int drop = active ? n : -n;   // the wedge's move, downwards

    Shape s;
    const int xBL = c + shift, xBR = 2 * c + shift;
    const int xTR = xBR - lean, xTL = xBL + lean;
    s.wall[0] = {xBL, b};
    s.wall[1] = {xBR, b};
    s.wall[2] = {xTR, yT};
    s.wall[3] = {xTL, yT};
    s.heel = {xBR, b};

    // The slip line's end is fixed: it is measured from the top of the wall at rest.
    const int top = 2 * c - lean;
    const int yEnd = surfaceRise > 0 ? yT - (W - 1 - top) / surfaceRise : yT;
    s.surfaceEnd = {W - 1, yEnd};
    const int xS = top + slipQuarters * ((W - 1 - top) / 4);
    const int yS = yT + slipQuarters * ((yEnd - yT) / 4);
    s.slipEnd = {xS, yS};

    s.faceCorner = {xTR + int(roundEven(double(xBR - xTR) * drop / (b - yT))), yT + drop};
    s.slipCorner = {xS - int(roundEven(double(drop) * (xS - xBR) / (b - yS))), yS + drop};
    return s;
}

void CoulombWedge::draw(Canvas& c, int W, int H, int n) const {
    const Shape s = shape(W, H, n);
    c.setPen(clBlack);
    c.setBrush(clGray);
    c.polygon({s.wall[0], s.wall[1], s.wall[2], s.wall[3]});

    // The soil's edge from the heel to the surface is the slip line; above it the wedge's room stays white.
    c.setBrush(clYellow);
    c.polygon({{0, s.heel.y()}, s.heel, s.slipEnd, s.surfaceEnd, {W - 1, H - 1}, {0, H - 1}});
    c.polygon({s.heel, s.faceCorner, s.slipCorner});
}

void CoulombWedge::drawForces(Canvas& c, int W, int H, int n) const {
    const bool active = pressure == Pressure::Active;
    const Shape s = shape(W, H, n);
    const int xW = s.heel.x(), yE = s.heel.y();
    const int xQ = s.slipCorner.x(), yQ = s.slipCorner.y();
    c.setPen(clBlack);

    // The weight, from the wedge's centroid down.
    const int xG = (2 * xW + xQ) / 3, yG = (yE + 2 * yQ) / 3, w = H / 12;
    c.line(xG, yG - w, xG, yG + w);
    c.line(xG, yG + w, xG - 2, yG + w - 6);
    c.line(xG, yG + w, xG + 2, yG + w - 6);

    // The normal force, square to the slip line, onto its point one third up.
    const int xN = (2 * xW + xQ) / 3, yN = (2 * yE + yQ) / 3;
    const int G = active ? H / 8 : H / 10;
    c.line(xN + G, yN + G * (xQ - xW) / (yE - yQ), xN, yN);
    if (active) {
        c.line(xN, yN, xN + 6, yN + 1);
        c.line(xN, yN, xN + 4, yN + 5);
    } else {
        c.line(xN, yN, xN + 1, yN + 6);
        c.line(xN, yN, xN + 5, yN + 4);
    }

    // The shear force along the slip line: up it where the wedge slides down, down it where it is pushed up.
    const int J = active ? H / 18 : H / 24;
    const int K = (xQ - xW) * J / (yE - yQ);
    const QPoint low(xN + 4 - K, yN + 2 + J), high(xN + 4 + K, yN + 2 - J);
    c.line(low.x(), low.y(), high.x(), high.y());
    if (active) {
        c.line(high.x(), high.y(), high.x() - 1, high.y() + 6);
        c.line(high.x(), high.y(), high.x() - 5, high.y() + 4);
    } else {
        c.line(low.x(), low.y(), low.x() + 6, low.y() - 1);
        c.line(low.x(), low.y(), low.x() + 5, low.y() - 4);
    }

    // The wall's force on the wedge.
    const int L = active ? H / 12 : H / 4;
    c.line(xW - L, yN, xW, yN);
    c.line(xW, yN, xW - 6, yN + 2);
    c.line(xW, yN, xW - 6, yN - 2);
}

}  // namespace qv
