// Problem 4: a falling-head test on a clay sample; the level in the thin tube falls towards the
// level in the container.
#include <algorithm>
#include <cmath>

#include "problems/test3/test3.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

// The apparatus in a W x H figure.
struct FallingHeadLayout {
    // The members are initialised in this order, and the constructor relies on it: yS needs yC and
    // yF, and yL needs yF and q. Heights count downwards from the top of the figure. For 400 x 300
    // pixels yT = 60, yC = 150, yF = 225 and yL = 259.
    int W, H, b, q, xs, yC, yF, yS, yL, yT;
    // In a figure less than 100 pixels wide W / 100 is zero; the lower limit of 1 keeps the tube,
    // 2q wide, from vanishing.
    FallingHeadLayout(int W, int H)
        : W(W), H(H), b(W / 5), q(std::max(1, W / 100)), xs(W - W / 10), yC(H / 2), yF(H - H / 4),
          yS(yF + (yC - yF) / 2), yL(yF + H / 10 + q), yT(H / 5) {}
    // The excess head at the start: the tube full to its top.
    int a0() const { return yC - yT; }
};

// The sum and the moving picture are independent. drawData sets the numbers of the question, while
// attach, restartAnimation and tick move a level in pixels that takes nothing from h0_, h1_ or t_.
class FallingHeadTest : public Problem {
public:
    void drawData(Rng& rng) override {
        k_ = (rng.random(80) + 4) * 0.001;
        // Picks one of three pairs of levels: 400 and 200, 600 and 300, or 800 and 400 mm. The
        // ratio is 2 in each, so the logarithm is always ln 2.
        j_ = rng.random(3);
        h0_ = 400 + 200 * j_;
        h1_ = 200 + 100 * j_;
        d_ = rng.random(3) + 4;
        // The falling-head formula solved for the time. The 60 * 60 is the squared diameter of the
        // sample in mm, not the seconds of an hour; 20 is its thickness in mm, and 86.4 turns mm/s
        // into m/d. For k_ = 0.05 and d_ = 5 it gives 166.4, rounded to 166 s. The result is never
        // below 64 s, so slips can divide by it.
        t_ = int(roundEven(std::log(double(h0_) / h1_) * d_ * 86.4 * d_ * 20 / (60 * 60 * k_)));
    }

    QStringList question() const override {
        return {QStringLiteral("The permeability of a clay sample is determined in a falling head test. The thickness "
                               "of the sample is 20 mm, and the diameter of the sample is 60 mm. The water level in "
                               "the thin tube (having a diameter of ") +
                    fmt(d_, 1) + QStringLiteral(" mm) connected to the ") +
                    QStringLiteral("bottom of the sample, is initially located at ") + fmt(h0_, 3) +
                    QStringLiteral(" mm above ") +
                    QStringLiteral("the water level in the container in which the sample is placed."),
                QStringLiteral("It is observed that after") + fmt(t_, 4) + QStringLiteral(" seconds ") +
                    QStringLiteral("the water level in the tube has gone down to ") + fmt(h1_, 3) +
                    QStringLiteral(" mm."),
                QStringLiteral(" "), QStringLiteral("Determine the permeability coefficient k, in m/d. ")};
    }

