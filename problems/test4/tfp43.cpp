// Problem 3: the settlement of a clay layer when the terrain is raised with dry sand; the fill grows
// on the profile.
#include <cmath>

#include "problems/test4/test4.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// Two independent halves share this class: drawData fixes the soil and its settlement for the
// texts and the answer, while n_ and interval_ drive the growing fill. The figure uses none of the
// drawn numbers.
class ClaySettlementUnderFill : public Problem {
public:
    // The upper bound of n_, at which tick stops counting.
    static constexpr int kFillHeight = 20;  // pixels; the profile is not to scale

    void drawData(Rng& rng) override {
        // The sand is 3 to 6 m thick and the water table 0.8 to 1.9 m deep, so the table always
        // lies in the top sand. The stress formulas below depend on that: they take dry sand above
        // it and saturated sand from there down to the clay.
        a_ = rng.random(4) + 3;
        d_ = (rng.random(12) + 8) * 0.1;
        q_ = (rng.random(14) + 35) * 0.1;
        C10_ = (rng.random(60) + 150) * 0.1;
        // At the centre of the clay, 1 m below its top.
        const double total = 20 * (a_ - d_) + 16 * d_ + 17;
        // The water column above the clay's centre is the saturated sand plus 1 m of clay. For a =
        // 4 and d = 1 the total stress is 60 + 16 + 17 = 93 kPa and the pore pressure 40 kPa.
        const double pore = 10 * (a_ - d_ + 1);
        // The fill adds 16 kPa per metre to the total stress and leaves the pore pressure as it
        // was, so all of it ends up as effective stress. In the example with 4 m of fill, 53 kPa
        // becomes 117 kPa.
        const double before = total - pore, after = total + 16 * q_ - pore;
        // The factor 2 is the clay's thickness in metres, which makes the result metres too. With
        // C10 = 20: log(117 / 53) = 0.344, times 2 / 20 gives 0.034 m.
        s_ = std::log10(after / before) * 2 / C10_;
    }

    QStringList question() const override {
        return {QStringLiteral("A layered soil consists of ") + fmt(a_, 1) + QStringLiteral(" m sand, then 2 m ") +
                    QStringLiteral("clay, then 8 m sand, and then a stiff subsoil. The groundwater table ") +
                    QStringLiteral("is at ") + fmt(d_, 3, 1) + QStringLiteral(" m below the soil surface."),
                QStringLiteral("The volumetric weight of the sand is 20 kN/m³ when saturated, and 16 kN/m³ when dry. "
                               "The volumetric weight of the clay is 17 kN/m³."),
                QStringLiteral("The compressibility of the clay is : C10 = ") + fmt(C10_, 4, 1) + QStringLiteral("."),
                QStringLiteral("The terrain is raised by ") + fmt(q_, 3, 1) + QStringLiteral(" m of dry sand."),
                QStringLiteral(" "),
                QStringLiteral("Determine the settlement of the soil by the compression of the clay layer, in m.")};
    }

