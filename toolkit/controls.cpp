#include "toolkit/controls.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextBlock>

#include "toolkit/fonts.h"

namespace qv {

QString controlKind(const QObject* control) { return control->property("qvKind").toString(); }
void setControlKind(QObject* control, const char* kind) { control->setProperty("qvKind", QString::fromLatin1(kind)); }

QIcon glyph(const QString& name) {
    // One icon per glyph for the whole program: dozens of buttons share five pictures.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.insert(name, QIcon(QStringLiteral(":/glyphs/%1.svg").arg(name)));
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

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& glyphName, const QString& hint)
    : QToolButton(parent) {
    setObjectName(name);
    setControlKind(this, "speedbutton");
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setIcon(glyph(glyphName));
    setIconSize(QSize(18, 18));
    setToolTip(hint);
    setAccessibleName(hint.trimmed());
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
    const QString verdict = look == Look::Ok ? QStringLiteral("correct") : QStringLiteral("not correct");
    setAccessibleName(QStringLiteral("Problem %1: %2").arg(problem_).arg(verdict));
    update();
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
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAcceptRichText(false);
}

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, QSize size, const QString& description)
    : QWidget(parent), resource_(resource) {
    setObjectName(name);
    setControlKind(this, "image");
    setAccessibleName(description);
    setFixedSize(size);
    setEnabled(false);  // takes no clicks
}

// The build renders each SVG picture to NAME.png and NAME@2x.png beside it; a bitmap of exactly
// the needed size is loaded instead of rendering the SVG, which takes a good part of start-up.
static QImage prerendered(const QString& svgResource, QSize pixels, qreal dpr) {
    if (!svgResource.endsWith(QLatin1String(".svg"))) return {};
    const QString stem = svgResource.chopped(4);
    const QString path = dpr == 1.0 ? stem + QLatin1String(".png")
                         : dpr == 2.0 ? stem + QLatin1String("@2x.png")
                                      : QString();
    if (path.isEmpty()) return {};
    QImage image(path);
    if (image.size() != pixels) return {};
    return image;
}

void Picture::paintEvent(QPaintEvent*) {
    // Made at the first paint, at the screen's pixel ratio: start-up does not wait for it.
    const qreal dpr = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != dpr) {
        const QSize pixels = size() * dpr;
        image_ = prerendered(resource_, pixels, dpr);
        if (image_.isNull()) {
            QSvgRenderer renderer(resource_);
            image_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image_.fill(Qt::transparent);
            QPainter p(&image_);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p, QRectF(0, 0, image_.width(), image_.height()));
        }
        image_.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image_);
}

}  // namespace qv
