#include "toolkit/printedpages.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

#include "toolkit/fonts.h"

namespace qv {

namespace {

constexpr int kResolution = 300;  // dots per inch
constexpr double kMarginMm = 18;
constexpr double kBottomMm = 16;

}  // namespace

PrintedPages::PrintedPages(QIODevice* device, const QString& title)
    : writer_(std::make_unique<QPdfWriter>(device)) {
    writer_->setResolution(kResolution);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kBottomMm), QPageLayout::Millimeter));
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Quarvel"));
    painter_ = std::make_unique<QPainter>(writer_.get());
}

PrintedPages::~PrintedPages() {
    if (painter_ && painter_->isActive()) painter_->end();
}

int PrintedPages::dots(double mm) const { return int(std::lround(mm / 25.4 * kResolution)); }

int PrintedPages::textWidth(int indentMm) const { return writer_->width() - dots(indentMm); }

QFont PrintedPages::fontFor(Style style) const {
    // Point sizes on a 300 dpi device: the font is told its device so it keeps its printed size.
    QFont font = makeFont(kSansFont, 10, false);
    switch (style) {
    case Style::Plain: break;
    case Style::Bold: font.setBold(true); break;
    case Style::Heading: font.setPointSizeF(12); font.setBold(true); break;
    case Style::Title: font.setPointSizeF(16); font.setBold(true); break;
    case Style::Small: font.setPointSizeF(8.5); break;
    }
    return QFont(font, writer_.get());
}

int PrintedPages::paragraphHeight(const QString& line, Style style, int indentMm) const {
    if (line.trimmed().isEmpty()) return dots(2.0);
    const QFontMetrics metrics(fontFor(style));
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, textWidth(indentMm), 100000), Qt::TextWordWrap | Qt::AlignLeft, line);
    return bounds.height() + dots(0.8);
}

double PrintedPages::heightOf(const QStringList& lines, Style style, int indentMm) const {
    int height = 0;
    for (const QString& line : lines) height += paragraphHeight(line, style, indentMm);
    return height * 25.4 / kResolution;
}

void PrintedPages::ensure(int height) {
    if (y_ > 0 && y_ + height > writer_->height()) newPage();
}

void PrintedPages::newPage() {
    writer_->newPage();
    ++pages_;
    y_ = 0;
}

void PrintedPages::keep(double mm) { ensure(dots(mm)); }

void PrintedPages::gap(double mm) { y_ += dots(mm); }

void PrintedPages::text(const QString& line, Style style, int indentMm) {
    const int height = paragraphHeight(line, style, indentMm);
    ensure(height);
    if (!line.trimmed().isEmpty()) {
        painter_->setFont(fontFor(style));
        painter_->setPen(Qt::black);
        painter_->drawText(QRect(dots(indentMm), y_, textWidth(indentMm), height), Qt::TextWordWrap | Qt::AlignLeft,
                           line);
    }
    y_ += height;
}

void PrintedPages::lines(const QStringList& lines, Style style, int indentMm) {
    for (const QString& line : lines) text(line, style, indentMm);
}

void PrintedPages::picture(const QImage& image, double widthMm, int indentMm) {
    const int width = dots(widthMm);
    const int height = int(std::lround(double(width) * image.height() / image.width()));
    ensure(height);
    // Pixel figures stay sharp: every pixel a block of dots, never a blur.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(QRect(dots(indentMm), y_, width, height), image);
    y_ += height + dots(1.5);
}

void PrintedPages::box(const QString& caption, double heightMm) {
    const int height = dots(heightMm);
    ensure(height);
    painter_->setPen(QPen(Qt::black, dots(0.25)));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRect(0, y_, writer_->width() - 1, height));
    painter_->setFont(fontFor(Style::Small));
    painter_->drawText(QRect(dots(1.5), y_ + dots(1), writer_->width() - dots(3), height), Qt::AlignLeft | Qt::AlignTop,
                       caption);
    y_ += height + dots(2);
}

void PrintedPages::rule() {
    ensure(dots(1));
    painter_->setPen(QPen(Qt::black, dots(0.25)));
    painter_->drawLine(0, y_, writer_->width(), y_);
    y_ += dots(2);
}

bool PrintedPages::finish() { return painter_->end(); }

QString writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    if (path.isEmpty()) return QStringLiteral("no file was named");
    if (QFileInfo(path).isDir()) return QStringLiteral("%1 is a folder, not a file").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    if (!write(file)) {
        file.cancelWriting();
        return QStringLiteral("cannot write %1").arg(path);
    }
    if (!file.commit()) return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

}  // namespace qv
