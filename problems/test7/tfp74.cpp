// Problem 4: the steepest inner slope of a sand cover with seepage parallel to it.
#include <algorithm>
#include <cmath>

#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"
#include "toolkit/timer.h"

namespace qv::test7 {

namespace {

constexpr int kLowWater = 40;  // pixels below the crest when the program starts
constexpr int kHighWater = 2;

class TFP74 : public Problem {
public:
    void drawData(Rng& rng) override {
        gamma_ = (rng.random(30) + 180) * 0.1;
        phi_ = rng.random(14) + 32;
        // The water starts rising with the program, not when the page is first shown.
        lastRise_ = Timer::programStartMs();
    }

    QStringList question() const override {
        return {QStringLiteral("An old clay dike has been strengthened by a layer of sand of 2 m thickness (saturated "
                               "volumetric weight ") +
                    fmt(gamma_, 4, 1) + QStringLiteral(" kN/m³, ") + QStringLiteral("friction angle ") + fmt(phi_, 2) +
                    QStringLiteral(" degrees)."),
                QStringLiteral("The maximum water level is equal to the level of the crest of the dike."),
                QStringLiteral(" "),
                QStringLiteral("What is the maximum allowable inclination of the inner slope (the slope at the left "
                               "side in the figure), in degrees, before the soil slides down?")};
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::NonNegative, QStringLiteral("Please enter a positive number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override {
        return std::atan((gamma_ - gammaW_) * std::tan(radians(phi_)) / gamma_) * 180 / kPi;
    }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 4, 1) + QStringLiteral(" degrees.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("For this case of flow parallel to the slope the maximum slope is given by:"),
                QStringLiteral("  tan(a)=tan(phi)*(gamma-gammaw)/gammma.")};
    }
    QList<Slip> slips() const override {
        return {{correctAnswer() * kPi / 180, QStringLiteral("This is the angle in radians; the question asks for "
                                                             "degrees.")},
                {double(phi_), QStringLiteral("This is the friction angle, the steepest slope without seepage; the "
                                              "flow parallel to the slope multiplies tan(a) by "
                                              "(gamma-gammaw)/gamma.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("An olive clay dike covered with a layer of yellow sand, the water on its outer, "
                              "right-hand side rising until it nearly reaches the crest.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int yg = 2 * (H / 3), a = int(roundEven(0.25 * W)), b = int(roundEven(0.46 * W));
        const int yk = yg - int(roundEven(0.21 * W)), g = int(roundEven(0.33 * W)), yc = yg - int(roundEven(0.13 * W));
        c.setPen(clBlack);
        c.setBrush(clOlive);
        c.rectangle(0, yg, W, H);
        c.setBrush(clYellow);
        c.polygon({{a, yg}, {b, yk}, {W - b, yk}, {W - a, yg}});
        c.setBrush(clOlive);
        c.polygon({{g, yg}, {b, yc}, {W - b, yc}, {W - g, yg}});
        const int h = h_;
        c.setBrush(clBlue);
        c.polygon({{W - b + h, yk + h}, {W - 1, yk + h}, {W - 1, yg}, {W - a, yg}, {W - b + 2, yk + 2}});
    }

    int timerInterval() const override { return interval_; }
    // Entering the answer box slows the timer; the water goes on from where it is.
    void restartAnimation() override { interval_ = 200; }
    bool tick() override {
        lastRise_ = Timer::clockMs();
        if (h_ <= kHighWater) return false;
        --h_;
        return true;
    }
    // A hidden page's timer pauses, but the water went on rising meanwhile.
    void activated(PageHost&) override { catchUp(Timer::clockMs()); }

private:
    void catchUp(qint64 now) {
        const qint64 due = (now - lastRise_) / interval_;
        if (due <= 0) return;
        if (h_ > kHighWater) h_ = int(std::max<qint64>(kHighWater, h_ - due));
        lastRise_ += due * interval_;
    }

    double gamma_ = 0;         // saturated volumetric weight of the sand, kN/m³
    double gammaW_ = 10.0;
    int phi_ = 0;              // degrees
    int h_ = kLowWater;        // depth of the outside water below the crest, pixels
    int interval_ = 100;
    qint64 lastRise_ = 0;      // program clock of the last tick, or of the ticks caught up with
};

}  // namespace

std::unique_ptr<Problem> makeTFP74() { return std::make_unique<TFP74>(); }

}  // namespace qv::test7