    // A settlement of the wrong sign is a wrong answer, not a typing error.
    AnswerCheck check() const override {
        return {AnswerCheck::Kind::AnyNumber, QStringLiteral("Please enter a number."), std::nullopt, {}, 0};
    }
    double correctAnswer() const override { return s_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(s_, 5, 3) + QStringLiteral(" m.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This value can be calculated using the formula"),
                QStringLiteral("  dh/h=-(1/C10)log(s'/s1'),"),
                QStringLiteral("where the stresses s1' and s' are the average effective stresses in the clay layer, "
                               "before and after the application of the load.")};
    }
    // The stresses at the centre of the clay, before and after the fill; s = 2 log(s'/s1') / C10.
    QList<Slip> slips() const override {
        // drawData keeps no stresses, so they are worked out again here; a change to the weights
        // or depths has to be made in both places, or the slips no longer belong to the answer.
        const double total = 20 * (a_ - d_) + 16 * d_ + 17, pore = 10 * (a_ - d_ + 1);
        const double before = total - pore, load = 16 * q_;
        // Called with before and before + load this would give s_; the slips put in other
        // stresses.
        const auto settlement = [this](double from, double to) { return 2 * std::log10(to / from) / C10_; };
        // With a = 4, d = 1, q = 4 and C10 = 20 the answer 0.034 m turns into 0.079 with ln, 0.023
        // with total stresses (93 to 157), 0.017 as a strain and 0.003 with the bare fill
        // thickness (53 to 57).
        return {{std::log(10.0) * s_, QStringLiteral("This uses ln where the formula has log: a factor 2.3.")},
                {settlement(total, total + load),
                 QStringLiteral("This uses total stresses; the formula needs the effective stresses, the pore "
                                "pressure subtracted.")},
                {s_ / 2, QStringLiteral("This is the strain of the clay; the settlement is the strain times the "
                                        "thickness of the clay layer.")},
                {settlement(before, before + q_),
                 QStringLiteral("This adds the thickness of the fill to the stress; the load is its weight, the "
                                "thickness times the volumetric weight of dry sand.")}};
    }
    // This page separates answer and explanation by a single blank.
    QStringList response() const override {
        return QStringList{correctAnswerLine(), QStringLiteral(" ")} + explanation();
    }

    int questionBoxHeight(const LayoutMetrics&) const override { return 251; }
    int responseHeight(const LayoutMetrics& m, int top) const override {
        // The lower edge stays two button heights below LastRowTop wherever the box starts: a
        // larger top gives a lower box, not one that reaches further down.
        return m.LastRowTop + 2 * m.ButtonHeight - top;
    }

    QString figureDescription() const override {
        return QStringLiteral("A soil profile of yellow top sand with a blue groundwater table, olive clay, yellow "
                              "deep sand and a maroon base; a yellow fill is raised on the surface, grows higher and "
                              "then stops.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        // The boundaries are stacked from the bottom up, each measured from the one beneath it. H
        // = 200 gives 190 for the subsoil, 140 for the deep sand and 120 for the clay.
        const int subsoil = H - idiv(H, 20), deepSand = subsoil - idiv(H, 4), clay = deepSand - idiv(H, 10);
        // Leaves a sixth of the height below the water table and a twentieth above it; the water
        // line further down repeats the same sixth, so the two must change together.
        const int surface = clay - idiv(H, 6) - idiv(H, 20);
        c.setPen(clBlack);
        c.setBrush(clMaroon);
        c.rectangle(0, subsoil, W, H);
        c.setBrush(clYellow);
        c.rectangle(0, deepSand, W, subsoil);
        c.setBrush(clOlive);
        c.rectangle(0, clay, W, deepSand);
        c.setBrush(clYellow);
        c.rectangle(0, surface, W, clay);
        // The fill grows upwards from the surface by n_ pixels and overlaps the surface line by
        // one, so no gap opens between fill and soil. At n_ = 0 it is no more than that line.
        c.rectangle(0, surface - n_, W, surface + 1);
        c.setPen(clBlue, 2);
        const int water = clay - idiv(H, 6);
        c.line(1, water, W - 1, water);
    }

    int timerInterval() const override { return interval_; }
    // Each visit raises the terrain again, twice as slowly as at start-up.
    void restartAnimation() override {
        n_ = 0;
        interval_ = 200;
    }
    bool tick() override {
        // At the full height the count stays put, so the finished fill remains drawn, and false
        // reports that nothing changed.
        if (n_ >= kFillHeight) return false;
        ++n_;
        return true;
    }

private:
    int a_ = 0;        // top sand, m
    double d_ = 0;     // groundwater depth, m
    double q_ = 0;     // fill, m
    double C10_ = 0;
    double s_ = 0;     // settlement, m
    // Set back by restartAnimation and not by drawData: new numbers alone leave the fill at its
    // height.
    int n_ = 0;        // fill drawn so far, pixels
    int interval_ = 100;
};

}  // namespace

std::unique_ptr<Problem> makeTFP43() { return std::make_unique<ClaySettlementUnderFill>(); }

}  // namespace qv::test4
