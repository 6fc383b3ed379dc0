// Problem 2: the bearing capacity of a strip foundation below the water table, all three terms.
#include "problems/test7/capacityfactors.h"
#include "problems/test7/test7.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test7 {

namespace {

// drawData fills the fields and the other methods derive what they need from them. The answer is
// not stored but recomputed on request, so it follows the current draw.
class TFP72 : public Problem {
public:
    // D_ must be drawn before Dw_, which lies 0.4 to 0.7 m above the foundation level; with D_
    // from 0.9 to 1.6 m the water table stays at least 0.2 m below the surface. The friction
    // angle, 24 to 37 degrees, keeps tan(phi) away from zero. That matters even without cohesion:
    // at 0 degrees Nc would be 0/0, and c_ * Nc would then not be a number.
    void drawData(Rng& rng) override {
        phi_ = rng.random(14) + 24;
        c_ = 0;
        gammaDry_ = (rng.random(12) + 153) * 0.1;
        gammaSat_ = (rng.random(12) + 192) * 0.1;
        D_ = (rng.random(8) + 9) * 0.1;
        B_ = (rng.random(6) + 13) * 0.1;
        Dw_ = D_ - (rng.random(4) + 4) * 0.1;
    }

    QStringList question() const override {
        return {QStringLiteral("A foundation strip has been constructed at a depth of ") + fmt(D_, 3, 1) +
                    QStringLiteral(" meter below the soil surface, with a width of ") + fmt(B_, 3, 1) +
                    QStringLiteral(" meter."),
                QStringLiteral("The dry volumetric weight of the soil is ") + fmt(gammaDry_, 4, 1) +
                    QStringLiteral(" kN/m³, the saturated volumetric weight is ") + fmt(gammaSat_, 4, 1) +
                    QStringLiteral(" kN/m³, the cohesion is ") + fmt(c_, 2) +
                    QStringLiteral(" kPa, and the friction angle is ") + fmt(phi_, 2) + QStringLiteral(" degrees."),
                QStringLiteral("The groundwater table is located at a depth of ") + fmt(Dw_, 3, 1) +
                    QStringLiteral(" m below soil surface."),
                QStringLiteral("Determine the bearing capacity of the soil at the foundation level, in kPa.")};
    }

    // Zero is judged; a negative number is answered as if it were no number at all.
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::NonNegative, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }

    double correctAnswer() const override {
        const CapacityFactors f = capacityFactors(phi_);
        // Effective stress beside the strip at foundation level: dry weight down to the water
        // table, submerged weight below it. This split holds because Dw_ is less than D_. With D =
        // 1.0, Dw = 0.5 and weights 16 and 20 it is 0.5·16 + 0.5·10 = 13 kPa. For phi = 30 and B =
        // 1.5 the answer becomes 18.40·13 + 0.5·10·1.5·20.09, about 389.9 kPa.
        const double surcharge = Dw_ * gammaDry_ + (D_ - Dw_) * (gammaSat_ - 10);
        return c_ * f.Nc + f.Nq * surcharge + 0.5 * (gammaSat_ - 10) * B_ * f.Ngamma;
    }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(correctAnswer(), 6, 1) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This answer can be obtained using the Brinch Hansen formula, taking into account all "
                               "three terms.")};
    }
    // The two partial terms add up to the correct answer because the cohesion is zero. If drawData
    // gave c_ another value, the slips would need the cohesion term too.
    QList<Slip> slips() const override {
        const CapacityFactors f = capacityFactors(phi_);
        const double surchargeTerm = f.Nq * (Dw_ * gammaDry_ + (D_ - Dw_) * (gammaSat_ - 10));
        const double weightTerm = 0.5 * (gammaSat_ - 10) * B_ * f.Ngamma;
        // Leaves out the reduction by 10 in both terms; the example of correctAnswer then gives
        // about 632.6 kPa instead of 389.9.
        const double totalStresses =
            f.Nq * (Dw_ * gammaDry_ + (D_ - Dw_) * gammaSat_) + 0.5 * gammaSat_ * B_ * f.Ngamma;
        return {{totalStresses, QStringLiteral("This uses the saturated volumetric weight below the water table; "
                                               "there the submerged weight, 10 kN/m³ less, counts.")},
                {surchargeTerm, QStringLiteral("This leaves out the weight term 0.5*gamma*B*Ngamma of the Brinch "
                                               "Hansen formula.")},
                {weightTerm, QStringLiteral("This leaves out the surcharge term q*Nq: the soil above the foundation "
                                            "level loads the soil beside it.")}};
    }
    // This page separates the answer from the explanation by a single blank.
    QStringList response() const override { return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation(); }

    QString figureDescription() const override {
        return QStringLiteral("A red column on a grey strip footing founded in yellow soil, with a blue water table "
                              "between the ground surface and the foundation level.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    // A fixed sketch that does not follow the drawn depths or width. The order of painting counts:
    // the footing goes over the water line, which therefore shows on either side of it.
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, H / 2, W, H);
        const int yw = H / 2 + H / 10;
        c.setPen(clBlue, 2);
        c.line(1, yw, W - 1, yw);
        // The footing is an inverted T: a base from e to W - e, 16 pixels thick, and a stem from g
        // to W - g that rises to yc, just above the water table.
        const int e = int(roundEven(0.4 * W)), g = W / 2 - 8, yb = yw + H / 5, yc = H / 2 + H / 20;
        c.setPen(clBlack);
        c.setBrush(clGray);
        c.polygon({{e, yb}, {e, yb - 16}, {g, yb - 16}, {g, yc}, {W - g, yc}, {W - g, yb - 16}, {W - e, yb - 16},
                   {W - e, yb}});
        c.setBrush(clRed);
        c.rectangle(g, 0, W - g + 1, yc + 1);
    }

private:
    int phi_ = 0;          // friction angle, degrees
    int c_ = 0;            // cohesion, kPa
    double gammaDry_ = 0;  // kN/m³
    double gammaSat_ = 0;  // kN/m³
    double D_ = 0;         // depth of the foundation, m
    double B_ = 0;         // width, m
    double Dw_ = 0;        // depth of the water table, m
};

}  // namespace

std::unique_ptr<Problem> makeTFP72() { return std::make_unique<TFP72>(); }

}  // namespace qv::test7
