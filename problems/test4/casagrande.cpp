#include "problems/test4/casagrande.h"

#include <algorithm>
#include <cmath>

namespace qv::test4 {

namespace {

// The time factor at which the mean degree of consolidation of a layer reaches one half.
constexpr double kHalfTimeFactor = 0.197;

double logTime(const RecordRow& r) { return std::log10(r.time); }

// Settlement per decade of time between row j and the next.
double slope(std::span<const RecordRow> rows, std::size_t j) {
    return (rows[j + 1].settlement - rows[j].settlement) / (logTime(rows[j + 1]) - logTime(rows[j]));
}

}  // namespace

std::optional<CasagrandeConstruction> casagrande(double thickness, std::span<const RecordRow> rows) {
    const std::size_t n = rows.size();
    if (n < 3) return std::nullopt;
    for (std::size_t j = 0; j < n; ++j)
        if (!(rows[j].time > 0) || (j > 0 && !(rows[j].time > rows[j - 1].time))) return std::nullopt;

    // Early on the settlement grows with the square root of time, so from t to 4t it grows as much as
    // it did from the true start to t.
    const auto fourfold =
        std::find_if(rows.begin(), rows.end(), [&](const RecordRow& r) { return r.time == 4 * rows[0].time; });
    if (fourfold == rows.end()) return std::nullopt;
    const double d0 = 2 * rows[0].settlement - fourfold->settlement;

    // The end of primary consolidation: the tangent through the steepest part of the curve meets the
    // creep line through the last two readings.
    std::size_t steepest = 0;
    for (std::size_t j = 1; j + 1 < n; ++j)
        if (slope(rows, j) > slope(rows, steepest)) steepest = j;
    const std::size_t lastSegment = n - 2;
    const double m = slope(rows, steepest), creep = slope(rows, lastSegment);
    if (!(m > creep)) return std::nullopt;
    const RecordRow &a = rows[steepest], &b = rows[lastSegment];
    const double meet = (b.settlement - a.settlement + m * logTime(a) - creep * logTime(b)) / (m - creep);
    const double d100 = a.settlement + m * (meet - logTime(a));

    const double d50 = (d0 + d100) / 2;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const RecordRow &lo = rows[j], &hi = rows[j + 1];
        if (!(lo.settlement <= d50 && d50 <= hi.settlement && hi.settlement > lo.settlement)) continue;
        const double along = (d50 - lo.settlement) / (hi.settlement - lo.settlement);
        const double t50 = std::pow(10.0, logTime(lo) + along * (logTime(hi) - logTime(lo)));
        const double path = thickness / 2;  // drained at both faces
        return CasagrandeConstruction{d0, d100, t50, kHalfTimeFactor * path * path / t50};
    }
    return std::nullopt;
}

}  // namespace qv::test4
