#include "toolkit/controls.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>

#include "toolkit/artwork.h"
#include "toolkit/figurearea.h"
#include "toolkit/fonts.h"

namespace qv {

QString controlKind(const QObject* control) { return control->property("qvKind").toString(); }
void setControlKind(QObject* control, const char* kind) { control->setProperty("qvKind", QString::fromLatin1(kind)); }

namespace {
// A glyph at whatever pixel size a button asks for, from the renderings the build made, so it is
// sharp at the usual pixel ratios; greyed out by the style as every other icon is.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(const QString& name) : name_(name) {}

    QIconEngine* clone() const override { return new GlyphEngine(name_); }
    QString key() const override { return QStringLiteral("qv-glyph"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const Key key{size, mode};
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd()) return *it;
        QImage image = glyphBitmap(name_, std::min(size.width(), size.height()));
        QPixmap pm = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        cache_.insert(key, pm);
        return pm;
    }

private:
    using Key = std::pair<QSize, QIcon::Mode>;
    QString name_;
    QHash<Key, QPixmap> cache_;
};
}  // namespace

QIcon glyph(const QString& name) {
    // One icon per glyph for the whole program: dozens of buttons share five pictures.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon(new GlyphEngine(name)));
    return *it;
}

static void setBold(QWidget* w, int pointSize = 8) { w->setFont(makeFont(kSansFont, pointSize, true)); }

Panel::Panel(QWidget* parent, const QString& name, Color color, int fontPixels) : QFrame(parent), color_(color) {
    setObjectName(name);
    setControlKind(this, "panel");
    QFont f = makeFont(kSansFont, 8, true);
    f.setPixelSize(fontPixels);
    setFont(f);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Panel::setColor(Color c) {
    color_ = c;
    update();
}

void Panel::setLowered(bool lowered) {
    lowered_ = lowered;
    update();
}

QAccessible::Role Panel::accessibleRole() const {
    if (role_) return *role_;
    return caption_.isEmpty() ? QAccessible::StaticText : QAccessible::Heading;
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor::fromRgb(color_));
    const QColor light(Qt::white), dark(0x80, 0x80, 0x80);
    p.setPen(lowered_ ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(lowered_ ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!caption_.isEmpty()) {
        p.setPen(Qt::black);
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(parent) {
    setObjectName(name);
    setControlKind(this, "label");
    setBold(this);
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    setAccessibleName(caption);
    adjustSize();
}

void Label::setBackground(Color c) {
    hasBackground_ = true;
    background_ = c;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(c));
    setPalette(pal);
}

Button::Button(QWidget* parent, const QString& name, const QString& caption, const QString& glyphName)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setControlKind(this, "button");
    setBold(this);
    setAutoDefault(true);  // Enter presses the focused button, as Space does
    setAccessibleName(caption);
    if (!glyphName.isEmpty()) {
        setIcon(glyph(glyphName));
        setIconSize(QSize(18, 18));
    }
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& glyphName, const QString& hint,
                         const QString& spokenName)
    : QToolButton(parent) {
    setObjectName(name);
    setControlKind(this, "speedbutton");
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setIcon(glyph(glyphName));
    setIconSize(QSize(18, 18));
    setToolTip(hint);
    setAccessibleName(spokenName.isEmpty() ? hint.trimmed() : spokenName);
}

ResultMark::ResultMark(QWidget* parent, const QString& name, int problem) : QPushButton(parent), problem_(problem) {
    setObjectName(name);
    setControlKind(this, "mark");
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(20, 20));
    setLook(Look::Ok);
}

void ResultMark::setLook(Look look) {
    look_ = look;
    setIcon(glyph(look == Look::Ok ? QStringLiteral("ok") : QStringLiteral("cancel")));
    updateName();
    update();
}

void ResultMark::setVisible(bool visible) {
    QPushButton::setVisible(visible);
    updateName();
}

void ResultMark::updateName() {
    // Hidden on a shown menu means no answer yet: a name would read as a verdict never given.
    if (isHidden()) {
        setAccessibleName(QString());
        return;
    }
    const QString verdict = look_ == Look::Ok ? QStringLiteral("correct") : QStringLiteral("not correct");
    setAccessibleName(QStringLiteral("Problem %1: %2").arg(problem_).arg(verdict));
}

void ResultMark::paintEvent(QPaintEvent* event) {
    // A mark shows its glyph only; the face stays the same whatever the focus or hover.
    QPushButton::paintEvent(event);
}

Memo::Memo(QWidget* parent, const QString& name, bool readOnly) : QPlainTextEdit(parent) {
    setObjectName(name);
    setControlKind(this, "memo");
    setBold(this);
    setReadOnly(readOnly);
    setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColor(clWhite);
}

void Memo::addLine(const QString& line) { appendPlainText(line); }

QStringList Memo::lines() const {
    QStringList out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) out << b.text();
    if (out.size() == 1 && out.front().isEmpty()) out.clear();
    return out;
}

void Memo::setColor(Color c) {
    color_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(c));
    setPalette(pal);
}

Edit::Edit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setControlKind(this, "edit");
    setBold(this);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

RichEdit::RichEdit(QWidget* parent, const QString& name) : QTextEdit(parent) {
    setObjectName(name);
    setControlKind(this, "richtext");
    // A text longer than its box shows a bar, so a reader who does not use a wheel knows there is more.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The keyboard reads the text (arrows, Page Up/Down) and leaves it again with Tab.
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, QSize size, const QString& description)
    : QWidget(parent), resource_(resource) {
    setObjectName(name);
    setControlKind(this, "image");
    installGraphicRole();
    setAccessibleName(description);
    setFixedSize(size);
    setEnabled(false);  // takes no clicks
    // Decoding the bitmap takes about as long as building the rest of the program: the second core
    // does it meanwhile, for the pixel ratio the window will most likely get.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    loading_ = std::async(std::launch::async, [resource, size, dpr] {
        QImage image = pictureBitmap(resource, size, dpr);
        image.setDevicePixelRatio(dpr);
        return image;
    });
}

Picture::~Picture() = default;

void Picture::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (loading_.valid()) image_ = loading_.get();
    if (image_.isNull() || image_.devicePixelRatio() != dpr) {
        image_ = pictureBitmap(resource_, size(), dpr);
        image_.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
}

void Picture::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The menu is hidden while a page is open, and the page needs the memory more: decoding the
    // picture again when the menu comes back takes a few milliseconds.
    if (!event->spontaneous()) {
        if (loading_.valid()) loading_.get();
        image_ = QImage();
    }
}

}  // namespace qv
