// `TFH75` "Pile Foundation": what a cone penetration record says about the point of a pile.
#include "figures/conerecord.h"
#include "lessons/lessonpage.h"

namespace qv {

namespace {

// Shows a cone penetration record and explains how the bearing capacity at the point of a pile is
// read from it. The general shape of the record is fixed by record_, while the scatter comes from
// rng during the drawing. Activation and paint both call DrawFigure and no curve is stored, so a
// repaint changes the details of the line but not the layers.
class TFH75 : public LessonPage {
public:
    explicit TFH75(const LessonContext& context)
        : LessonPage({QStringLiteral("TFH75"), QStringLiteral("Pile Foundation"), QStringLiteral("Pile Foundation"),
                      QStringLiteral("Pile Foundation"), TextBoxHeight::twiceFigure(),
                      TextBoxHeight::pageFraction(0.5)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("A typical cone penetration record, the cone resistance across against depth down, low "
                              "and slowly rising through the soft upper layers and jumping where the cone enters the "
                              "sand.");
    }

    // A new scatter every time: the generator runs on, never reseeded.
    void DrawFigure() {
        const LayoutMetrics& m = metrics();
        // The doubled height appears twice and has to stay the same in both places: once for the
        // drawing of the record and once for the off-screen picture that holds it.
        drawOffScreen([&](Canvas& c) { drawConeRecord(c, m.FigureWidth, 2 * m.FigureHeight, record_, rng); },
                      clWhite, 2 * m.FigureHeight);
    }

protected:
    void formActivate() override { DrawFigure(); }
    void formPaint() override { DrawFigure(); }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("CPT and Pile Foundation."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "The figure shows a typical result of a cone penetration test. In the upper layers the cone "
            "resistance is small, as these consist of soft soil, say soft clay. With depth the resistance "
            "increases gradually, because the effective stresses increase."));
        t.line(QStringLiteral(" "));
        // These figures belong to record_ and should change along with it. With a straight trend
        // the resistance at 16 m is 2.5 * 16/20 = 2 MPa, and the jump of 12 brings it to 14,
        // rising to 14.5 at 20 m, hence about 15. A pile of 0.3 by 0.3 m would then carry 0.09 *
        // 15 = 1.35 MN at its point, before the safety factor.
        t.line(QStringLiteral(
            "At a depth of about 16 m the cone resistance jumps to much larger values, which indicates a much "
            "stronger soil, say sand, with a cone resistance of about 15 MPa. The bearing capacity at the point "
            "of a pile in this layer is then also about 15 MPa. The force the pile can carry follows by "
            "multiplying this with the area of its cross section, and a sufficient safety factor must of "
            "course be used."));
        return t;
    }

    // The sand begins at 16 m, where the resistance jumps by 12 MPa; the trend is 2.5 MPa over 20 m.
    const ConeRecord record_{2.5, 16, 12};
};

}  // namespace

std::unique_ptr<Form> makeTFH75(const LessonContext& context) { return std::make_unique<TFH75>(context); }

}  // namespace qv
