// `TFH66` "Sheet Pile Wall": the ultimate state of an anchored sheet pile wall, beside its picture.
#include "figures/sheetpilewall.h"
#include "lessons/chapter6/walllesson.h"

namespace qv {

namespace {

// Shows a fixed picture of an anchored sheet pile wall beside a procedure for the lateral stresses
// on it. It is built on WallLesson for the page handling, so the restart and the timer ticks of
// that class still run and lead to drawScene, which leaves the shift unused. A change to the
// timing in WallLesson therefore also changes how often this picture is redrawn.
class TFH66 : public WallLesson {
public:
    explicit TFH66(const LessonContext& context)
        : WallLesson({QStringLiteral("TFH66"), QStringLiteral("Sheet Pile Wall"), QStringLiteral("Sheet Pile Wall"),
                      QStringLiteral("Sheet Pile Wall"), TextBoxHeight::pageFraction(0.6),
                      TextBoxHeight::pageFraction(0.6)},
                     context) {}

    QString figureDescription() const override {
        return QStringLiteral("A sheet pile wall with an anchor rod near its top, an excavation under water on its "
                              "left and the retained soil with its groundwater table on its right.");
    }

protected:
    // The wall stands still: the steps only draw the same picture again.
    void drawScene(Canvas& c, int) const override {
        // The size is read for the frame being drawn and not kept, so the picture uses the metrics
        // the page has at that moment.
        drawSheetPileWall(c, metrics().FigureWidth, metrics().FigureHeight);
    }

private:
    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Sheet pile walls."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral(
            "In the analysis of a sheet pile wall in its ultimate state it is usually assumed that the lateral "
            "stresses are active on the high side of the wall, where the soil tends to move towards the wall, and "
            "passive on the low side, where the wall is pushed into the soil, over the whole length of the wall."));
        t.line(QStringLiteral(" "));
        t.line(QStringLiteral("The lateral stresses can be calculated using the following procedure :"));
        t.line(QStringLiteral("1. Calculate the vertical total stress."));
        t.line(QStringLiteral("2. Determine the pore water pressure."));
        t.line(QStringLiteral("3. Determine the vertical effective stress, by subtracting the pore water pressure "
                              "from the vertical total stress."));
        // The order of the steps matters, because the coefficient applies to the effective stress
        // and not to the water, which presses equally in all directions. With a vertical total
        // stress of 100, a pore pressure of 50 and a coefficient of 1/3, step 3 gives 50, step 4
        // gives 16.7 and step 5 gives 66.7.
        t.line(QStringLiteral("4. Determine the horizontal effective stress, using the active or passive stress "
                              "coefficient."));
        t.line(QStringLiteral("5. Determine the horizontal total stress, by adding the pore water pressure to the "
                              "horizontal effective stress."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH66(const LessonContext& context) { return std::make_unique<TFH66>(context); }

}  // namespace qv
