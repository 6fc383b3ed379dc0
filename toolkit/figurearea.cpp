#include "toolkit/figurearea.h"

#include <QAccessibleWidget>

#include "toolkit/controls.h"

namespace qv {

namespace {
QAccessibleInterface* graphicFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("qv::FigureArea") || className == QLatin1String("qv::Picture"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
}  // namespace

void installGraphicRole() {
    static const bool installed = [] {
        QAccessible::installFactory(graphicFactory);
        return true;
    }();
    (void)installed;
}

FigureArea::FigureArea(QWidget* parent, const QString& name, const QString& description) : QWidget(parent) {
    installGraphicRole();
    setObjectName(name);
    setControlKind(this, "figure");
    setAccessibleName(description);
    // A screen reader reaches it by reading the window, as it reaches the question; Tab keeps going
    // from one control the student works with to the next.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The figure under it shows through: no background, no paint of its own.
    setAutoFillBackground(false);
}

}  // namespace qv
