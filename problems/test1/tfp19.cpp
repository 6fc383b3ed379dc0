// Problem 9: a ship loaded with mud sinks by the load's mass over its waterline area.
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// Asks for the extra draught of a ship loaded with mud, or for the load when the draught is given.
// drawData draws the area A, the load M and the make-up of the mud, takes d = M / A, and lets v
// pick the direction that the question, the answer, the explanation and the slips follow. The sand
// and water percentages appear in the question and the slips but do not enter the answer. The
// animation is separate: tick raises t and L together, and drawScene lowers the hull by t and
// fills it to height L, whatever the drawn mass is.
constexpr int kSinkTicks = 40;

constexpr double kParticleDensity = 2.65;  // t/m³

class MudShip : public Problem {
public:
    void drawData(Rng& rng) override {
        t = 0;
        L = 0;
        A = rng.random(6) * 10 + 120;
        // Multiples of 10 ton from 600 up. M = 900 on A = 150 gives a draught of 6 m.
        M = (rng.random(35) + 60) * 10;
        s = rng.random(3) * 5 + 35;
        // The two volume parts always make up 100 %, which lets the slips take the water as 1 -
        // sand.
        w = 100 - s;
        // Archimedes: each cubic metre of displaced water carries one ton, whatever the mud is made of.
        d = double(M) / A;
        v = rng.random(2);
    }

    QStringList question() const override {
        const QString ship = QStringLiteral("A ship is schematized as a container with a horizontal area of ") +
                             fmt(A, 3) + QStringLiteral(" m². The ship is loaded with ");
        // Ends with a full stop because it closes the first sentence in both directions, after the
        // tonnage or directly after the words "loaded with".
        const QString mud = QStringLiteral("mud, consisting of ") + fmt(s, 2) + QStringLiteral(" % sand, and ") +
                            fmt(w, 2) + QStringLiteral(" % water (volume percentages).");
        if (v == 0)
            return {ship + fmt(double(M), 5, 1) + QStringLiteral(" (metric) ton ") + mud,
                    QStringLiteral(" "),
                    QStringLiteral("Calculate the increment of the draught of the ship (the depth of the ship below "
                                   "water), in meters.")};
        return {ship + mud + QStringLiteral(" The draught of the ship (the depth of the ship below water) increases by ") +
                    fmt(d, 4, 2) + QStringLiteral(" m."),
                QStringLiteral(" "),
                QStringLiteral("Calculate the total mass of the load, in (metric) ton, noting that 1 ton is equivalent "
                               "to 1000 kg.")};
    }

    // The backward question prints d with two decimals but expects the stored M. With A = 150 a
    // rounding of 0.005 m is worth 0.75 ton.
    double correctAnswer() const override { return v == 0 ? d : double(M); }
    QString correctAnswerLine() const override {
        if (v == 0) return QStringLiteral("The correct answer is ") + fmt(d, 4, 2) + QStringLiteral(" m.");
        return QStringLiteral("The correct answer is ") + fmt(double(M), 5, 1) + QStringLiteral(" ton.");
    }
    QStringList explanation() const override {
        const QString bearing = QStringLiteral("Every meter additional draught corresponds to a water volume of ") +
                                fmt(A, 3) +
                                QStringLiteral(" m³. This leads to an additional bearing capacity (in agreement with "
                                               "the Archimedes prinicple) of ") +
                                fmt(A, 3) + QStringLiteral(" ton. ");
        if (v == 0)
            return {bearing + QStringLiteral("A mass of ") + fmt(double(M), 5, 1) +
                    QStringLiteral(" ton then corresponds to a depth of ") + fmt(d, 4, 2) + QStringLiteral(" m.")};
        return {bearing + QStringLiteral("A depth of ") + fmt(d, 4, 2) +
                QStringLiteral(" meter then corresponds to a mass of ") + fmt(double(M), 5, 1) +
                QStringLiteral(" ton.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A ship, drawn as an open container floating in blue water; a yellow load of mud grows "
                              "in its hold and the ship sinks deeper into the water as it is loaded.");
    }

    // The draught follows from the displaced water alone; the slips let the mud's make-up in. Its density
    // takes the particles at the usual 2.65 t/m³.
    QList<Slip> slips() const override {
        // Density of the mud in t/m³, with the water at 1: for 40 % sand it is 0.4 * 2.65 + 0.6 =
        // 1.66.
        const double sand = s / 100.0, mud = sand * kParticleDensity + (1 - sand);
        const QString sandOnly =
            QStringLiteral("This counts the sand only; the water in the mud is part of the load too.");
        // With M = 900, A = 150 and 40 % sand these are 2.4 and 3.61 m, against the right 6 m.
        if (v == 0)
            return {{M * sand / A, sandOnly},
                    {M / mud / A, QStringLiteral("This is the thickness of the mud in the ship; the draught follows "
                                                 "from the water displaced, one ton per m³.")}};
        // d * A is the load again, so the same ship gives 360 and 1494 ton, against the right 900.
        return {{d * A * sand, sandOnly},
                {d * A * mud, QStringLiteral("This takes the displaced volume as mud; the ship displaces water, one "
                                             "ton per m³.")}};
    }

    Figure figureKind() const override { return Figure::OffScreen; }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int g = idiv(W, 4), yw = idiv(H, 2);
        // The keel starts a fifth of the way from the waterline to the bottom and goes down a
        // pixel per tick. With H = 201 it moves from 120 to 160, the waterline being at 100.
        const int yb = yw + int(roundEven(0.2 * (H - 1 - yw))) + t;

        // The hull displaces the water: the water polygon runs around it.
        c.setPen(clBlack);
        c.setBrush(clBlue);
        c.polygon({{0, H - 1}, {0, yw}, {g, yw}, {g, yb}, {3 * g, yb}, {3 * g, yw}, {W - 1, yw}, {W - 1, H - 1}});

        // Measured from the keel, so the hull keeps its height as it sinks. With H = 201 the rim
        // goes from 53 to 93 and stays above the water.
        const int side = yb - idiv(H, 3);
        // An open line of three sides, since the hull has no deck.
        c.moveTo(g, side);
        c.lineTo(g, yb);
        c.lineTo(3 * g, yb);
        c.lineTo(3 * g, side);

        c.setBrush(clYellow);
        // The load is measured up from the keel too, so it goes down with the ship while it grows.
        c.rectangle(g, yb - L, 3 * g, yb);
    }

    int timerInterval() const override { return 100; }
    // The load is reset with the sinking so that a reopened page starts from an empty ship.
    void restartAnimation() override {
        t = 0;
        L = 0;
    }
    bool tick() override {
        if (t >= kSinkTicks) return false;
        ++t;
        // Taken from t afresh rather than added up, so rounding does not build up: the 40 ticks
        // end at exactly 24 pixels.
        L = int(roundEven(0.6 * t));
        return true;
    }

private:
    int t = 0, L = 0;
    int A = 0, M = 0, s = 0, w = 0;
    double d = 0;
    int v = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP19() { return std::make_unique<MudShip>(); }

}  // namespace qv::test1
