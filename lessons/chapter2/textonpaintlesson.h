#pragma once
// The two lessons on Archimedes and Terzaghi lay out their text box and compose their text anew
// at every paint and every activation, after drawing the figure, so the text always shows its
// top when the page is shown again or repainted.
//
// The composing changes the box, never the page's own canvas: the box repaints itself, and the
// page's paint handler runs only at the next paint asked for by showing or invalidating it.
#include "lessons/lessonpage.h"

namespace qv {

class TextOnPaintLesson : public LessonPage {
public:
    using LessonPage::LessonPage;

    virtual void DrawFigure() = 0;

protected:
    void formActivate() override { formPaint(); }

    void formPaint() override {
        DrawFigure();
        const LayoutMetrics& m = metrics();
        RichEdit->setGeometry(m.FormWidth - m.FigureWidth - 2 * m.FigureLeft, m.FigureTop, m.FigureWidth,
                              TextBoxHeight::pageFraction(0.84).pixels(m, height()));
        setText(text());
    }
};

}  // namespace qv
