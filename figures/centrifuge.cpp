#include "figures/centrifuge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "toolkit/notation.h"

namespace qv {

namespace {

constexpr double kPi = 3.1415926;
constexpr long long kTurn = 361;  // ticks from 0 through 360 and back to 0

// A point at r along the arm, q across it and h below the arm's mid-plane, turned with the arm
// and seen from the front and above: depth shows as a rise of 0.4 pixel per pixel.
struct View {
    double cosT, sinT;
    int cx, cy;
    QPoint at(double r, double q, double h) const {
        const double X = r * cosT + q * sinT;
        const double Z = q * cosT - r * sinT;
        return {cx + int(roundEven(X)), cy + int(roundEven(h)) - int(roundEven(0.4 * Z))};
    }
};

// The six faces of a box, as corner numbers (bit 0: first coordinate high, bit 1: second, bit 2:
// third), each listed so that its first two edges turn towards the outside.
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 4, 6, 2},  // first coordinate low
    {1, 3, 7, 5},  // first coordinate high
    {0, 1, 5, 4},  // second coordinate low
    {2, 6, 7, 3},  // second coordinate high
    {0, 2, 3, 1},  // third coordinate low: the top (the third coordinate points down)
    {4, 5, 7, 6},  // third coordinate high: the bottom
}};

// Draws the faces of a box that face the viewer: those whose projected outline turns the way the
// top of the arm turns seen from above. Faces of a convex box that face the viewer never overlap.
template <typename Corner>
void drawBox(Canvas& c, Corner corner, const std::array<Color, 6>& colours) {
    std::array<QPoint, 8> p;
    for (int i = 0; i < 8; ++i) p[std::size_t(i)] = corner(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    std::array<std::vector<QPoint>, 6> shown;
    for (std::size_t f = 0; f < kFaces.size(); ++f) {
        const auto& face = kFaces[f];
        const QPoint a = p[std::size_t(face[0])];
        const QPoint e1 = p[std::size_t(face[1])] - a, e2 = p[std::size_t(face[3])] - a;
        if (e1.x() * e2.y() - e1.y() * e2.x() <= 0) continue;
        shown[f] = {a, p[std::size_t(face[1])], p[std::size_t(face[2])], p[std::size_t(face[3])]};
    }
    // All fills before any outline: a fill must not eat into the edge its neighbour shares.
    c.setPen(clBlack, 1, PenStyle::Clear);
    for (std::size_t f = 0; f < shown.size(); ++f) {
        if (shown[f].empty()) continue;
        c.setBrush(colours[f]);
        c.polygon(shown[f]);
    }
    c.setPen(clBlack);
    c.setBrush(clBlack, BrushStyle::Clear);
    for (const auto& outline : shown)
        if (!outline.empty()) c.polygon(outline);
}

}  // namespace

int Centrifuge::position(int reported) { return std::clamp(reported, kSlowEnd, kFastEnd); }

int Centrifuge::intervalFor(int reported) { return 510 - 5 * position(reported); }

double Centrifuge::swingFor(int reported) { return std::atan(position(reported) / 40.0); }

void Centrifuge::restart(double angle, int interval, qint64 now) {
    angle_ = angle;
    setInterval(interval, now);
}

void Centrifuge::setInterval(int interval, qint64 now) {
    interval_ = std::max(1, interval);
    lastTick_ = now;
}

void Centrifuge::turn() { angle_ = angle_ >= 360 ? 0 : angle_ + 1; }

void Centrifuge::turn(long long ticks) {
    // From whatever angle, the arm is on whole degrees after one turn at most; from there on
    // every 361 ticks bring it back where it was.
    if (ticks > 2 * kTurn) ticks = kTurn + (ticks - kTurn) % kTurn;
    for (long long i = 0; i < ticks; ++i) turn();
}

void Centrifuge::step(int reported, qint64 now) {
    interval_ = intervalFor(reported);
    lastTick_ = now;
    turn();
}

void Centrifuge::catchUp(int reported, qint64 now) {
    if (now - lastTick_ < interval_) return;
    // The first tick came at the interval the timer had; it set the bar's, which stood still since.
    qint64 elapsed = now - lastTick_ - interval_;
    step(reported, now);
    const long long more = elapsed / interval_;
    turn(more);
    lastTick_ = now - elapsed % interval_;
}

void Centrifuge::draw(Canvas& c, int W, int H, int reported) const {
    const int cx = W / 2, cy = H / 2;
    const double theta = angle_ * kPi / 180;
    const int a = W / 3, o = W / 40, t = H / 20, v = int(roundEven(0.2 * a));
    const double beta = swingFor(reported);
    const double cosB = std::cos(beta), sinB = std::sin(beta);
    const View view{std::cos(theta), std::sin(theta), cx, cy};

    c.setPen(clBlack);
    c.setBrush(clSilver);
    c.rectangle(cx - 3, 0, cx + 3, H);

    const std::array<Color, 6> arm = {clRed, clRed, clRed, clRed, clRed, clRed};
    const std::array<Color, 6> basket = {clSilver, clSilver, clSilver, clSilver, clLime, clMaroon};
    const std::array<int, 2> sLim = {1 - v, v + 1}, qLim = {-3 * o, 3 * o}, hLim = {0, 3 * t};

    // The basket at the end e (+1 or −1 along the arm), hinged there on the arm's mid-plane and
    // swung outward by β; turned half a turn rather than mirrored, so its faces keep their sense.
    auto drawBasket = [&](int e) {
        drawBox(c, [&](int i, int j, int k) {
            const double s = sLim[std::size_t(i)], q = qLim[std::size_t(j)], h = hLim[std::size_t(k)];
            const double radial = a + s * cosB + h * sinB;
            return view.at(e * radial, e * q, h * cosB - s * sinB);
        }, basket);
    };
    auto drawArm = [&] {
        drawBox(c, [&](int i, int j, int k) {
            return view.at(i ? a : -a, j ? o : -o, k ? t : -t);
        }, arm);
    };

    // Back to front: the basket whose hinge lies farther away first, then the arm, then the other.
    const int far = view.sinT >= 0 ? -1 : 1;
    drawBasket(far);
    drawArm();
    drawBasket(-far);
}

}  // namespace qv
