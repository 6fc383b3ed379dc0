#pragma once
// Problems 9 and 10: a rigid beam on three or four equal piles, loaded off centre.
#include <QList>
#include <functional>
#include <memory>

#include "frame/problem.h"

namespace qv::test7 {

// The drawn data, in tenths of a metre as they are drawn.
struct PileBeamData {
    int spacing = 0;   // s·10, 25 .. 39
    int position = 0;  // x·10 from the left pile, 16 .. 34
    int load = 0;      // F, kN, 1100 .. 1499

    double s() const { return spacing * 0.1; }
    double x() const { return position * 0.1; }
};

// s, x and F in that order, from random(n) = Random(n). On four piles the right pile carries nothing
// when x/s = 2/3; such a question has no answer to judge against, so those data are drawn again.
PileBeamData drawPileBeamData(int piles, const std::function<int(int)>& random);

// The force in the right-hand pile, kN; on four piles negative (tension) when x/s < 2/3.
double rightPileForce(int piles, const PileBeamData& data);

// The forces in all piles, kN, from left to right.
QList<double> pileForces(int piles, const PileBeamData& data);

std::unique_ptr<Problem> makeBeamOnPiles(int piles);

}  // namespace qv::test7
