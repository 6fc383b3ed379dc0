#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/fonts.h"
#include "toolkit/timer.h"

namespace qv {

namespace {
// The form a program showed last. A program's pages and menu take turns in one place, as one window
// whose content changes would; a program that is torn down leaves none behind for the next.
QPointer<Form> lastShown;
}  // namespace

Form::Form(const QString& formClass, const QString& caption, Color color) : QWidget(nullptr), color_(color) {
    installAccessibleRoles();
    setObjectName(formClass);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    setFont(makeFont(kSansFont, 8, true));
    setAccessibleName(caption);
    connect(qApp, &QApplication::focusChanged, this, &Form::focusChanged);
}

Form::~Form() {
    // Focus moves while the widgets below are torn down; a half-destroyed form must not hear of it.
    disconnect(qApp, nullptr, this, nullptr);
}

QImage& Form::surface() {
    // Made at first use: most forms of a program are never drawn on before the student opens them.
    if (surface_.isNull()) surface_ = makeImage(kWidth, kHeight, devicePixelRatioF(), color_);
    return surface_;
}

void Form::invalidate() {
    paintPending_ = true;
    update();
}

void Form::ensureControls() {
    if (controlsBuilt_) return;
    controlsBuilt_ = true;
    buildControls();
}

void Form::setVisible(bool visible) {
    // Before the window is shown, so the new controls are shown with it.
    if (visible) ensureControls();
    QWidget::setVisible(visible);
}

void Form::open(QWidget* control) {
    ensureControls();
    place();
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
    formActivate();
    setActiveControl(control ? control : openingControl());
}

void Form::place() {
    // The student may have moved the window before this one: this one opens where that one stood.
    if (Form* before = lastShown.data(); before && before != this) {
        placed_ = true;
        move(before->standingPlace());
        return;
    }
    if (placed_) return;
    placed_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

void Form::setActiveControl(QWidget* control) {
    auto usable = [this](QWidget* w) { return w && w->isEnabled() && w->isVisibleTo(this); };
    if (!usable(control)) control = openingControl();
    if (!usable(control)) control = nullptr;
    if (!control) {
        // The remembered control is gone or disabled: the first one that can take the focus.
        focusNextChild();
        return;
    }
    if (control != activeControl_) {
        QWidget* old = activeControl_;
        activeControl_ = control;
        if (old) controlExit(old);
        if (activeControl_ == control) controlEnter(control);
    }
    if (activeControl_ && activeControl_->isVisible() && activeControl_->isEnabled()) {
        ++quietDepth_;
        activeControl_->setFocus(Qt::OtherFocusReason);
        --quietDepth_;
    }
}

void Form::setActiveControlQuietly(QWidget* control) {
    activeControl_ = control;
    if (control && control->isVisible() && control->isEnabled()) {
        ++quietDepth_;
        control->setFocus(Qt::OtherFocusReason);
        --quietDepth_;
    }
}

void Form::focusChanged(QWidget*, QWidget* now) {
    // Focus leaving for another window (a message box, another form) is no change of active control.
    if (quietDepth_ || !now || now == this || !isAncestorOf(now) || now == activeControl_) return;
    QWidget* old = activeControl_;
    activeControl_ = now;
    if (old) controlExit(old);
    if (activeControl_ == now) controlEnter(now);
}

std::vector<Timer*> Form::timers() const {
    const auto list = findChildren<Timer*>();
    return {list.begin(), list.end()};
}

void Form::paintEvent(QPaintEvent*) {
    if (paintPending_) {
        paintPending_ = false;
        formPaint();
    }
    QPainter p(this);
    // A form that never drew on its own canvas needs none: its background colour is all there is.
    if (surface_.isNull()) p.fillRect(rect(), QColor::fromRgb(color_));
    else p.drawImage(QPoint(0, 0), surface_);
}

void Form::showEvent(QShowEvent* event) {
    paintPending_ = true;
    lastShown = this;
    QWidget::showEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    // Kept before the native window goes: the next form opens here.
    lastPlace_ = pos();
    QWidget::hideEvent(event);
    // A hidden form holds no pixels: showing it runs its paint handler anyway, as uncovering a window
    // did. Of a program's fifteen pages only one is ever visible, so this keeps memory to about one page.
    surface_ = QImage();
    // The window's own buffer goes too, once the hiding is done; showing the form makes a new one.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, [this] { if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy(); },
                                  Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent* event) {
    // Every window is left through its own controls.
    if (!terminated()) event->ignore();
}

}  // namespace qv
