// Problem 10: the leakage through the clay of a polder from the canal around it, by Darcy's law.
#include "problems/test3/test3.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

class PolderLeakage : public Problem {
public:
    void drawData(Rng& rng) override {
        D = (rng.random(10) + 15) * 0.3;
        k = (rng.random(8) + 2) * 0.00001;
        A = rng.random(20) + 5;
        h = (rng.random(20) + 20) * 0.1;
    }

    QStringList question() const override {
        return {QStringLiteral("The soil in a certain polder consists of a clay layer, of ") + fmt(D, 3, 1) +
                    QStringLiteral(" meter thickness, having a permeability of ") + fmt(k, 7, 5) +
                    QStringLiteral(" m/d, on a ") + QStringLiteral("sand layer. In the sand the groundwater head is determined ") +
                    QStringLiteral("by the water level in the canal surrounding the polder, in which the ") +
                    QStringLiteral("water level is ") + fmt(h, 3, 1) +
                    QStringLiteral(" meter above the soil surface in the polder. ") +
                    QStringLiteral("The total surface area of the de polder is ") + fmt(A, 2) + QStringLiteral(" km². In ") +
                    QStringLiteral("the polder itself the groundwater level is very close to the soil surface."),
                QStringLiteral(" "),
                QStringLiteral("Determine the total leakage of groundwater into the polder, in m³/d.")};
    }

    // From the data as drawn, so the same whenever the answer box is entered or left.
    double correctAnswer() const override { return leakage(); }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(leakage(), 6, 1) + QStringLiteral(" m³/d.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This is an elementary application of Darcy's law, in vertical direction. ")};
    }
    // Q = A k h / D with the area A in m².
    QList<Slip> slips() const override {
        return {{leakage() / 1e6, QStringLiteral("This keeps the area in km²; with k in m/d the leakage in m³/d needs "
                                                 "it in m².")},
                {leakage() / 1e3, QStringLiteral("This converts the km² as if they were km; the factor for km² is "
                                                 "that of km squared.")},
                {leakage() * D, QStringLiteral("This leaves out the thickness of the clay: the gradient is the head "
                                               "difference divided by it.")},
                {leakage() * D * D / (h * h),
                 QStringLiteral("This inverts the gradient: it is the head difference divided by the thickness of "
                                "the clay.")}};
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.2 * m.FigureHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("A polder in section: an olive clay layer on a yellow sand aquifer over a maroon "
                              "impermeable base, with a blue canal cut into the sand on either side and the land "
                              "beyond the canals higher than the polder.");
    }

    // The polder between its two canals, the land outside them higher.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int yB = H - H / 8, yA = yB - H / 4, yK = (yA + yB) / 2;
        const int yP = yA - H / 10, yO = yA - H / 4, yL = (yO + yP) / 2;
        const int f = W / 20, g = 2 * f;
        c.setBrush(clMaroon);
        c.fillRect(1, yB, W - 1, H - 1);
        c.setBrush(clYellow);
        c.fillRect(1, yA, W - 1, yB);
        c.setBrush(clOlive);
        c.fillRect(g + 1, yP, W - g, yA);
        c.fillRect(1, yO, f, yA);
        c.fillRect(W - f, yO, W - 1, yA);
        c.setBrush(clBlue);
        c.fillRect(f + 1, yL, g + 1, yK);
        c.fillRect(W - g, yL, W - f, yK);
        c.setPen(clBlack);
        c.polyline({{0, yO}, {f, yO}, {f, yA}});
        c.polyline({{W, yO}, {W - f, yO}, {W - f, yA}});
        c.setPen(clOlive, 3);
        c.line(g + 2, yO, g + 2, yP);
        c.line(W - g - 2, yO, W - g - 2, yP);
    }

private:
    // m³/d through A km² of clay D thick under a head difference h.
    double leakage() const { return A * k * 1000 * 1000 * h / D; }

    double D = 0;  // thickness of the clay, m
    double k = 0;  // its permeability, m/d
    int A = 0;     // area of the polder, km²
    double h = 0;  // canal level above the polder, m
};

}  // namespace

std::unique_ptr<Problem> makeTFP3A() { return std::make_unique<PolderLeakage>(); }

}  // namespace qv::test3
