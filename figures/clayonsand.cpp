/*
 * The constructor fixes all rows and columns once, and draw paints from them, with the standpipe
 * last because it crosses the clay.
 */
#include "figures/clayonsand.h"

namespace qv {

ClayOnSand::ClayOnSand(int W_, int H_, Surface s) : W(W_), H(H_), surface(s) {
    yS = H - H / 3;
    // With H = 300 the sand starts at 200, and the clay at 140 under a water table or 100 under
    // pools.
    yC = yS - (surface == Surface::WaterTable ? H / 5 : H / 3);
    xm = W / 2;
    ym = (yS + H) / 2;
    yT = yC - H / 3;
}

void ClayOnSand::draw(Canvas& c) const {
    c.setBrush(clYellow);
    c.fillRect(1, yS, W - 1, H - 1);
    c.setBrush(clOlive);
    c.fillRect(1, yC, W - 1, yS);
    if (surface == Surface::WaterTable) {
        c.setPen(clBlue);
        c.line(1, yC - 1, W - 1, yC - 1);
    } else {
        c.setBrush(clBlue);
        c.fillRect(1, yC - 2, W - 1, yC);
    }
    c.setPen(clBlack);
    c.line(xm - 2, ym, xm - 2, yT);
    c.line(xm + 2, ym, xm + 2, yT);
    c.setBrush(clBlue);
    c.fillRect(xm - 1, pipeLevel(), xm + 2, ym);
}

}  // namespace qv
