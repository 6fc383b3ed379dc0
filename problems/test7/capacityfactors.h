#pragma once
// The bearing capacity factors of Prandtl and Brinch Hansen for a friction angle, with the
// course's own π.
#include <cmath>

namespace qv::test7 {

constexpr double kPi = 3.1415926;

inline double radians(double degrees) { return degrees * kPi / 180; }

struct CapacityFactors {
    double Nq, Ngamma, Nc;
};

inline CapacityFactors capacityFactors(double phiDegrees) {
    const double phi = radians(phiDegrees);
    const double Nq = std::exp(kPi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi));
    return {Nq, 2 * (Nq - 1) * std::tan(phi), (Nq - 1) / std::tan(phi)};
}

}  // namespace qv::test7
