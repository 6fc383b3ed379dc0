#pragma once
// The cone penetration rig: a jack pushes a string of rods into the clay one stroke at a time, one
// worker tends the jack, the other fetches the next rod from the stack beside the rig, and the push
// ends when the cone reaches the sand. The push is a plain state machine stepped by the page's timer;
// drawing it changes nothing, so a tick on a hidden page stops at the sand just as a drawn one does.
#include "toolkit/canvas.h"

namespace qv {

class CptRig {
public:
    static constexpr int kStackRods = 12;

    int JackPos = 0;      // within the push stroke, 0 .. RodLength − 1
    int JackReturn = 0;   // steps of the return stroke, 0 .. RodLength
    int RodLength = 0;    // one rod and one stroke, in pixels
    int PushDepth = 0;    // length of the string below its top
    bool Pushing = false;
    int RodsDown = 0;     // joints drawn on the string
    int RodsTaken = 0;    // rods gone from the stack
    int CarryToggle = 0;  // a rod leaves the stack every second rod
    // The timer interval the push asks for until its next tick, in ms.
    int interval = 1000;

    // The push from the top again, in a figure H pixels high: the jack up, one rod in the ground, the
    // pushing pose. The rod counters are left as they are.
    void restartPush(int H);
    // One tick of the push; false (and nothing changed) once the cone has reached the sand.
    bool step();

    // Where things stand in a figure H high.
    static int ground(int H) { return H / 4; }
    static int sandTop(int H) { return H - H / 5; }
    int stringTop(int H) const { return ground(H) - RodLength - 6 + JackPos; }
    int stringBottom(int H) const { return stringTop(H) + PushDepth + 1; }
    // The jack rises while the right-hand worker fetches the next rod.
    bool returning() const { return JackReturn > 0; }
    // Rods lying on the stack; one is in the worker's hands while the jack returns or until the next is fetched.
    int stackCount() const;

    void draw(Canvas& c, int W, int H) const;

private:
    void stopAtSand();

    int sandTop_ = 0;
    int ground_ = 0;
};

}  // namespace qv
