// `TFH23` "Pore Pressures": water poured onto sand in a glass rises; the sand does not move.
#include "figures/measuringglass.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// Lets water rise above sand that stays put, to show that a higher pore pressure does not deform a
// soil. buildLesson makes the Fill button hidden and disabled, formActivate resets the level and
// offers the button, a click sets Filling, and the timer then raises FillLevel until it reaches
// kRise. DrawFigure reads the level without changing it, so a paint may come at any moment.
// buildLesson must have run before formActivate, which uses the button.
class TFH23 : public LessonPage {
public:
    // FillLevel runs from 0 to this value in steps of one, which is why TimerTimer can test for
    // equality; a larger step could jump past it and leave the Fill button showing.
    static constexpr int kRise = 80;  // pixels the water rises

    explicit TFH23(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH23"), QStringLiteral("Pore Pressures"), QStringLiteral("Pore Pressures"),
                      QStringLiteral("Pore Pressures"), TextBoxHeight::pageFraction(0.84),
                      TextBoxHeight::pageFraction(0.84)},
                     context) {
        // The qualified name is needed because the member Timer hides the type of that name inside
        // the class.
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, 10);
    }

    QString figureDescription() const override {
        return QStringLiteral("A measuring glass with a layer of yellow sand under a little water; pressing Fill makes "
                              "the water rise high above the sand, while the sand itself stays where it is.");
    }

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        ButtonFill = new Button(this, QStringLiteral("ButtonFill"), QStringLiteral("Fill"));
        ButtonFill->setGeometry((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight - 5,
                                m.ButtonWidth, m.ButtonHeight);
        ButtonFill->hide();
        ButtonFill->setEnabled(false);
        connect(ButtonFill, &QPushButton::clicked, this, [this] { ButtonFillClick(); });
    }

    void ButtonFillClick() {
        Filling = true;
        // The Fill button is hidden when the water is up, so the Return button is made the active
        // control beforehand.
        setActiveControl(ReturnButton);
    }

    void TimerTimer() {
        if (Filling && FillLevel < kRise) ++FillLevel;
        if (FillLevel == kRise) ButtonFill->hide();
        // A hidden page paints nothing; showing it starts with the first water level anyway.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        const MeasuringGlass glass(m.FigureWidth, m.FigureHeight);
        drawOffScreen([&](Canvas& c) {
            glass.drawTableAndGlass(c, m.FigureWidth);
            c.setBrush(clBlue);
            // The lower edge is fixed on top of the sand and only the upper one moves: the water
            // is 63 - 41 = 22 pixels deep at level 0 and 102 at level 80. The sand's rectangle
            // does not depend on FillLevel at all.
            c.fillRect(glass.xL + 1, glass.yBase - FillLevel - 63, glass.xR, glass.yBase - 41);
            c.setBrush(clYellow);
            c.fillRect(glass.xL + 1, glass.yBase - 41, glass.xR, glass.yB);
            // The graduation comes last, since the water and the sand would otherwise be painted
            // over it.
            glass.drawGraduation(c);
        });
    }

    qv::Timer* Timer;
    qv::Button* ButtonFill = nullptr;

protected:
    void formActivate() override {
        rng.randomize();
        Timer->setInterval(10);
        FillLevel = 0;
        Filling = false;
        ButtonFill->show();
        ButtonFill->setEnabled(true);
        DrawFigure();
    }

    void formPaint() override { DrawFigure(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Pore pressures."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The deformations of a soil are caused by the forces in the contact points of the particles. They "
            "consist of sliding and rolling of the particles along each other."));
        t.line();
        t.line(QStringLiteral(
            "Raising the pressure of the fluid in the pores causes no appreciable deformation. The average stress in "
            "the particles then increases, but the particles are so stiff that they hardly deform, and the forces in "
            "the contact points between the particles do not change."));
        t.line();
        t.line(QStringLiteral(
            "This can be confirmed by raising the water level above a soil in a container. The total stress and the "
            "pore pressure in the soil both increase, by the same amount, so that the effective stress remains the "
            "same. The soil practically does not deform."));
        return t;
    }

    int FillLevel = 0;
    // Stays true after the water is up, when the limit on FillLevel stops the rise; the next
    // activation clears it.
    bool Filling = false;
};

}  // namespace

std::unique_ptr<Form> makeTFH23(const LessonContext& context) { return std::make_unique<TFH23>(context); }

}  // namespace qv
