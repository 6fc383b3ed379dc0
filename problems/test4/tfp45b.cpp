// Problem 5: the duration of consolidation scaled from a test to a layer, beside the
// pore pressure draining out of a layer closed at its bottom.
#include "figures/poreisochrone.h"
#include "problems/test4/test4.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

class ConsolidationTimeScale : public Problem {
public:
    void drawData(Rng& rng) override {
        h_ = rng.random(17) + 18;
        D_ = (rng.random(20) + 34) * 0.1;
        tm_ = rng.random(9) + 7;
        // The test drains at one face (path h), the layer at both (path D / 2): time goes with the path squared.
        const double ratio = 1000 * D_ / (2.0 * h_);
        t_ = tm_ * ratio * ratio / 1440;
        isochrone_.solve(clock_.time());
    }

    QStringList question() const override {
        return {QStringLiteral("In a consolidation test on a clay sample of ") + fmt(h_, 2) +
                    QStringLiteral(" mm thickness it has been measured that the pore pressures have been reduced to "
                                   "zero after ") +
                    fmt(tm_, 2) + QStringLiteral(" minutes. In the test drainage is possible to the upper boundary only."),
                QStringLiteral("  "),
                QStringLiteral("Determine the duration of the consolidation process of a layer of this clay of ") +
                    fmt(D_, 3, 1) + QStringLiteral(" m thickness, with drainage to both sides, in days.")};
    }

    double correctAnswer() const override { return t_; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(t_, 6, 1) + QStringLiteral(" days.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The duration of the consolidation process is about 2*h*h/cv, where h is the distance "
                               "between a drained boundary and a no flow boundary. This means that the time scale is "
                               "the square of the scale of h.")};
    }
    QList<Slip> slips() const override {
        const double thicknesses = 1000 * D_ / h_;
        return {{4 * t_, QStringLiteral("This doubles one drainage path: the test drains at one side, over the whole "
                                        "sample, the layer at both sides, over half its thickness.")},
                {tm_ * thicknesses / 1440, QStringLiteral("This scales the time with the ratio of the thicknesses; it "
                                                          "goes with the square of the ratio of the drainage paths.")},
                {t_ * 1440, QStringLiteral("This is the duration in minutes; the question asks for days.")},
                {t_ / 1e6, QStringLiteral("This mixes units: the layer's thickness in m with the sample's in mm.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("The pore pressure in a yellow clay layer drained at its top, drawn as a blue area that "
                              "is zero at the top and largest at the bottom, and that shrinks as the layer "
                              "consolidates.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        isochrone_.draw(c, m.FigureWidth, m.FigureHeight);
    }

    // Slow until the student first enters the answer; from then on the isochrones play in 200 s.
    int timerInterval() const override { return entered_ ? 20 : 100; }
    void restartAnimation() override {
        entered_ = true;
        clock_.restart();
        isochrone_.solve(clock_.time());
    }
    bool tick() override {
        if (!clock_.advance()) return false;
        isochrone_.solve(clock_.time());
        return true;
    }

private:
    int h_ = 18;     // sample thickness, mm
    double D_ = 0;   // layer thickness, m
    int tm_ = 7;     // duration of the test, minutes
    double t_ = 0;   // duration for the layer, days

    ConsolidationClock clock_{0.001, 1};
    PoreIsochrone isochrone_{PoreIsochrone::Drainage::Top};
    bool entered_ = false;
};

}  // namespace

std::unique_ptr<Problem> makeTFP45b() { return std::make_unique<ConsolidationTimeScale>(); }

}  // namespace qv::test4
