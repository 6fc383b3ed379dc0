// Problem 4: the vertical stress below two parallel line loads, Flamant's solution superposed.
#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

class TwoLineLoads : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        P_ = (rng.random(400) + 200) * 0.1;
        a_ = (rng.random(20) + 32) * 0.1;
        z_ = (rng.random(20) + 32) * 0.1;
        s_ = rng.random(2);
        const double x[2] = {s_ == 1 ? 0 : a_ / 2, s_ == 1 ? a_ : a_ / 2};
        const double K = 2 * P_ / kPi;
        szz_ = sxx_ = 0;
        for (double xi : x) {
            const double r2 = xi * xi + z_ * z_;
            szz_ += K * z_ * z_ * z_ / (r2 * r2);
            sxx_ += K * xi * xi * z_ / (r2 * r2);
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
        c.setBrush(clYellow);
        c.rectangle(W / 2 - 4, 2 * y1 - 4, W / 2 + 4, 2 * y1 + 4);
    }

private:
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
