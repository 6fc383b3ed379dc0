// Problem 7: a rain shower soaking into a lysimeter, asked forwards (saturation) or backwards (rain depth).
#include <array>

#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// Asks for the saturation of a one metre soil column after a shower, or for the rain depth that
// caused it, and animates the rain. drawData scatters the drops, draws the porosity, the
// saturation and the rain, and derives the water depths W0 and W1 and the new saturation S1. The
// value v picks the direction, and the question, the answer and the slips must branch on it alike.
// For the animation, drawScene shifts the stored drops down by t, which tick raises and
// restartAnimation clears.
constexpr int kDrops = 500;
// Each tick moves the rain one pixel, so this is also the farthest a drop can fall.
constexpr int kFallTicks = 200;

class Lysimeter : public Problem {
public:
    void drawData(Rng& rng) override {
        // The drops come first so that the problem's own draws keep their order.
        for (int i = 0; i < kDrops; ++i) {
            // Positions are kept as fractions and scaled to pixels in drawScene, so the pattern
            // does not depend on the size of the figure.
            X[i] = rng.random(100) * 0.01;
            Y[i] = rng.random(100) * 0.01;
        }
        t = 0;
        // Starts at 34 %, so the later divisions by n cannot be by zero.
        n = rng.random(140) * 0.1 + 34;
        S0 = rng.random(20) + 30;
        N = rng.random(150) * 0.1 + 18;
        // A 1 m deep column holds n·10 mm of pores.
        W0 = S0 * n / 10;
        W1 = W0 + N;
        // The W0 step in reverse. With n = 40, S0 = 40 and N = 20 the water goes from 160 to 180
        // mm in 400 mm of pores, so S1 is 45 %.
        S1 = W1 * 10 / n;
        // Both results exist by now, so this choice changes only what is told and what is asked.
        v = rng.random(2);
    }

    QStringList question() const override {
        const QString setting =
            QStringLiteral("A lysimeter is a closed reservoir filled with soil, in the open air. A certain lysimeter, "
                           "with a depth of 1 meter, contains soil with a porosity of ") +
            fmt(n, 4, 1) + QStringLiteral(" %. The degree of saturation is ") + fmt(double(S0), 4, 1) +
            QStringLiteral(" %. ");
        if (v == 0)
            return {setting + QStringLiteral("A rain shower of ") + fmt(N, 4, 1) +
                        QStringLiteral(" mm depth falls on the ground. It is assumed that all rain water enters the soil."),
                    QStringLiteral(" "),
                    QStringLiteral("Determine the average degree of saturation (S) after the shower, expressed as a "
                                   "percentage.")};
        return {setting + QStringLiteral("A shower of rain falls on the ground. It is assumed that all rain water "
                                         "enters the soil. "),
                QStringLiteral("It has been measured that the degree of saturation after the shower is ") +
                    fmt(S1, 4, 1) + QStringLiteral(" %."),
                QStringLiteral(" "),
                QStringLiteral("What was the depth of the rain shower, expressed in mm?")};
    }

    // The backward question prints S1 with one decimal but expects the stored N. With n = 40 a
    // rounding of 0.05 % is worth 0.2 mm of rain.
    double correctAnswer() const override { return v == 0 ? S1 : N; }
    QString correctAnswerLine() const override {
        if (v == 0) return QStringLiteral("The correct answer is: S = ") + fmt(S1, 4, 1) + QStringLiteral(" %.");
        return QStringLiteral("The correct answer is: N = ") + fmt(N, 4, 1) + QStringLiteral(" mm.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The degree of saturation is the ratio of the volume of the water and the volume of "
                               "the pores. "),
                QStringLiteral("The original depth of water in the lysimeter is ") + fmt(W0, 5, 1) +
                    QStringLiteral(" mm. After the shower this is ") + fmt(W1, 5, 1) + QStringLiteral(" mm.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A lysimeter, a grey vessel filled with yellow soil and sunk into the ground level with "
                              "its surface, under a shower of blue rain drops that fall and soak in as they reach the "
                              "ground.");
    }

