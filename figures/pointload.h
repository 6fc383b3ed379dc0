#pragma once
// A vertical point load P on the surface of a half space: the scene of the point-load problem and of
// the lesson on elastic stresses.
#include "toolkit/canvas.h"

namespace qv {

// The olive half space below H div 3, the force pointing down onto its surface at the middle, and the
// letter "P" beside the force's tail on a white ground.
void drawPointLoad(Canvas& c, int W, int H);

}  // namespace qv
