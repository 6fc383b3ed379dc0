// `TFH32` "Liquefaction": water rising in a reservoir under a box of sand until the sand liquefies
// and a man standing on it sinks in.
#include <algorithm>

#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// The man standing with his feet at (x, y), in blocks of colour.
void drawMan(Canvas& c, int x, int y) {
    auto block = [&](Color colour, int x1, int y1, int x2, int y2) {
        c.setPen(colour);
        c.setBrush(colour);
        c.rectangle(x1, y1, x2, y2);
    };
    block(clMaroon, x - 9, y, x - 1, y - 3);  // shoes
    block(clMaroon, x + 1, y, x + 9, y - 3);
    block(clBlue, x - 5, y - 3, x - 2, y - 5);  // ankles
    block(clBlue, x + 2, y - 3, x + 5, y - 5);
    block(clGreen, x - 6, y - 5, x - 1, y - 15);  // legs and belt
    block(clGreen, x + 1, y - 5, x + 6, y - 15);
    block(clGreen, x - 6, y - 15, x + 6, y - 19);
    block(clBlue, x - 6, y - 19, x + 6, y - 32);  // shirt and arms
    block(clBlue, x - 9, y - 15, x - 6, y - 31);
    block(clBlue, x + 6, y - 15, x + 9, y - 31);
    block(clRed, x - 9, y - 11, x - 6, y - 15);  // hands, neck, face
    block(clRed, x + 6, y - 11, x + 9, y - 15);
    block(clRed, x - 2, y - 32, x + 2, y - 34);
    block(clRed, x - 4, y - 34, x + 4, y - 40);
    block(clBlack, x - 4, y - 40, x + 4, y - 42);  // hair
    block(clBlack, x - 3, y - 42, x + 3, y - 43);
    c.setPen(clBlack);
    c.line(x - 3, y - 39, x - 2, y - 39);  // eyes and mouth
    c.line(x + 2, y - 39, x + 3, y - 39);
    c.line(x - 2, y - 36, x + 2, y - 36);
}

// A vertical dimension line's open head at (x, y), the head pointing up (dir = 1: the strokes go down).
void drawHead(Canvas& c, int x, int y, int dir) {
    c.line(x, y, x - 2, y + 5 * dir);
    c.line(x, y, x + 2, y + 5 * dir);
}

class TFH32 : public LessonPage {
public:
    explicit TFH32(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH32"), QStringLiteral("Quicksand"), QStringLiteral("Liquefaction"),
                      QStringLiteral("Liquefaction")},
                     context),
          fullText_(!context.inTestProgram) {
        HeadMax = sandThickness();
        Timer = new qv::Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, 200);
    }

    QString figureDescription() const override {
        return QStringLiteral("A man stands on a box of yellow sand fed from below by a reservoir, beside a diagram "
                              "of the total stress (yellow) and the pore pressure (blue) in the sand; after Start "
                              "the reservoir rises, the pore pressure grows to the total stress, the sand "
                              "liquefies and the man sinks in.");
    }

    void buildLesson() override {
        StartButton = new Button(this, QStringLiteral("StartButton"), QStringLiteral("Start"));
        // Placed now as well as at every drawing: the first tick may be up to 200 ms away, and the
        // button must not show at some other place until then.
        placeStartButton();
        connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
    }

    void StartButtonClick() {
        HeadLevel = 0;
        SinkDepth = 0;
        HeadSpeed = 1;
    }

    // The reservoir rises a pixel a tick up to the sand's thickness; over its last 20 pixels the
    // sand liquefies and the man sinks in, a pixel a tick.
    void TimerTimer() {
        if (HeadLevel < HeadMax) HeadLevel += HeadSpeed;
        if (HeadLevel > HeadMax - 20) SinkDepth = std::min(SinkDepth + 1, kSunk);
        // A hidden page keeps its state; its pixels come with the first tick after it is shown.
        if (isVisible()) DrawFigure();
    }

    void DrawFigure() {
        if (!QuickRunning) {
            HeadLevel = 0;
            SinkDepth = 0;
            HeadSpeed = 0;
            HeadMax = sandThickness();
            QuickRunning = true;
        }
        placeStartButton();
        drawOffScreen([&](Canvas& c) { drawScene(c); });
    }

    int headLevel() const { return HeadLevel; }
    int sinkDepth() const { return SinkDepth; }

    qv::Button* StartButton = nullptr;
    qv::Timer* Timer;

protected:
    void leaving() override {
        QuickRunning = false;
        HeadLevel = 0;
        HeadSpeed = 0;
        SinkDepth = 0;
    }

