/*
 * Turns times and division numbers into pixels, and rules the grid with the same logarithm and
 * rounding.
 */
#include "figures/logtimegrid.h"

#include <cmath>

#include "toolkit/notation.h"

namespace qv {

// t must be above zero, where the logarithm is finite.
int LogTimeGrid::x(double t) const { return left + int(roundEven(decade * std::log10(t))); }

int LogTimeGrid::y(int i) const { return top + int(roundEven(i * height / 10.0)); }

void LogTimeGrid::draw(Canvas& c) const {
    c.setPen(clBlack);
    c.line(left, top, right() + 1, top);
    for (int k = 0; k < 3; ++k)
        for (int i = 1; i <= 10; ++i) {
            // With decade = 100, k = 1 and i = 2 fall at left + 130.
            const int xi = left + k * decade + int(roundEven(decade * std::log10(double(i))));
            c.line(xi, top, xi, bottom());
        }
    for (int i = 1; i <= 10; ++i) c.line(left, y(i), right() + 1, y(i));
}

}  // namespace qv
