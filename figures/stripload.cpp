/*
 * Draws rows of load arrows and composes them into the bearing-capacity scene. The strip functions
 * use whatever pen is current, so their caller sets it first. In the scene the soil is filled
 * before the arrows and letters that stand on it.
 */
#include "figures/stripload.h"

#include <cmath>

#include "toolkit/fonts.h"
#include "toolkit/notation.h"

namespace qv {

void drawStripLoad(Canvas& c, int cx, int yTail, int ys) {
    for (int i = 0; i <= 10; ++i) DrawArrow(c, cx - 20 + 4 * i, yTail, cx - 20 + 4 * i, ys);
    c.line(cx - 20, yTail, cx + 20, yTail);
}

void drawInclinedArrow(Canvas& c, int x1, int y1, int x2, int y2) {
    c.line(x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Too short for a head; this also keeps a zero length out of the divisions below.
    if (length <= 5) return;
    // The head starts 5 pixels back along the shaft and spreads 2 to either side. From (0, 0) to
    // (5, 40) its strokes end at (6, 34) and (2, 36).
    const double bx = x2 - 5 * dx / length, by = y2 - 5 * dy / length;
    c.line(x2, y2, int(roundEven(bx + 2 * dy / length)), int(roundEven(by - 2 * dx / length)) - 1);
    c.line(x2, y2, int(roundEven(bx - 2 * dy / length)), int(roundEven(by + 2 * dx / length)) + 1);
}

void drawInclinedStripLoad(Canvas& c, int cx, int ys) {
    for (int i = 0; i <= 10; ++i) drawInclinedArrow(c, cx - 25 + 4 * i, ys - 40, cx - 20 + 4 * i, ys);
    c.line(cx - 25, ys - 40, cx + 15, ys - 40);
}

void drawBearingCapacity(Canvas& c, int W, int H, bool inclined) {
    const int ys = H / 3, cx = W / 2;
    c.setPen(clBlack);
    c.setBrush(clYellow);
    c.rectangle(0, ys, W, H);

    // These arrows run under the strip load too; only their tail line is broken there.
    for (int x = 2; x < W; x += 4) DrawArrow(c, x, ys - 10, x, ys);
    c.line(0, ys - 10, cx - 20, ys - 10);
    c.line(cx + 20, ys - 10, W, ys - 10);

    if (inclined) drawInclinedStripLoad(c, cx, ys);
    else drawStripLoad(c, cx, ys - 40, ys);

    c.fontName = kSansFont;
    // The brush colours the ground behind the letters: white above the surface, yellow in the
    // soil.
    c.setBrush(clWhite);
    c.textOut(cx - 50, ys - 26, QStringLiteral("q"));
    c.textOut(cx + 50, ys - 26, QStringLiteral("q"));
    c.textOut(cx, ys - 56, QStringLiteral("p"));
    c.setBrush(clYellow);
    c.textOut(cx - 50, ys + 30, QStringLiteral("c"));
    // "g" shows as γ in this font, which stays selected on return.
    c.fontName = kSymbolFont;
    c.textOut(cx - 50, ys + 50, QStringLiteral("g"));
}

}  // namespace qv
