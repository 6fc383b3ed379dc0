/*
 * Draws the cell from a CellState and holds the two counters that produce such states.
 * TriaxialCompression counts ticks for a fully assembled cell. In TriaxialTest, next() raises the
 * phase and step() advances the movements that phase allows. The drawing keeps nothing between
 * calls, and its paint order stands for depth, later parts covering earlier ones.
 */
#include "figures/triaxialcell.h"

#include <algorithm>
#include <cmath>

#include "toolkit/notation.h"

namespace qv {

namespace {
constexpr double kPi = 3.1415926;
}

// hx shifts the floor and the lid down, and yp hangs on yb, so the declaration order matters. W =
// 400 and H = 300 give hx 150, xa 120, yb 430, yt 187, xs 172 and yp 410.
TriaxialCell::TriaxialCell(int W_, int H_)
    : W(W_), H(H_), hx(int(roundEven(H_ / 2.0))), xa(W_ / 2 - W_ / 5), yb(hx + H_ - H_ / 10 + 10),
      yt(H_ / 8 + hx), xs(W_ / 2 - W_ / 14), yp(yb - 20) {}

int TriaxialCell::sampleTop(int progress) const { return yp - H / 2 + progress / 4; }

// The clamp makes a huge rise, such as the default of CellState, mean a full cell.
int TriaxialCell::waterTop(int rise) const { return std::max(yb - rise, yt) + 10; }

void drawTriaxialCell(Canvas& c, const TriaxialCell& k, const CellState& s) {
    const int W = k.W, xa = k.xa, yb = k.yb, xs = k.xs, yp = k.yp, yt = k.yt;
    const int yc = k.sampleTop(s.progress);
    c.setPen(clBlack);

    if (s.parts >= 5) {
        c.setBrush(clWhite);
        c.rectangle(xa + 5, yt, W - xa - 5, yb - 9);
        c.rectangle(xa + 7, yt, W - xa - 7, yb - 9);
    }
    // Until it has risen past the base, the water stays hidden under it.
    if (s.parts >= 6) {
        c.setBrush(clBlue);
        c.rectangle(xa + 7, k.waterTop(s.waterRise), W - xa - 7, yb - 9);
    }

    // Painted after the water to hide its start: at rise 0 its top is yb + 10, and it emerges
    // above the base once the rise passes 20.
    c.setBrush(clSilver);
    c.polygon({{xa, yb}, {xa, yb - 10}, {xs, yb - 10}, {xs, yp}, {W - xs, yp}, {W - xs, yb - 10}, {W - xa, yb - 10},
               {W - xa, yb}});
    c.setBrush(clMaroon);
    c.rectangle(0, yb, W, k.height());

    if (s.parts >= 1) {
        c.setBrush(s.sample);
        c.polygon({{xs, yc}, {W - xs, yc}, {W - xs, yp}, {xs, yp}});
    }
    if (s.parts >= 2) {
        c.setBrush(clSilver);
        c.rectangle(xs, yc - 10, W - xs + 1, yc + 1);
        c.ellipse(W / 2 - 2, yc - 15, W / 2 + 3, yc - 10);
    }

    const bool lesson = s.rubber == RubberFit::Lesson;
    if (s.parts >= 3) {
        const int left = lesson ? xs - 1 : xs - 2, right = lesson ? W - xs + 1 : W - xs + 2;
        const int bottom = lesson ? yp + 7 : yp + 9;
        c.line(left, bottom, left, yc - 9);
        c.line(right, bottom, right, yc - 9);
    }
    if (s.parts >= 4) {
        c.setBrush(clBlack);
        const int left = lesson ? xs - 5 : xs - 6, right = lesson ? W - xs + 2 : W - xs + 3;
        for (int x : {left, right})
            for (int y : {yp + 2, yc - 6}) c.ellipse(x, y, x + 4, y + 4);
    }

    if (s.parts >= 5) {
        c.setBrush(clSilver);
        c.rectangle(xa, yt - 10, W - xa + 1, yt + 1);
    }

    if (s.parts >= 7) {
        const int xp = W / 2 - 2;
        c.setBrush(clSilver);
        c.rectangle(xp, 0, W - xp + 1, yc - 14 - s.pistonGap);
        // The gauge rides with the piston: both come down as the gap closes, then by progress / 4
        // like the sample's top.
        const int gx = W / 2, gy = s.progress / 4 - s.pistonGap + 20;
        c.ellipse(gx - 14, gy - 14, gx + 14, gy + 14);
        c.setBrush(clWhite);
        c.ellipse(gx - 12, gy - 12, gx + 12, gy + 12);
        // The needle reaches 140 degrees after 90 ticks and stays there for the remaining 30. Its
        // tip goes from (gx − 6, gy − 8) to (gx + 8, gy − 6).
        const double beta = std::min(s.progress + 50, 140) * kPi / 180;
        DrawArrow(c, gx, gy, gx - int(roundEven(10 * std::cos(beta))), gy - int(roundEven(10 * std::sin(beta))));
    }
}

bool TriaxialCompression::tick() {
    if (n_ >= kTicks) return false;
    ++n_;
    return true;
}

CellState TriaxialCompression::state(Color sample) const {
    // The defaults supply the rest: all parts in place, full water, no gap.
    CellState s;
    s.progress = n_;
    s.sample = sample;
    return s;
}

void TriaxialTest::reset() {
    phase_ = written_ = waterRise_ = progress_ = 0;
    pistonGap_ = kPistonStart;
}

void TriaxialTest::next() {
    if (phase_ < kLastPhase) ++phase_;
}

void TriaxialTest::step() {
    // Water keeps rising in later phases, so pressing on early lets it rise while the piston comes
    // down.
    if (phase_ > 5 && waterRise_ < fullRise_) ++waterRise_;
    if (phase_ > 6 && progress_ < TriaxialCompression::kTicks) {
        // The gap closes from phase 7, and compression waits for both a closed gap and phase 8.
        if (pistonGap_ > 0)
            --pistonGap_;
        else if (phase_ > 7)
            ++progress_;
    }
}

std::vector<int> TriaxialTest::takeUnwrittenPhases() {
    std::vector<int> phases;
    while (written_ < phase_) phases.push_back(++written_);
    return phases;
}

CellState TriaxialTest::state() const {
    CellState s;
    // Phase 8 draws the same parts as 7, since the drawing compares with >=.
    s.parts = phase_;
    s.waterRise = waterRise_;
    s.pistonGap = pistonGap_;
    s.progress = progress_;
    s.sample = clOlive;
    s.rubber = RubberFit::Lesson;
    return s;
}

}  // namespace qv
