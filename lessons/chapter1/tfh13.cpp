// `TFH13` "Soil Density": sand sprinkled into a glass of water, then shaken denser.
#include "lessons/sprinklinglesson.h"

namespace qv {

namespace {

constexpr int kSettleSteps = 20;   // compaction steps; only the first 10 lower the sand

class TFH13 : public SprinklingLesson {
public:
    explicit TFH13(const LessonContext& context)
        : SprinklingLesson({QStringLiteral("TFH13"), QStringLiteral("Soil Density"), QStringLiteral("Density"),
                            QStringLiteral("Soil Density")},
                           context) {
        const LayoutMetrics& m = metrics();
        shakeHome_ = QPoint((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight - 5);
    }

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        ButtonShake = new Button(this, QStringLiteral("ButtonShake"), QStringLiteral("Shake"));
        ButtonShake->setGeometry(QRect(shakeHome_, QSize(m.ButtonWidth, m.ButtonHeight)));
        ButtonShake->hide();
        ButtonShake->setEnabled(false);
        connect(ButtonShake, &QPushButton::clicked, this, [this] { ButtonShakeClick(); });
    }

    // The button appears only once the glass is full, so shaking never interrupts the filling.
    void tick() override {
        if (sprinkle()) return;
        ButtonShake->show();
        ButtonShake->setEnabled(true);
        if (Shaking) shakeOnce();
    }

    void ButtonShakeClick() {
        Shaking = true;
        setActiveControl(ReturnButton);
    }

    qv::Button* ButtonShake = nullptr;

protected:
    int settleSteps() const override { return SettleSteps; }

    void formActivate() override {
        startSprinkling();
        Shaking = false;
        SettleSteps = ShakeTicks = 0;
        TicksPerStep = 10;
        ShakeOffset = 3;
        ButtonShake->hide();
        ButtonShake->setEnabled(false);
        // Leaving halfway through a jiggle must not shift the button for good.
        ButtonShake->move(shakeHome_);
        DrawFigure();
    }

private:
    // One jiggle of the button; every so many jiggles the packing gets one step denser,
    // and each step takes five ticks longer than the one before.
    void shakeOnce() {
        ++ShakeTicks;
        ShakeOffset = -ShakeOffset;
        ButtonShake->move(ButtonShake->x() + ShakeOffset, ButtonShake->y());
        if (SettleSteps < kSettleSteps && ShakeTicks == TicksPerStep) {
            ++SettleSteps;
            ShakeTicks = 0;
            TicksPerStep += 5;
        }
        if (SettleSteps == kSettleSteps) ShakeOffset = 0;
    }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("The density of soil."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "An important principle of soil mechanics is that deformations of a soil are mainly caused by a "
            "rearrangement of its particles. The particles themselves and the water in the pores are hardly "
            "deformed: they are much stiffer than the skeleton of particles as a whole, which deforms because "
            "the particles slide and roll along each other."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "This can be demonstrated by shaking a measuring glass containing a saturated sample of sand. The "
            "particles then settle into a denser packing. The total volume of the water and the particles does "
            "not change, but the pores become smaller, so that the porosity decreases. The water that no longer "
            "fits into the pores is expelled, and joins the free water above the sand. The level of the sand "
            "therefore drops, while the level of the water remains where it was. After some time the sand has "
            "reached the densest packing that shaking can give, and further shaking has no effect."));
        return t;
    }

    QPoint shakeHome_;
    bool Shaking = false;
    int SettleSteps = 0;
    int ShakeTicks = 0;
    int ShakeOffset = 3;
    int TicksPerStep = 10;
};

}  // namespace

std::unique_ptr<Form> makeTFH13(const LessonContext& context) { return std::make_unique<TFH13>(context); }

}  // namespace qv
