/*
 * Paints the cross-section from back to front, with heights measured mostly from the bottom edge
 * and the right side mirrored from the left, so later shapes cover parts of earlier ones.
 */
#include "figures/oedometer.h"

#include "toolkit/notation.h"

namespace qv {

void drawOedometer(Canvas& c, int W, int H) {
    const int a = idiv(W, 10), b = W - a;     // inner sides of the bath
    const int yw = H - 5 - idiv(H, 3);       // water level
    const int ring = idiv(W, 4), ringR = W - ring;
    const int g = ring + 3;                  // inside of the ring
    // At H = 200 the ring stands on 192, its outer edge reaches 152 and the sample's reference row
    // yT is 143.
    const int yE = H - 8, yR = yE - idiv(H, 5);
    const int yT = yR - 9;                   // top of the sample, under the loading plate

    c.setPen(clBlue);
    c.setBrush(clBlue);
    c.rectangle(a, yw, b, H - 5);
    // The three silver parts share pen and brush, so no black seams show between them; one outline
    // follows around the whole trough.
    c.setPen(clSilver);
    c.setBrush(clSilver);
    c.rectangle(a - 4, yw, a, H - 1);
    c.rectangle(b, yw, b + 4, H - 1);
    c.rectangle(a - 4, H - 5, b + 4, H - 1);
    c.setPen(clBlack);
    c.polyline({{a - 4, yw}, {a, yw}, {a, H - 5}, {b, H - 5}, {b, yw}, {b + 4, yw}, {b + 4, H - 1}, {a - 4, H - 1},
                {a - 4, yw}});

    c.setBrush(clSilver);
    c.polygon({{ring, yE}, {ring, yR}, {ring + 3, yT}, {ring + 3, yE}});
    c.polygon({{ringR, yE}, {ringR, yR}, {ringR - 3, yT + 1}, {ringR - 3, yE}});

    c.setBrush(clOlive);
    c.rectangle(g + 1, H - 10, W - g, H - 4);
    c.rectangle(g + 1, yT - 2, W - g, yT + 4);
    c.setPen(clYellow);
    c.setBrush(clYellow);
    // Fills exactly the gap between the stones, so its limits must move with theirs.
    c.rectangle(g + 1, yT + 4, W - g, H - 10);

    const int rod = idiv(W, 2) - 3, yRod = idiv(H, 5);
    c.setPen(clBlack);
    c.setBrush(clSilver);
    c.rectangle(rod, yRod, W - rod, yT - 2);
    const int mid = idiv(W, 2);
    c.line(mid, 4, mid, yRod);
    c.line(mid - 2, yRod - 6, mid, yRod);
    c.line(mid + 2, yRod - 6, mid, yRod);
}

}  // namespace qv
