// Problem 10: a caisson floated out and sunk onto the sea bottom; the effective stress below it.
#include "frame/stressresponse.h"
#include "problems/test2/sinkingfloat.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

class Caisson : public SinkingFloatProblem {
public:
    static constexpr int kInterval = 250;  // ms, set on entering the answer box

    void drawData(Rng& rng) override {
        B_ = rng.random(6) * 5 + 35;
        h_ = rng.random(12) + 20;
        X_ = rng.random(10) + 5;
        a_ = h_ / 4;
        D_ = h_ + X_;
        sigma_ = (h_ - a_) * 0.6 * 10;
    }

    // The numbers' leading blanks separate them from the words.
    QStringList question() const override {
        return {QStringLiteral("A concrete caisson has a surface area of") + fmt(B_, 3) + QStringLiteral(" meter times") +
                    fmt(B_, 3) + QStringLiteral(" meter, and a height of") + fmt(h_, 3) + QStringLiteral(" meter. ") +
                    QStringLiteral("The volumetric weight of the concrete is 25 kN/m³, and the height ") +
                    QStringLiteral("of the floating caisson above water is ") + fmt(a_, 3) +
                    QStringLiteral(" meter. The caisson is ") +
                    QStringLiteral("placed on the sea bottom by filling it with water. ") +
                    QStringLiteral("The depth of the sea is") + fmt(D_, 3) + QStringLiteral(" meter."),
                QStringLiteral(" "), QStringLiteral("Determine the average effective stress below the caisson, in kPa.")};
    }

    double correctAnswer() const override { return sigma_; }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(sigma_, 6, 2);
    }
    QStringList explanation() const override {
        return {QStringLiteral("The depth below water of the caisson determines the total weight of the concrete. "
                               "This can be represented by an average thickness of the concrete. Under water this has "
                               "an effective volumetric weight of 15 kN/m³.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("An open grey caisson with air inside floats on the sea, rocking from side to side; "
                              "after Sink it sinks onto the yellow sea bottom while the water inside it rises twice as "
                              "fast.");
    }

    QList<Slip> slips() const override {
        return {totalForEffective(10.0 * D_ + sigma_),
                {10.0 * (h_ - a_), QStringLiteral("This is the weight of the concrete in air; under water it is lifted "
                                                  "by the water it displaces.")},
                {0.6 * 10 * h_, QStringLiteral("This uses the whole height of the caisson; the weight of the concrete "
                                               "follows from its depth below water while it floats.")}};
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const FloatScene scene(m.FigureWidth, m.FigureHeight);
        scene.drawBedAndWater(c);
        scene.drawCaisson(c, float_);
    }

    int timerInterval() const override { return kInterval; }

protected:
    // Fast, but the focus going back to the open answer box sets the slow pace again: the caisson
    // then sinks at the fast pace only once the problem has been answered.
    void sinkStarted(PageHost& host) override { host.setTimerInterval(kSinkInterval); }

private:
    int B_ = 0, h_ = 0, X_ = 0;  // side, height, water above the sunk caisson, m
    int a_ = 0, D_ = 0;          // height afloat above the water, depth of the sea, m
    double sigma_ = 0;           // average effective stress below the caisson, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP2A() { return std::make_unique<Caisson>(); }

}  // namespace qv::test2