    // Zero is an answer like any other, and simply wrong.
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::NonNegative, QStringLiteral("Please enter a positive number."), std::nullopt, {}, 0};
    }
    // This is the k_ drawn, not one worked back from the rounded time. A student using the 166 s
    // of the example finds 0.0501 instead of 0.05; over the ranges drawn the rounding shifts k by
    // less than 1 %.
    double correctAnswer() const override { return k_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(k_, 5, 3) + QStringLiteral(" m/d.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Did you realize that the areas of the tube and the sample are proportional to the "
                               "square of the diameter?")};
    }
    // Worked from the numbers shown, as the student does: k = ln(h0/h1) (d/60)² 20/t mm/s, 86.4 m/d per mm/s.
    QList<Slip> slips() const override {
        // Both divisions need a floating-point operand: in integers d_ / 60 would be zero.
        const double logRatio = std::log(double(h0_) / h1_), diameters = d_ / 60.0;
        // The slips differ in the logarithm and the area factor passed in. In the example with k_
        // = 0.05 and d_ = 5 the plain ratio of diameters gives 0.601, no areas at all 7.22, log10
        // 0.0218, and the value left in mm/s 0.00058.
        const auto k = [this](double logarithm, double areas) { return logarithm * areas * 20 / t_ * 86.4; };
        return {{k(logRatio, diameters),
                 QStringLiteral("This uses the ratio of the diameters; the areas of the tube and the sample go with "
                                "its square.")},
                {k(logRatio, 1), QStringLiteral("This leaves out the areas: the water falling in the thin tube "
                                                "passes through the much wider sample.")},
                {k(std::log10(double(h0_) / h1_), diameters * diameters),
                 QStringLiteral("This uses log10 where the formula has ln: a factor 2.3.")},
                {k(logRatio, diameters * diameters) / 86.4,
                 QStringLiteral("This is k in mm/s; the question asks for m/d.")}};
    }
    // This page leaves a truly empty line after the correct answer.
    QStringList response() const override { return QStringList{correctAnswerLine(), QString()} + explanation(); }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.2 * m.FigureHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("A falling-head test: a yellow sample stands in a container of blue water, fed from "
                              "below by a thin standpipe on the right whose water level falls towards the level in the "
                              "container, fast at first and then ever more slowly.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const FallingHeadLayout f(m.FigureWidth, m.FigureHeight);
        const int W = f.W, b = f.b, q = f.q, xs = f.xs, yC = f.yC, yF = f.yF, yS = f.yS, yL = f.yL;
        const int mid = W / 2;
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.rectangle(b, yC, W - b, yF);
        c.setPen(clYellow);
        c.setBrush(clYellow);
        c.rectangle(2 * b, yS, W - 2 * b, yF);

        c.setPen(clBlack, 3);
        c.line(b, yF, b, yC);
        c.line(W - b, yF, W - b, yC);
        c.line(2 * b, yF, 2 * b, yS);
        c.line(W - 2 * b, yF, W - 2 * b, yS);
        c.line(b - 10, yF, W - b + 10, yF);

        // Drawn after the black floor line and starting one pixel above it, so that the water of
        // the tube breaks through the floor into the sample.
        c.setPen(clBlue);
        c.setBrush(clBlue);
        c.rectangle(mid - q, yF - 1, mid + q, yL);
        c.rectangle(mid - q, yL - 2 * q, xs + q, yL);
        // The only part that moves. With a_ = a0_ the water reaches yT, the top of the tube; with
        // a_ = 0 it stands at yC, level with the container.
        c.rectangle(xs - q, yL, xs + q, yC - a_);

        c.setPen(clBlack);
        // The two walls come after the water so that it does not cover them. They end at yT
        // without a line between them, which leaves the tube open at the top.
        c.polyline({{mid - q, yF}, {mid - q, yL}, {xs + q, yL}, {xs + q, f.yT}});
        c.polyline({{mid + q, yF}, {mid + q, yL - 2 * q}, {xs - q, yL - 2 * q}, {xs - q, f.yT}});
    }

    // The tube level falls with a time constant of 200 ticks, 10 s at 50 ms, until it is down.
    int timerInterval() const override { return 50; }
    // The starting head is in pixels, so it must come from the same layout as drawScene uses.
    // Until this has run a0_ and a_ are zero and tick reports nothing to do.
    void attach(PageHost& host) override {
        a0_ = FallingHeadLayout(host.metrics().FigureWidth, host.metrics().FigureHeight).a0();
        restartAnimation();
    }
    // Both must be reset: tick computes a_ from n_, so with the old count the level would drop
    // back at the next tick.
    void restartAnimation() override {
        n_ = 0;
        a_ = a0_;
    }
    bool tick() override {
        if (a_ <= 0) return false;
        ++n_;
        // Computed afresh from the count and the starting head. Reducing the rounded a_ step by
        // step would stall: 90 pixels less half a percent is 89.55, which rounds to 90 again. From
        // 90 pixels the level rounds to zero after 1039 ticks, about 52 s; that tick still returns
        // true, and the next one false.
        a_ = int(roundEven(std::exp(-n_ / 200.0) * a0_));
        return true;
    }

private:
    double k_ = 0;           // m/d
    int j_ = 0;
    int h0_ = 0, h1_ = 0;    // tube levels above the container, mm
    int d_ = 0;              // tube diameter, mm
    int t_ = 0;              // s
    int a0_ = 0, a_ = 0, n_ = 0;  // excess head in pixels, at the start and now; ticks
};

}  // namespace

std::unique_ptr<Problem> makeTFP34() { return std::make_unique<FallingHeadTest>(); }

}  // namespace qv::test3
