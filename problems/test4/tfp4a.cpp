// Problem 10: how long a surcharge must creep a terrain before it may be delivered.
#include <cmath>

#include "figures/logtimegrid.h"
#include "problems/test4/test4.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// Asks when a preloaded terrain can be handed over, given creep that grows linearly with the
// logarithm of time. drawData draws the layer thickness and two strains, solves for the delivery
// time at once and stores it. It must run before the answer or the slips are read, since the
// fields start at zero and the formulas divide by two of them. The figure does not depend on the
// drawn data.
class CreepDeliveryTime : public Problem {
public:
    // Setting the creep strain between delivery and 7300 days later equal to 0.2 / D gives (t +
    // 7300) / t = 10^p with p = 100 (0.2 / D) / perDecade_. For 8.0 m and 1.2 % per decade p is
    // 2.083, 10^p about 121.2 and t about 60.8 days.
    void drawData(Rng& rng) override {
        D_ = (rng.random(10) + 75) * 0.1;
        // Does not enter t_, because only the increase per decade counts; it serves the question
        // and one slip.
        strain1_ = (rng.random(8) + 10) * 0.1;
        perDecade_ = (rng.random(4) + 12) * 0.1;
        // 0.2 m of settlement allowed in the 7300 days after delivery.
        t_ = 7300 / (std::exp(std::log(10.0) * (0.2 / D_) * 100 / perDecade_) - 1);
    }

    QStringList question() const override {
        // The second strain shown is a sum, so the creep per decade has to be found by
        // subtraction: 1.0 % and 2.2 % mean 1.2 %.
        return {QStringLiteral("In ") + QStringLiteral("Zoetermeer") + QStringLiteral(" it is usually required that 20 years ") +
                    QStringLiteral("after the delivery of a terrain to the user, the settlement is not more ") +
                    QStringLiteral("than 20 cm. For the preparation of a certain terrain by the surcharge by a ") +
                    QStringLiteral("sand layer it has been found that the strain of the compressible ") +
                    QStringLiteral("layer under this load after 1 day is ") + fmt(strain1_, 3, 1) + QStringLiteral(" %, ") +
                    QStringLiteral("and after 10 days ") + fmt(strain1_ + perDecade_, 3, 1) + QStringLiteral(" %."),
                QStringLiteral("The thickness of the layer is ") + fmt(D_, 3, 1) + QStringLiteral(" m."),
                QStringLiteral(" "),
                QStringLiteral("Determine the time (in days) after the application of the surcharge that the terrain "
                               "can be delivered to the users.")};
    }

    double correctAnswer() const override { return t_; }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(t_, 5, 1) + QStringLiteral(" days.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formula to be used is:"), QStringLiteral("  e=dh/h=ep+es*log(t/t0)."),
                QStringLiteral("This formula should be applied twice, for t=t1 and t=t2. In this case t2-t1 is given "
                               "and t1 is unknown.")};
    }
    // The settlement in the 7300 days after delivery, D es/100 log((t + 7300)/t) = 0.2 m, solved for t.
    QList<Slip> slips() const override {
        // The solution from drawData with the creep and the base of the logarithm left open;
        // perDecade_ and 10 would give t_ again. For 8.0 m, 1.0 % and 1.2 % the slips are about
        // 1038, 575, 7361 and 148600 days.
        const auto delivery = [this](double perDecade, double base) {
            return 7300 / (std::pow(base, (0.2 / D_) * 100 / perDecade) - 1);
        };
        return {{delivery(perDecade_, std::exp(1.0)),
                 QStringLiteral("This uses ln where the formula has log: the creep is given per decade of time.")},
                {delivery(strain1_ + perDecade_, 10),
                 QStringLiteral("This takes the strain after 10 days as the creep per decade; the creep per decade is "
                                "the increase from 1 to 10 days.")},
                {t_ + 7300, QStringLiteral("This is t2, 20 years after the delivery; the question asks for the "
                                           "delivery time t1.")},
                {delivery(perDecade_ * 100, 10),
                 QStringLiteral("This takes the strains in % as fractions; divide the percentages by 100.")}};
    }

    int questionBoxHeight(const LayoutMetrics&) const override { return 251; }
    // Subtracting top keeps the lower edge two button heights below LastRowTop, wherever the box
    // begins.
    int responseHeight(const LayoutMetrics& m, int top) const override {
        return m.LastRowTop + 2 * m.ButtonHeight - top;
    }

    QString figureDescription() const override {
        return QStringLiteral("A grid with settlement downwards against the logarithm of time over three decades, "
                              "crossed by a straight red creep line: the settlement grows by equal steps in every "
                              "decade.");
    }

    // The creep line on the log-time grid: the same for every terrain.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const LogTimeGrid grid{idiv(W, 10), idiv(H, 10), idiv(W, 4), H - 2 * idiv(H, 10)};
        grid.draw(c);
        c.setPen(clRed, 2);
        // With H = 300 the grid runs from 30 to 270 and the line from 78 down to 150.
        c.line(grid.left, grid.top + idiv(grid.height, 5), grid.right(), grid.top + idiv(grid.height, 2));
    }

private:
    double D_ = 0;          // layer thickness, m
    double strain1_ = 0;    // after 1 day, %
    double perDecade_ = 0;  // from 1 to 10 days, %
    double t_ = 0;          // days
};

}  // namespace

std::unique_ptr<Problem> makeTFP4A() { return std::make_unique<CreepDeliveryTime>(); }

}  // namespace qv::test4
