// Problem 10: the force in the right-hand pile of a rigid beam on four piles, in tension for a load
// near the left end.
#include "problems/test7/pileforces.h"
#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeTFP79B() { return makeBeamOnPiles(4); }

}  // namespace qv::test7
