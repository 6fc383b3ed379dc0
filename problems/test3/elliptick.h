#pragma once
// The complete elliptic integral of the first kind and the seepage under a sluice that uses it.

namespace qv::test3 {

// K(m), m = k² the parameter, by the classic fourth-degree polynomial approximation (error below
// 2e-8). Finite for every m in [0, 1]: as m reaches 1 the logarithmic singularity is cut off at
// 1 − m = 1e-12.
double EllipticK(double m);

// The seepage under a sluice with a sheet pile at its upstream end, by the method of fragments, in
// m³/d: sand D thick, floor d below its top over a length L, the pile's tip a above the impermeable
// base, a river B wide, a head difference dh, permeability k.
double sluiceDischarge(double D, double d, double L, double a, double B, double dh, double k);

}  // namespace qv::test3
