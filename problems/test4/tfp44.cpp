// Problem 4: the stiffness of a sand layer under clay, chosen from five values.
#include <array>

#include "figures/sandclayprofile.h"
#include "problems/test4/test4.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

class SandStiffnessChoice : public Problem {
public:
    void drawData(Rng& rng) override {
        p_ = rng.random(5) + 1;
        z_ = rng.random(15) + 10;
        // E = C σ' with C = 250 and σ' = 10 z kPa, in MPa; a half goes to the even neighbour.
        E_ = double(roundEven(2.5 * z_));
    }

    // The best value moves through the list; the wrong ones keep their own order per position.
    std::array<double, 5> options() const {
        const double E = E_;
        switch (p_) {
        case 1: return {E, 5 * E, E / 5, E / 10, 10 * E};
        case 2: return {5 * E, E, E / 5, E / 10, 10 * E};
        case 3: return {10 * E, E / 10, E, E / 5, 5 * E};
        case 4: return {5 * E, E / 10, 10 * E, E, E / 5};
        default: return {E / 5, 10 * E, E / 10, 5 * E, E};
        }
    }

    QStringList question() const override {
        QStringList lines{
            QStringLiteral("A sand layer is located at a depth of ") + fmt(z_, 2) +
                QStringLiteral(" m below the soil surface. The soil above the sand is mostly stiff clay, and the "
                               "groundwater table is very close to the soil surface."),
            QStringLiteral("Estimate the modulus of elasticity of the sand, in MPa, in case of a surcharge on the soil.")};
        const auto values = options();
        for (int i = 0; i < 5; ++i) lines << QString::number(i + 1) + QStringLiteral(" : ") + fmt(values[i], 6, 1);
        return lines;
    }

    AnswerCheck check() const override {
        return {AnswerCheck::Kind::Choice, QStringLiteral("Please enter a number between 1 and 5."), std::nullopt, {}, 5};
    }
    double correctAnswer() const override { return p_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The best answer is : ") + fmt(E_, 6, 1) + QStringLiteral(" MPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("A first estimate for the stiffness of a soil is:"), QStringLiteral("   E=C*s',"),
                QStringLiteral("where C is the compressibility and s' is the effective stress. For sand a normal value "
                               "is about C=250, and the volumetric weight of saturated sand is about 20 kN/m³.")};
    }
    // Ten times the estimate or a tenth of it is a decimal slip in the kPa to MPa conversion. Five times or
    // a fifth stand for no particular slip, only for a stiffness of the wrong order, and name nothing.
    QList<Slip> slips() const override {
        return {{optionOf(10 * E_), QStringLiteral("This is ten times the estimate E=C*s': check the conversion of "
                                                   "kPa into MPa.")},
                {optionOf(E_ / 10), QStringLiteral("This is a tenth of the estimate E=C*s': check the conversion of "
                                                   "kPa into MPa.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A thick olive clay layer on yellow sand, with a blue groundwater table just below the "
                              "top of the clay.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    // Stiff clay down to the sand, the water table just below the top of the clay.
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const SandClayProfile profile{W, H, H - H / 4 - H / 2, H - H / 4, H - H / 4};
        profile.draw(c);
        profile.level(c, profile.clayTop + H / 30, clBlue);
    }

private:
    // The number of the option that lists `value`.
    double optionOf(double value) const {
        const auto values = options();
        for (int i = 0; i < 5; ++i)
            if (values[i] == value) return i + 1;
        return 0;
    }

private:
    int p_ = 1;     // the number of the best option
    int z_ = 10;    // depth of the sand, m
    double E_ = 0;  // MPa
};

}  // namespace

std::unique_ptr<Problem> makeTFP44() { return std::make_unique<SandStiffnessChoice>(); }

}  // namespace qv::test4
