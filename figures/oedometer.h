#pragma once
// The oedometer standing in its water bath: ring, porous stones, the sample between them, the loading
// rod and the load arrow. The scene of the oedometer problem and of the compression lessons.
#include "toolkit/canvas.h"

namespace qv {

// Drawn in a W x H figure whose frame is already there.
void drawOedometer(Canvas& c, int W, int H);

}  // namespace qv
