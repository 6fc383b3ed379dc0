/*
 * Paints the soil and its water table, and fills the pores with dots. The dots keep the places
 * scatter() gave them; draw() merely selects by the table it is passed, so a moving table hides or
 * shows them without a new scatter.
 */
#include "figures/soilwatertable.h"

namespace qv {

SoilLayer::SoilLayer(int W, int H)
    : left(W / 10), right(W - W / 10), top(3 * (H / 10)), bottom(H - H / 10), waterTable(top + H / 5) {}

void SoilLayer::drawSoil(Canvas& c) const {
    c.setBrush(clYellow);
    c.fillRect(left, top, right, bottom);
    c.setPen(clBlack);
    c.line(left, top, right, top);
}

void SoilLayer::drawWaterTable(Canvas& c, int drop) const {
    const int y = waterTable + drop;
    c.setPen(clBlue, 1, PenStyle::Dot);
    c.line(left + 1, y, right, y);
    c.line(left + 5, y + 1, right, y + 1);
    c.setPen(clBlack);
}

void PoreWater::scatter(Rng& rng, int x0, int x1, int y0, int y1) {
    for (int i = 0; i < kDots; ++i) {
        x[i] = std::int16_t(x0 + rng.random(x1 - x0 + 1));
        y[i] = std::int16_t(y0 + rng.random(y1 - y0 + 1));
    }
}

void PoreWater::draw(Canvas& c, int table) const {
    // The table is drawn at y and y + 1, hence the extra pixel.
    for (int i = 0; i < kDots; ++i)
        if (y[i] > table + 1) c.setPixel(x[i], y[i], clBlue);
}

}  // namespace qv
