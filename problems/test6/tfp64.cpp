// Problem 4: the vertical stress below two parallel line loads, Flamant's solution superposed.
#include <array>
#include <cmath>

#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Draws a load, a spacing and a depth, and asks for the vertical stress at a point below or midway
// between two line loads. drawData() must come first: it sums the stress of each load over
// distances() and stores the totals that the answer and its texts read. The slips rework the same
// drawn data through the same helpers, so a changed formula moves the answer and the wrong answers
// together. The horizontal sum is kept only to recognise a mixed-up component.
class TwoLineLoads : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        P_ = (rng.random(400) + 200) * 0.1;
        a_ = (rng.random(20) + 32) * 0.1;
        z_ = (rng.random(20) + 32) * 0.1;
        s_ = rng.random(2);
        // Both totals are accumulated below, so they start from zero at every draw; otherwise a
        // second draw would add to the first. The loop also needs P_, a_, z_ and s_ already set,
        // since distances() and the stress helpers read them.
        szz_ = sxx_ = 0;
        for (double xi : distances()) {
            szz_ += vertical(xi);
            sxx_ += horizontal(xi);
        }
    }

    QStringList question() const override {
        const QString position = s_ == 1 ? QStringLiteral("precisely below one of the line loads. ")
                                         : QStringLiteral("precisely between the two line loads. ");
        return {QStringLiteral("A soil mass is loaded by two parallel line loads, of magnitude ") + fmt(P_, 4, 1) +
                    QStringLiteral(" kN/m, at a mutual distance ") + QStringLiteral("of ") + fmt(a_, 3, 1) +
                    QStringLiteral(" m."),
                QStringLiteral(" "),
                QStringLiteral("Determine ") + QStringLiteral("the vertical normal stress ") +
                    QStringLiteral("(in kPa) in a point at a depth ") + QStringLiteral("of ") + fmt(z_, 3, 1) +
                    QStringLiteral(" meter, ") + position};
    }

    double correctAnswer() const override { return szz_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(szz_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The stresses can be calculated by superposition of the stresses caused by each of the "
                               "line loads separately. The basic solution is the Flamant solution.")};
    }
    QList<Slip> slips() const override {
        const auto x = distances();
        // Boussinesq's point load of the same magnitude at the same distance, for each load.
        auto pointLoad = [&](double xi) {
            return 3 * P_ * z_ * z_ * z_ / (2 * kPi * std::pow(xi * xi + z_ * z_, 2.5));
        };
        // For P_ = 50, a_ = z_ = 4 below a load, the answer is 9.95 kPa. The slips are then 7.96
        // for the nearer load alone, 1.99 for the horizontal stress and about 1.76 for the point
        // loads. Midway, the first slip is exactly half the answer, because both distances are
        // equal.
        return {{vertical(x[0]), QStringLiteral("This counts one line load only; the stresses of the two loads are "
                                                "added.")},
                {sxx_, QStringLiteral("This is the horizontal normal stress; the question asks for the vertical one.")},
                {pointLoad(x[0]) + pointLoad(x[1]),
                 QStringLiteral("This uses Boussinesq's formula for a point load; a line load needs Flamant's "
                                "solution.")}};
    }
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation();
    }

    QString figureDescription() const override {
        return QStringLiteral("Two forces F pointing down onto the surface of yellow soil side by side, and a small "
                              "yellow square deep below, midway between them, marking the point where the stress is "
                              "asked.");
    }

    // The point is marked midway between the forces whichever point is asked for.
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int y1 = H / 3, d = W / 3;
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, y1, W, H);
        for (int x : {d, 2 * d}) {
            DrawArrow(c, x, y1 - 40, x, y1);
            c.setBrush(clWhite);
            c.textOut(x + 2, y1 - 40, QStringLiteral("F"));
        }
        // The loop leaves the brush white for the letters, so yellow is set again before the
        // marker is filled.
        c.setBrush(clYellow);
        c.rectangle(W / 2 - 4, 2 * y1 - 4, W / 2 + 4, 2 * y1 + 4);
    }

private:
    // The horizontal distances of the point from the two loads, m.
    std::array<double, 2> distances() const {
        // The load straight above comes first, so x[0] in slips() is the nearer one. Any s_ other
        // than 1 means midway.
        if (s_ == 1) return {0, a_};
        return {a_ / 2, a_ / 2};
    }
    // Flamant's stresses below a line load at the horizontal distance x, kPa.
    double vertical(double x) const {
        const double r2 = x * x + z_ * z_;
        // With P_ = 50 and z_ = 4, x = 0 gives 31.83 * 64 / 256 = 7.96, and x = 4 gives 31.83 * 64
        // / 1024 = 1.99. z_ must not be zero, or the point right under a load divides by zero.
        return 2 * P_ / kPi * z_ * z_ * z_ / (r2 * r2);
    }
    double horizontal(double x) const {
        const double r2 = x * x + z_ * z_;
        // Zero straight below a load, so in that case only the other load adds to sxx_.
        return 2 * P_ / kPi * x * x * z_ / (r2 * r2);
    }

    double P_ = 0;    // line load, kN/m
    double a_ = 0;    // distance between the loads, m
    double z_ = 0;    // depth, m
    int s_ = 0;       // 1: below a load, 0: midway
    double szz_ = 0;  // vertical stress, kPa
    double sxx_ = 0;  // horizontal stress, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP64() { return std::make_unique<TwoLineLoads>(); }

}  // namespace qv::test6
