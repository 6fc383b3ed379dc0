#pragma once
// A horizontal scroll bar that sets a quantity of a figure (a speed, say), not a view.
#include <QScrollBar>

namespace qv {

// Reachable by Tab and driven as a slider is: the arrow keys (one step), Page Up/Down (ten) and Home/End
// (the ends); a screen reader announces it by its accessible name and reads its position.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name, const QString& accessibleName, int min = 0, int max = 100,
              int position = 50);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qv
