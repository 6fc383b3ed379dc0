// Problem 5: a clay dike that collapses in a centrifuge, scaled up to the real dike.
#include <cmath>
#include <vector>

#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test7 {

namespace {

constexpr int kSlipSteps = 20;       // of 0.005 rad each
constexpr double kSlipStep = 0.005;

// A point as seen from the circle's centre O: its angle from the downward vertical (positive
// towards the right) and its distance.
struct Polar {
    double angle, r;
};

class TFP75 : public Problem {
public:
    void drawData(Rng& rng) override {
        n_ = rng.random(40) + 40;
        h_ = (rng.random(8) + 8) * 0.01;
    }

    QStringList question() const override {
        return {QStringLiteral("In a geotechnical centrifuge a small clay dike, of height ") + fmt(h_, 4, 2) +
                    QStringLiteral(" meter, collapses at a centrifugal acceleration of ") + fmt(n_, 2) +
                    QStringLiteral("*g."),
                QStringLiteral(" "),
                QStringLiteral("What is the maximum possible height of a real dike of the same shape and the same "
                               "soil ?")};
    }

    // With the same soil the length scale equals the gravity scale.
    double correctAnswer() const override { return n_ * h_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 5, 2) + QStringLiteral(" meter.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The scale rule is that the stresses are at a scale G/L. If the strength of the soil is "
                               "the same, it follows that the length scale L and the gravity scale G are equal.")};
    }
    QList<Slip> slips() const override {
        return {{h_, QStringLiteral("This is the height of the model itself; the real dike is as many times higher as "
                                    "the gravity in the centrifuge is larger.")},
                {h_ / n_, QStringLiteral("This divides by the acceleration factor; the real dike is larger than the "
                                         "model, not smaller.")},
                {double(n_) * n_ * h_, QStringLiteral("This scales the height by the square of the acceleration "
                                                      "factor; the length scale equals the gravity scale itself.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A model clay dike on olive ground in a centrifuge; the part above a deep circular "
                              "slip surface rotates and slides down along it.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override;

    int timerInterval() const override { return 500; }
    void restartAnimation() override { steps_ = 0; }
    bool tick() override {
        // Counted in whole steps: twenty additions of 0.005 need not reach 0.1 exactly.
        if (steps_ >= kSlipSteps) return false;
        ++steps_;
        return true;
    }

private:
    int n_ = 0;       // centrifugal acceleration, multiples of g
    double h_ = 0;    // height of the model, m
    int steps_ = 0;   // of the slip body's turn
};

void TFP75::drawScene(Canvas& c, const LayoutMetrics& m) const {
    const int W = m.FigureWidth, H = m.FigureHeight;
    const int d = H / 3, yg = 2 * d;
    const QPoint T(int(roundEven(0.4 * W)), yg), K(int(roundEven(0.7 * W)), d);

    c.setPen(clBlack);
    c.setBrush(clYellow);
    c.polygon({T, K, {W - 1, d}, {W - 1, yg}});
    c.setBrush(clOlive);
    c.rectangle(0, yg, W, H);

    const QPoint E(K.x() + (W - 1 - K.x()) / 3, d);
    const double xO = T.x(), yO = d - d / 2;
    const int R = int(roundEven(std::hypot(E.x() - xO, E.y() - yO)));
    const int D = int(roundEven(std::sqrt(double(R) * R - (yg - yO) * (yg - yO))));
    const QPointF GL(xO - D, yg), GR(xO + D, yg);
    // The tangents at GL and GR meet at the pole P below O; the tangent at GR, carried up to the
    // crest, sets Q halfway from E.
    const double poleDistance = double(R) * R / (yg - yO);
    const QPointF P(xO, yO + poleDistance);
    const double xTangent = P.x() + (GR.x() - P.x()) * (d - P.y()) / (GR.y() - P.y());
    const QPointF Q((E.x() + xTangent) / 2, d);

    auto polar = [&](QPointF p) {
        const double dx = p.x() - xO, dy = p.y() - yO;
        return Polar{dy == 0 ? kPi / 2 : std::atan(dx / dy), std::hypot(dx, dy)};
    };
    auto at = [&](double angle, double r) {
        return QPoint(int(xO) + int(roundEven(r * std::sin(angle))), int(yO) + int(roundEven(r * std::cos(angle))));
    };
    const double omega = steps_ * kSlipStep;
    auto moved = [&](QPointF p) {
        const Polar q = polar(p);
        return at(q.angle - omega, q.r);
    };

    const QPoint mGL = moved(GL), mT = moved(T), mK = moved(K), mE = moved(E), mGR = moved(GR), mP = moved(P),
                 mQ = moved(Q);
    c.setPen(clWhite);
    c.setBrush(clWhite);
    c.polygon({T, K, E, mE});
    c.setPen(clYellow);
    c.setBrush(clYellow);
    c.polygon({mT, mK, mQ, mGR});
    c.setPen(clOlive);
    c.setBrush(clOlive);
    c.polygon({mGL, mT, mGR, mP});

    c.setPen(clBlack);
    c.line(mGL.x(), mGL.y(), mGR.x(), mGR.y());
    c.moveTo(mT.x(), mT.y());
    c.lineTo(mK.x(), mK.y());
    c.lineTo(mE.x(), mE.y());
    c.line(E.x(), E.y(), W, E.y());

    const double from = polar(GL).angle - omega, to = polar(E).angle;
    std::vector<QPoint> circle;
    for (int i = 0; i <= 100; ++i) circle.push_back(at(from + (to - from) * i / 100, R));
    c.polyline(circle);
}

}  // namespace

std::unique_ptr<Problem> makeTFP75() { return std::make_unique<TFP75>(); }

}  // namespace qv::test7
