// Problem 1: the stress just below a point load on an elastic half space (Boussinesq, Poisson's ratio zero).
#include <cmath>

#include "figures/pointload.h"
#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

// Asks for one of two stresses below a point load, the vertical or the horizontal, chosen by a
// drawn flag. That flag steers the question, the answer, the formula shown and the slips, so these
// must agree on its meaning. Only force, depth and flag are stored; the stress is computed anew
// from them at each call, which makes drawData() a precondition, since a depth of zero would
// divide by zero. The picture does not depend on the draw.
class PointLoad : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        // Forces run from 20.0 to 59.9 kN and depths from 3.0 to 4.9 m.
        P_ = (rng.random(400) + 200) * 0.1;
        z_ = (rng.random(20) + 30) * 0.1;
        k_ = rng.random(2);
    }

    QStringList question() const override {
        const QString depth = fmt(z_, 4, 2) + QStringLiteral(" meter.");
        return {QStringLiteral("An elastic half space is loaded by a vertical force of magnitude ") + fmt(P_, 4, 1) +
                    QStringLiteral(" kN. Poisson") + QStringLiteral("'") +
                    QStringLiteral("s ratio of the material is zero."),
                QStringLiteral("  "),
                k_ == 1 ? QStringLiteral("Determine the horizontal normal stress (in kPa) just below the force, at a "
                                         "depth of ") + depth
                        : QStringLiteral("Determine the vertical normal stress (in kPa) just below the force, at a "
                                         "depth of ") + depth};
    }

    // The horizontal stress is a tension: negative, shown with its sign, judged by its size.
    double correctAnswer() const override {
        // With Poisson's ratio zero the factor 1-2*nu of the formula is 1 and drops out. For P_ =
        // 40 and z_ = 4 the result is -40 / 201.1 = -0.20 kPa, while the vertical stress below is
        // 120 / 100.5 = 1.19 kPa.
        if (k_ == 1) return -P_ / (z_ * z_ * 4 * kPi);
        return 3 * P_ / (6.2831852 * z_ * z_);
    }

    QString correctAnswerLine() const override {
        if (k_ == 1) return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 6, 2) + QStringLiteral(" kPa.");
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        if (k_ == 1) return {QStringLiteral("The formula is : Srr = -(1-2*nu)*P/(4*pi*z*z).")};
        return {QStringLiteral("The formula is : Szz = 3*P/(2*pi*z*z).")};
    }
    QList<Slip> slips() const override {
        const double vertical = 3 * P_ / (6.2831852 * z_ * z_), horizontal = P_ / (z_ * z_ * 4 * kPi);
        // The answer holds z*z in its denominator, so multiplying by z_ once leaves a single z.
        // std::abs drops the minus sign of the horizontal case, which puts this slip on the same
        // positive footing as the others.
        const Slip depthOnce{std::abs(correctAnswer()) * z_,
                             QStringLiteral("This divides by z where the formula divides by z*z.")};
        // The vertical stress is six times the size of the horizontal one. As z_ stays below 5,
        // depthOnce, which is z_ times the horizontal size here, cannot coincide with the vertical
        // value.
        if (k_ == 1)
            return {{vertical, QStringLiteral("This is the vertical stress below the force; the question asks for "
                                              "the horizontal one.")},
                    depthOnce,
                    {2 * horizontal, QStringLiteral("This uses 2*pi where the formula of the horizontal stress has "
                                                    "4*pi.")}};
        return {{horizontal, QStringLiteral("This is the horizontal stress below the force; the question asks for the "
                                            "vertical one.")},
                depthOnce,
                {vertical / 3, QStringLiteral("This leaves out the factor 3 of the formula.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A force P drawn as an arrow pointing down onto the surface of an olive elastic half "
                              "space.");
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        drawPointLoad(c, m.FigureWidth, m.FigureHeight);
    }

private:
    double P_ = 0;  // force, kN
    double z_ = 0;  // depth, m
    int k_ = 0;     // 1: horizontal stress, 0: vertical stress
};

}  // namespace

std::unique_ptr<Problem> makeTFP61() { return std::make_unique<PointLoad>(); }

}  // namespace qv::test6
