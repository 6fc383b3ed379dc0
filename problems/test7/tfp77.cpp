// Problem 7: the radial acceleration in a geotechnical centrifuge, with the centrifuge turning
// at the speed its scroll bar sets.
#include <cmath>

#include "figures/centrifuge.h"
#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/notation.h"
#include "toolkit/scrollbar.h"
#include "toolkit/timer.h"

namespace qv::test7 {

namespace {

constexpr double kG = 9.813;

class TFP77 : public Problem {
public:
    void drawData(Rng& rng) override {
        R_ = (rng.random(25) + 15) * 0.1;
        a_ = rng.random(80) + 40;
        fixRotationTime();
    }

    QStringList question() const override {
        return {QStringLiteral("The arm of a geotechnical centrifuge is ") + fmt(R_, 4, 2) +
                    QStringLiteral(" meter long, on both sides of the central axis. "),
                QStringLiteral("In a certain test the sample completes one full rotation in ") + fmt(T_, 4, 2) +
                    QStringLiteral(" seconds."),
                QStringLiteral(" "),
                QStringLiteral("What is now the radial acceleration, expressed as a factor to the acceleration of "
                               "gravity g ?")};
    }

    double correctAnswer() const override { return a_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(a_, 5, 1) + QStringLiteral("*g.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formulas needed in this case are:"),
                QStringLiteral("  velocity:       v=2*pi*R/T,"),
                QStringLiteral("  acceleration:   a=v*v/R.")};
    }
    QList<Slip> slips() const override {
        // The acceleration factor a circle of radius r gives, in the rotation time.
        auto factorOn = [this](double r) {
            const double v = 2 * kPi * r / T_;
            return v * v / r / kG;
        };
        const double v = 2 * kPi * R_ / T_, slowV = R_ / T_;
        return {{v * v / R_, QStringLiteral("This is the acceleration in m/s²; the question asks for it as a factor "
                                            "to g.")},
                {slowV * slowV / R_ / kG,
                 QStringLiteral("This takes the velocity as R/T; in one rotation the sample travels the whole "
                                "circumference, so v=2*pi*R/T.")},
                {factorOn(2 * R_), QStringLiteral("This uses the diameter 2R; the sample turns on a circle whose "
                                                  "radius is the arm length R.")},
                {factorOn(R_ / 2), QStringLiteral("This uses half the arm length; the arm is R long on each side of "
                                                  "the axis, so the radius is R.")}};
    }

    int questionBoxHeight(const LayoutMetrics&) const override { return 251; }

    // The speed bar, centred under the figure.
    void attach(PageHost& host) override {
        host_ = &host;
        const LayoutMetrics& m = host.metrics();
        const int W = m.FigureWidth, H = m.FigureHeight;
        ScrollbarRotation = new ScrollBar(host.pageWidget(), QStringLiteral("ScrollbarRotation"),
                                          QStringLiteral("Rotation speed"));
        ScrollbarRotation->setGeometry(m.FigureLeft + (W - W / 2) / 2, m.FigureTop + H + m.FigureTop / 2, W / 2, 16);
    }

    QString figureDescription() const override {
        return QStringLiteral("A geotechnical centrifuge seen from above at an angle: a red arm turns about its shaft "
                              "with a basket at each end that swings outward, faster as the scroll bar below is moved "
                              "to the right.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        centrifuge_.draw(c, m.FigureWidth, m.FigureHeight, barPosition());
    }

    int timerInterval() const override { return centrifuge_.interval(); }
    // Entering the answer box fixes the rotation time for good and starts the arm afresh at middle speed.
    void restartAnimation() override {
        fixRotationTime();
        centrifuge_.restart(0, 260, Timer::clockMs());
    }
    void entered(PageHost&) override {
        if (ScrollbarRotation) ScrollbarRotation->setPosition(50);
    }
    bool tick() override {
        centrifuge_.step(barPosition(), Timer::clockMs());
        if (host_) host_->setTimerInterval(centrifuge_.interval());
        return true;
    }

    ScrollBar* ScrollbarRotation = nullptr;

private:
    int barPosition() const { return ScrollbarRotation ? ScrollbarRotation->position() : 50; }

    // The period for the acceleration factor, rounded to tenths of a second; the factor that belongs
    // to the rounded period takes the drawn one's place, so the time comes out the same every time.
    void fixRotationTime() {
        T_ = double(roundEven(std::sqrt(1256.63704 * kPi * R_ / (a_ * kG)))) * 0.1;
        a_ = 4 * kPi * kPi * R_ / (kG * T_ * T_);
    }

    double R_ = 0;  // arm length, m
    double a_ = 0;  // acceleration factor
    double T_ = 0;  // rotation time, s
    Centrifuge centrifuge_;
    PageHost* host_ = nullptr;
};

}  // namespace

std::unique_ptr<Problem> makeTFP77() { return std::make_unique<TFP77>(); }

}  // namespace qv::test7
