// `TFH71` "Limit Analysis": lower and upper limits of the failure load, beside a strip load that
// grows on a two-layer soil.
#include "figures/stripload.h"
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// Animates a strip load that grows on two layers of soil, beside a text on the limits of the
// failure load. The state is the height in load_: an activation restarts it, the timer advances it
// through TimerTimer, and DrawFigure reads it to place the top of the arrows. A paint draws the
// present height without restarting, so uncovering the page does not interrupt the growth.
class TFH71 : public LessonPage {
public:
    explicit TFH71(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH71"), QStringLiteral("Limit Analysis"), QStringLiteral("Limit Analysis"),
                      QStringLiteral("Limit Analysis"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(1.2)},
                     context) {
        // The 500 ms hold until the first activation, which sets 200 ms. The callback captures
        // this, so the timer must not outlive the page.
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, 500);
    }

    QString figureDescription() const override {
        return QStringLiteral("A strip load of eleven arrows grows taller on the surface of a yellow layer over olive "
                              "soil, as a load that is raised towards failure.");
    }

    // step() stands first in the condition, so it also runs on the ticks of a hidden page;
    // visibility decides about the drawing alone.
    void TimerTimer() {
        // A hidden page stands still anyway; showing it starts the load again.
        if (load_.step() && isVisible()) DrawFigure();
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        drawOffScreen([&](Canvas& c) {
            const int W = m.FigureWidth, H = m.FigureHeight;
            const int ys = H / 3;
            c.setPen(clBlack);
            c.setBrush(clYellow);
            // Both layers use 3 * (H / 4), rounded in the same way, so they meet without a gap;
            // the + 1 takes the yellow one pixel further and the olive, drawn later, covers the
            // overlap. With H = 250 the surface is at 83 and the layers meet at 186.
            c.rectangle(0, ys, W, 3 * (H / 4) + 1);
            c.setBrush(clOlive);
            c.rectangle(0, 3 * (H / 4), W, H);
            // The load stands on the surface, so its top is found by subtracting the height: at 50
            // pixels and ys = 83 it is 33. H has to be at least 150 to keep that top from going
            // negative.
            drawStripLoad(c, W / 2, ys - load_.height, ys);
        });
    }

    qv::Timer* Timer;

protected:
    void formActivate() override {
        // The height is set before DrawFigure, so the first frame of a visit shows 5 and not the
        // height left by the last one.
        load_.restart(5);
        Timer->setInterval(200);
        DrawFigure();
    }
    void formPaint() override { DrawFigure(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Limit Analysis"));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The theory of plasticity provides a theoretical basis for the determination of a lower limit and an "
            "upper limit of the load at which a soil mass fails. The true failure load lies between the two."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Roughly speaking, a solution that gives priority to equilibrium, with stresses that nowhere exceed the "
            "strength of the soil, leads to a lower limit, which is safe. A solution that gives priority to a "
            "failure mechanism, in which the work of the loads is compared with the energy dissipated in the "
            "slip surfaces, leads to an upper limit, which is unsafe."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "Many procedures of soil mechanics assume a failure mechanism of circular slip surfaces, and try to "
            "satisfy the conditions of equilibrium as well as possible, first of all the equilibrium of the "
            "sliding body as a whole and its vertical equilibrium. Whether the limit load found in this way is "
            "safe or unsafe is not known, but such procedures are very useful to compare failure mechanisms."));
        return t;
    }

    GrowingLoad load_;  // LoadHeight: 0 at start, 5 at every visit, growing to 50 pixels
};

}  // namespace

std::unique_ptr<Form> makeTFH71(const LessonContext& context) { return std::make_unique<TFH71>(context); }

}  // namespace qv
