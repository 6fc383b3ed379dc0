// Problem 3: two layers in series; which of four formulas gives the effective permeability.
#include <cmath>

#include "problems/test3/permeameterproblem.h"
#include "problems/test3/test3.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

class LayersInSeries : public PermeameterProblem {
public:
    LayersInSeries() : PermeameterProblem(PermeameterFlow::kTwoLayers, 20) {}

    void drawData(Rng& rng) override { p_ = rng.random(4) + 1; }

    QString figureDescription() const override {
        return QStringLiteral("A constant-head permeameter whose sample lies in two layers, yellow soil over olive "
                              "soil; water drips into the supply basin, passes through both layers in turn and drips "
                              "from the spout into a glass that slowly fills.");
    }

    QStringList question() const override {
        // The right formula, 1/k = (1/k1 + 1/k2)/2, stands at position p.
        static const char* const options[4][4] = {
            {" 1 - 1/k = (1/k1 + 1/k2)/2,", " 2 - k = (k1 + k2)/2,", " 3 - 1/k = (1/k1 + 1/k2),", " 4 - k = k1 + k2,"},
            {" 1 - 1/k = (1/k1 + 1/k2),", " 2 - 1/k = (1/k1 + 1/k2)/2,", " 3 - k = k1 + k2,", " 4 - k = (k1 + k2)/2,"},
            {" 1 - k = k1 + k2,", " 2 - k = (k1 + k2)/2,", " 3 - 1/k = (1/k1 + 1/k2)/2,", " 4 - 1/k = (1/k1 + 1/k2),"},
            {" 1 - k = (k1 + k2)/2,", " 2 - k = k1 + k2,", " 3 - 1/k = (1/k1 + 1/k2),", " 4 - 1/k = (1/k1 + 1/k2)/2,"},
        };
        QStringList lines{
            QStringLiteral("A soil sample consists of two layers, of the same thickness, but of different permeability "
                           "(k1 and k2). Determine the effective permeability of the system as a whole. "),
            QStringLiteral("(Hint : This problem can be solved by writing down Darcy's law for both parts and then "
                           "requiring that the discharge through both parts is the same.)"),
            QStringLiteral("  ")};
        for (const char* option : options[p_ - 1]) lines << QString::fromLatin1(option);
        return lines;
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::Choice, QStringLiteral("Please enter a number between 1 and 4."), std::nullopt, {}, 4};
    }
    double correctAnswer() const override { return p_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override { return QStringLiteral("The correct answer is:"); }
    QStringList explanation() const override {
        return {QStringLiteral("This can be derived by using Darcy's law for the two parts separately, and then noting "
                               "that the discharge through the two parts must be the same.")};
    }
    // The formula itself follows the first line, before the blank one.
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" 1/k = (1/k1 + 1/k2)/2."), QStringLiteral("  ")} +
               explanation();
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }

private:
    int p_ = 1;  // position of the right formula, 1 .. 4
};

}  // namespace

std::unique_ptr<Problem> makeTFP33() { return std::make_unique<LayersInSeries>(); }

}  // namespace qv::test3
