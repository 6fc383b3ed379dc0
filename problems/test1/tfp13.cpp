// Problem 3: sand poured into a glass of water raises the level by the volume of its particles only.
#include "problems/test1/porosityslips.h"
#include "problems/test1/sandpouring.h"
#include "problems/test1/test1.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

class SandInWater : public SandPouringProblem {
public:
    void drawData(Rng& rng) override {
        scatterGrains(rng);
        const int n = rng.random(15) + 33;
        Vw_ = rng.random(1000) * 0.01 + 60;
        V_ = rng.random(1200) * 0.01 + 20;
        Vt_ = (1 - n / 100.0) * V_ + Vw_;
        // The porosity as the level reading gives it back: shown and judged, it is the one the student can work out.
        n_ = (1 - (Vt_ - Vw_) / V_) * 100;
        v_ = rng.random(2);
    }

    QString figureDescription() const override {
        return QStringLiteral("A glass of water with a scale on its wall stands on a table; grains of sand rain down "
                              "through the water, a yellow layer of sand grows on the bottom and the water level "
                              "rises.");
    }

    QStringList question() const override {
        if (v_ == 0)
            return {QStringLiteral("A glass contains ") + fmt(Vw_, 5, 2) + QStringLiteral(" cm³ water. An amount ") +
                        QStringLiteral("of sand grains is carefully poured into the water. The water level ") +
                        QStringLiteral("in the glass rises, indicating a total volume of ") + fmt(Vt_, 5, 2) +
                        QStringLiteral(" cm³. Under water ") + QStringLiteral("the surface of the sand corresponds to a ") +
                        QStringLiteral("volume of ") + fmt(V_, 5, 2) + QStringLiteral(" cm³."),
                    QStringLiteral(" "), QStringLiteral("What is the porosity of the sand, as a percentage ?")};
        return {QStringLiteral("A glass contains ") + fmt(Vw_, 5, 2) + QStringLiteral(" cm³ water. An amount ") +
                    QStringLiteral("of sand is poured into the water, and the soil is then densified ") +
                    QStringLiteral("by vibration, so that the porosity becomes ") + fmt(n_, 5, 2) +
                    QStringLiteral(" procent. "),
                QStringLiteral("The water level in the glass rises, indicating a total volume in the glass of ") +
                    fmt(Vt_, 5, 2) + QStringLiteral(" cm³. "),
                QStringLiteral(" "),
                QStringLiteral("What is the total volume of the sand, in cm³, as indicated by the top level of the sand "
                               "in the glass ?")};
    }

    // The percentage guard stays in the volume form too: a volume below 1 cm³ is as unrealistic.
    AnswerCheck check() const override {
        return AnswerCheck::percentage(QStringLiteral("A percentage smaller than 1 is not realistic. Repeat!"));
    }
    double correctAnswer() const override { return v_ == 0 ? n_ : V_; }

    QString correctAnswerLine() const override {
        if (v_ == 0) return QStringLiteral("The correct answer is: n = ") + fmt(n_, 5, 2) + QStringLiteral(" %.");
        return QStringLiteral("The correct answer is : ") + fmt(V_, 5, 2) + QStringLiteral(" cm³.");
    }
    QStringList explanation() const override {
        if (v_ == 0)
            return {QStringLiteral("The increment of the water level indicates the volume of the sand particles only. "
                                   "That is (1-n) times the total volume of the sand.")};
        return {QStringLiteral("The increment of the water level indicates the volume of the sand particles. That is "
                               "(1-n) times the total volume of the sand.")};
    }

    // The rise of the level is the particles' volume, (1-n)·V: the slips stop there, take the wrong part of
    // the volume, or read the level as the sand's volume.
    QList<Slip> slips() const override {
        if (v_ == 0)
            return {{100 - n_, QStringLiteral("This is the part of the volume taken by the particles, (1-n); the "
                                              "porosity is the rest.")},
                    voidRatioForPorosity(n_ * 100 / (100 - n_))};
        return {{Vt_ - Vw_, QStringLiteral("This is the volume of the particles only, the rise of the water level; "
                                           "the sand also holds its pores: divide by (1-n).")},
                {(Vt_ - Vw_) * 100 / n_, QStringLiteral("This divides by n; the particles take (1-n) of the volume "
                                                        "of the sand, so divide by (1-n).")},
                {Vt_, QStringLiteral("This is the reading of the water level, water included; the volume of the sand "
                                     "follows from the rise of the level.")}};
    }

private:
    double Vw_ = 0;  // water, cm³
    double V_ = 0;   // total volume of the sand, cm³
    double Vt_ = 0;  // reading of the water level, cm³
    double n_ = 0;   // porosity, %
    int v_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP13() { return std::make_unique<SandInWater>(); }

}  // namespace qv::test1
