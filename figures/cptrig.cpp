#include "figures/cptrig.h"

#include <algorithm>

namespace qv {

void CptRig::restartPush(int H) {
    ground_ = ground(H);
    sandTop_ = sandTop(H);
    JackPos = 0;
    JackReturn = 0;
    RodLength = 10;
    PushDepth = 10;
    Pushing = true;
    interval = 200;
    stopAtSand();
}

bool CptRig::step() {
    if (!Pushing) return false;
    ++JackPos;
    interval = 200;
    // A second's rest at the end of each stroke.
    if (JackPos + 1 == RodLength) interval = 1000;
    if (JackPos == RodLength) {
        ++JackReturn;
        --JackPos;
        interval = 200;
        if (JackReturn + 1 == RodLength) interval = 1000;
        if (JackReturn == RodLength) {
            // The jack is up: the fetched rod goes on the string.
            ++RodsDown;
            if (CarryToggle == 1) {
                ++RodsTaken;
                CarryToggle = 0;
            } else {
                ++CarryToggle;
            }
            PushDepth += RodLength;
            JackPos = 0;
            JackReturn = 0;
            interval = 1000;
        }
    }
    stopAtSand();
    return true;
}

void CptRig::stopAtSand() {
    // The string's bottom moves a pixel at a time, so it meets the sand exactly; past it only in a
    // figure too small to hold the rig, where the push must still end.
    const int bottom = ground_ - RodLength - 6 + JackPos + PushDepth + 1;
    if (bottom >= sandTop_) Pushing = false;
}

int CptRig::stackCount() const {
    const bool carrying = JackReturn > 0 || CarryToggle == 1;
    return std::max(0, kStackRods - RodsTaken - (carrying ? 1 : 0));
}

namespace {

// A worker of about 10 × 30 pixels standing on the ground line yg, centred on x and facing `facing`
// (+1 right, −1 left), drawn in bands from the feet up, with one arm to the hand point. Bending, his
// upper body leans over towards where he faces and his head comes down.
void drawWorker(Canvas& c, int x, int yg, int facing, QPoint hand, bool bending) {
    auto band = [&](Color colour, int left, int right, int top, int bottom) {
        c.setBrush(colour);
        c.fillRect(x + left, top, x + right + 1, bottom + 1);
    };
    band(clMaroon, -4, -1, yg - 2, yg - 1);  // shoes
    band(clMaroon, 1, 4, yg - 2, yg - 1);
    band(clOlive, -3, 3, yg - 3, yg - 3);
    band(clBlue, -3, -1, yg - 7, yg - 4);  // trousers: two legs, then the seat
    band(clBlue, 1, 3, yg - 7, yg - 4);
    band(clBlue, -3, 3, yg - 12, yg - 8);

    // The shirt, eight rows narrowing to the shoulders; bending shifts each row further over.
    const int widths[8] = {4, 4, 4, 4, 4, 4, 3, 2};
    int lean = 0;
    for (int row = 0; row < 8; ++row) {
        lean = bending ? facing * (row + 1) / 2 : 0;
        const int y = bending ? yg - 13 - row / 2 : yg - 13 - row;
        band(clGreen, lean - widths[row], lean + widths[row], y, y);
    }
    const int shoulderY = bending ? yg - 17 : yg - 20;
    const int headX = bending ? facing * 6 : 0;
    const int faceBottom = bending ? yg - 16 : yg - 21;
    band(clRed, headX - 2, headX + 2, faceBottom - 4, faceBottom);  // face
    band(clMaroon, headX - 2, headX + 2, faceBottom - 6, faceBottom - 5);  // hair
    band(clMaroon, headX - 1, headX + 1, faceBottom - 7, faceBottom - 7);
    band(clMaroon, headX - 2 * facing, headX - 2 * facing, faceBottom - 4, faceBottom - 3);  // at the back

    c.setPen(clGreen, 3);
    c.line(x + lean + 2 * facing, shoulderY + 1, hand.x(), hand.y());
    c.setPen(clBlack);
    c.setBrush(clRed);
    c.fillRect(hand.x() - 1, hand.y() - 1, hand.x() + 2, hand.y() + 2);
}

}  // namespace

void CptRig::draw(Canvas& c, int W, int H) const {
    const int e = W / 2, yg = ground(H), ys = sandTop(H);
    c.setPen(clBlack);
    c.setBrush(clOlive);
    c.rectangle(0, yg, W, ys + 1);
    c.setBrush(clYellow);
    c.rectangle(0, ys, W, H);

    // The frame: base, two legs, the top beam the jack pushes against.
    c.setBrush(clRed);
    c.rectangle(e - 10, yg - 6, e + 10, yg);
    c.setBrush(clSilver);
    c.polygon({{e - 6, yg + 1}, {e - 6, yg - 38}, {e - 4, yg - 38}, {e - 4, yg + 1}});
    c.polygon({{e + 4, yg + 1}, {e + 4, yg - 38}, {e + 6, yg - 38}, {e + 6, yg + 1}});
    c.polygon({{e - 8, yg - 34}, {e - 8, yg - 36}, {e + 8, yg - 36}, {e + 8, yg - 34}});

    // The jack: crosshead, the clamp on the string, piston rods through the beam.
    const int yJ = yg - RodLength - 6 + JackPos - JackReturn;
    c.polygon({{e - 8, yJ - 4}, {e - 8, yJ - 6}, {e + 8, yJ - 6}, {e + 8, yJ - 4}});
    c.setBrush(clBlack);
    c.rectangle(e - 2, yJ, e + 3, yJ - 4);
    c.rectangle(e - 1, yJ - 6, e + 2, yg - 34);
    c.rectangle(e - 1, yJ - 34, e + 2, yg - 36);

    // The string of rods, three pixels wide, with the cone's point below it.
    const int yT = yg - RodLength - 6 + JackPos, yB = yT + PushDepth + 1;
    c.setBrush(clSilver);
    c.polygon({{e - 1, yT}, {e - 1, yB}, {e, yB + 3}, {e + 1, yB}, {e + 1, yT}});
    for (int i = 1; i <= RodsDown; ++i) c.line(e - 1, yT + i * RodLength, e + 1, yT + i * RodLength);

    // The stack, each rod a little off the one below.
    c.setPen(clSilver);
    for (int j = 0; j < stackCount(); ++j) {
        const int x = e + 24 + j % 2;
        c.rectangle(x, yg - 2 * j, x + RodLength, yg - 2 * j - 2);
    }

    const QPoint leftHand = !Pushing ? QPoint(e - 9, yg - 11) : QPoint(e - 8, returning() ? yg - 27 : yg - 24);
    drawWorker(c, e - 12, yg, +1, leftHand, false);
    if (returning())
        drawWorker(c, e + 22, yg, +1, QPoint(e + 28, yg + 2 * RodsTaken - 20), true);
    else
        drawWorker(c, e + 12, yg, +1, QPoint(e + 16, yg - 8), false);
    c.setPen(clBlack);
}

}  // namespace qv
