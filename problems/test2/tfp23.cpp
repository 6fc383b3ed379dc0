// Problem 3: the best definition of effective stress, one of five options, beside a packing of grains.
#include "figures/grainpacking.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"

namespace qv::test2 {

namespace {

// The four options in the order the right one's position k puts them; the fifth is always "None of the above".
const char* const kOptions[4][4] = {
    {" 1 - A measure for the intergranular forces,", " 2 - The stress minus the buoyant forces,",
     " 3 - The average stress in the particles,", " 4 - The average stress in the soil,"},
    {" 1 - The average stress in the particles,", " 2 - A measure for the intergranular forces,",
     " 3 - The average stress in the soil,", " 4 - The stress minus the buoyant forces,"},
    {" 1 - The average stress in the soil,", " 2 - The average stress in the particles,",
     " 3 - A measure for the intergranular forces,", " 4 - The stress minus the buoyant forces,"},
    {" 1 - The stress minus the buoyant forces,", " 2 - The average stress in the soil,",
     " 3 - The average stress in the particles,", " 4 - A measure for the intergranular forces,"},
};

class DefinitionOfEffectiveStress : public Problem {
public:
    void drawData(Rng& rng) override { k_ = rng.random(4) + 1; }

    QStringList question() const override {
        QStringList lines{QStringLiteral("Which is the best definition of the concept of effective stress ?")};
        for (const char* option : kOptions[k_ - 1]) lines << QString::fromUtf8(option);
        lines << QStringLiteral(" 5 - None of the above.");
        return lines;
    }

    AnswerCheck check() const override { return AnswerCheck::choice(5); }
    double correctAnswer() const override { return k_; }

    // No number to give back: the right option is explained instead.
    QString correctAnswerLine() const override {
        return QStringLiteral("The best answer is: the effective stress is a measure for the intergranular forces, "
                              "because these forces determine the deformation of the soil (they have an \"effect\").");
    }
    QStringList explanation() const override { return {}; }

    QString figureDescription() const override {
        return QStringLiteral("A random packing of round yellow grains of many sizes, settled on one another, with "
                              "blue water filling the pores between them.");
    }

    // The wrong options stand for the total stress, the stress inside the grains and a way of computing the
    // effective stress taken for its meaning. "None of the above" stands for no one misconception.
    QList<Slip> slips() const override {
        return {{optionAbout("in the soil"), QStringLiteral("The average stress in the soil is the total stress; the "
                                                            "effective stress is the part the grains carry at their "
                                                            "contacts.")},
                {optionAbout("in the particles"),
                 QStringLiteral("The stress inside the particles also carries the water pressure around them; the "
                                "effective stress measures the forces between the grains.")},
                {optionAbout("buoyant"), QStringLiteral("Subtracting the buoyancy is a way to compute the effective "
                                                        "stress in still water, not what it is: a measure of the "
                                                        "forces between the grains.")}};
    }

    // Another packing at every paint, as the porosity lessons show it.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        packing_.randomize();
        const GrainPacking grains = packGrains(packing_, W, H);
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.rectangle(0, 0, W, H);
        drawGrains(c, grains);
    }

private:
    // The number of the option whose text holds `words`, in the order k puts them.
    double optionAbout(const char* words) const { return optionHolding(kOptions[k_ - 1], words); }

    int k_ = 1;  // position of the right option
    mutable Rng packing_{"TFP23 packing"};
};

}  // namespace

std::unique_ptr<Problem> makeTFP23() { return std::make_unique<DefinitionOfEffectiveStress>(); }

}  // namespace qv::test2
