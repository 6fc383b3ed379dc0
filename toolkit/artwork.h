#pragma once
// The suite's pictures and glyphs, rendered to PNG at build time at the pixel sizes they are shown at.
#include <QImage>
#include <QSize>
#include <QString>

namespace qv {

// A PNG from the resources; null when there is none. The image reader is told the format and not
// to guess it, so it does not load every image plugin of the system to ask them.
QImage readPng(const QString& path);

// Picture `stem` (":/pictures/test1-pisa") for `logical` size at pixel ratio `dpr`: STEM.png or
// STEM@2x.png when one has exactly the pixels needed, otherwise the nearest one smoothly scaled.
// Null when the picture does not exist.
QImage pictureBitmap(const QString& stem, QSize logical, qreal dpr);

// Glyph `name` ("help") as a square of `pixels` device pixels: the rendering of that size when
// the build made one, otherwise the largest smoothly scaled. Null for an unknown glyph.
QImage glyphBitmap(const QString& name, int pixels);

}  // namespace qv
