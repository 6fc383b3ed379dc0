#pragma once
// The triaxial cell: a sample on its pedestal in a rubber membrane, the cell filled with
// water around it, and the loading piston with its gauge pressing the sample down. The
// triaxial problems show it assembled and compressed; the lesson builds it up part by part.
#include <vector>

#include "toolkit/canvas.h"

namespace qv {

// Where the parts of the cell stand in a W x (H + round(H/2)) bitmap.
struct TriaxialCell {
    int W, H;
    int hx;   // round(H/2): the bitmap reaches this far below the figure area
    int xa;   // cell wall
    int yb;   // top of the floor
    int yt;   // top of the cell, under its lid
    int xs;   // left side of the sample
    int yp;   // top of the pedestal

    TriaxialCell(int W, int H);

    int height() const { return H + hx; }
    // The sample's top after `progress` ticks of compression: a pixel every four ticks.
    int sampleTop(int progress) const;
    // The water's top after it has risen `rise` pixels; it stops 10 pixels below the lid.
    int waterTop(int rise) const;
    // The rise that fills the cell; the water rises no further.
    int fullRise() const { return yb - yt; }
};

// The membrane and its O-rings are placed a pixel apart in the problems and the lesson;
// each keeps its own.
enum class RubberFit { Problems, Lesson };

// What stands of the apparatus and how far the test has gone.
struct CellState {
    // Assembly steps done: 0 the base alone; 1 sample, 2 top cap, 3 membrane, 4 O-rings,
    // 5 cell, 6 water, 7 piston.
    int parts = 7;
    int waterRise = 1 << 20;  // pixels the water has risen since the cell was placed
    int pistonGap = 0;        // pixels between the piston's ball and the top cap
    int progress = 0;         // ticks of compression, 0 .. 120
    Color sample = clYellow;
    RubberFit rubber = RubberFit::Problems;
};

void drawTriaxialCell(Canvas& c, const TriaxialCell& cell, const CellState& state);

// The compression of a triaxial test as the problems animate it: 120 ticks, during which
// the sample shortens 30 pixels and the gauge needle turns from 50 to 140 degrees.
class TriaxialCompression {
public:
    static constexpr int kInterval = 100;  // ms
    static constexpr int kTicks = 120;

    void restart() { n_ = 0; }
    // True when the figure changed.
    bool tick();
    int ticks() const { return n_; }
    CellState state(Color sample) const;

private:
    int n_ = 0;
};

// The lesson's triaxial test, set up phase by phase at the student's "Next " and then
// run: the water rises, the piston comes down onto the cap, the sample is compressed.
class TriaxialTest {
public:
    static constexpr int kInterval = 100;  // ms
    static constexpr int kLastPhase = 8;   // the test itself; further presses do nothing
    static constexpr int kPistonStart = 50;

    explicit TriaxialTest(const TriaxialCell& cell) : fullRise_(cell.fullRise()) {}

    void reset();
    // A press of "Next ".
    void next();
    // One timer tick.
    void step();

    int phase() const { return phase_; }
    int waterRise() const { return waterRise_; }
    int pistonGap() const { return pistonGap_; }
    int progress() const { return progress_; }

    // The phases reached whose text line is not written yet, in order; taking them
    // counts them as written. Two presses between drawings give two phases.
    std::vector<int> takeUnwrittenPhases();

    CellState state() const;

private:
    int fullRise_;
    int phase_ = 0;
    int written_ = 0;
    int waterRise_ = 0;
    int pistonGap_ = kPistonStart;
    int progress_ = 0;
};

}  // namespace qv
