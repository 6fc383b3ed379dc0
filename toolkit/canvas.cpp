/*
 * Draws figures on a QImage, keeping pen, brush and font as plain fields that each drawing call
 * reads afresh. One-pixel outlines go through plotLine, which stores pixels straight in the image
 * where pixelsDirect allows it and otherwise gathers them in points_ for flushPoints to paint. The
 * origin is held both in the painter's transform and in origin_, and the two must move together.
 * FigureBitmap runs a scene on a Canvas laid over part of the page, or on an image of its own that
 * it then copies across.
 */
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "toolkit/fonts.h"
#include "toolkit/notation.h"

namespace qv {

namespace {
// A dotted pen shows three pixels, then leaves three out.
constexpr int kDotOn = 3, kDotPeriod = 6;

// Single pixels are the bulk of every figure (lines, the wet sample, the heater's drying), and a
// painter call per pixel costs far more than the pixel. Where the painter would write exactly one
// opaque image pixel per logical pixel, shifted only by the origin, the pixel is stored directly.
// The image must not be shared: the painter writes into the buffer it had at begin().
bool pixelsDirect(const QImage& image, const QPainter& painter) {
    // At a pixel ratio of 2 a logical pixel is four image pixels, so a single store would leave
    // three of them unpainted.
    const QImage::Format f = image.format();
    return (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) &&
           image.devicePixelRatio() == 1.0 && image.isDetached() && !painter.hasClipping() &&
           painter.worldTransform().type() <= QTransform::TxTranslate &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

// The painter's own rule for a colour given as QRgb: its alpha is ignored.
constexpr QRgb opaque(Color c) { return 0xFF000000u | c; }

class PixelWriter {
public:
    // bits() would detach a shared image and leave the painter on the old buffer, so pixelsDirect
    // must have agreed first. The origin is copied here: a writer does not follow a later
    // setOrigin.
    PixelWriter(QImage& image, const QPainter& painter)
        : bits_(image.bits()), bytesPerLine_(image.bytesPerLine()), w_(image.width()), h_(image.height()),
          dx_(int(painter.worldTransform().dx())), dy_(int(painter.worldTransform().dy())) {}
    void put(int x, int y, QRgb value) const {
        x += dx_;
        y += dy_;
        // A negative coordinate turns into a huge unsigned number, so one comparison checks both
        // ends of the range.
        if (unsigned(x) < unsigned(w_) && unsigned(y) < unsigned(h_))
            reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_)[x] = value;
    }

private:
    uchar* bits_;
    qsizetype bytesPerLine_;
    int w_, h_, dx_, dy_;
};
}  // namespace

QImage makeImage(int w, int h, qreal dpr, Color fill) {
    // Rounds to whole image pixels, 101 at ratio 1.25 giving 126, and keeps at least one so that a
    // zero size still yields a usable image.
    QImage img(std::max(1, int(std::lround(w * dpr))), std::max(1, int(std::lround(h * dpr))),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    // Point sizes are meant for a 96 dpi screen.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.fill(fill);
    return img;
}

// The painter stays open on the image until the destructor, so the image must outlive the canvas.
Canvas::Canvas(QImage& image) : image_(image), painter_(&image) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

Canvas::~Canvas() { painter_.end(); }

// The origin is absolute, but translate() adds to the current shift, so only the difference is
// passed: going from (10, 10) to (30, 10) translates by (20, 0).
void Canvas::setOrigin(int dx, int dy) {
    painter_.translate(dx - origin_.x(), dy - origin_.y());
    origin_ = {dx, dy};
}

// A rectangle without a pen fills exactly one logical pixel, whatever the pixel ratio.
void Canvas::flushPoints() {
    if (points_.empty()) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor::fromRgb(penColor));
    for (const QPoint& p : points_) painter_.drawRect(QRect(p, QSize(1, 1)));
    points_.clear();
}

// Leaving out the end pixel lets joined segments paint a shared corner once, as the start of the
// next one. A line of no length then paints nothing.
void Canvas::plotLine(int x1, int y1, int x2, int y2, bool includeEnd) {
    if (penStyle == PenStyle::Clear) return;
    if (penWidth > 1) {
        QPen pen(QColor::fromRgb(penColor), penWidth, penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        // The half pixel puts the line on pixel centres. A wide line paints its end whatever
        // includeEnd says.
        painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        return;
    }
    // Bresenham, so every coordinate lands on the pixel the figure was laid out for.
    std::optional<PixelWriter> writer;
    if (pixelsDirect(image_, painter_)) writer.emplace(image_, painter_);
    const QRgb value = opaque(penColor);
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (3, 1), err starts at 2 and the loop visits (0, 0), (1, 0), (2, 1) and the
    // end (3, 1).
    int err = dx + dy, x = x1, y = y1, step = 0;
    for (;;) {
        const bool atEnd = x == x2 && y == y2;
        if (atEnd && !includeEnd) break;
        // step starts at 0 in each call, so the dots begin anew at every corner of an outline.
        if (penStyle == PenStyle::Solid || step % kDotPeriod < kDotOn) {
            if (writer)
                writer->put(x, y, value);
            else
                points_.push_back({x, y});
        }
        if (atEnd) break;
        ++step;
        // Both tests use the error from before either update; when both hold, the step is
        // diagonal.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    flushPoints();
}

void Canvas::lineTo(int x, int y) {
    plotLine(pos_.x(), pos_.y(), x, y, false);
    pos_ = {x, y};
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    // QRect includes both corner points, hence the -1: 0 to 10 covers pixels 0 to 9. Equal
    // coordinates give an invalid rectangle, which is skipped.
    const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (r.isValid()) painter_.fillRect(r, QColor::fromRgb(brushColor));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    if (brushStyle == BrushStyle::Solid) fillRect(x1, y1, x2, y2);
    const int r = x2 - 1, b = y2 - 1;
    if (penWidth > 1 && penStyle != PenStyle::Clear) {
        QPen pen(QColor::fromRgb(penColor), penWidth, penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine,
                 Qt::SquareCap, Qt::MiterJoin);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        // The stroke is centred on the edge pixels, so a pen 3 wide at x1 = 10 covers columns 9 to
        // 11.
        painter_.drawRect(QRectF(x1 + 0.5, y1 + 0.5, r - x1, b - y1));
        return;
    }
    // Going round in one direction, each edge leaves its last corner to the next.
    plotLine(x1, y1, r, y1, false);
    plotLine(r, y1, r, b, false);
    plotLine(r, b, x1, b, false);
    plotLine(x1, b, x1, y1, false);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    if (penStyle == PenStyle::Clear)
        painter_.setPen(Qt::NoPen);
    else
        painter_.setPen(QPen(QColor::fromRgb(penColor), penWidth, penStyle == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine));
    painter_.setBrush(brushStyle == BrushStyle::Solid ? QBrush(QColor::fromRgb(brushColor)) : QBrush(Qt::NoBrush));
    // The painter's outline adds the pen width to the rectangle, so a one-pixel pen needs a size
    // one smaller.
    painter_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    if (brushStyle == BrushStyle::Solid) {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor::fromRgb(brushColor));
        painter_.drawPolygon(points.data(), int(points.size()));
    }
    // The edges are plotted separately to keep the line pixel rule; the remainder joins the last
    // point to the first.
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& a = points[i];
        const QPoint& b = points[(i + 1) % points.size()];
        plotLine(a.x(), a.y(), b.x(), b.y(), false);
    }
}

void Canvas::polyline(const std::vector<QPoint>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        plotLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), false);
    if (!points.empty()) pos_ = points.back();
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (penStyle == PenStyle::Clear) return;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // y is negated because it grows downwards in the image while angles run counter-clockwise.
    const double a1 = std::atan2(-(y3 - cy), x3 - cx) * 180.0 / M_PI;
    double a2 = std::atan2(-(y4 - cy), x4 - cx) * 180.0 / M_PI;
    double span = a2 - a1;
    // From 90 to -90 degrees the difference is -180, which becomes 180 counter-clockwise; equal
    // angles give the whole ellipse.
    if (span <= 0) span += 360.0;
    painter_.setPen(QPen(QColor::fromRgb(penColor), penWidth));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), int(std::lround(a1 * 16)), int(std::lround(span * 16)));
}

