// Problem 6: the effective stress in a clay layer just after the groundwater table in the
// sand above it is lowered; a button lowers the table in the figure.
#include <QPointer>

#include "figures/sandclayprofile.h"
#include "problems/test4/test4.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// The drawn numbers determine the texts and the answer, while lowered_ governs just the figure and
// its button. Pressing the button therefore never alters what counts as correct.
class StressAfterLowering : public Problem {
public:
    void drawData(Rng& rng) override {
        // Clay of 4.0 to 7.8 m in steps of 0.2, so half of it is still a whole number of tenths.
        D_ = (rng.random(20) + 20) * 0.2;
        d0_ = (rng.random(6) + 6) * 0.1;
        // The table starts at 0.6 to 1.1 m and drops 1.2 to 1.6 m, so it ends at 2.7 m at the
        // deepest, still within the 4 m of sand. The slip for the lowered table counts on this.
        lowering_ = (rng.random(5) + 12) * 0.1;
    }

    QStringList question() const override {
        return {QStringLiteral("In a certain location the soil consists of 4 m of sand, on top of a layer of saturated "
                               "clay of ") +
                    fmt(D_, 3, 1) +
                    QStringLiteral(" m thickness, and a thick layer of sand below it. The volumetric weight of the sand "
                                   "is 20 kN/m³ when saturated, and 16 kN/m³ when dry. The volumetric weight of the "
                                   "clay is 18 kN/m³. There is no capillary rise in the sand."),
                QStringLiteral("Initially the groundwater level in both sand layers is located at a depth of ") +
                    fmt(d0_, 3, 1) +
                    QStringLiteral(" m below the soil surface. The groundwater level in the upper sand layer is lowered "
                                   "by ") +
                    fmt(lowering_, 3, 1) +
                    QStringLiteral(" m. In the deep sand the zero level of the groundwater remains at ") +
                    fmt(d0_, 3, 1) + QStringLiteral(" m below the soil surface."),
                QStringLiteral("Calculate the effective stress in the center of the clay layer, immediately after the "
                               "lowering of the groundwater table, in kPa. ")};
    }

    // No water has left the clay yet, so the effective stress is still the initial one: the lowering plays no part.
    double correctAnswer() const override {
        // Saturated sand, dry sand and half the clay at 18 kN/m³ make the total stress; the last
        // two terms are the pore pressure at the centre. It reduces to 40 + 6 * d0 + 4 * D: for d0
        // = 1 and D = 5 that is 121 - 55 = 66 kPa.
        return 20 * (4 - d0_) + 16 * d0_ + 9 * D_ - 10 * (4 - d0_) - 5 * D_;
    }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 4, 1) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Immediately after a change in the conditions the effective stress remains equal to the "
                               "original effective stress. Any change in the effective stress would mean a volume "
                               "deformation, and in a saturated medium this is not immediately possible.")};
    }
    // The clay's centre lies D/2 below its top, 4 m down; every 1 m of clay adds 18 - 10 = 8 kPa of effective stress.
    QList<Slip> slips() const override {
        const double initial = correctAnswer(), total = 20 * (4 - d0_) + 16 * d0_ + 9 * D_;
        // For d0 = 1, D = 5 and a lowering of 1.5 m the answer is 66, and the slips are 121, 86 at
        // the bottom, 46 at the top and 75 with the lowered table. That last one gains 6 kPa per
        // metre: the sand loses 20 - 16 = 4 of weight and the water 10 of pressure.
        return {{total, QStringLiteral("This is the total stress; the effective stress subtracts the pore pressure.")},
                {initial + 4 * D_, QStringLiteral("This is the effective stress at the bottom of the clay; the "
                                                  "question asks for its centre.")},
                {initial - 4 * D_, QStringLiteral("This is the effective stress at the top of the clay; the question "
                                                  "asks for its centre.")},
                {initial + 6 * lowering_,
                 QStringLiteral("This works with the lowered table throughout; immediately after the lowering the "
                                "clay has not drained yet and keeps its effective stress.")}};
    }
    // This page puts its explanation right under the correct answer.
    QStringList response() const override { return QStringList{correctAnswerLine()} + explanation(); }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.4 * m.FigureHeight)); }
    // The height follows from the button size alone, so the position passed in is left unnamed and
    // has no influence. A height of 25 gives 112.5, which goes to the even 112.
    int responseHeight(const LayoutMetrics& m, int) const override { return int(roundEven(4.5 * m.ButtonHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("An olive clay layer in yellow sand, with the groundwater table as a thick black line in "
                              "the sand above the clay; the Lower Groundwater Table button drops it to just above the "
                              "clay.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const SandClayProfile profile = SandClayProfile::underSand(W, H, H / 4);
        profile.draw(c);
        profile.level(c, profile.sandTop, clBlack);
        // The initial table is measured down from the top of the sand and the lowered one up from
        // the clay, both by a twelfth of the height. The drawn depths play no part, so the picture
        // is not to scale.
        profile.level(c, lowered_ ? profile.clayTop - H / 12 : profile.sandTop + H / 12, clBlack, 2);
    }

    // Places the button centred under the figure, 10 below it; a figure 300 wide leaves 36 on
    // either side.
    void attach(PageHost& host) override {
        const LayoutMetrics& m = host.metrics();
        constexpr int width = 228, height = 32;
        ButtonLower = new Button(host.pageWidget(), QStringLiteral("ButtonLower"),
                                 QStringLiteral("Lower Groundwater Table"));
        ButtonLower->setGeometry(m.FigureLeft + (m.FigureWidth - width) / 2, m.FigureTop + m.FigureHeight + 10,
                                 width, height);
        // Naming the button as context ends the connection when the button is destroyed. The
        // handler holds this object and the host by reference, so both have to live as long as the
        // button can be clicked.
        QObject::connect(ButtonLower, &QPushButton::clicked, ButtonLower, [this, &host] { ButtonLowerClick(host); });
    }
    // Every visit starts with the initial table; a message box closing is no new visit.
    void activated(PageHost&) override {
        lowered_ = false;
        showButton();
    }
    // Derives the visibility from lowered_ again at each painting; repeating it changes nothing.
    void painting(PageHost&) override { showButton(); }

private:
    void ButtonLowerClick(PageHost& host) {
        // Set before the redraw, because drawScene reads this flag to choose the level of the
        // table.
        lowered_ = true;
        showButton();
        host.redrawFigure();
        // Back to the answer, unless it has been judged already.
        auto* page = qobject_cast<Form*>(host.pageWidget());
        // The lookup goes by object name, so renaming that field elsewhere would silently end the
        // return of the focus. It yields null when the page is no Form or has no such child.
        auto* answer = page ? page->findChild<QWidget*>(QStringLiteral("EditVraag")) : nullptr;
        // A found answer implies a page, so testing answer covers both pointers.
        if (answer && answer->isEnabled()) page->setActiveControl(answer);
    }
    void showButton() {
        // The pointer is null until attach has run and again once the button is destroyed; the
        // test lets activated and painting be called at either time.
        if (ButtonLower) ButtonLower->setVisible(!lowered_);
    }

    double D_ = 0;         // clay thickness, m
    double d0_ = 0;        // initial depth of the groundwater table, m
    double lowering_ = 0;  // m
    // Shared by the figure and the button: set by the click, cleared on every visit.
    bool lowered_ = false;
    QPointer<Button> ButtonLower;
};

}  // namespace

std::unique_ptr<Problem> makeTFP46() { return std::make_unique<StressAfterLowering>(); }

}  // namespace qv::test4
