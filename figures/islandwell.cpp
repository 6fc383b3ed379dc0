#include "figures/islandwell.h"

#include <algorithm>

namespace qv {

IslandWell::IslandWell(int W_, int H_) : W(W_), H(H_) {
    q = std::max(1, W / 100);
    yB = H - H / 6;
    yA = yB - H / 4;
    yI = yA - H / 4;
    yS = (3 * yI + yA) / 4;
    x1 = W / 12;
    x2 = W - W / 12;
    xw = W / 2 - q;
    yw = yI - H / 6 - q;
    yD = (4 * yA + yS) / 5;
}

void IslandWell::draw(Canvas& c) const {
    c.setPen(clBlack);
    c.setBrush(clBlue);
    c.rectangle(0, yS, x1 + 1, yB);
    c.rectangle(x2 - 1, yS, W, yB);
    c.setBrush(clMaroon);
    c.rectangle(0, yB, W, H);
    c.rectangle(x1, yI, x2, yA);
    c.setBrush(clYellow);
    c.rectangle(x1, yA, x2, yB);

    // The water in the well, drawn down, and the dry pipe above it. Filled before the walls are
    // drawn: the fill reaches the right wall's column, and a well open on one side is no well.
    c.setBrush(clBlue);
    c.fillRect(xw + 1, yD, W - xw + 1, yB);
    c.setBrush(clWhite);
    c.fillRect(xw + 1, yw + 1, W - xw + 1, yD);

    const int outlet = xw + W / 5;
    c.setPen(clBlack);
    c.polyline({{xw, yB}, {xw, yw}, {outlet, yw}});
    c.polyline({{W - xw, yB}, {W - xw, yw + 2 * q}, {outlet, yw + 2 * q}});
    // The discharge, leaving the pipe to the right.
    const int y = yw + q, xt = outlet + 8 * q;
    c.line(outlet - 2 * q, y, xt, y);
    c.line(xt, y, xt - 6, y - 3);
    c.line(xt, y, xt - 6, y + 3);
}

}  // namespace qv
