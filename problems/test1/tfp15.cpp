// Problem 5: a measuring glass on a balance gives the volume and the mass of the particles.
#include "problems/test1/sandpouring.h"
#include "problems/test1/test1.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

class GlassOnBalance : public SandPouringProblem {
public:
    void drawData(Rng& rng) override {
        scatterGrains(rng);
        v_ = rng.random(2);
        rhoS_ = rng.random(180) + 2510;
        // The mass form states the usual particle density; the draw above is made all the same.
        if (v_ == 0) rhoS_ = 2650;
        Vs_ = rng.random(30) + 51;
        Ms_ = int(roundEven(rhoS_ * Vs_ / 1000.0));
        Vw_ = rng.random(60) + 120;
        Vt_ = Vw_ + Vs_;
        M1_ = Vw_ + kGlass;
        M2_ = Vw_ + Ms_ + kGlass;
        // From the whole grams the balance shows, not from the density drawn.
        rho_ = Ms_ * 1000.0 / Vs_;
    }

    QString figureDescription() const override {
        return QStringLiteral("A measuring glass of water with a scale, as on a balance in the laboratory; a small "
                              "amount of sand is poured in, settles on the bottom and the water rises to a higher "
                              "reading.");
    }

    QStringList question() const override {
        const QString glass = QStringLiteral("A measuring glass contains ") + fmt(Vw_, 3) +
                              QStringLiteral(" cm³ water. Glass and ") + QStringLiteral("water together have a mass of ") +
                              fmt(M1_, 3) + QStringLiteral(" gram.");
        const QString accuracy = QStringLiteral("(In this case the required accuracy is 1 %).");
        if (v_ == 1)
            return {glass,
                    QStringLiteral("A small amount of sand is poured into the water. The water level in the glass "
                                   "rises to a volume of ") +
                        fmt(Vt_, 3) + QStringLiteral(" cm³, and the mass then is ") + fmt(M2_, 3) +
                        QStringLiteral(" gram."),
                    QStringLiteral(" "), QStringLiteral("Calculate the mass density of the particle material, in kg/m³."),
                    accuracy};
        return {glass,
                QStringLiteral("A small amount of sand is poured into the water. As you probably know the mass density "
                               "of the particle material usually is ") +
                    fmt(rhoS_, 4) + QStringLiteral(" kg/m³. The water level in the glass rises to a volume ") +
                    QStringLiteral("of ") + fmt(Vt_, 3) + QStringLiteral(" cm³. "),
                QStringLiteral(" "), QStringLiteral("Calculate the total mass of the sand particles, in gram. "),
                accuracy};
    }

    double correctAnswer() const override { return v_ == 1 ? rho_ : Ms_; }
    double tolerancePercent() const override { return 1.0; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        if (v_ == 1) return QStringLiteral("The correct answer is ") + fmt(rho_, 6, 1) + QStringLiteral(" kg/m³.");
        return QStringLiteral("The correct answer is ") + fmt(Ms_, 3) + QStringLiteral(" gram.");
    }
    QStringList explanation() const override {
        if (v_ == 1)
            return {QStringLiteral("The rise of the water level indicates the volume of the particles. And the increase "
                                   "of the mass is the mass of the particles.")};
        return {QStringLiteral("The rise of the water level indicates the volume of the particles. Because their "
                               "volumetric weight is given, the mass can be calculated.")};
    }

    // The particles are the rise of the level and the increase of the mass; the slips take the glass's whole
    // contents instead, or stop short of the unit asked. The required accuracy is 1 %, so they stand well apart.
    QList<Slip> slips() const override {
        const QString wholeVolume = QStringLiteral("This uses the whole volume in the glass; the volume of the "
                                                   "particles is the rise of the water level.");
        if (v_ == 1)
            return {{Ms_ * 1000.0 / Vt_, wholeVolume},
                    {M2_ * 1000.0 / Vs_, QStringLiteral("This takes the whole mass on the balance, glass and water "
                                                        "included; the mass of the particles is the increase of the "
                                                        "mass.")},
                    {rho_ / 1000, QStringLiteral("This is the density in g/cm³; the question asks for kg/m³.")}};
        return {{rhoS_ * double(Vt_) / 1000, wholeVolume},
                {Ms_ / 1000.0, QStringLiteral("This is the mass in kg; the question asks for gram.")},
                {double(rhoS_) * Vs_, QStringLiteral("This multiplies kg/m³ by cm³ without converting: a cm³ is a "
                                                     "millionth of a m³.")}};
    }

private:
    static constexpr int kGlass = 223;  // mass of the empty glass, gram

    int v_ = 0;
    int rhoS_ = 0;     // particle density, kg/m³
    int Vs_ = 0;       // volume of the particles, cm³
    int Ms_ = 0;       // mass of the particles, gram
    int Vw_ = 0;       // water, cm³
    int Vt_ = 0;       // reading after, cm³
    int M1_ = 0;       // glass and water, gram
    int M2_ = 0;       // glass, water and sand, gram
    double rho_ = 0;   // particle density from the whole grams, kg/m³
};

}  // namespace

std::unique_ptr<Problem> makeTFP15() { return std::make_unique<GlassOnBalance>(); }

}  // namespace qv::test1
