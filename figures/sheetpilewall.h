#pragma once
// An anchored sheet pile wall: an excavation under water on the left, the retained soil with its
// anchor on the right. The same picture whatever the numbers of the problem.
#include "toolkit/canvas.h"

namespace qv {

void drawSheetPileWall(Canvas& c, int W, int H);

}  // namespace qv
