// Problem 8: a tunnel element floated in and sunk onto the river bed; the stress below it.
#include "frame/stressresponse.h"
#include "problems/test2/sinkingfloat.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

class TunnelElement : public SinkingFloatProblem {
public:
    void drawData(Rng& rng) override {
        B_ = rng.random(6) * 5 + 35;
        h_ = rng.random(4) + 7;
        X_ = rng.random(10) + 5;
        D_ = h_ + X_;
        a_ = h_ / 3;
        sigma_ = (D_ + 0.6 * (h_ - a_)) * 10;
    }

    QStringList question() const override {
        return {QStringLiteral("A tunnel element has a width of ") + fmt(B_, 3) + QStringLiteral(" meter, and a height of ") +
                    fmt(h_, 3) + QStringLiteral(" meter. ") +
                    QStringLiteral("The volumetric weight of the concrete is 25 kN/m³, and the height of ") +
                    QStringLiteral("the floating element above water is ") + fmt(a_, 3) +
                    QStringLiteral(" meter. The element is ") +
                    QStringLiteral("placed on the river bottom, by filling it with water. ") +
                    QStringLiteral("The depth of the river is ") + fmt(D_, 3) + QStringLiteral(" meter."),
                QStringLiteral(" "), QStringLiteral("Calculate the average total stress below the tunnel element, in kPa.")};
    }

    double correctAnswer() const override { return sigma_; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(sigma_, 6, 2);
    }
    QStringList explanation() const override {
        return {QStringLiteral("The depth of the floating structure below water determines the total weight of the "
                               "concrete. This can be represented by an average thickness of the concrete. The weight "
                               "of the remaining water depth should be added to that value to obtain the total stress.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A hollow grey tunnel element with two compartments floats on a river, rocking from side "
                              "to side; after Sink its compartments flood with water and it sinks onto the yellow "
                              "river bed.");
    }

    // Afloat, the concrete weighs as much as the water it displaces, 10·(h − a) kPa; sunk and flooded it adds
    // 15 kPa for every metre of its average thickness to the water pressure of the river.
    QList<Slip> slips() const override {
        return {{10.0 * D_, QStringLiteral("This is the water pressure on the river bed alone; the weight of the "
                                           "concrete comes on top of it.")},
                effectiveForTotal(sigma_ - 10.0 * D_),
                {25.0 * h_ + 10.0 * X_, QStringLiteral("This takes the element as solid concrete; its concrete weighs "
                                                       "only as much as the water it displaced while floating.")},
                {10.0 * (h_ - a_) + 10.0 * X_, QStringLiteral("This leaves out the water that fills the element; the "
                                                              "total stress includes it.")}};
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const FloatScene scene(m.FigureWidth, m.FigureHeight);
        scene.drawBedAndWater(c);
        scene.drawTunnelElement(c, float_);
    }

    // The element rocks slowly, once a second, until it is sunk; the page's timer keeps the
    // faster pace from then on.
    int timerInterval() const override { return interval_; }
    // Entering the answer box sinks the element from the surface again.
    void restartAnimation() override { float_.c = 0; }

protected:
    void sinkStarted(PageHost& host) override {
        interval_ = kSinkInterval;
        host.setTimerInterval(interval_);
    }

private:
    int B_ = 0, h_ = 0, X_ = 0;  // width, height, water above the sunk element, m
    int D_ = 0, a_ = 0;          // depth of the river, height afloat above the water, m
    double sigma_ = 0;           // average total stress below the element, kPa
    int interval_ = 1000;
};

}  // namespace

std::unique_ptr<Problem> makeTFP28() { return std::make_unique<TunnelElement>(); }

}  // namespace qv::test2
