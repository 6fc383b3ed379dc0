#include "figures/mohrcircle.h"

#include <cmath>
#include <vector>

#include "toolkit/notation.h"

namespace qv {

namespace {
constexpr double kPi = 3.1415926;
}

MohrCircle::MohrCircle() {
    for (int i = 0; i <= 360; ++i) {
        cos_[std::size_t(i)] = std::cos(i * kPi / 180);
        sin_[std::size_t(i)] = std::sin(i * kPi / 180);
    }
}

const MohrCircle& MohrCircle::instance() {
    static const MohrCircle circle;
    return circle;
}

QPoint MohrCircle::at(int cx, int cy, double r, int degrees) const {
    const auto i = std::size_t(degrees);
    return {cx + int(roundEven(r * cos_[i])), cy + int(roundEven(r * sin_[i]))};
}

void MohrCircle::draw(Canvas& c, int cx, int cy, double r) const {
    // One buffer for every circle of a frame: a figure draws up to twenty of them at each tick.
    thread_local std::vector<QPoint> points(361);
    for (int i = 0; i <= 360; ++i) points[std::size_t(i)] = at(cx, cy, r, i);
    c.polyline(points);
}

}  // namespace qv
