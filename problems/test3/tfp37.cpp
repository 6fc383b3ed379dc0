// Problem 7: the seepage under a sluice with an upstream sheet pile. The data are the same in every
// run, so that a student can prepare a flow net at home; the answer is therefore never shown.
#include <algorithm>
#include <cmath>

#include "problems/test3/elliptick.h"
#include "problems/test3/test3.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {
constexpr double kPi = 3.1415926;
}

double EllipticK(double m) {
    const double m1 = std::max(1.0 - m, 1e-12);
    const double a = 1.38629436112 + m1 * (0.09666344259 + m1 * (0.03590092383 + m1 * (0.03742563713 + m1 * 0.01451196212)));
    const double b = 0.5 + m1 * (0.12498593597 + m1 * (0.06880248576 + m1 * (0.03328355346 + m1 * 0.00441787012)));
    return a + b * std::log(1.0 / m1);
}

double sluiceDischarge(double D, double d, double L, double a, double B, double dh, double k) {
    // Each fragment's form factor: the ratio of equipotential drops to flow channels it contributes.
    const auto conformal = [](double m) { return EllipticK(m) / EllipticK(1.0 - m); };
    const double cosEntry = std::cos(kPi * a / (2 * D));
    const double R1 = conformal(cosEntry * cosEntry);
    const double R2 = L / (D - d) - (2 / kPi) * std::log(std::sin(kPi * a / (2 * D)));
    const double cosExit = std::cos(kPi * (D - d) / (2 * D));
    const double R3 = conformal(cosExit * cosExit);
    return k * B * dh / (R1 + R2 + R3);
}

namespace {

class SluiceSeepage : public Problem {
public:
    // Nothing is drawn: every run poses the same sluice.
    void drawData(Rng&) override {}

    QStringList question() const override {
        return {QStringLiteral("In a sand layer of ") + fmt(D, 4, 1) + QStringLiteral(" meter thickness a sluice has ") +
                    QStringLiteral("been built. The bottom of the sluice is located at a depth of ") + fmt(d, 4, 1) +
                    QStringLiteral(" meter ") + QStringLiteral("below the top of the sand layer. The length of the sluice is ") +
                    fmt(L, 4, 1) + QStringLiteral(" m."),
                QStringLiteral("At the upstream side a sheet pile wall has been installed, to a depth of ") +
                    fmt(a, 3, 1) + QStringLiteral(" meter above the impermeable base. The ") +
                    QStringLiteral("width of the river is ") + fmt(B, 4, 1) +
                    QStringLiteral(" m, the difference of the water levels at the ") +
                    QStringLiteral("two ends of the sluice is ") + fmt(dh, 3, 1) +
                    QStringLiteral(" m, and the permeability of the sand ") + QStringLiteral("is ") + fmt(k, 3, 1) +
                    QStringLiteral(" m/d."),
                QStringLiteral(" "),
                QStringLiteral("Determine the total discharge, in m³/d, for instance by sketching a flow net.")};
    }

    // Worked out when the answer is judged.
    double correctAnswer() const override { return sluiceDischarge(D, d, L, a, B, dh, k); }
    double tolerancePercent() const override { return 10.0; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct (error > 10 %)."); }
    // Only that the data stay: a student who repeats the test may still work the answer out.
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is not given. When you repeat this test the data will be the same. "
                              "You may prepare the answer by making a careful sketch of the flow net, on a large "
                              "scale. ");
    }
    QStringList explanation() const override { return {}; }
    // None: the answer is never shown, so that a student who repeats the test can still work it out,
    // and naming a slip would tell how far the answer typed lies from it.
    QList<Slip> slips() const override { return {}; }
    bool namesSharedSlips() const override { return false; }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.2 * m.FigureHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("A sluice in a river, seen in section: a grey sluice on yellow sand over a maroon "
                              "impermeable base, a sheet pile under its upstream edge, and the blue water higher on "
                              "the upstream left than on the downstream right.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int yB = H - H / 6, yA = yB - H / 4;
        const int x1 = W / 2 - W / 8, x2 = W / 2 + W / 8;
        const int yP = (5 * yB + yA) / 6, yF = (yP + yA) / 2;
        const int yU = yA - H / 10, yD = (yU + yA) / 2;
        c.setBrush(clMaroon);
        c.fillRect(1, yB, W - 1, H - 1);
        c.setBrush(clYellow);
        c.fillRect(1, yA, W - 1, yB);
        c.setBrush(clGray);
        c.fillRect(x1, yU - H / 20, x2, yF);
        c.setPen(clGray, 2);
        c.line(x1 + 1, yF, x1 + 1, yP);
        c.setBrush(clBlue);
        c.fillRect(1, yU, x1, yA);
        c.fillRect(x2, yD, W - 1, yA);
    }

private:
    static constexpr double D = 14.0;  // thickness of the sand, m
    static constexpr double d = 4.2;   // depth of the floor below the top of the sand, m
    static constexpr double L = 42.0;  // length of the sluice, m
    static constexpr double a = 2.0;   // height of the pile's tip above the base, m
    static constexpr double B = 40.0;  // width of the river, m
    static constexpr double dh = 2.0;  // difference of the water levels, m
    static constexpr double k = 2.5;   // permeability, m/d
};

}  // namespace

std::unique_ptr<Problem> makeTFP37() { return std::make_unique<SluiceSeepage>(); }

}  // namespace qv::test3
