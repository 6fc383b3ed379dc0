#pragma once
// The stress-strain chart of the compression lessons: effective stress up, compressive strain to the
// right, the soil growing stiffer as the stress rises. On a linear stress scale the test curve bends;
// on a logarithmic one it is a straight line.
#include <QPoint>

#include "toolkit/canvas.h"

namespace qv {

struct StressStrainChart {
    int d, e;   // left and top of the grid
    int yB;     // its bottom
    int F;      // its width
    int g;      // a fifth of the figure width: the strain unit of the curve
    int yM;     // middle of the figure height, where the middle stress label stands
    StressStrainChart(int W, int H);

    // Point i = 0 .. 40 of the test curve: i = 0 is the origin (d, yB).
    QPoint curvePoint(int i) const;
};

// The bending test curve on a linear grid (stress 0 .. 20, strain 0 .. 0.01). `chords`: the curve thin
// and black, with the two red chords that show the stiffness at low and at high stress; otherwise the
// curve alone, red and 2 pixels wide.
void drawLinearStressStrain(Canvas& c, int W, int H, bool chords);
// The same test on a two-decade logarithmic stress scale (1 .. 100): a straight red line.
void drawLogStressStrain(Canvas& c, int W, int H);

}  // namespace qv
