// Problem 7: a packet of vacuum coffee sunk 10 m deep: the water pressure doubles its effective stress.
#include <array>

#include "problems/test2/tankdrop.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

// The four options in the order the right one's position k puts them; the fifth is always "None of the above".
constexpr std::array<std::array<const char*, 4>, 4> kOptions = {{
    {" 1 - About twice as large,", " 2 - About 10 % larger,", " 3 - Practically no influence,",
     " 4 - About 10 times as large,"},
    {" 1 - About 10 times as large,", " 2 - About twice as large,", " 3 - Practically no influence,",
     " 4 - About 10 % larger,"},
    {" 1 - About 10 % larger,", " 2 - About 10 times as large,", " 3 - About twice as large,",
     " 4 - Practically no influence,"},
    {" 1 - About 10 % larger,", " 2 - Practically no influence,", " 3 - About 10 times as large,",
     " 4 - About twice as large,"},
}};

class VacuumCoffee : public TankDropProblem {
public:
    VacuumCoffee() : TankDropProblem(10) {}

    void drawData(Rng& rng) override { k_ = rng.random(4) + 1; }

    QStringList question() const override {
        QStringList lines = {QStringLiteral("A packet of vacuum coffee is dropped into a water basin, 10 meters deep. "
                                            "It sinks to the bottom."),
                             QStringLiteral(" "),
                             QStringLiteral("What is the influence on the stiffness of the coffee?")};
        for (const char* option : kOptions[std::size_t(k_ - 1)]) lines << QString::fromLatin1(option);
        lines << QStringLiteral(" 5 - None of the above.");
        return lines;
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::Choice, QStringLiteral("Please enter a number between 1 and 5."), std::nullopt, {}, 5};
    }
    double correctAnswer() const override { return k_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is: about twice as large.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Complete vacuum corresponds to about 10 meter water. The effective stress increases "
                               "with 10 meter water. The stiffness is approximately proportional to the effective "
                               "stress.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A tank of blue water into which a small red packet of vacuum-packed coffee is dropped; "
                              "it sinks and comes to rest on the bottom.");
    }

    // Each wrong option misjudges what 10 m of water does to a packet that has no water in its pores.
    // "None of the above" stands for no one misconception.
    QList<Slip> slips() const override {
        return {{optionAbout("no influence"), QStringLiteral("The packet is sealed and holds no water: no pore water "
                                                             "takes up the water pressure, so all of it adds to the "
                                                             "effective stress.")},
                {optionAbout("10 % larger"), QStringLiteral("10 m of water is no small addition: it is about as much "
                                                            "as the air pressure the vacuum packet carries already.")},
                {optionAbout("10 times"), QStringLiteral("The water pressure adds to the effective stress, it does not "
                                                         "multiply it: 10 m of water adds about as much as the vacuum "
                                                         "gives.")}};
    }

    // The packet comes to rest on the floor.
    void drawBody(Canvas& c, int x, int y) const override {
        c.setBrush(clRed);
        c.rectangle(x - 10, y, x + 10, y + 10);
    }

private:
    // The number of the option whose text holds `words`, in the order k puts them.
    double optionAbout(const char* words) const { return optionHolding(kOptions[std::size_t(k_ - 1)], words); }

    int k_ = 1;  // the position of the right option
};

}  // namespace

std::unique_ptr<Problem> makeTFP27() { return std::make_unique<VacuumCoffee>(); }

}  // namespace qv::test2
