#pragma once
// The number notation of the course texts: Pascal-style field widths,
// banker's rounding and truncating division.
#include <QString>

namespace qv {

// x written with d decimals, right-aligned in w characters; a longer number is written in full.
QString fmt(double x, int w, int d);
// n right-aligned in w characters.
QString fmt(long long n, int w);
inline QString fmt(int n, int w) { return fmt(static_cast<long long>(n), w); }

// Nearest integer, halves to the even neighbour (round(104.5) = 104, round(105.5) = 106).
long long roundEven(double x);
// Integer division truncating towards zero (C++ already does; named so formulas read like the course).
constexpr int idiv(int a, int b) { return a / b; }
constexpr long long trunc(double x) { return static_cast<long long>(x); }

}  // namespace qv
