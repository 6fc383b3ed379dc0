// Problem 7: the largest stable time step of a forward finite-difference consolidation calculation.
#include "figures/sandclayprofile.h"
#include "problems/test4/ratio.h"
#include "problems/test4/test4.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// Asks for the stability limit of an explicit consolidation scheme with randomly drawn data.
// drawData picks two whole numbers, in tenths of the units shown, and these are the only state.
// The question text, the answer and the list of recognisable mistakes are derived from them on
// demand, so nothing has to be refreshed after a new draw. The answer comes from an exact integer
// ratio, while the mistakes are worked out in floating point.
class StableTimeStep : public Problem {
public:
    static constexpr int N = 40;  // sublayers

    void drawData(Rng& rng) override {
        // Whole tenths keep the data exact for the integer ratio in dt() and match the one decimal
        // that question() prints.
        tenthsD_ = rng.random(50) + 40;
        tenthsCv_ = rng.random(30) + 10;
    }

    double D() const { return tenthsD_ * 0.1; }    // m
    double cv() const { return tenthsCv_ * 0.1; }  // mm²/s
    // dt = 0.5 (1000 D / N)² / cv s, rounded; with D and cv in tenths that is 125 D² / (4 cv).
    long long dt() const {
        static_assert(N == 40, "the exact ratio below is worked out for 40 sublayers");
        // For 4.0 m and 1.0 mm²/s this is 125 * 1600 / 40 = 5000 s, the same as 0.5 * 100² / 1
        // with sublayers of 100 mm. The 125 and the 4 already contain N, the factor 0.5 and both
        // scales of a tenth.
        return roundEvenRatio(125LL * tenthsD_ * tenthsD_, 4LL * tenthsCv_);
    }

    QStringList question() const override {
        return {QStringLiteral("It is required to calculate the consolidation process of a clay layer of ") +
                    fmt(D(), 3, 1) +
                    QStringLiteral(" m thickness, by a numerical method, using forward finite differences. The "
                                   "consolidation coefficient is ") +
                    fmt(cv(), 3, 1) + QStringLiteral(" mm²/s. The layer is subdivided into ") + fmt(N, 2) +
                    QStringLiteral(" layers of equal thickness."),
                QStringLiteral(" "),
                QStringLiteral("What is the maximum size of the time step, in seconds, for the numerical process to "
                               "remain stable ?")};
    }

    double correctAnswer() const override { return double(dt()); }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(dt(), 5) + QStringLiteral(" s.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The maximum size of the time step is:"), QStringLiteral("  dt=0.5*dz*dz/cv,"),
                QStringLiteral("where dz is the thickness of the subdivisions.")};
    }
    // dt = 0.5 dz² / cv with dz = 1000 D / N in mm, each slip worked out unrounded.
    QList<Slip> slips() const override {
        // The factor 1000 turns metres into mm to match cv. At 4.0 m and 1.0 mm²/s dz is 100 mm,
        // and the slips give 10000, 8000000, 50 and 0.005 s against the right 5000.
        const double dz = 1000 * D() / N;
        return {{dz * dz / cv(), QStringLiteral("This leaves out the factor 0.5 of the stability condition.")},
                {0.5 * (1000 * D()) * (1000 * D()) / cv(),
                 QStringLiteral("This uses the whole thickness of the clay for dz; dz is the thickness of one "
                                "subdivision.")},
                {0.5 * dz / cv(), QStringLiteral("This uses dz where the formula has dz*dz.")},
                {0.5 * (dz / 1000) * (dz / 1000) / cv(),
                 QStringLiteral("This takes dz in m with cv in mm²/s; both must use the same unit of length.")}};
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("A layer of olive clay between yellow sand above and below it, the ground surface a "
                              "black line at the top.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const SandClayProfile profile = SandClayProfile::underSand(m.FigureWidth, m.FigureHeight, m.FigureHeight / 6);
        profile.draw(c);
        // Drawn after the profile, so that its fills do not cover the line.
        profile.level(c, profile.sandTop, clBlack);
    }

private:
    int tenthsD_ = 40;   // clay thickness, 0.1 m
    // Starts above zero because dt() and slips() divide by it.
    int tenthsCv_ = 10;  // consolidation coefficient, 0.1 mm²/s
};

}  // namespace

std::unique_ptr<Problem> makeTFP47() { return std::make_unique<StableTimeStep>(); }

}  // namespace qv::test4
