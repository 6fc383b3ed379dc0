#pragma once
// The controls of menus and pages, each tagged with the kind the probe reports.
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>
#include <future>
#include <optional>

#include "toolkit/colors.h"

namespace qv {

// The probe's name for what a control is: "panel", "button", "edit", ...
QString controlKind(const QObject* control);
void setControlKind(QObject* control, const char* kind);

// The glyphs of the suite, by name: "help", "exit", "return", "ok", "cancel".
QIcon glyph(const QString& name);

class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, Color color, int fontPixels = 12);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColor(Color c);
    Color color() const { return color_; }
    void setLowered(bool lowered);
    // What a screen reader takes the panel for: a caption is the heading of its window, a panel
    // without one a label of what it carries, unless the page says otherwise.
    QAccessible::Role accessibleRole() const;
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Color color_;
    bool lowered_ = false;
    std::optional<QAccessible::Role> role_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    void setCaption(const QString& caption);
    // An opaque background, as a label that is not transparent.
    void setBackground(Color c);
    bool hasBackground() const { return hasBackground_; }
    Color background() const { return background_; }

private:
    bool hasBackground_ = false;
    Color background_ = clWhite;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption, const QString& glyphName = {});
};

// A flat button in a caption panel: never takes the focus, shows its hint as a tooltip. A screen reader
// hears `spokenName`, or the hint where there is none.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const QString& name, const QString& glyphName, const QString& hint,
                const QString& spokenName = {});
};

// A result mark beside a problem button: hidden, or a check (right) or a cross (wrong). It is named
// after its verdict only while shown: a hidden mark tells a screen reader nothing.
class ResultMark : public QPushButton {
    Q_OBJECT
public:
    enum class Look { Ok, Cancel };
    ResultMark(QWidget* parent, const QString& name, int problem);
    void setLook(Look look);
    Look look() const { return look_; }
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateName();

    Look look_ = Look::Ok;
    int problem_;
};

class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(QWidget* parent, const QString& name, bool readOnly = true);
    void clearLines() { clear(); }
    void addLine(const QString& line);
    QStringList lines() const;
    void setColor(Color c);
    Color color() const { return color_; }

private:
    Color color_ = clWhite;
};

class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, const QString& name);

signals:
    // A carriage return typed in the box.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A box of text the student may edit; a vertical scroll bar shows only where the text overflows it.
class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    RichEdit(QWidget* parent, const QString& name);
};

// A fixed picture that takes no clicks; a screen reader finds it as a graphic named by its caption.
// `picture` names its bitmaps without the ending
// (":/pictures/test1-pisa"; see artwork.h).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, const QString& picture, QSize size, const QString& description);
    ~Picture() override;

    // The picture's resource name (":/pictures/NAME"), which names its artwork too.
    const QString& resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString resource_;
    std::future<QImage> loading_;
    QImage image_;
};

}  // namespace qv
