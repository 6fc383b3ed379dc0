// `TFH76` "Centrifuge": why a scale model of a clay dike must spin, with a centrifuge turning at
// the speed a scroll bar sets and its baskets swinging out the faster it goes.
#include "figures/centrifuge.h"
#include "lessons/lessonpage.h"
#include "toolkit/scrollbar.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

class TFH76 : public LessonPage {
public:
    explicit TFH76(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH76"), QStringLiteral("Centrifuge"), QStringLiteral("Centrifuge"),
                      QStringLiteral("Centrifuge"), TextBoxHeight::twiceFigure(), TextBoxHeight::pageFraction(0.84)},
                     context) {
        // The arm turns from program start, at the timer's own interval until the first tick reads the bar.
        centrifuge_.restart(0, Centrifuge::kStartInterval, qv::Timer::programStartMs());
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, Centrifuge::kStartInterval);
    }

    QString figureDescription() const override {
        return QStringLiteral("A geotechnical centrifuge seen obliquely from above: its red arm turns about the shaft "
                              "and the baskets at its ends swing outward, the more as the scroll bar is set towards "
                              "Fast.");
    }

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        const int W = m.FigureWidth, H = m.FigureHeight;
        ScrollbarRotation = new ScrollBar(this, QStringLiteral("ScrollbarRotation"), QStringLiteral("Rotation speed"));
        ScrollbarRotation->setGeometry(m.FigureLeft + (W - W / 2) / 2, m.FigureTop + H + m.FigureTop / 2, W / 2, 16);
        const QRect bar = ScrollbarRotation->geometry();
        LabelSlow = new Label(this, QStringLiteral("LabelSlow"), QStringLiteral("Slow"));
        LabelSlow->move(bar.left() - 10 - LabelSlow->width(), bar.top() + 2);
        LabelFast = new Label(this, QStringLiteral("LabelFast"), QStringLiteral("Fast"));
        LabelFast->move(bar.left() + bar.width() + 10, bar.top() + 2);
        // The swing of the baskets follows the bar at once, not only at the next tick.
        connect(ScrollbarRotation, &QScrollBar::valueChanged, this, [this] {
            if (isVisible()) DrawFigure();
        });
    }

    void TimerTimer() {
        centrifuge_.step(barPosition(), qv::Timer::clockMs());
        Timer->setInterval(centrifuge_.interval());
        // A hidden page turns on but paints nothing.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        drawOffScreen([&](Canvas& c) { centrifuge_.draw(c, m.FigureWidth, m.FigureHeight, barPosition()); });
    }

    qv::Timer* Timer = nullptr;
    ScrollBar* ScrollbarRotation = nullptr;
    Label* LabelSlow = nullptr;
    Label* LabelFast = nullptr;

protected:
    // The arm went on turning while the page was hidden; it is shown where it has got to, then
    // turns on at 200 ms until the first tick reads the bar again.
    void formActivate() override {
        const qint64 now = qv::Timer::clockMs();
        centrifuge_.catchUp(barPosition(), now);
        centrifuge_.setInterval(200, now);
        Timer->setInterval(200);
        DrawFigure();
    }

private:
    int barPosition() const { return ScrollbarRotation ? ScrollbarRotation->position() : 50; }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Geotechnical Centrifuge."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In a scale model the stresses caused by the weight of the soil are reduced by the same factor as the "
            "lengths, whereas the strength of the soil (its cohesion, or its undrained shear strength) remains the "
            "same if the same soil is used. The model is therefore too strong. A clay dike that fails in the field "
            "when it is about 10 m high is quite stable as a laboratory model of 10 cm height."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "This can be overcome by increasing the weight of the soil in the model. For this purpose the model is "
            "placed in a container at the end of the arm of a centrifuge, which is rotated very rapidly. If the "
            "rotation is fast enough the stresses in the model are equal to those in the prototype."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("If the angular velocity is "));
        t.greek(QStringLiteral("w"), 8);
        t.add(QStringLiteral(", the centrifugal acceleration on the model "));
        t.add(QStringLiteral("is "));
        t.greek(QStringLiteral("w"), 8);
        t.add(QStringLiteral("²R=v²/R, where R is the radius of the arm "));
        t.add(QStringLiteral("of the centrifuge, and v is the velocity of the model. For a model at a "));
        t.add(QStringLiteral("scale 1:100 the centrifugal acceleration should be 100*g."));
        return t;
    }

    Centrifuge centrifuge_;
};

}  // namespace

std::unique_ptr<Form> makeTFH76(const LessonContext& context) { return std::make_unique<TFH76>(context); }

}  // namespace qv
