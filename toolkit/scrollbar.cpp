#include "toolkit/scrollbar.h"

#include <QKeyEvent>

#include "toolkit/controls.h"

namespace qv {

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const QString& accessibleName, int min, int max,
                     int position)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(name);
    setControlKind(this, "scrollbar");
    setAccessibleName(accessibleName);
    setRange(min, max);
    setSingleStep(1);
    setPageStep(10);
    setValue(position);
    // A plain scroll bar takes no focus: only a mouse could move it.
    setFocusPolicy(Qt::StrongFocus);
    // A scroll bar turns its keys round for views that scroll; this one sets a quantity, so the right
    // arrow means more.
    setInvertedControls(false);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    // Home and End reach the ends (the style's own handling of them varies).
    switch (event->key()) {
    case Qt::Key_Home:
        setValue(minimum());
        return;
    case Qt::Key_End:
        setValue(maximum());
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

}  // namespace qv
