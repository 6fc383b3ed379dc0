#pragma once
// A rigid beam on a row of equal piles driven through clay into sand, loaded by one vertical force.
#include "toolkit/canvas.h"

namespace qv {

// piles = 3 or 4, standing s metres apart; the load acts x metres right of the left pile.
void drawBeamOnPiles(Canvas& c, int W, int H, int piles, double x, double s);

}  // namespace qv
