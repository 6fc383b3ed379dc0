// Problem 10: a soil sample in a ring, weighed wet and dry; the degree of saturation follows from the masses.
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// Turns a drawn volume, porosity and saturation into masses, states these as weighings, and asks
// for the saturation back. drawData goes forwards from n and S to Ms and Mw, then backwards to
// nCheck and SCheck, and it is SCheck that the answer and its line use. The question adds the
// ring's mass R to both weighings, so their difference is the water alone. The slips start from
// the same Ms and Mw, while the drawing follows the layout only.
constexpr double kRhoS = 2.65, kRhoW = 1.0;  // g/cm³

class RingSample : public Problem {
public:
    void drawData(Rng& rng) override {
        V = rng.random(5) * 5 + 70;
        // Starts at 30 %, so there are always pores for the saturation to be divided by.
        n = (rng.random(160) + 300) * 0.1;
        e = n * 100 / (100 - n);
        S = (rng.random(80) * 5 + 400) * 0.1;
        R = (rng.random(40) * 10 + 1100) * 0.1;
        // The particles fill what the pores leave: V = 80 and n = 40 give 48 cm³, or 127.2 gram.
        Ms = (1 - n / 100) * V * kRhoS;
        // Water fills the part S of the pores: with S = 50 that is half of 32 cm³, or 16 gram.
        Mw = (S / 100) * (n / 100) * V * kRhoW;
        // Worked back from the masses, as the student has to: the answer is what the weighings say.
        nCheck = (1 - Ms / (V * kRhoS)) * 100;
        // nCheck is itself a percentage, hence 10000 and not 100. For 16 gram of water in 80 cm³
        // at 40 % this is 160000 / 3200 = 50 %, the drawn S again apart from floating-point
        // rounding.
        SCheck = Mw * 10000 / (kRhoW * V * nCheck);
    }

    QStringList question() const override {
        return {QStringLiteral("In a laboratory a volume of soil of ") + fmt(V, 2) +
                    QStringLiteral(" cm³ is stored in a circular ring. The ring and the soil are measured to have a "
                                   "mass of ") +
                    fmt(R + Ms + Mw, 5, 1) + QStringLiteral(" gram. After drying in an oven this mass is reduced to ") +
                    fmt(R + Ms, 5, 1) + QStringLiteral(" gram. The mass of the ring itself is ") + fmt(R, 5, 1) +
                    QStringLiteral(" gram."),
                QStringLiteral(" "),
                QStringLiteral("If it is assumed that the mass density of the particle material is 2.65 g/cm³, then "
                               "determine the degree of saturation (S) of the soil, as a percentage.")};
    }

    // Comes from the unrounded masses, while the question prints one decimal. With 32 cm³ of
    // pores, 0.1 gram of water is worth about 0.3 % of saturation.
    double correctAnswer() const override { return SCheck; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is: S = ") + fmt(SCheck, 5, 2) + QStringLiteral(" %.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("From the data the weight of the water and the weight of the particles can be "
                               "determined. Because the densities are known, the volume of each component can be "
                               "calculated, and also the volume of the pores. Then the degree of saturation S can be "
                               "calculated.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A soil sample in a ring, seen in section: yellow soil between the two silver walls of "
                              "the ring, standing on a table.");
    }

    // S is the water's volume over the pores' (g and cm³ alike, water 1 g/cm³); the slips divide by another
    // volume, or stop at the water content.
    QList<Slip> slips() const override {
        // Masses become volumes first, as the saturation compares volumes: 16 and 48 cm³ in the
        // example above.
        const double water = Mw / kRhoW, particles = Ms / kRhoS;
        // That sample gives slips of 20, 12.58 and 33.33 %, against the right 50 %.
        return {{water * 100 / V, QStringLiteral("This divides the volume of the water by the whole volume; the "
                                                 "degree of saturation divides it by the volume of the pores.")},
                {Mw * 100 / Ms, QStringLiteral("This is the water content w, a ratio of masses; the degree of "
                                               "saturation is a ratio of volumes, water over pores.")},
                {water * 100 / particles, QStringLiteral("This divides the volume of the water by that of the "
                                                         "particles; the degree of saturation divides it by the "
                                                         "volume of the pores.")}};
    }

    Figure figureKind() const override { return Figure::Direct; }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int table = H - idiv(H, 10);
        c.setPen(clBlack);
        c.line(idiv(W, 10), table, W - idiv(W, 10), table);

        // The ring in section: two walls with a bevelled cutting edge on top.
        const int wall = idiv(W, 50), x1 = idiv(W, 5), x2 = W - idiv(W, 5);
        // yt is the top of the inner face and of the soil, bevel the lower top of the outer face.
        // H = 200 puts them at 140 and 150, with the table at 180.
        const int yt = table - idiv(H, 5), bevel = yt + idiv(H, 20);
        c.setBrush(clSilver);
        c.polygon({{x1, table}, {x1, bevel}, {x1 + wall, yt}, {x1 + wall, table}});
        c.polygon({{x2, table}, {x2, bevel}, {x2 - wall, yt}, {x2 - wall, table}});

        c.setBrush(clYellow);
        // Starts a pixel inside the left wall so that the wall's inner line stays visible. The
        // walls and the table already bound the soil, so only its top needs a line of its own.
        c.fillRect(x1 + wall + 1, yt, x2 - wall, table);
        c.line(x1 + wall + 1, yt, x2 - wall, yt);
    }

private:
    int V = 0;
    double n = 0, e = 0, S = 0, R = 0, Ms = 0, Mw = 0, nCheck = 0, SCheck = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP1A() { return std::make_unique<RingSample>(); }

}  // namespace qv::test1
