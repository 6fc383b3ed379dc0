// Problem 9: the horizontal total stress on the retained side of an anchored sheet pile wall.
#include <algorithm>
#include <cmath>

#include "problems/test6/sheetpileproblem.h"
#include "problems/test6/test6.h"

namespace qv::test6 {

namespace {

// Draws the dimensions of a sheet pile wall and works out the horizontal total stress on its right
// side at depth z. The vertical total stress and the pore pressure come from one helper; their
// difference is multiplied by the active coefficient, and the pore pressure is then added back.
// drawData() stores the result for the answer, while the slips repeat the steps from the same
// inherited data with one of them done wrongly.
class RetainedSideStress : public SheetPileProblem {
public:
    void drawData(Rng& rng) override {
        H0 = rng.random(3) + 7;
        phi = rng.random(14) + 25;
        dR = (rng.random(5) + 8) * 0.1;
        const double d2 = dR + (rng.random(4) + 2) * 0.1;
        // Built up from dR by way of d2, so z lies below dR, as vertical() requires.
        z = d2 + (rng.random(6) + 10) * 0.1;
        dL = (rng.random(6) + 35) * 0.1;

        const Vertical v = vertical();
        // Sand takes no tension.
        const double sxxEffective = std::max(0.0, Ka() * (v.szz - v.p));
        // Water presses equally in all directions, so p is added whole and only the grain stress
        // is reduced by Ka(). With dR = 1.0, z = 2.5 and phi = 30: 31 / 3 + 15 = 25.33 kPa.
        sxx_ = sxxEffective + v.p;
    }

    QString figureDescription() const override {
        return QStringLiteral("An anchored sheet pile wall: on its right the retained soil stands high, with a blue "
                              "groundwater table and an anchor rod near the top; on its left lies the excavation, "
                              "deeper and under water.");
    }

    QStringList question() const override {
        return {wallLine(), QStringLiteral(" "),
                QStringLiteral("Determine the horizontal total stress on the wall, at the right side, at a depth of ") +
                    fmt(z, 3, 1) + QStringLiteral(" meter, in kPa.")};
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    bool comparesAbsolute() const override { return true; }
    double correctAnswer() const override { return sxx_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(sxx_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The procedure is:"), QStringLiteral("1. Calculate Szz and p,"),
                QStringLiteral("2. Szz'=Szz-p,"), QStringLiteral("4. If Sxx'<0 then Sxx'=0,"),
                QStringLiteral("5. Sxx=Sxx'+p.")};
    }
    QList<Slip> slips() const override {
        const Vertical v = vertical();
        const double effective = v.szz - v.p;
        return {coefficientOnTotalStress(Ka() * v.szz, QStringLiteral("Ka")),
                porePressureLeftOut(Ka() * effective),
                {effective / Ka() + v.p,
                 QStringLiteral("This uses the passive coefficient Kp; the retained soil pushes the wall: active, "
                                "Ka.")}};
    }

private:
    // Holds only for z at or below dR; higher up the pore pressure would come out negative. For dR
    // = 1.0 and z = 2.5, szz = 16 + 30 = 46 and p = 15.
    Vertical vertical() const { return {16 * dR + 20 * (z - dR), 10 * (z - dR)}; }
    double Ka() const {
        const double s = std::sin(radians(phi));
        return (1 - s) / (1 + s);
    }

    double sxx_ = 0;  // kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP69A() { return std::make_unique<RetainedSideStress>(); }

}  // namespace qv::test6
