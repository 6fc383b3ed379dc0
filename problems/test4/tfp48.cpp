// Problem 8: the duration of consolidation of a loaded clay layer from its permeability and the
// settlement expected, drained at one side or at both.
#include "figures/sandclayprofile.h"
#include "problems/test4/ratio.h"
#include "problems/test4/test4.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

class ConsolidationFromPermeability : public Problem {
public:
    void drawData(Rng& rng) override {
        tenthsD_ = rng.random(30) + 40;
        k_ = rng.random(6) + 1;
        q_ = 10 * rng.random(4) + 10;
        v_ = rng.random(2);
    }

    double D() const { return tenthsD_ * 0.1; }    // m
    double k() const { return k_ * 0.0001; }       // m/d
    // The expected compression round(0.8 D) cm; 0.8 D never falls on a half for D in tenths of a metre.
    int compressionCm() const { return int(roundEven(0.08 * tenthsD_)); }
    double compression() const { return compressionCm() * 0.01; }  // m
    // mv = ΔH / D / q and cv = k / (10 mv), so D² / (2 cv) = 50 D r / (k q) with D in tenths, r in cm, k in 1e-4 m/d.
    long long bothSides() const { return roundEvenRatio(50LL * tenthsD_ * compressionCm(), 1LL * k_ * q_); }
    long long oneSide() const { return roundEvenRatio(200LL * tenthsD_ * compressionCm(), 1LL * k_ * q_); }
    long long duration() const { return v_ == 1 ? oneSide() : bothSides(); }

    QStringList question() const override {
        return {QStringLiteral("A clay layer of ") + fmt(D(), 3, 1) +
                    QStringLiteral(" m thickness is loaded by a surcharge of ") + fmt(double(q_), 4, 1) +
                    QStringLiteral(" kPa. The permeability of the clay is k = ") + fmt(k(), 6, 4) +
                    QStringLiteral(" m/d, and it is expected, on the basis of previous experience, that the thickness "
                                   "of the clay layer will be reduced by ") +
                    fmt(compression(), 5, 3) + QStringLiteral(" m."),
                v_ == 1 ? QStringLiteral("The clay layer drains to one side only")
                        : QStringLiteral("The clay layer drains to both sides."),
                QStringLiteral(" "), QStringLiteral("Determine the duration of the consolidation process, in days.")};
    }

    double correctAnswer() const override { return double(duration()); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(duration(), 4) + QStringLiteral(" days.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The duration of the consolidation process is about 2*h*h/cv, where h is the distance "
                               "between a drained boundary and a no flow boundary."),
                QStringLiteral("The value of the compressibility mv follows from the ratio of the strain and the "
                               "increment of the effective stress. Because the permeability k is given, the "
                               "consolidation coefficient cv can be calculated.")};
    }
    // From the data as shown: mv = (dH/D)/q, cv = k/(gw mv) with gw = 10 kN/m³, t = 2 h²/cv.
    QList<Slip> slips() const override {
        const double mv = compression() / D() / q_, cv = k() / (10 * mv);
        const double path = v_ == 1 ? D() : D() / 2;
        const auto duration = [&](double h, double c) { return 2 * h * h / c; };
        const Slip wrongPath =
            v_ == 1 ? Slip{duration(D() / 2, cv), QStringLiteral("This takes half the thickness as the drainage path; "
                                                                 "drained at one side only, the path is the whole "
                                                                 "layer.")}
                    : Slip{duration(D(), cv), QStringLiteral("This takes the whole thickness as the drainage path; "
                                                             "drained at both sides, the path is half the layer.")};
        return {wrongPath,
                {duration(path, 10 * cv), QStringLiteral("This leaves out the volumetric weight of water in "
                                                         "cv = k/(gw*mv).")},
                {duration(path, k() / (10 * compression() / q_)),
                 QStringLiteral("This uses the compression where mv needs the strain, the compression divided by the "
                                "thickness.")},
                {duration(path, cv) / 2, QStringLiteral("This leaves out the factor 2 of 2*h*h/cv.")}};
    }

    int responseHeight(const LayoutMetrics& m, int top) const override {
        return int(roundEven(2.5 * m.ButtonHeight)) + m.LastRowTop - top;
    }

    QString figureDescription() const override {
        return QStringLiteral("A wide yellow embankment on the ground surface, over a thin layer of sand, an olive "
                              "clay layer and sand beneath it.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const SandClayProfile profile = SandClayProfile::underSand(W, H, H / 8);
        profile.draw(c);
        const int yS = profile.sandTop;
        profile.level(c, yS, clBlack);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.polygon({{W / 20, yS}, {W / 10, yS - H / 12}, {W - W / 10, yS - H / 12}, {W - W / 20, yS}});
    }

private:
    int tenthsD_ = 40;  // clay thickness, 0.1 m
    int k_ = 1;         // permeability, 0.0001 m/d
    int q_ = 10;        // surcharge, kPa
    int v_ = 0;         // 1: drained at one side, 0: at both
};

}  // namespace

std::unique_ptr<Problem> makeTFP48() { return std::make_unique<ConsolidationFromPermeability>(); }

}  // namespace qv::test4
