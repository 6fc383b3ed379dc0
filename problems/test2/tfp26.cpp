// Problem 6: the effective stress before the water table is lowered; the figure lowers it on request.
#include "frame/stressresponse.h"
#include "figures/soilwatertable.h"
#include "problems/test2/stressslips.h"
#include "problems/test2/test2.h"
#include "toolkit/controls.h"
#include "toolkit/notation.h"

namespace qv::test2 {

namespace {

class LoweredWaterTable : public Problem {
public:
    static constexpr int kInterval = 200;  // ms
    static constexpr int kDrop = 20;       // pixels the table falls, one per tick

    void drawData(Rng& rng) override {
        d_ = (rng.random(7) + 12) * 0.1;
        z_ = (rng.random(7) + 18) * 0.1;
        gd_ = (rng.random(12) + 155) * 0.1;
        gs_ = (rng.random(12) + 190) * 0.1;
        delta_ = (rng.random(5) + 11) * 0.1;
    }

    QStringList question() const override {
        return {QStringLiteral("In a layer of homogeneous soil the water table is located at a depth of ") +
                    fmt(d_, 4, 2) + QStringLiteral(" m below the soil surface. ") +
                    QStringLiteral("The capillary rise is zero. ") + QStringLiteral("The volumetric weight of the dry soil ") +
                    QStringLiteral("is ") + fmt(gd_, 4, 1) + QStringLiteral(" kN/m³, and the volumetric weight of the soil ") +
                    QStringLiteral("below the ground water table is ") + fmt(gs_, 4, 1) + QStringLiteral(" kN/m³."),
                QStringLiteral("The water table is lowered by ") + fmt(delta_, 4, 2) + QStringLiteral(" m."),
                QStringLiteral(" "),
                QStringLiteral("Calculate the effective stress at a depth of ") + fmt(d_ + z_, 4, 2) +
                    QStringLiteral(" m below the soil surface (in kPa) before the lowering ") +
                    QStringLiteral("of the water table.")};
    }

    AnswerCheck check() const override { return AnswerCheck::anyNumber(); }
    // The state before the lowering: the lowering itself only moves the figure.
    double correctAnswer() const override { return effectiveStress(); }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return kPaAnswerLine(effectiveStress());
    }
    QStringList explanation() const override {
        return effectiveStressExplanation(totalStress(), porePressure(), effectiveStress());
    }

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil with a dotted blue water table and blue pore water below it; "
                              "after Lower Water Table is pressed the water table falls and the wet zone below it "
                              "shrinks.");
    }

    // After the lowering the drained soil weighs as dry soil and the point lies delta_ less below the table.
    QList<Slip> slips() const override {
        const double after = gd_ * (d_ + delta_) + gs_ * (z_ - delta_) - 10 * (z_ - delta_);
        return {{after, QStringLiteral("This is the effective stress after the lowering; the question asks for the "
                                       "state before it.")},
                totalForEffective(totalStress()), poreFromSurface(totalStress() - 10 * (d_ + z_))};
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const SoilLayer soil(m.FigureWidth, m.FigureHeight);
        soil.drawSoil(c);
        soil.drawWaterTable(c, t_);
        if (!dotsMade_) {
            water_.scatter(dots_, soil.left, soil.right - 2, soil.waterTable + 2, soil.bottom - 2);
            dotsMade_ = true;
        }
        water_.draw(c, soil.waterTable + t_);
    }

    // The table falls only when the student asks for it; the ticks run from the page's activation.
    int timerInterval() const override { return kInterval; }
    bool tick() override {
        if (t_ >= kDrop) return false;
        if (lowering_) ++t_;
        return true;
    }

    void attach(PageHost& host) override {
        const LayoutMetrics& m = host.metrics();
        const int width = int(roundEven(1.8 * m.ButtonWidth));
        auto* button = new Button(host.pageWidget(), QStringLiteral("ButtonWater"), QStringLiteral("Lower Water Table"));
        button->setGeometry((m.FigureWidth - width) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight + 10, width,
                            m.ButtonHeight);
        QObject::connect(button, &QPushButton::clicked, button, [this, &host] { ButtonWaterClick(host); });
    }

    void activated(PageHost& host) override {
        host.setTimerInterval(kInterval);
        host.setTimerEnabled(true);
        t_ = 0;
        lowering_ = false;
        dotsMade_ = false;
    }

    void ButtonWaterClick(PageHost& host) {
        lowering_ = true;
        host.focusAnswer();
    }

private:
    double totalStress() const { return gd_ * d_ + gs_ * z_; }
    double porePressure() const { return 10 * z_; }
    double effectiveStress() const { return totalStress() - porePressure(); }

    double d_ = 0, z_ = 0;    // water table below the surface, point below the water table, m
    double gd_ = 0, gs_ = 0;  // dry soil, soil below the water table, kN/m³
    double delta_ = 0;        // lowering, m; only told, the answer asks for the state before

    int t_ = 0;  // pixels the table has fallen
    bool lowering_ = false;
    mutable bool dotsMade_ = false;
    mutable Rng dots_{"TFP26 pore water"};
    mutable PoreWater water_;
};

}  // namespace

std::unique_ptr<Problem> makeTFP26() { return std::make_unique<LoweredWaterTable>(); }

}  // namespace qv::test2
