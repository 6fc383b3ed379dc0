// Problem 9: the force in the right-hand pile of a rigid beam on three piles.
#include "problems/test7/pileforces.h"
#include "problems/test7/test7.h"

namespace qv::test7 {

std::unique_ptr<Problem> makeTFP79A() { return makeBeamOnPiles(3); }

}  // namespace qv::test7
