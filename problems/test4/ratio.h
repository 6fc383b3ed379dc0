#pragma once
// Integer answers worked out from data on a decimal grid: done in floating point, a value
// that is exactly a half (1562.5) can come out a hair below or above it, and rounding
// half to even then picks the wrong neighbour. As a ratio of whole numbers it cannot.
namespace qv::test4 {

// num / den rounded to the nearest integer, a half to the even neighbour; den > 0, num >= 0.
constexpr long long roundEvenRatio(long long num, long long den) {
    const long long q = num / den, twice = 2 * (num % den);
    if (twice > den || (twice == den && q % 2 != 0)) return q + 1;
    return q;
}

}  // namespace qv::test4