private:
    static constexpr int kSunk = 20;

    int sandThickness() const { return metrics().FigureHeight / 3 - 4; }

    void placeStartButton() {
        const LayoutMetrics& m = metrics();
        if (StartButton)
            StartButton->setGeometry(m.FigureLeft + m.FigureWidth / 2 - m.ButtonWidth / 2,
                                     m.FigureTop + m.FigureHeight + 20, m.ButtonWidth, m.ButtonHeight);
    }

    void drawScene(Canvas& c) const {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        const int f = W / 2, l = W / 10, m = H / 3, D = m - 4;
        const int y1 = m + 10, yO = 2 * m + 10, xA = f - 2 + W / 5;
        const int h = HeadLevel, yR = m + 20 - h, yC = y1 - h;

        c.setPen(clBlack, 1, PenStyle::Dot);
        c.line(20, yO - 4, W - 20, yO - 4);
        c.line(20, y1, W - 20, y1);

        // The box, its outlet pipe and the riser with the reservoir on top, which rises with h.
        c.setPen(clBlack);
        c.polyline({{f - l, y1}, {f - l, yO}, {f - 2, yO}, {f - 2, yO + 30}, {xA, yO + 30}, {xA, yR},
                    {xA + 6, yR}, {xA + 6, yC}});
        c.polyline({{f + l, y1}, {f + l, yO}, {f + 2, yO}, {f + 2, yO + 26}, {xA - 4, yO + 26}, {xA - 4, yR},
                    {xA - 10, yR}, {xA - 10, yC}});

        // D and h.
        const int xD = xA + 36;
        c.setBrush(clWhite);
        c.line(xD, y1, xD, y1 + D);
        drawHead(c, xD, y1, 1);
        drawHead(c, xD, y1 + D, -1);
        c.textOut(xD + 2, y1 + D / 2 - 6, QStringLiteral("D"));
        c.line(xD, y1, xD, yC);
        if (h > 10) {
            drawHead(c, xD, y1, -1);
            drawHead(c, xD, yC, 1);
            c.textOut(xD + 2, (y1 + yC - 12) / 2, QStringLiteral("h"));
        }
        c.setPen(clBlack, 1, PenStyle::Dot);
        c.line(xA + 9, yC, W - 20, yC);

        // The man first: the sand drawn over him hides what has sunk in.
        drawMan(c, f, y1 + SinkDepth);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(f - l, y1, f + l + 1, yO - 4);
        c.setBrush(clBlue);
        c.rectangle(xA - 10, yC, xA + 7, yR + 1);
        c.rectangle(f - l, yO - 3, f + l + 1, yO + 1);
        c.setPen(clBlue, 3);
        c.polyline({{f, yO}, {f, yO + 28}, {xA - 2, yO + 28}, {xA - 2, yR}});

        // Stresses at depth: total (yellow) and pore pressure (blue); at h = D they coincide.
        const int x0 = f - l - 20, xP = x0 - D / 2 - h / 2;
        c.setPen(clBlack);
        c.polyline({{x0, y1}, {x0, yO - 4}, {x0 - D, yO - 4}});
        c.line(x0, y1, x0 - D, yO - 4);
        c.line(x0, y1, xP, yO - 4);
        c.setBrush(clYellow);
        c.polygon({{x0, y1}, {x0, yO - 4}, {x0 - D, yO - 4}});
        c.setBrush(clBlue);
        c.polygon({{x0, y1}, {x0, yO - 4}, {xP, yO - 4}});
    }

    LessonText text() const override {
        const QString s = QStringLiteral("s"), g = QStringLiteral("g"), w = QStringLiteral("w");
        LessonText t;
        t.line(fullText_ ? QStringLiteral("Liquefaction (The danger of quicksand).")
                         : QStringLiteral("Liquefaction (Quicksand)."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "An upward flow of groundwater may liquefy a soil. In the container shown in the figure water flows "
            "upward through a layer of sand, of thickness D, from a reservoir whose level can be raised. The total "
            "stress at the bottom of the sand is :"));
        t.line(QStringLiteral("   ")).greek(s).add(QStringLiteral(" = ")).greek(g).add(QStringLiteral("D."));
        t.line(QStringLiteral("The pore water pressure is :"));
        t.line(QStringLiteral("   p = ")).greek(g).index(w).add(QStringLiteral("(D+h),"));
        t.line(QStringLiteral(
            "where h is the level of the water in the reservoir above the top of the sand. The effective stress at "
            "the bottom of the sand is :"));
        t.line(QStringLiteral("   ")).greek(s).add(QStringLiteral("' = ")).greek(s).add(QStringLiteral("-p = ("));
        t.greek(g).add(QStringLiteral("-")).greek(g).index(w).add(QStringLiteral(")D-")).greek(g).index(w);
        t.add(QStringLiteral("h."));
        t.line(QStringLiteral("This is zero when"));
        t.line(QStringLiteral("   h = D(")).greek(g).add(QStringLiteral("-")).greek(g).index(w);
        t.add(QStringLiteral(")/")).greek(g).index(w).add(QStringLiteral("."));
        if (!fullText_) {
            t.line(QStringLiteral(
                "When the effective stress is zero the soil can carry no load: it behaves as a heavy fluid. A "
                "person standing on it sinks into the liquefied sand, and then floats in it."));
            return t;
        }
        t.line(QStringLiteral(
            "When the effective stress is zero the soil can carry no load: it behaves as a heavy fluid, of unit "
            "weight equal to that of the soil. A person standing on it sinks into the liquefied sand, but only "
            "to about the middle of the body, where he floats, because the unit weight of a human being is about "
            "equal to that of water, roughly half that of the soil."));
        t.line(QStringLiteral(
            "There is therefore no real danger of drowning in quicksand. It is very difficult, however, to get out "
            "of it without help, because every movement of the legs is strongly resisted by the heavy fluid. The "
            "most important advice is not to panic: stay calm, lie back, and wait for help."));
        return t;
    }

    bool fullText_;
    bool QuickRunning = false;
    int HeadLevel = 0;  // reservoir level above the sand surface, pixels
    int HeadSpeed = 0;  // its rise per tick
    int HeadMax = 0;    // the sand's thickness D, pixels
    int SinkDepth = 0;  // how far the man has sunk, pixels
};

}  // namespace

std::unique_ptr<Form> makeTFH32(const LessonContext& context) { return std::make_unique<TFH32>(context); }

}  // namespace qv