    // The pores of the 1 m deep column are n·10 mm deep; the slips forget the pores, or the water that was
    // there before.
    QList<Slip> slips() const override {
        // With n = 40, S0 = 40 and N = 20 these are 60, 18 and 5 %, against the right 45 %.
        if (v == 0)
            return {{S0 + N, QStringLiteral("This adds the rain in mm to the degree of saturation in %; the rain must "
                                            "be taken as a part of the volume of the pores.")},
                    {S1 * n / 100, QStringLiteral("This is the water as a part of the whole volume; the degree of "
                                                  "saturation is the water as a part of the pores.")},
                    {N * 10 / n, QStringLiteral("This is only the increase by the rain; the water that was in the "
                                                "soil before counts too.")}};
        // The same numbers give 5, 50 and 180 mm here, against the right 20 mm.
        return {{S1 - S0, QStringLiteral("This is the increase of the degree of saturation in %; the rain depth is "
                                         "that part of the volume of the pores, in mm.")},
                {(S1 - S0) * 10, QStringLiteral("This takes the whole metre of soil as pores; the water fills only "
                                                "the pores, a part n of the volume.")},
                {W1, QStringLiteral("This is all the water after the shower; the rain is what it added.")}};
    }

    Figure figureKind() const override { return Figure::OffScreen; }

    void drawScene(Canvas& c, const LayoutMetrics& lm) const override {
        const int W = lm.FigureWidth, H = lm.FigureHeight;
        const int d = idiv(W, 10), g = idiv(W, 4), f = idiv(H, 5), e = H - idiv(H, 10);
        // f is the ground level, e the bottom of the soil and h the underside of the vessel, 40 %
        // of the way down. H = 200 gives 40, 180 and 96.
        const int h = f + int(roundEven(0.4 * (e - f)));

        c.setPen(clBlack);
        c.setBrush(clYellow);
        // The outline leaves a pit between g and 3 * g, down to h, for the vessel.
        c.polygon({{d, e}, {d, f}, {g, f}, {g, h}, {3 * g, h}, {3 * g, f}, {W - d, f}, {W - d, e}});

        // A drop that reaches the ground has soaked in.
        c.setBrush(clBlue);
        for (int i = 0; i < kDrops; ++i) {
            // Start heights are spread from -3 * f, above the figure, down to the ground at f, so
            // new drops keep coming into view. With f = 40 and Y = 0.5 a drop starts at -40 and
            // has soaked in after 80 ticks.
            const int y = int(roundEven(4 * f * Y[i] - 3 * f)) + t;
            if (y >= f) continue;
            const int x = d + int(roundEven((W - 2 * d) * X[i]));
            c.fillRect(x, y, x + 2, y + 2);
        }

        // The vessel comes after the rain so that its walls, which rise above the ground, cover
        // the drops behind them.
        const int top = idiv(H, 8), m = idiv(2 * g, 20);
        c.setBrush(clGray);
        c.polygon({{g, top}, {g, h}, {3 * g, h}, {3 * g, top},
                   {3 * g - m, top}, {3 * g - m, h - m}, {g + m, h - m}, {g + m, top}});
        c.setBrush(clYellow);
        // The inner soil reaches up to f, level with the ground outside; the inset of m leaves the
        // walls and the floor grey.
        c.rectangle(g + m, f, 3 * g - m, h - m);
    }

    int timerInterval() const override { return 10; }
    void restartAnimation() override { t = 0; }
    bool tick() override {
        // t stays at its last value, so later repaints show the end of the shower until a restart.
        if (t >= kFallTicks) return false;
        ++t;
        return true;
    }

private:
    std::array<double, kDrops> X{}, Y{};
    int t = 0;
    double n = 0;
    int S0 = 0;
    double N = 0, W0 = 0, W1 = 0, S1 = 0;
    int v = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP17() { return std::make_unique<Lysimeter>(); }

}  // namespace qv::test1
