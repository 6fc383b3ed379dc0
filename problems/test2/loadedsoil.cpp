/*
 * Draws the soil, its water table and its pore water, with the load on top once the button has
 * been pressed. activated clears both flags, load sets loaded_ before it asks for a redraw, and
 * drawScene acts on them.
 */
#include "problems/test2/loadedsoil.h"

#include "toolkit/controls.h"
#include "toolkit/notation.h"

namespace qv::test2 {

void LoadedSoilProblem::drawScene(Canvas& c, const LayoutMetrics& m) const {
    const SoilLayer soil(m.FigureWidth, m.FigureHeight);
    soil.drawSoil(c);
    soil.drawWaterTable(c);
    if (loaded_) {
        const int s = int(roundEven(0.1 * (soil.right - soil.left)));
        const int y = soil.top - 20;
        c.setPen(clBlack);
        c.setBrush(clMaroon);
        c.polygon({{soil.left, soil.top}, {soil.left + s, y}, {soil.right - s, y}, {soil.right, soil.top}});
    }
    if (!dotsMade_) {
        water_.scatter(dots_, soil.left, soil.right - 2, soil.waterTable + 2, soil.bottom - 2);
        dotsMade_ = true;
    }
    water_.draw(c, soil.waterTable);
}

void LoadedSoilProblem::attach(PageHost& host) {
    const LayoutMetrics& m = host.metrics();
    auto* button = new Button(host.pageWidget(), QStringLiteral("ButtonLoad"), QStringLiteral("Load"));
    button->setGeometry((m.FigureWidth - m.ButtonWidth) / 2 + m.FigureLeft, m.FigureTop + m.FigureHeight + 10,
                        m.ButtonWidth, m.ButtonHeight);
    // The button is the context object, so the connection ends when it is destroyed. The lambda
    // holds this and host without owning them, so both must outlive the button.
    QObject::connect(button, &QPushButton::clicked, button, [this, &host] { load(host); });
}

void LoadedSoilProblem::activated(PageHost&) {
    loaded_ = false;
    dotsMade_ = false;
}

void LoadedSoilProblem::load(PageHost& host) {
    loaded_ = true;
    host.redrawFigure();
    host.focusAnswer();
}

}  // namespace qv::test2
