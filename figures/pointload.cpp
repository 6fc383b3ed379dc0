/*
 * Hangs the arrow and its label on the surface row: at H = 300 the force runs from 60 to 100.
 */
#include "figures/pointload.h"

namespace qv {

void drawPointLoad(Canvas& c, int W, int H) {
    const int cx = W / 2, y1 = H / 3;
    c.setPen(clBlack);
    c.setBrush(clOlive);
    c.rectangle(0, y1, W, H);
    DrawArrow(c, cx, y1 - 40, cx, y1);
    c.setBrush(clWhite);
    c.textOut(cx + 2, y1 - 40, QStringLiteral("P"));
}

}  // namespace qv
