#include "toolkit/accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace qv {

namespace {

// A page or a menu: a top-level window whose name is its caption.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A panel is read as what it shows: its caption, or the line it carries.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* panel) : QAccessibleWidget(panel) {}
    QAccessible::Role role() const override { return static_cast<Panel*>(widget())->accessibleRole(); }
};

// An announcer has no place on the screen: it lives in its window only to be heard.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->lastSaid() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* suiteFactory(const QString&, QObject* object) {
    // Asked first with the most derived class name: the suite's classes answer there, before the
    // toolkit's own factory would take a page for a plain widget and a panel for a frame.
    if (auto* announcer = qobject_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
    if (auto* panel = qobject_cast<Panel*>(object)) return new PanelAccessible(panel);
    if (auto* form = qobject_cast<Form*>(object); form && form->isWindow()) return new FormAccessible(form);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(&suiteFactory);
        return true;
    }();
    (void)installed;
}

Announcer::Announcer(QObject* owner) : QObject(owner) { setObjectName(QStringLiteral("Announcer")); }

void Announcer::say(const QString& text) {
    text_ = text;
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

}  // namespace qv
