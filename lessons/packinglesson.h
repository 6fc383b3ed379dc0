#pragma once
// A lesson whose figure is a fresh random grain packing at every paint: each look at the page shows
// another arrangement of the same kind of sand, its pores full of water.
#include "figures/grainpacking.h"
#include "lessons/lessonpage.h"

namespace qv {

class PackingLesson : public LessonPage {
public:
    using LessonPage::LessonPage;

    void DrawFigure() {
        rng.randomize();
        const LayoutMetrics& m = metrics();
        const GrainPacking grains = packGrains(rng, m.FigureWidth, m.FigureHeight);
        drawOffScreen([&](Canvas& c) { drawGrains(c, grains); }, clBlue);
    }

protected:
    void formPaint() override { DrawFigure(); }
};

}  // namespace qv
