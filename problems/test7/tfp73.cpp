// Problem 3: the largest force a square platform foundation can bring onto sand, the weight term only.
#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test7 {

namespace {

// The drawn width, weight and angle determine the answer, while k0_ and k_ serve the animation
// alone; the two groups do not affect each other.
class TFP73 : public Problem {
public:
    // Gives a side of 40 to 69 m, a weight of 18.0 to 20.9 kN/m³ and an angle of 26 to 38 degrees.
    // The weight must stay above 10: the submerged weight is a factor of the answer and a divisor
    // in slips.
    void drawData(Rng& rng) override {
        B_ = rng.random(30) + 40;
        gamma_ = (rng.random(30) + 180) * 0.1;
        phi_ = rng.random(13) + 26;
    }

    QStringList question() const override {
        return {QStringLiteral("A heavy structure (the foundation of an oil production platform) is placed on the sea "
                               "floor. The soil is cohesionless sand, having a friction angle of ") +
                    fmt(phi_, 2) + QStringLiteral(" degrees, and a volumetric weight of ") + fmt(gamma_, 4, 1) +
                    QStringLiteral(" kN/m³."),
                QStringLiteral("The structure has a foundation area of ") + fmt(B_, 2) + QStringLiteral(" meter x ") +
                    fmt(B_, 2) + QStringLiteral(" meter."),
                QStringLiteral(" "),
                QStringLiteral("Determine the maximum possible force on the foundation area, in GN (GigaNewton).")};
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    bool comparesAbsolute() const override { return true; }

    // The weight term of Brinch Hansen with the shape factor 0.7 of a square, times the area.
    double correctAnswer() const override {
        // 0.35 is the 0.5 of the weight term times the shape factor 0.7. For B = 50, gamma = 20
        // and phi = 30, Ngamma is about 20.09 and p about 3516 kPa; times 2500 m² and divided by
        // 1000000 kN per GN this gives 8.79 GN.
        const double p = 0.35 * (gamma_ - 10) * B_ * capacityFactors(phi_).Ngamma;
        return p * B_ * B_ / 1000000;
    }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 7, 2) + QStringLiteral(" GN.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This answer can be obtained using the Brinch Hansen formula, taking into account the "
                               "weight term only, because c=0 and q=0. For a square foundation a shape factor should "
                               "also be taken into account."),
                QStringLiteral("It should be noted that Brinch Hansen's formula gives the maximum possible stress. To "
                               "find the maximum force this must be multiplied by the area.")};
    }
    // The answer is a plain product, so each slip follows by scaling it: 8.79 GN becomes 12.56
    // without the shape factor, 17.58 with the full weight and 0.176 with the width alone. The
    // factors 0.7 and 10 must match those in correctAnswer.
    QList<Slip> slips() const override {
        const double F = correctAnswer();
        return {{F / 0.7, QStringLiteral("This leaves out the shape factor 0.7 of a square foundation.")},
                {F * gamma_ / (gamma_ - 10), QStringLiteral("This uses the volumetric weight of the sand itself; below "
                                                            "the sea the submerged weight, 10 kN/m³ less, counts.")},
                {F / B_, QStringLiteral("This multiplies the stress by the width only; the force on a square "
                                        "foundation is the stress times its area B*B.")},
                {F * 1000000, QStringLiteral("This is the force in kN; the question asks for GN "
                                             "(1 GN = 1 000 000 kN).")}};
    }
    QStringList response() const override { return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation(); }
    int responseHeight(const LayoutMetrics&, int) const override { return 205; }

    QString figureDescription() const override {
        return QStringLiteral("The grey foundation block of a platform is lowered through the blue sea and comes to "
                              "rest on the yellow sea floor.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    // Paints from back to front: sea floor, sea, then the block over both.
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int yf = 3 * (H / 4);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, yf, W, H);
        c.setBrush(clBlue);
        c.rectangle(0, H / 3, W, yf + 1);
        const int e = int(roundEven(0.4 * W)), yt = int(roundEven((yf + 2 * (H / 3)) / 3.0));
        c.setBrush(clGray);
        // Subtracting k_ from both the top and the bottom moves the block without changing its
        // height; at k_ = 0 its lower edge is at the sea floor.
        c.rectangle(e, yt - k_, W - e, yf - k_ + 2);
    }

    // The block is lowered from a quarter of the figure's height down onto the sea floor.
    void attach(PageHost& host) override { k0_ = host.metrics().FigureHeight / 4; }
    int timerInterval() const override { return 200; }
    // attach sets k0_ but leaves k_ alone, so a start height taken from the host's metrics takes
    // effect here.
    void restartAnimation() override { k_ = k0_; }
    // One pixel per tick of 200 ms: a figure 300 pixels high starts the block at 75 and lands it
    // after 15 seconds. At zero it stays put and reports false.
    bool tick() override {
        if (k_ <= 0) return false;
        --k_;
        return true;
    }

private:
    int B_ = 0;          // side of the square, m
    double gamma_ = 0;   // kN/m³
    int phi_ = 0;        // friction angle, degrees
    // The default metrics serve until attach supplies those of the host. This field must stay
    // declared before k_, whose initial value is read from it.
    int k0_ = LayoutMetrics{}.FigureHeight / 4;
    int k_ = k0_;        // height of the block above its resting place, pixels
};

}  // namespace

std::unique_ptr<Problem> makeTFP73() { return std::make_unique<TFP73>(); }

}  // namespace qv::test7
