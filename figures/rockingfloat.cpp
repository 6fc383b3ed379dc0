/*
 * Steps a body that first rocks and then sinks, and draws it as a tunnel element or a caisson.
 * Both drawings take their bottom edge from bottom() and their sideways shift from x, so one
 * RockingFloat can drive either. The bed and water have to be painted before the body, which they
 * would otherwise cover.
 */
#include "figures/rockingfloat.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

void RockingFloat::step() {
    if (sinking) {
        ++c;
        return;
    }
    x += direction;
    // Tested after the move, so x reaches 10 before turning; the next step gives 9, which no
    // longer flips the direction.
    if (std::abs(x) > 9) direction = -direction;
}

// The other levels derive from bed, so it must stay declared before them. H = 300 gives bed 270,
// water 120, afloat 210 and lowest 271.
FloatScene::FloatScene(int W, int H)
    : W(W),
      H(H),
      bed(H - H / 10),
      water(bed - H / 2),
      afloat(bed - H / 5),
      lowest(bed + 1),
      left(W / 10 + (W - 2 * (W / 10)) / 4),
      right(W - W / 10 - (W - 2 * (W / 10)) / 4) {}

void FloatScene::drawBedAndWater(Canvas& c) const {
    c.setBrush(clYellow);
    c.fillRect(1, bed, W - 1, H - 1);
    c.setBrush(clBlue);
    c.fillRect(1, water, W - 1, bed);
}

// step() puts no limit on c, so the clamp here is what stops the body on the bed.
int FloatScene::bottom(const RockingFloat& f) const { return std::min(afloat + f.c, lowest); }

void FloatScene::drawTunnelElement(Canvas& c, const RockingFloat& f) const {
    const int yb = bottom(f), x = f.x;
    const int height = H / 2 - H / 6;
    const int middle = (left + right) / 2;
    c.setPen(clGray);
    c.setBrush(clGray);
    c.rectangle(left + x, yb - height, right + x, yb);
    c.setBrush(f.c > 0 ? clBlue : clWhite);
    c.rectangle(left + 10 + x, yb - height + 10, middle - 5 + x, yb - 10);
    c.rectangle(middle + 5 + x, yb - height + 10, right - 10 + x, yb - 10);
}

void FloatScene::drawCaisson(Canvas& c, const RockingFloat& f) const {
    const int yb = bottom(f), yt = yb - (H / 2 - H / 10), x = f.x;
    constexpr int wall = 20;
    c.setPen(clGray);
    c.setBrush(clGray);
    c.rectangle(left + x, yt, left + wall + x, yb);
    c.rectangle(right - wall + x, yt, right + x, yb);
    c.rectangle(left + x, yb - wall, right + x, yb);
    // With H = 300, yt is 90 + c and the surface 120, so air shows up to c = 30, when its lower
    // edge is at 160.
    if (yt <= water) {
        c.setBrush(clWhite);
        c.fillRect(left + wall + x, water, right - wall + x, yb - 2 * f.c - wall);
    }
}

}  // namespace qv
