#pragma once
// The pore pressure in a consolidating clay layer, from the series solution of the
// consolidation equation, and its isochrone drawn as a blue area on the yellow layer.
//
// The problem page shows a layer drained at its top only (closed at the bottom); the
// lessons show one drained at both faces. Both are the same series: with p the distance
// from the centre of drainage in units of the drainage path (p = ±1 at a drained face),
//   u(p, T) = Σ s_k (4/π)/k · cos(k π p / 2) · exp(−k² π² T / 4),   k = 1, 3, 5, ...
// with alternating signs s_k = +1, −1, ..., summed while the exponent k² π² T / 4 is below 20.
#include <array>
#include <cmath>

namespace qv {

class Canvas;

class PoreIsochrone {
public:
    enum class Drainage { Top, BothFaces };

    static constexpr int kNodes = 40;
    // No drawn frame needs more: 64 terms at T = 0.0005, 45 at T = 0.001. Below that the
    // stop rule alone would let the sum run on, at T = 0 for ever.
    static constexpr int kMaxTerms = 64;

    explicit PoreIsochrone(Drainage drainage);

    // The pore pressure at every node for the time T, relative to the initial one.
    void solve(double T);
    double time() const { return time_; }
    // Node 0 is the top of the layer, node kNodes its bottom.
    const std::array<double, kNodes + 1>& pressure() const { return pressure_; }
    // The terms the last solve summed at an inner node.
    int terms() const { return terms_; }

    // The layer with the isochrone on it, in a W x H figure.
    void draw(Canvas& c, int W, int H) const;

private:
    Drainage drainage_;
    // cos(k π p / 2) times the sign and 4/(k π) of each term: they do not depend on the time.
    std::array<std::array<double, kMaxTerms>, kNodes + 1> weights_{};
    std::array<double, kNodes + 1> pressure_{};
    double time_ = 0;
    int terms_ = 0;
};

// The dimensionless time of a consolidation animation, counted in whole steps so that
// the last time (10) is reached exactly and never overshot by rounding.
class ConsolidationClock {
public:
    static constexpr double kEnd = 10.0;

    ConsolidationClock(double step, int firstStep)
        : step_(step), first_(firstStep), last_(int(std::lround(kEnd / step))), n_(firstStep) {}
    void restart() { n_ = first_; }
    // One step, while the time is below its end; false when it changed nothing.
    bool advance() {
        if (n_ >= last_) return false;
        ++n_;
        return true;
    }
    double time() const { return n_ * step_; }

private:
    double step_;
    int first_;
    int last_;
    int n_;
};

}  // namespace qv
