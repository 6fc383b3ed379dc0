// Problem 3: two layers in series; which of four formulas gives the effective permeability.
#include <cmath>

#include "problems/test3/permeameterproblem.h"
#include "problems/test3/test3.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

// The four formulas offered for the permeability of two equal layers in series; only the first is right.
enum class Formula { Series, Mean, ResistancesAdded, PermeabilitiesAdded };

const char* formulaText(Formula f) {
    switch (f) {
    case Formula::Series: return "1/k = (1/k1 + 1/k2)/2";
    case Formula::Mean: return "k = (k1 + k2)/2";
    case Formula::ResistancesAdded: return "1/k = (1/k1 + 1/k2)";
    case Formula::PermeabilitiesAdded: return "k = k1 + k2";
    }
    return "";
}

// The options in the order they are listed when the right one stands at position p.
constexpr Formula kOrder[4][4] = {
    {Formula::Series, Formula::Mean, Formula::ResistancesAdded, Formula::PermeabilitiesAdded},
    {Formula::ResistancesAdded, Formula::Series, Formula::PermeabilitiesAdded, Formula::Mean},
    {Formula::PermeabilitiesAdded, Formula::Mean, Formula::Series, Formula::ResistancesAdded},
    {Formula::Mean, Formula::PermeabilitiesAdded, Formula::ResistancesAdded, Formula::Series},
};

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
        QStringList lines{
            QStringLiteral("A soil sample consists of two layers, of the same thickness, but of different permeability "
                           "(k1 and k2). Determine the effective permeability of the system as a whole. "),
            QStringLiteral("(Hint : This problem can be solved by writing down Darcy's law for both parts and then "
                           "requiring that the discharge through both parts is the same.)"),
            QStringLiteral("  ")};
        for (int i = 0; i < 4; ++i)
            lines << QStringLiteral(" %1 - ").arg(i + 1) + QString::fromLatin1(formulaText(kOrder[p_ - 1][i])) +
                         QStringLiteral(",");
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
    // Each wrong option stands for a way of combining the two layers that a student reaches for.
    QList<Slip> slips() const override {
        return {{optionOf(Formula::Mean),
                 QStringLiteral("This is the mean of the permeabilities, which holds for layers side by side along "
                                "the flow; in series their resistances 1/k add.")},
                {optionOf(Formula::ResistancesAdded),
                 QStringLiteral("This adds the resistances of the layers but forgets that each layer is only half "
                                "the sample.")},
                {optionOf(Formula::PermeabilitiesAdded),
                 QStringLiteral("This adds the permeabilities, as if each layer carried a flow of its own; in series "
                                "the same discharge passes through both layers.")}};
    }
    // The formula itself follows the first line, before the blank one.
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" 1/k = (1/k1 + 1/k2)/2."), QStringLiteral("  ")} +
               explanation();
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }

private:
    // The number of the option that lists formula f.
    double optionOf(Formula f) const {
        for (int i = 0; i < 4; ++i)
            if (kOrder[p_ - 1][i] == f) return i + 1;
        return 0;
    }

    int p_ = 1;  // position of the right formula, 1 .. 4
};

}  // namespace

std::unique_ptr<Problem> makeTFP33() { return std::make_unique<LayersInSeries>(); }

}  // namespace qv::test3
