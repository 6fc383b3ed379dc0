#include "figures/poreisochrone.h"

#include <cmath>

#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv {

namespace {
// The course takes π as 3.1415926 in every angle; 4/π and π²/4 follow from it.
constexpr double kPi = 3.1415926;
constexpr double kFourByPi = 4.0 / kPi;
constexpr double kPiSquaredByFour = kPi * kPi / 4.0;
constexpr double kLastExponent = 20.0;
}  // namespace

PoreIsochrone::PoreIsochrone(Drainage drainage) : drainage_(drainage) {
    for (int node = 0; node <= kNodes; ++node) {
        // Drained at the top: node 0 is the drained face (p = 1), the closed bottom p = 0.
        // Drained at both faces: p runs from 1 at the top through 0 at the centre to −1 at the bottom.
        const double p = drainage_ == Drainage::Top ? 1.0 - double(node) / kNodes : 1.0 - 2.0 * node / kNodes;
        for (int t = 0; t < kMaxTerms; ++t) {
            const int k = 2 * t + 1;
            const double sign = t % 2 == 0 ? 1.0 : -1.0;
            weights_[node][t] = sign * (kFourByPi / k) * std::cos(k * kPi * p / 2);
        }
    }
    solve(0);
}

void PoreIsochrone::solve(double T) {
    time_ = T;
    const int first = 1;
    const int last = drainage_ == Drainage::Top ? kNodes : kNodes - 1;
    pressure_.fill(0.0);
    if (!(T > 0)) {
        // Nothing has drained yet: the initial pore pressure everywhere inside the layer.
        for (int node = first; node <= last; ++node) pressure_[node] = 1.0;
        terms_ = 0;
        return;
    }
    std::array<double, kMaxTerms> decay{};
    int terms = 0;
    for (; terms < kMaxTerms; ++terms) {
        const int k = 2 * terms + 1;
        const double exponent = double(k) * k * kPiSquaredByFour * T;
        if (!(exponent < kLastExponent)) break;
        decay[terms] = std::exp(-exponent);
    }
    terms_ = terms;
    for (int node = first; node <= last; ++node) {
        const auto& w = weights_[node];
        double u = 0;
        for (int t = 0; t < terms; ++t) u += w[t] * decay[t];
        pressure_[node] = u;
    }
}

void PoreIsochrone::draw(Canvas& c, int W, int H) const {
    const int a = W / 10, b = H / 10;
    // The problem page spaces its nodes over one pixel less of depth than the lessons.
    const int depth = drainage_ == Drainage::Top ? H - 2 * b - 1 : H - 2 * b;
    c.setPen(clBlack);
    c.line(a, H - b - 1, a, b);
    c.setBrush(clYellow);
    c.rectangle(a, b, W - a + 1, H - b);
    c.setPen(clBlue);
    c.setBrush(clBlue);
    int xPrev = a, yPrev = b;
    for (int i = 1; i <= kNodes; ++i) {
        const int x = a + int(roundEven((W - 2 * a) * pressure_[i]));
        const int y = b + int(roundEven(double(i) * depth / kNodes));
        c.polygon({{a, yPrev}, {xPrev, yPrev}, {x, y}, {a, y}});
        xPrev = x;
        yPrev = y;
    }
}

}  // namespace qv
