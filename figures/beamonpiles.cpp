#include "figures/beamonpiles.h"

#include "toolkit/notation.h"

namespace qv {

void drawBeamOnPiles(Canvas& c, int W, int H, int piles, double x, double s) {
    const int ys = H - H / 20 - H / 2;
    c.setPen(clBlack);
    c.setBrush(clYellow);
    c.rectangle(0, ys, W, H);
    c.setBrush(clOlive);
    c.rectangle(0, ys, W, H - H / 20);

    const int d = W / 3, yb = ys - H / 20, yt = yb - H / 10;
    c.setBrush(clGray);
    c.rectangle(d - 10, yt, W - d + 10, yb);

    // The outer piles stand under the ends of the span, the inner ones e further in.
    const int e = (W - 2 * d) / (piles - 1);
    const int xF = int(roundEven(e * x / s + d));
    DrawArrow(c, xF, yt - 25, xF, yt);

    const int toe = H - H / 20 + 2;
    auto pile = [&](int centre) { c.rectangle(centre - 2, yb, centre + 2, toe); };
    pile(d);
    pile(d + e);
    if (piles == 4) pile(W - (d + e));
    pile(W - d);
}

}  // namespace qv
