// Problem 1: a constant-head permeability test; asks the collected volume or the permeability.
#include "problems/test3/permeameterproblem.h"
#include "problems/test3/test3.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

// Cut off after seven decimals. The relative error, about 2e-8, does not reach the single decimal
// to which the volume is shown.
constexpr double kPi = 3.1415926;

// Both forms of the question rest on the same data: k_ is drawn and V_ computed from it, and v_
// decides which of the two is told and which is asked. Question, answer, answer line and slips
// must therefore all branch on v_ in the same way.
class ConstantHeadTest : public PermeameterProblem {
public:
    // The 50 ms hold only until the student enters the answer box; the base class then goes over
    // to its own faster interval.
    ConstantHeadTest() : PermeameterProblem(PermeameterFlow::kOneLayer, 50) {}

    void drawData(Rng& rng) override {
        v_ = rng.random(2);
        // Runs from 0.0002 to 0.0009 in steps of 0.0001, so the four decimals shown in the
        // question give k_ exactly.
        k_ = (rng.random(8) + 2) * 0.0001;
        dh_ = rng.random(8) + 12;
        L_ = rng.random(11) + 40;
        D_ = rng.random(5) + 10;
        t_ = rng.random(3) + 2;
        // k in m/s and t in minutes, the rest in cm: 100 · 60 = 6000.
        V_ = k_ * 6000 * (kPi * D_ * D_ / 4) * dh_ * t_ / L_;
    }

    QString figureDescription() const override {
        return QStringLiteral("A constant-head permeameter: water drips into a supply basin, flows down through the "
                              "yellow soil sample in its cell and drips from the spout into a measuring glass, which "
                              "slowly fills and then overflows.");
    }

    // Form 1 asks the volume collected, form 0 the permeability.
    QStringList question() const override {
        const QString setting = QStringLiteral("In a permeability test water is flowing under a head difference of ") +
                                fmt(dh_, 2) + QStringLiteral(" cm. The length of ") +
                                QStringLiteral("the soil sample is ") + fmt(L_, 2) +
                                QStringLiteral(" cm, and the diameter of the cylindrical tube ") +
                                QStringLiteral("is ") + fmt(D_, 2) + QStringLiteral(" cm.");
        if (v_ == 1)
            return {setting,
                    QStringLiteral("The permeability of the material is ") + fmt(k_, 6, 4) + QStringLiteral(" m/s."),
                    QStringLiteral("  "),
                    QStringLiteral("Determine the volume of water (in cm³) that will be collected in the container in ") +
                        fmt(t_, 1) + QStringLiteral(" minutes.")};
        return {setting,
                QStringLiteral("In a period of ") + fmt(t_, 1) + QStringLiteral(" minutes a volume of ") +
                    QStringLiteral("water of ") + fmt(V_, 5, 1) + QStringLiteral(" cm³ is collected."),
                QStringLiteral("  "), QStringLiteral("Determine the permeability coefficient k, in m/s.")};
    }

    // Both possible answers are greater than zero, so the ready-made check for positive numbers
    // serves either form and only its message is replaced.
    AnswerCheck check() const override {
        AnswerCheck c = AnswerCheck::positive();
        c.notANumberMessage = QStringLiteral("Please enter a number.");
        return c;
    }
    // The volume is returned unrounded, though the answer line shows it to one decimal.
    double correctAnswer() const override { return v_ == 1 ? V_ : k_; }

    QString correctAnswerLine() const override {
        if (v_ == 1) return QStringLiteral("The correct answer is ") + fmt(V_, 5, 1) + QStringLiteral(" cm³.");
        return QStringLiteral("The correct answer is ") + fmt(k_, 6, 4) + QStringLiteral(" m/s.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The analysis is simple, on the basis of Darcy's law : q = k i, where the specific "
                               "discharge q = Q/A, and i is the gradient, i = dh/ds, the ratio of the head difference "
                               "and the distance. But it must be done very carefully, with particular attention for "
                               "the units.")};
    }
    // The slips change V and k by the same factors, inversely: k is found by dividing by what V multiplies.
    QList<Slip> slips() const override {
        // The ratio of the wrong gradient to the right one, (L/dh) / (dh/L). The casts keep the
        // division out of integers: for L_ = 40 and dh_ = 12 it gives 11.11 where integers would
        // give 11. Over the ranges drawn it stays above 4.4, so this slip cannot coincide with the
        // factor 4 of the diameter slip.
        const double inverted = double(L_) * L_ / (double(dh_) * dh_);  // i = L/dh where it is dh/L
        // Takes the factor by which a mistake changes the volume and applies it to whichever
        // quantity is asked. With k_ = 0.0002, dh_ = 12, L_ = 40, D_ = 10 and t_ = 2 the volume is
        // 56.5 cm³; the factor 4 makes it 226.2 in form 1, and turns k into 0.00005 in form 0.
        auto asked = [this](double onVolume) { return v_ == 1 ? V_ * onVolume : k_ / onVolume; };
        return {{asked(4), QStringLiteral("This takes the diameter of the tube for its radius: the area is "
                                          "pi*D*D/4.")},
                {asked(1.0 / 60), QStringLiteral("This leaves the time in minutes; with k in m/s the time must be in "
                                                 "seconds.")},
                {asked(inverted), QStringLiteral("This inverts the gradient: i = dh/ds is the head difference divided "
                                                 "by the length of the sample.")}};
    }

private:
    int v_ = 0;
    double k_ = 0;       // permeability, m/s
    int dh_ = 0, L_ = 0, D_ = 0;  // head difference, sample length, tube diameter, cm
    int t_ = 0;          // minutes
    double V_ = 0;       // volume collected, cm³
};

}  // namespace

std::unique_ptr<Problem> makeTFP31() { return std::make_unique<ConstantHeadTest>(); }

}  // namespace qv::test3
