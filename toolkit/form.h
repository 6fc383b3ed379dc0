#pragma once
// The window every menu and page is built on.
//
// A form keeps the behaviour of the original toolkit's forms that the course
// relies on: a fixed 760 x 600 window without close box, opened where the
// program's window stood before it (centred, for the first one), an "active control"
// per form whose enter and exit handlers fire when the focus moves between its
// own controls (not when a message box takes the focus for a while), a paint
// handler that draws on the form's own canvas, and an activation handler that
// runs each time the form is shown.
#include <QImage>
#include <QWidget>
#include <vector>

#include "toolkit/colors.h"

namespace qv {

class Timer;

// When a form makes its controls: at once, or when it is first shown.
enum class BuildControls { Now, WhenShown };

class Form : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 600;

    Form(const QString& formClass, const QString& caption, Color color);
    ~Form() override;

    QString formClass() const { return objectName(); }
    Color color() const { return color_; }

    // The form's canvas: what paint handlers and direct figures draw on, behind the controls.
    QImage& surface();
    // Asks for the paint handler to run at the next paint.
    void invalidate();
    // Shows surface changes made outside the paint handler.
    void refresh() { update(); }
    void refresh(const QRect& area) { update(area); }

    // Shows this form where the form shown before it stood (centred if there was none), runs
    // FormActivate, then makes `control` (or the opening control) active.
    void open(QWidget* control);

    QWidget* activeControl() const { return activeControl_; }
    // Makes control active, firing the exit handler of the old one and the enter handler of the new.
    void setActiveControl(QWidget* control);
    // Makes control active without any handler.
    void setActiveControlQuietly(QWidget* control);

    std::vector<Timer*> timers() const;

    // The control a menu makes active when it opens this form.
    QWidget* openingControl() {
        ensureControls();
        return firstControl();
    }

    // Builds the controls now if the form put them off (see buildControls); showing the form does it.
    void ensureControls();
    bool controlsBuilt() const { return controlsBuilt_; }

    void setVisible(bool visible) override;

protected:
    // A form with many controls that the student may never open can build them when it is first
    // shown instead of at start: its constructor leaves them to this, and calls ensureControls()
    // itself when they are wanted at once.
    virtual void buildControls() {}
    virtual QWidget* firstControl() { return nullptr; }

    virtual void formPaint() {}
    virtual void formActivate() {}
    virtual void controlEnter(QWidget*) {}
    virtual void controlExit(QWidget*) {}

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void focusChanged(QWidget* old, QWidget* now);
    void place();
    // Where this form stands, or stood when it was last hidden.
    QPoint standingPlace() const { return isVisible() ? pos() : lastPlace_; }

    Color color_;
    QImage surface_;
    QWidget* activeControl_ = nullptr;
    bool paintPending_ = true;
    QPoint lastPlace_;
    bool placed_ = false;
    bool controlsBuilt_ = false;
    int quietDepth_ = 0;
};

}  // namespace qv
