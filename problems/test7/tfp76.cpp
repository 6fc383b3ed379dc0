// Problem 6: the cone resistance where the cone enters the sand, from the bearing capacity formula with
// the effective stress beside the cone as the surcharge.
#include "problems/test7/tfp76.h"

#include <cmath>

#include "problems/test7/test7.h"
#include "toolkit/notation.h"

namespace qv::test7 {

namespace {
constexpr double kPi = 3.1415926;

// The bearing capacity factor of the surcharge for a friction angle in radians.
double surchargeFactor(double phi) { return std::exp(kPi * std::tan(phi)) * (1 + std::sin(phi)) / (1 - std::sin(phi)); }
}  // namespace

void TFP76::drawData(Rng& rng) {
    d_ = (rng.random(70) + 150) * 0.1;
    gamma_ = (rng.random(50) + 150) * 0.1;
    phi_ = (rng.random(60) + 350) * 0.1;
    rig_.RodsDown = 0;
}

QStringList TFP76::question() const {
    return {QStringLiteral("A sand layer is located at a depth of ") + fmt(d_, 4, 1) + QStringLiteral(" meter ") +
                QStringLiteral("below a homogeneous clay layer.  The volumetric weight of the clay is ") +
                fmt(gamma_, 4, 1) +
                QStringLiteral(" kN/m³, and the soil is rather soggy.  A colleague happens to know ") +
                QStringLiteral("that the sand is rather dense and sharp, having a friction ") +
                QStringLiteral("angle of ") + fmt(phi_, 4, 1) + QStringLiteral(" degrees."),
            QStringLiteral("  "),
            QStringLiteral("What is the value of the cone resistance, in MPa, that can be expected when the cone "
                           "enters the sand?")};
}

double TFP76::correctAnswer() const {
    const double phi = phi_ * kPi / 180;
    const double Nq = surchargeFactor(phi);
    // The clay is saturated up to the surface: the effective stress beside the cone.
    const double q = (gamma_ - 10) * d_;
    return (1 + std::sin(phi)) * q * Nq / 1000;
}

QString TFP76::correctAnswerLine() const {
    return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 6, 1) + QStringLiteral(" MPa.");
}

QStringList TFP76::explanation() const {
    return {QStringLiteral("The answer can be predicted rather well by the Brinch Hansen formula, with the effective "
                           "stress next to the cone considered as a surcharge q. A shape factor should also be taken "
                           "into account.")};
}

QList<Slip> TFP76::slips() const {
    const double phi = phi_ * kPi / 180;
    const double Nq = surchargeFactor(phi);
    const double total = gamma_ * d_;
    const double effective = (gamma_ - 10) * d_;
    return {{(1 + std::sin(phi)) * total * Nq / 1000,
             QStringLiteral("This takes the total stress as the surcharge; beside the cone the effective stress "
                            "counts, with the weight of the clay less 10 kN/m³ for the water.")},
            {effective * Nq / 1000, QStringLiteral("This leaves out the shape factor 1 + sin(phi) of the cone.")}};
}

int TFP76::questionBoxHeight(const LayoutMetrics& m) const { return int(roundEven(1.1 * m.FigureHeight)); }

void TFP76::drawScene(Canvas& c, const LayoutMetrics& m) const { rig_.draw(c, m.FigureWidth, m.FigureHeight); }

// Entering the answer box starts the joints afresh; the push itself restarts at the next repaint.
void TFP76::restartAnimation() { rig_.RodsDown = 0; }

// Every repaint starts the push from the top, as the lesson's paint step does; the stack keeps its count.
void TFP76::painting(PageHost& host) {
    host_ = &host;
    rig_.restartPush(host.metrics().FigureHeight);
    setInterval(rig_.interval);
}

bool TFP76::tick() {
    if (!rig_.step()) return false;
    setInterval(rig_.interval);
    return true;
}

void TFP76::setInterval(int ms) {
    interval_ = ms;
    if (host_) host_->setTimerInterval(ms);
}

std::unique_ptr<Problem> makeTFP76() { return std::make_unique<TFP76>(); }

}  // namespace qv::test7
