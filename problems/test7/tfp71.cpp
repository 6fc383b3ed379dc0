// Problem 1: a narrow strip suddenly loaded on undrained clay; how wide must it be?
#include "figures/stripload.h"
#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test7 {

namespace {

// π + 2, the bearing capacity factor of a strip on clay with φ = 0.
constexpr double kPiPlusTwo = 5.1415926;

class TFP71 : public Problem {
public:
    void drawData(Rng& rng) override {
        q_ = (rng.random(120) + 120) * 0.1;
        B_ = (rng.random(14) + 6) * 0.1;
        c_ = (rng.random(60) + 30) * 0.1;
        F_ = kPiPlusTwo * c_ * B_;
    }

    QStringList question() const override {
        return {QStringLiteral("A soil mass is loaded initially only by a uniform surcharge of ") + fmt(q_, 4, 1) +
                    QStringLiteral(" kPa. At a certain moment an additional load is applied, over a narrow strip. "),
                QStringLiteral("The magnitude of this additional load is ") + fmt(F_, 6, 2) +
                    QStringLiteral(" kN/m, and the undrained shear strength of the soil is ") + fmt(c_, 4, 1) +
                    QStringLiteral(" kPa."),
                QStringLiteral(" "),
                QStringLiteral("Determine the smallest possible width (in m) of the foundation strip that is "
                               "necessary to ensure stability.")};
    }

    AnswerCheck check() const override {
        AnswerCheck check;
        check.kind = AnswerCheck::Kind::NonNegative;
        return check;
    }
    double correctAnswer() const override { return B_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(B_, 4, 1) + QStringLiteral(" m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This answer can be obtained using the Brinch Hansen formula."), QStringLiteral(" "),
                QStringLiteral("In this case, of rapid loading, c is the undrained strength, and phi = 0.0. For a "
                               "narrow strip the weight of the soil can be disregarded.")};
    }
    // The load the strip carries is the undrained capacity (pi + 2)·c over its width.
    QList<Slip> slips() const override {
        return {{F_ / (kPi * c_), QStringLiteral("This takes Nc = pi; for a strip on clay with phi = 0 the factor is "
                                                 "pi + 2.")},
                {F_ / c_, QStringLiteral("This divides the load by c alone; the strip carries Nc*c per metre of "
                                         "width, with Nc = pi + 2.")},
                {F_ / (kPiPlusTwo * c_ + q_),
                 QStringLiteral("This adds the surcharge to the bearing capacity only; it rests on the strip as well, "
                                "so the additional load is carried by Nc*c alone.")}};
    }
    // This page separates the answer from its explanation by a single blank.
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation();
    }

    QString figureDescription() const override {
        return QStringLiteral("A strip load grows upward on the surface of yellow undrained clay, in a gap between the "
                              "arrows of the surcharge that loads the rest of the surface.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int cx = W / 2, ys = H / 2, yq = ys - 12;
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, ys, W, H);
        drawStripLoad(c, cx, yq - load_.height, ys);
        for (int i = 11; i <= 100; ++i) {
            const int f = 4 * (i - 5);
            if (cx + f < W) DrawArrow(c, cx + f, yq, cx + f, ys);
            if (cx - f >= 0) DrawArrow(c, cx - f, yq, cx - f, ys);
        }
        c.line(0, yq, cx - 20, yq);
        c.line(cx + 20, yq, W, yq);
    }

    // The load grows each time the page is shown, not when the answer box is entered.
    int timerInterval() const override { return interval_; }
    void activated(PageHost& host) override {
        load_.restart(0);
        interval_ = 200;
        host.setTimerInterval(interval_);
    }
    bool tick() override { return load_.step(); }

private:
    double q_ = 0;  // surcharge, kPa
    double B_ = 0;  // width of the strip, m
    double c_ = 0;  // undrained shear strength, kPa
    double F_ = 0;  // strip load, kN/m
    GrowingLoad load_;
    int interval_ = 500;  // ms, until the page is first shown
};

}  // namespace

std::unique_ptr<Problem> makeTFP71() { return std::make_unique<TFP71>(); }

}  // namespace qv::test7
