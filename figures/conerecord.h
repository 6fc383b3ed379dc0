#pragma once
// A cone penetration record, W × 2H: the cone resistance against depth, 0 … 20 MPa across and
// 0 … 20 m down, rising slowly through soft soil and jumping where the sand begins. Every drawing
// scatters the record anew from the generator it is given.
#include "toolkit/canvas.h"
#include "toolkit/random.h"

namespace qv {

struct ConeRecord {
    double riseMPa = 5;  // the trend over the whole 20 m
    int sandDepth = 16;  // m
    int jumpMPa = 12;
};

// The plot inside a figure W × Hd.
struct ConeRecordPlot {
    int x0, x1, y0, y1, dx, dz;
    ConeRecordPlot(int W, int Hd);
    // The last row above the jump: rows below it are in the sand.
    int sandRow(int depth) const;
    // The trend at row y, in pixels right of x0, before any scatter.
    int trend(int y, double riseMPa) const;
    // The jump in pixels, before its own scatter.
    int jump(int jumpMPa) const;
};

void drawConeRecord(Canvas& c, int W, int Hd, const ConeRecord& record, Rng& rng);

}  // namespace qv
