// Problem 2: the vertical stress under a corner of a uniformly loaded rectangle, from the table of
// corner influence factors or from Newmark's diagram.
#include <cmath>

#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Corner influence factors by the rectangle's width (v) and the depth (w). The columns stand in the
// order w = 0, 2, 1 (D = z0, 2·z0, 3·(z0 div 2)), the order of the published table.
constexpr double kInfluence[4][3] = {
    {0.175, 0.084, 0.121},
    {0.194, 0.107, 0.145},
    {0.200, 0.120, 0.156},
    {0.202, 0.127, 0.161},
};
constexpr int kColumnOf[3] = {0, 2, 1};  // the column of each w

// The radii of Newmark's circles, in units of the depth, for influence steps of 0.1.
constexpr double kCircles[] = {1.9083, 1.3871, 1.1097, 0.9176, 0.7664, 0.637, 0.5181, 0.4005, 0.2698};

class CornerOfRectangle : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        z0_ = 2 * rng.random(4) + 2;
        v_ = rng.random(4);
        w_ = rng.random(3);
        p_ = (rng.random(75) + 15) * 0.1;
        L_ = z0_;
        const int half = z0_ / 2;
        const int widths[4] = {z0_, 3 * half, 2 * z0_, 5 * half};
        const int depths[3] = {z0_, 3 * half, 2 * z0_};
        B_ = widths[v_];
        D_ = depths[w_];
        I_ = kInfluence[v_][kColumnOf[w_]];
    }

    QStringList question() const override {
        return {QStringLiteral("An elastic half space is loaded by a uniform load of magnitude ") + fmt(p_, 4, 1) +
                    QStringLiteral(" kPa, on a rectangular area ") + QStringLiteral("of ") + fmt(L_, 2) +
                    QStringLiteral(" m long and ") + fmt(B_, 2) + QStringLiteral(" m wide."),
                QStringLiteral(" "),
                QStringLiteral("Determine, for instance using Newmark's diagram, the vertical normal stress (in kPa) at "
                               "a depth of ") +
                    fmt(D_, 2) + QStringLiteral(" m, under one of the corner points of the rectangle.")};
    }

    double correctAnswer() const override { return I_ * p_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(correctAnswer(), 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("These influence factors come from a table published in 1970 and reprinted in a 1974 "
                               "handbook of elastic solutions for soil and rock mechanics; that book is well worth "
                               "consulting."),
                QStringLiteral("The same answer can also be obtained using Newmark's diagram.")};
    }
    QList<Slip> slips() const override {
        return {{4 * I_ * p_, QStringLiteral("This adds four corner rectangles, as for the point below the centre; the "
                                             "point lies below one corner only.")},
                {I_, QStringLiteral("This is the influence factor itself; the stress is the factor times the load.")},
                {p_, QStringLiteral("This is the load at the surface; at depth the stress is the influence factor "
                                    "times the load.")}};
    }

    // Newmark's chart needs a square: the whole W × W bitmap is framed, below the figure area too.
    int responseHeight(const LayoutMetrics& m, int) const override { return 8 * (m.FigureTop / 2); }
    QSize figureSize(const LayoutMetrics& m) const override { return {m.FigureWidth, m.FigureWidth}; }

    QString figureDescription() const override {
        return QStringLiteral("Newmark's influence chart: nine circles round a common centre, divided into small "
                              "segments by a hundred radial lines.");
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, centre = W / 2;
        const double e = W / 3.0;  // the depth of the chart
        c.setPen(clBlack);
        // Each circle lies on white inside the next larger one: its white inside would change no pixel of the
        // chart, only wipe the frame where the largest circle reaches past the bitmap.
        c.setBrush(clWhite, BrushStyle::Clear);
        for (double f : kCircles) {
            const int r = int(roundEven(e * f));
            c.ellipse(centre - r, centre - r, centre + r, centre + r);
        }
        auto at = [&](double radius, double angle) {
            return QPoint(centre + int(roundEven(radius * std::cos(angle))),
                          centre + int(roundEven(radius * std::sin(angle))));
        };
        for (int j = 1; j <= 100; ++j) {
            const double angle = 2 * j * kPi / 100;
            const double inner = (j % 5 == 0 ? 0.03 : 0.25) * e;
            const QPoint from = at(inner, angle), to = at(2.2 * e, angle);
            c.line(from.x(), from.y(), to.x(), to.y());
        }
    }

private:
    int z0_ = 0;     // the rectangle's length and the unit of its sizes, m
    int v_ = 0;      // width form
    int w_ = 0;      // depth form
    double p_ = 0;   // load, kPa
    int L_ = 0;      // length, m
    int B_ = 0;      // width, m
    int D_ = 0;      // depth, m
    double I_ = 0;   // influence factor
};

}  // namespace

std::unique_ptr<Problem> makeTFP62() { return std::make_unique<CornerOfRectangle>(); }

}  // namespace qv::test6
