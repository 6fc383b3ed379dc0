// `TFH15` "Water Content": a wet sample dried in an oven dish, drawn straight on the page.
#include "lessons/lessonpage.h"
#include "toolkit/timer.h"

namespace qv {

namespace {

// The oven dish in form coordinates, derived from the figure area.
struct OvenDish {
    int a, b, W, H;
    int yE, yG;      // floor line, top of the sample
    int xW1, xW2;    // outer sides of the walls
    int xI1, xI2;    // inside of the dish
    explicit OvenDish(const LayoutMetrics& m)
        : a(m.FigureLeft), b(m.FigureTop), W(m.FigureWidth), H(m.FigureHeight),
          yE(b + H - H / 4), yG(yE - H / 5),
          xW1(a + W / 5), xW2(a + W - W / 5),
          xI1(xW1 + W / 50 + 1), xI2(xW2 - W / 50) {}
};

class TFH15 : public LessonPage {
public:
    explicit TFH15(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH15"), QStringLiteral("Lesson 4"), QStringLiteral("Water Content"),
                      QStringLiteral("Water Content"), TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(0.1)},
                     context),
          dish_(metrics()) {
        Timer1 = new qv::Timer(this, QStringLiteral("Timer1"), [this] { Timer1Timer(); }, 1);
    }

    QString figureDescription() const override {
        return QStringLiteral("A wet yellow soil sample, speckled with blue water, in a silver dish above a heating "
                              "element; after Heater ON the element turns red, a warning appears and the blue specks "
                              "disappear one by one as the sample dries.");
    }

    void buildLesson() override {
        ButtonHeater = new Button(this, QStringLiteral("ButtonHeater"), QStringLiteral("Heater ON"));
        ButtonHeater->setGeometry(width() / 5 - width() / 44, height() / 2 - height() / 20, 75, 25);
        connect(ButtonHeater, &QPushButton::clicked, this, [this] { ButtonHeaterClick(); });
    }

    void FormPaint() {
        const OvenDish& d = dish_;
        {
            Canvas c(surface());
            drawDirectFrame(c);
            c.setPen(clBlack);
            c.line(d.a + d.W / 10, d.yE, d.a + d.W - d.W / 10, d.yE);
            c.setBrush(clSilver);
            const int wall = d.W / 50, shoulder = d.yG + d.H / 20;
            c.polygon({{d.xW1, d.yE}, {d.xW1, shoulder}, {d.xW1 + wall, d.yG}, {d.xW1 + wall, d.yE}});
            c.polygon({{d.xW2, d.yE}, {d.xW2, shoulder}, {d.xW2 - wall, d.yG}, {d.xW2 - wall, d.yE}});
            c.setBrush(clYellow);
            c.fillRect(d.xI1, d.yG, d.xI2, d.yE);
            c.line(d.xI1, d.yG, d.xI2, d.yG);
            // Every paint wets the sample anew: the heater, if still on, dries it again.
            rng.randomize();
            for (int i = 0; i < 2000; ++i) {
                const int x = d.xI1 + rng.random(d.xI2 - d.xI1 - 1);
                const int y = d.yG + rng.random(d.H / 5 - 1);
                c.setPixel(x, y, clBlue);
            }
            c.setBrush(clBlue);
            c.fillRect(d.xI1, d.yE + 10, d.xI2, d.yE + 20);
        }
        // The paint covered the red bar and the warning: the heater's next step puts them back.
        heaterShown_ = false;
        Timer1->setInterval(1);
        refresh();
    }

    void Timer1Timer() { HeaterStep(); }

    void ButtonHeaterClick() { HeaterOn = true; }

    qv::Button* ButtonHeater = nullptr;
    qv::Timer* Timer1;

protected:
    void formActivate() override { FormPaint(); }
    void formPaint() override { FormPaint(); }
    void leaving() override { HeaterOn = false; }

private:
    void HeaterStep() {
        if (!HeaterOn || !isVisible()) return;
        const OvenDish& d = dish_;
        Canvas c(surface());
        // The red bar and the warning stay as they are from tick to tick, and nothing else draws
        // over them: they are drawn once after the heater comes on or the page is painted anew.
        if (!heaterShown_) {
            heaterShown_ = true;
            drawHeaterOn(c);
            refresh();
        }
        for (int i = 0; i < 100; ++i) {
            const int x = d.xI1 + rng.random(d.xI2 - d.xI1 - 1);
            const int y = d.yG + rng.random(d.yE - d.yG - 1);
            c.setPixel(x, y, clYellow);
        }
        // Only the sample changes at a tick.
        update(QRect(QPoint(d.xI1, d.yG), QPoint(d.xI2 - 1, d.yE - 1)));
    }

    void drawHeaterOn(Canvas& c) {
        const OvenDish& d = dish_;
        c.setBrush(clRed);
        c.fillRect(d.xI1, d.yE + 10, d.xI2, d.yE + 20);
        // The warning stands over the top of the figure, where the student is looking anyway.
        const int m = d.xI1 / 3, l = d.yE / 4;
        c.setPen(clBlack);
        c.setBrush(clAqua);
        c.rectangle(m - 5, l + 14, m + 300, l + 62);
        c.fontBold = true;
        c.textOut(m, l + 20, QStringLiteral("Please be careful when removing sample"));
        c.textOut(m, l + 40, QStringLiteral("Container may be very hot !"));
    }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Water content."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The water content w of a soil is defined as the weight of the water divided by the weight of the "
            "particles. It is determined by weighing a sample before and after drying it in an oven. The oven "
            "must be warm enough to evaporate all the free water, but not so hot that organic particles, such "
            "as peat, are burnt, because then the weight of the particles would be too small."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "If the volume of the sample has been measured as well, and the volumetric weight of the particles "
            "is known (see Lesson 3), the volume of the particles follows from their weight. The volume of the "
            "pores is then the total volume minus the volume of the particles, and the porosity is the volume "
            "of the pores divided by the total volume."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The degree of saturation can then be determined too: the volume of the water is its weight "
            "divided by the volumetric weight of water, which may be taken as 10 kN/m³, and the degree of "
            "saturation is the volume of the water divided by the volume of the pores. Because this result is "
            "obtained by subtracting and dividing measured quantities, it is often rather inaccurate."));
        return t;
    }

    OvenDish dish_;
    bool HeaterOn = false;
    bool heaterShown_ = false;  // the red bar and the warning are on the surface
};

}  // namespace

std::unique_ptr<Form> makeTFH15(const LessonContext& context) { return std::make_unique<TFH15>(context); }

}  // namespace qv
