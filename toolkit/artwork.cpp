/*
 * Builds resource names from a stem and a size, tries a second file when the first gives no image,
 * and brings the result to the exact pixel size. A picture that cannot be read passes through as a
 * null image, so callers have to check for one.
 */
#include "toolkit/artwork.h"

#include <QImageReader>
#include <cmath>

namespace qv {

QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The proportions may change, because callers rely on getting exactly the size they asked for.
static QImage scaled(const QImage& image, QSize pixels) {
    if (image.isNull() || image.size() == pixels) return image;
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage pictureBitmap(const QString& stem, QSize logical, qreal dpr) {
    // Rounded to whole device pixels: a width of 33 at ratio 1.5 is 49.5 and becomes 50.
    const QSize pixels(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr)));
    // The 2x rendering for every ratio above 1: scaling down keeps it sharp, and scaling up from
    // 2 loses less than from 1.
    const QString one = stem + QLatin1String(".png"), two = stem + QLatin1String("@2x.png");
    QImage image = readPng(dpr > 1.0 ? two : one);
    if (image.isNull()) image = readPng(dpr > 1.0 ? one : two);
    return scaled(image, pixels);
}

QImage glyphBitmap(const QString& name, int pixels) {
    const QString stem = QStringLiteral(":/glyphs/%1-").arg(name);
    QImage image = readPng(stem + QString::number(pixels) + QLatin1String(".png"));
    if (image.isNull()) image = readPng(stem + QLatin1String("60.png"));
    return scaled(image, QSize(pixels, pixels));
}

}  // namespace qv
