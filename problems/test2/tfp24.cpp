// Problem 4: a porous balloon of sand dropped into water; the water carries all of the stress in it.
#include "problems/test2/tankdrop.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

constexpr double kSandWeight = 20;  // kN/m³, as the question states

class SandBalloon : public TankDropProblem {
public:
    SandBalloon() : TankDropProblem(5) {}

    void drawData(Rng& rng) override {
        h_ = (rng.random(20) + 20) * 0.1;
        sigma_ = 10 * h_;
    }

    QStringList question() const override {
        return {QStringLiteral("A rubber balloon filled with sand is dropped into ") + fmt(h_, 4, 2) +
                    QStringLiteral(" m deep water. The wall of the balloon is porous."),
                QStringLiteral("The volumetric weight of the sand is 20 kN/m³."), QStringLiteral(" "),
                QStringLiteral("What is the effective stress in the sand, in kPa?")};
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return 0.0; }
    // The answer is zero: the error is measured against the total stress in the balloon.
    double divisor() const override { return sigma_; }

    QString rightVerdict() const override { return QStringLiteral("That is the correct answer."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(0.0, 4, 1) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The total stress is equal to the pressure in the water surrounding the balloon. If the "
                               "sand is saturated, and the rubber is porous, the pore water pressure in the balloon "
                               "also equals the pressure in the water surrounding the balloon. The effective stress "
                               "is zero.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A tank of blue water into which a small yellow balloon filled with sand is dropped; it "
                              "sinks slowly to just above the bottom.");
    }

    // The answer is zero; the slips give the stress the student expects the grains to carry.
    QList<Slip> slips() const override {
        return {{sigma_, QStringLiteral("This is the total stress, the water pressure around the balloon; the same "
                                        "pressure is in the pore water, so nothing is left for the grains.")},
                {kSandWeight * h_, QStringLiteral("This weighs a column of sand as deep as the water; the balloon is "
                                                  "no layer of soil, and the water pressure acts in its pores as "
                                                  "well.")}};
    }

    // The balloon comes to rest 5 pixels above the floor.
    void drawBody(Canvas& c, int x, int y) const override {
        c.setBrush(clYellow);
        c.ellipse(x - 5, y - 5, x + 5, y + 5);
    }

private:
    double h_ = 0;      // water depth, m
    double sigma_ = 0;  // total stress in the balloon, kPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP24() { return std::make_unique<SandBalloon>(); }

}  // namespace qv::test2
