#include "figures/tank.h"

#include "toolkit/notation.h"

namespace qv {

Tank::Tank(int W, int H)
    : e(W / 10), f(H / 10), floor(H - H / 10), surface(f + int(roundEven(0.2 * (H - 2 * f)))), W(W) {}

void Tank::draw(Canvas& c) const {
    c.setPen(clBlack);
    c.moveTo(e, f);
    c.lineTo(e, floor);
    c.lineTo(W - e, floor);
    c.lineTo(W - e, f);
    // The water fills the tank between the walls, which stay black.
    c.setBrush(clBlue);
    c.fillRect(e + 1, surface, W - e, floor);
}

}  // namespace qv
