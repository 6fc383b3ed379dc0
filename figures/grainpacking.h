#pragma once
// Sand grains of random size sunk one by one into water until each rests on two
// others: the picture of pores between particles in the porosity lessons.
#include <array>
#include <span>

#include "toolkit/canvas.h"
#include "toolkit/random.h"

namespace qv {

struct Grain {
    int x, y, r;  // centre and radius, in figure pixels
};

constexpr int kPackedGrains = 250;
using GrainPacking = std::array<Grain, kPackedGrains>;

// Lets a grain of radius r sink from the top of a box of height H, starting at x,
// past the grains already in place. It rolls 2 pixels aside while it leans on a
// single grain, rests as soon as it leans on two, and otherwise sinks through the
// bottom (y = H + 1), where it becomes part of the floor.
Grain dropGrain(std::span<const Grain> earlier, int x, int r, int H);

// A fresh packing in a W x H figure. Grains start up to W div 10 beyond either
// side, so some come to rest partly or wholly outside the frame.
GrainPacking packGrains(Rng& rng, int W, int H);

// The grains, yellow with a black outline, in the order they fell.
void drawGrains(Canvas& c, const GrainPacking& grains);

}  // namespace qv
