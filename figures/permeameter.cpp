#include "figures/permeameter.h"

#include <algorithm>

#include "toolkit/notation.h"

namespace qv {

PermeameterLayout::PermeameterLayout(int W, int H)
    : W(W), H(H), cx(W / 2), r(std::max(1, W / 200)), c(W / 40), u(H / 20), e(W / 8),
      xL(cx - W / 15), xR(W - xL), yT(H / 3), yB(H - (H / 3) / 2),
      yP(yT - H / 10), yQ(yB + H / 10),
      xo(cx + r + e), xi(cx - r - e), O(xo + 2 * r + c + 4) {}

PermeameterFlow::PermeameterFlow(Kind kind, int H) : kind_(kind), H_(H) { restart(); }

void PermeameterFlow::restart(int n0) {
    n = n0;
    // 1/10 and 1/5 are the very doubles 0.1 and 0.2, so the heights round exactly as written.
    const double spacing = 1.0 / kind_.drops;
    for (int i = 1; i <= kind_.drops; ++i) y[std::size_t(i - 1)] = int(roundEven(i * spacing * H_));
}

bool PermeameterFlow::step() {
    // After the last drop has left, nothing moves: the counts stop too, so a page left open for days
    // cannot overflow them.
    if (n >= lastTick()) return false;
    ++n;
    for (int i = 0; i < kind_.drops; ++i) {
        int& d = y[std::size_t(i)];
        ++d;
        if (d >= H_ && n < flowEnds()) d = 0;
    }
    return true;
}

int PermeameterFlow::glassLevel(const PermeameterLayout& p) const {
    return std::max(p.glassBottom() - n / kind_.ticksPerPixel, p.glassTop());
}

bool PermeameterFlow::glassFull(const PermeameterLayout& p) const {
    return p.glassBottom() - n / kind_.ticksPerPixel <= p.glassTop();
}

void drawPermeameter(Canvas& c, const PermeameterLayout& p, const PermeameterFlow& flow) {
    const int W = p.W, H = p.H, cx = p.cx, r = p.r, u = p.u, e = p.e, rim = p.c;
    const int xL = p.xL, xR = p.xR, yT = p.yT, yB = p.yB, yP = p.yP, yQ = p.yQ, xo = p.xo, xi = p.xi;
    (void)W;

    // Legs of the cell.
    c.setPen(clBlack, 3);
    c.line(xL + 1, yB, xL + 1, H);
    c.line(xR - 1, yB, xR - 1, H);

    // Water in the cell, pipes, risers and basins; the walls are drawn over its edges. The band
    // above the sample goes first so the sample's dotted outline stays whole.
    c.setBrush(clBlue);
    c.fillRect(xL, yT, xR + 1, yT + 7);
    c.fillRect(xL, yB - 5, xR + 1, yB + 1);
    // outlet: down, right, up the riser, the overflow basin
    c.fillRect(cx - r, yB, cx + r + 1, yQ + 1);
    c.fillRect(cx - r, yQ - 2 * r, xo + 2 * r + 1, yQ + 1);
    c.fillRect(xo, yT - u, xo + 2 * r + 1, yQ + 1);
    c.fillRect(xo - rim, yT - 2 * u, xo + 2 * r + rim + 1, yT - u + 1);
    // inlet: up, left, up the riser, the supply basin
    c.fillRect(cx - r, yP - 2 * r, cx + r + 1, yT + 1);
    c.fillRect(xi, yP - 2 * r, cx + r + 1, yP + 1);
    c.fillRect(xi, yT - 3 * u, cx + r - e + 1, yP + 1);
    c.fillRect(xi - rim, yT - 4 * u, cx + r - e + rim + 1, yT - 3 * u + 1);

    // The sample, in one layer or two.
    c.setPen(clBlack, 1, PenStyle::Dot);
    if (flow.kind().twoLayers) {
        c.setBrush(clYellow);
        c.rectangle(xL, yT + 6, xR + 1, yB - 6);
        c.setBrush(clOlive);
        c.rectangle(xL, (yT + yB) / 2, xR + 1, yB - 5);
    } else {
        c.setBrush(clYellow);
        c.rectangle(xL, yT + 6, xR + 1, yB - 5);
    }

    c.setPen(clBlack);
    // Outlet walls, ending in the lip the water spills over.
    const int lipX = xo + 2 * r + rim, lipY = yT - 2 * u;
    c.polyline({{xL, yT}, {xL, yB}, {cx - r, yB}, {cx - r, yQ}, {xo + 2 * r, yQ}, {xo + 2 * r, yT - u},
                {lipX, yT - u}, {lipX, lipY}, {lipX + 4, lipY + 6}});
    c.polyline({{xR, yT}, {xR, yB}, {cx + r, yB}, {cx + r, yQ - 2 * r}, {xo, yQ - 2 * r}, {xo, yT - u},
                {xo - rim, yT - u}, {xo - rim, yT - 2 * u - 1}});
    // Inlet walls, mirrored upwards.
    const int supplyX = xi - rim, supplyY = yT - 4 * u;
    c.polyline({{xL, yT}, {cx - r, yT}, {cx - r, yP}, {xi, yP}, {xi, yT - 3 * u}, {supplyX, yT - 3 * u},
                {supplyX, supplyY}, {supplyX - 4, supplyY + 6}});
    c.polyline({{xR, yT}, {cx + r, yT}, {cx + r, yP - 2 * r}, {cx + r - e, yP - 2 * r}, {cx + r - e, yT - 3 * u},
                {cx + r - e + rim, yT - 3 * u}, {cx + r - e + rim, yT - 4 * u - 1}});

    // The measuring glass on its foot, and the water in it.
    const int O = p.O, top = p.glassTop(), bottom = p.glassBottom();
    c.line(O - rim, top, O - rim, bottom);
    c.line(O + rim, top, O + rim, bottom);
    c.polyline({{O - rim - 8, H}, {O - rim, bottom}, {O + rim, bottom}, {O + rim + 8, H}, {O - rim - 8, H}});
    const int yW = flow.glassLevel(p);
    c.setBrush(clBlue);
    c.rectangle(O - rim, yW, O + rim + 1, bottom + 1);

    // The drops: into the supply basin, from the spout into the glass, and down its outside once it
    // is full; between basin and spout they are inside the apparatus.
    if (flow.n >= flow.lastTick()) return;
    const bool full = flow.glassFull(p);
    for (int i = 0; i < flow.kind().drops; ++i) {
        const int y = flow.y[std::size_t(i)];
        if (y <= yT - 4 * u) {
            const int x = cx - e;
            c.ellipse(x - r, y - r, x + r, y + 2 * r);
        } else if (yT - 2 * u + 6 < y && y <= yW) {
            c.ellipse(O - r, y - r, O + r, y + 2 * r);
        } else if (full && yW < y && y < H - 3 - r) {
            c.ellipse(O + rim, y - r, O + rim + 2 * r, y + 2 * r);
        }
    }
}

}  // namespace qv