void Canvas::setPixel(int x, int y, Color c) {
    if (pixelsDirect(image_, painter_))
        PixelWriter(image_, painter_).put(x, y, opaque(c));
    else
        painter_.fillRect(QRect(x, y, 1, 1), QColor::fromRgb(c));
}

Color Canvas::pixel(int x, int y) const {
    const qreal dpr = image_.devicePixelRatio();
    // Reading bypasses the painter, so origin and pixel ratio are applied by hand.
    const QPoint p(int((x + origin_.x()) * dpr), int((y + origin_.y()) * dpr));
    return image_.valid(p) ? image_.pixel(p) : clBlack;
}

QFont Canvas::currentFont() const {
    // Figures are drawn pixel for pixel, their text included.
    QFont f = makeFont(fontName, fontSize, fontBold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString Canvas::shownText(const QString& text) const {
    return isSymbolFont(fontName) ? symbolToUnicode(text) : text;
}

int Canvas::textWidth(const QString& text) {
    return QFontMetrics(currentFont(), &image_).horizontalAdvance(shownText(text));
}

int Canvas::textHeight(const QString& text) {
    Q_UNUSED(text);
    return QFontMetrics(currentFont(), &image_).height();
}

void Canvas::textOut(int x, int y, const QString& text) {
    const QFont font = currentFont();
    const QString shown = shownText(text);
    const QFontMetrics fm(font, &image_);
    if (brushStyle == BrushStyle::Solid)
        painter_.fillRect(QRect(x, y, fm.horizontalAdvance(shown), fm.height()), QColor::fromRgb(brushColor));
    painter_.setFont(font);
    painter_.setPen(QColor::fromRgb(fontColor));
    // drawText takes the baseline, while y is the top of the text.
    painter_.drawText(QPoint(x, y + fm.ascent()), shown);
    pos_ = {x + fm.horizontalAdvance(shown), y};
}

void Canvas::draw(int x, int y, const QImage& image) { painter_.drawImage(QPoint(x, y), image); }

void DrawArrow(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.line(x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // This also keeps a line of no length from dividing by zero below.
    if (length <= 5) return;
    const double bx = x2 - 5 * dx / length, by = y2 - 5 * dy / length;
    // For an arrow from (0, 0) to (10, 0) the two strokes end at (5, -2) and (5, 2). They start at
    // the tip, painting the pixel the shaft left out.
    canvas.line(x2, y2, int(roundEven(bx + 2 * dy / length)), int(roundEven(by - 2 * dx / length)));
    canvas.line(x2, y2, int(roundEven(bx - 2 * dy / length)), int(roundEven(by + 2 * dx / length)));
}

namespace {
// The pixels of `area` (logical) of page, shared with it rather than copied; null where the area
// does not lie wholly on the page or the page cannot lend its pixels.
QImage pixelsOf(QImage& page, const QRect& area) {
    const qreal dpr = page.devicePixelRatio();
    const QRect device(QPoint(int(std::lround(area.x() * dpr)), int(std::lround(area.y() * dpr))),
                       QSize(std::max(1, int(std::lround(area.width() * dpr))),
                             std::max(1, int(std::lround(area.height() * dpr)))));
    // The offset below counts four bytes a pixel, hence the depth test.
    if (!page.rect().contains(device) || page.depth() != 32) return {};
    // bits() first: it makes the page's pixels its own, so they are the ones shown.
    uchar* origin = page.bits() + device.y() * page.bytesPerLine() + device.x() * 4;
    // The view owns no memory and keeps the page's row length, so it must not outlive the page's
    // buffer.
    QImage view(origin, device.width(), device.height(), page.bytesPerLine(), page.format());
    view.setDevicePixelRatio(dpr);
    view.setDotsPerMeterX(page.dotsPerMeterX());
    view.setDotsPerMeterY(page.dotsPerMeterY());
    return view;
}
}  // namespace

void FigureBitmap::paint(QImage& page, int x, int y, int w, int h, Color fill,
                         const std::function<void(Canvas&)>& scene) {
    // The scene starts with the black pen and the fill brush still set. The canvas closes on
    // return, before the image is copied.
    auto frame = [&](QImage& image) {
        Canvas bitmap(image);
        bitmap.setPen(clBlack);
        bitmap.setBrush(fill);
        bitmap.rectangle(0, 0, w, h);
        scene(bitmap);
    };
    QImage inPlace = pixelsOf(page, QRect(x, y, w, h));
    if (!inPlace.isNull()) {
        own_ = QImage();
        frame(inPlace);
        return;
    }
    const qreal dpr = page.devicePixelRatio();
    const QSize wanted(std::max(1, int(std::lround(w * dpr))), std::max(1, int(std::lround(h * dpr))));
    // The image is reused while size and ratio stay the same; the filled rectangle covers the
    // previous frame.
    if (own_.size() != wanted || own_.devicePixelRatio() != dpr) own_ = makeImage(w, h, dpr);
    frame(own_);
    Canvas(page).draw(x, y, own_);
}

}  // namespace qv
