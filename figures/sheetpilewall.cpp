/*
 * Paints the scene back to front, from levels derived from W and H alone: soil and water fills
 * first, then the surface lines and the anchor, and the thick wall last, over the seam where the
 * fills meet.
 */
#include "figures/sheetpilewall.h"

namespace qv {

void drawSheetPileWall(Canvas& c, int W, int H) {
    const int m = W / 2;                 // the wall
    const int yR = H / 4 - 10;           // soil surface, right
    const int yL = H - H / 4 - 10;       // soil surface, left
    const int yB = H - 10;               // toe of the wall
    const int yW = H / 2 - 10;           // water level, left
    const int yA = yR + H / 10;          // the anchor

    c.setPen(clYellow);
    c.setBrush(clYellow);
    c.rectangle(1, yL, m, yB);
    c.setPen(clBlue);
    c.setBrush(clBlue);
    c.rectangle(1, yW, m, yL + 1);
    c.setPen(clYellow);
    c.setBrush(clYellow);
    c.rectangle(m, yR, W - 1, yB);
    c.rectangle(1, yB, W - 1, H - 1);

    c.setPen(clBlack);
    c.line(1, yW, m, yW);
    c.line(1, yL, m, yL);
    c.line(m, yR, W - 1, yR);
    c.line(m - 2, yA, W - 10, yA);
    c.line(W - 12, yA - 10, W - 12, yA + 11);

    // Halfway between the right-hand surface and the anchor: H = 300 gives yR 65, yA 95 and yG 80.
    const int yG = (yR + yA) / 2;
    c.setPen(clBlue, 2);
    c.line(m + 1, yG, W - 1, yG);

    c.setPen(clBlack, 2);
    c.line(m, yR, m, yB);
    // Back to one pixel, so that what the caller draws next is not thick.
    c.setPen(clBlack, 1);
}

}  // namespace qv
