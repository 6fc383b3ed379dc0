#pragma once
// Coulomb's wedge behind a retaining wall: the wall moves a few pixels, away from the soil
// (active) or into it (passive), and the wedge between its back face and a straight slip line
// follows, down or up. The problems draw the scene alone; the lessons add the forces on the wedge.
#include <QPoint>

#include "toolkit/canvas.h"

namespace qv {

// The wall's displacement in pixels since the last restart: six steps, then rest.
class WallShift {
public:
    static constexpr int kSteps = 6;

    void restart() { n_ = 0; }
    // One step; false once the wall has come to rest.
    bool step() {
        if (n_ >= kSteps) return false;
        ++n_;
        return true;
    }
    int value() const { return n_; }

private:
    int n_ = 0;
};

struct CoulombWedge {
    enum class Pressure { Active, Passive };

    Pressure pressure = Pressure::Active;
    int leanDivisor = 0;   // each face of the wall leans inward by W div this over its height; 0: upright
    int surfaceRise = 0;   // the surface rises one pixel in this many to the right; 0: level
    int slipQuarters = 1;  // the slip line meets the surface this many quarters of the way to the right edge

    // The corners of the scene with the wall moved by n pixels.
    struct Shape {
        QPoint wall[4];        // base front, base back, top back, top front
        QPoint heel;           // foot of the back face, where the slip line starts
        QPoint slipEnd;        // the slip line's end on the surface
        QPoint surfaceEnd;     // the surface at the right edge
        QPoint faceCorner;     // the wedge's upper corner on the back face
        QPoint slipCorner;     // the wedge's upper corner on the slip line
    };
    Shape shape(int W, int H, int n) const;

    // Wall, soil with the slip line, and the wedge.
    void draw(Canvas& c, int W, int H, int n) const;
    // The weight of the wedge, the normal and shear forces on the slip line and the wall's force.
    void drawForces(Canvas& c, int W, int H, int n) const;
};

}  // namespace qv
