/*
 * ConeRecordPlot turns the figure's size into a plot inset by a tenth and converts depths and
 * pressures to pixels; drawConeRecord then lays down frame, grid, record and labels. The scatter
 * comes from the caller's generator, row by row, so the order of the draws shapes the record.
 */
#include "figures/conerecord.h"

#include <vector>

#include "toolkit/notation.h"

namespace qv {

// dx and dz are worked out from the four edges, so those must stay declared before them.
ConeRecordPlot::ConeRecordPlot(int W, int Hd)
    : x0(W / 10), x1(W - W / 10), y0(Hd / 10), y1(Hd - Hd / 10), dx(x1 - x0), dz(y1 - y0) {}

int ConeRecordPlot::sandRow(int depth) const { return y0 + int(roundEven(double(depth) * dz / 20)) - 2; }

int ConeRecordPlot::trend(int y, double riseMPa) const {
    // At the bottom row the depth cancels out: a rise of 5 MPa gives a quarter of dx.
    return int(roundEven(double(dx) * (y - y0) * riseMPa / (20.0 * dz)));
}

int ConeRecordPlot::jump(int jumpMPa) const { return int(roundEven(double(dx / 20) * jumpMPa)); }

void drawConeRecord(Canvas& c, int W, int Hd, const ConeRecord& record, Rng& rng) {
    const ConeRecordPlot p(W, Hd);
    c.setPen(clBlack);
    c.setBrush(clWhite);
    c.rectangle(p.x0, p.y0, p.x1, p.y1);
    for (int x : {p.x0 + p.dx / 4, p.x0 + p.dx / 2, p.x0 + 3 * p.dx / 4}) c.line(x, p.y0, x, p.y1);
    for (int y : {p.y0 + p.dz / 4, p.y0 + p.dz / 2, p.y0 + 3 * p.dz / 4}) c.line(p.x0, y, p.x1, y);

    // The scatter of each row is drawn before the jump's own, as the rows go down.
    const int ys = p.sandRow(record.sandDepth);
    std::vector<QPoint> points{{p.x0, p.y0}};
    // One point per row, both ends included, makes dz + 1, plus the starting corner.
    points.reserve(std::size_t(p.dz) + 2);
    for (int y = p.y0; y <= p.y1; ++y) {
        int x = p.x0 + p.trend(y, record.riseMPa) + rng.random(15);
        // Row ys itself still gets no jump.
        if (y > ys) x += rng.random(12) + p.jump(record.jumpMPa);
        points.push_back({x, y});
    }
    c.polyline(points);

    c.textOut(int(roundEven(0.3 * W)), 6, QStringLiteral("Cone resistance (MPa)"));
    c.textOut(p.x0 - 3, p.y0 - 12, QStringLiteral("0"));
    c.textOut(W / 2 - 6, p.y0 - 12, QStringLiteral("10"));
    c.textOut(W - p.x0 - 6, p.y0 - 12, QStringLiteral("20"));
    c.textOut(2, Hd / 2 - 45, QStringLiteral("z (m)"));
    c.textOut(16, p.y0 - 6, QStringLiteral("0"));
    c.textOut(16, p.y0 + p.dz / 4 - 6, QStringLiteral("5"));
    c.textOut(12, p.y0 + p.dz / 2 - 6, QStringLiteral("10"));
    c.textOut(12, p.y0 + 3 * p.dz / 4 - 6, QStringLiteral("15"));
    c.textOut(12, p.y1 - 6, QStringLiteral("20"));
}

}  // namespace qv
