// Problem 5: the settlement of an oil tank by its water test, summed over thin sublayers, beside the
// tank filling with water.
#include <cmath>

#include "problems/test6/elasticproblem.h"
#include "problems/test6/test6.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test6 {

namespace {

class TankWaterTest : public ElasticProblem {
public:
    void drawData(Rng& rng) override {
        h_ = rng.random(8) + 16;
        D_ = 2 * rng.random(7) + 10;
        C10_ = rng.random(30) + 40;
        p0_ = rng.random(12) + 16;
        q_ = 10 * rng.random(7) + 70;
        // Known before the page is opened, for a printed key.
        s_ = settlement(Settlement{});
    }

    QStringList question() const override {
        return {QStringLiteral("On a layer of soft soil of ") + fmt(h_, 2) + QStringLiteral(" m thickness an ") +
                    QStringLiteral("oil tank is constructed. The diameter of the tank is ") + fmt(D_, 2) +
                    QStringLiteral(" m, and the ") +
                    QStringLiteral("compression of the soil can be described by a compressibility constant ") +
                    QStringLiteral("C10 = ") + fmt(C10_, 2) +
                    QStringLiteral(". The groundwater level is very close to the soil surface. ") +
                    QStringLiteral("The effective volumetric weight of the soil (the weight under water) ") +
                    QStringLiteral("is 10.0 kN/m³. The weight of the tank itself leads to a uniform ") +
                    QStringLiteral("pressure of ") + fmt(p0_, 2) + QStringLiteral(" kPa on the soil. ") +
                    QStringLiteral("The tank is first filled with water (the \"water test\"), ") +
                    QStringLiteral("as a test of the watertightness of the tank and of the reliability of its ") +
                    QStringLiteral("foundation. This leads to an additional pressure of ") + fmt(q_, 3) +
                    QStringLiteral(" kPa. "),
                QStringLiteral(" "),
                QStringLiteral("Determine the settlement of the tank, in meter, by the water test.")};
    }

    // Worked out when the question is written, as the student reads it.
    void entered(PageHost& host) override {
        fillLimit_ = host.metrics().FigureHeight / 6;
        s_ = settlement(Settlement{});
    }
    double correctAnswer() const override { return s_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(s_, 5, 3) + QStringLiteral(" m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This answer has been calculated by subdividing the soil into 40 thin layers, and then "
                               "calculating the deformation of each layer from the stresses before and after the "
                               "test.")};
    }
    // Worked out from the data, as the student would, whether or not the question has been written yet.
    QList<Slip> slips() const override {
        Settlement ln, oneLayer, fullLoad, tankToo;
        ln.logOfTen = 1;
        oneLayer.layers = 1;
        fullLoad.spread = false;
        tankToo.tankBefore = false;
        return {{settlement(ln), QStringLiteral("This uses ln where the formula has log10: a factor 2.3.")},
                {settlement(oneLayer), QStringLiteral("This takes the layer as one, with the stresses at its middle; "
                                                      "they change too much with depth for that.")},
                {settlement(fullLoad), QStringLiteral("This takes the full load at every depth; below the tank it "
                                                      "spreads and decreases with depth.")},
                {settlement(tankToo), QStringLiteral("This is the settlement by the tank and the water together; the "
                                                     "question asks for the water test alone.")}};
    }
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation();
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.35 * m.FigureHeight)); }
    int responseHeight(const LayoutMetrics& m, int) const override { return 5 * (m.FigureTop / 2); }

    QString figureDescription() const override {
        return QStringLiteral("An oil tank standing on a yellow soft layer over a maroon firm base; for the water test "
                              "blue water rises in the tank until it is nearly full.");
    }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int d = W / 5, y1 = H / 3 + 1;
        c.setPen(clBlack);
        c.setBrush(clMaroon);
        c.rectangle(0, H - 20, W, H);
        c.setBrush(clYellow);
        c.rectangle(0, H / 3, W, H - 20);
        c.setBrush(clWhite);
        c.rectangle(2 * d, y1, 3 * d, y1 - H / 6 - 5);
        c.setBrush(clBlue);
        c.rectangle(2 * d, y1, 3 * d, y1 - WaterLevel);
    }

    // The timer runs from the start, slowly; entering the answer box empties the tank and fills it faster.
    int timerInterval() const override { return interval_; }
    void restartAnimation() override {
        WaterLevel = 0;
        interval_ = 200;
    }
    bool tick() override {
        if (WaterLevel >= fillLimit_) return false;
        ++WaterLevel;
        return true;
    }
    void attach(PageHost& host) override { fillLimit_ = host.metrics().FigureHeight / 6; }

    int WaterLevel = 0;  // pixels of water in the tank

private:
    // How the settlement is worked out: the course's way, or a slip's.
    struct Settlement {
        int layers = 40;
        bool spread = true;       // the load decreases with depth below the tank
        bool tankBefore = true;   // the empty tank loads the soil before the test
        double logOfTen = std::log(10.0);
    };

    double settlement(const Settlement& way) const {
        constexpr double kGamma = 10.0;  // effective volumetric weight, kN/m³
        const double dz = double(h_) / way.layers;
        // The load on the soil before the test, and the load the test adds.
        const double before = way.tankBefore ? p0_ : 0, added = way.tankBefore ? q_ : q_ + p0_;
        double s = 0;
        for (int i = 1; i <= way.layers; ++i) {
            const double z = i * dz - dz / 2;
            const double R = std::sqrt(z * z + D_ * D_ / 4.0);
            // The vertical stress factor on the axis below a uniformly loaded circle.
            const double f = way.spread ? 1 - z * z * z / (R * R * R) : 1;
            const double s0 = kGamma * z + before * f;
            const double s1 = s0 + added * f;
            s += dz * std::log(s1 / s0) / (way.logOfTen * C10_);
        }
        return s;
    }

    int h_ = 0;     // thickness of the soft layer, m
    int D_ = 0;     // diameter of the tank, m
    int C10_ = 0;   // compressibility constant
    int p0_ = 0;    // pressure of the empty tank, kPa
    int q_ = 0;     // added by the water test, kPa
    double s_ = 0;  // settlement, m
    int interval_ = 1000;
    // The water stops 5 pixels below the rim: H div 6 of the figure the page draws.
    int fillLimit_ = LayoutMetrics{}.FigureHeight / 6;
};

}  // namespace

std::unique_ptr<Problem> makeTFP65() { return std::make_unique<TankWaterTest>(); }

}  // namespace qv::test6
