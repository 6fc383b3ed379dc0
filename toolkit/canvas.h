#pragma once
// A drawing surface with the pixel rules the course's figures were laid out for:
// Rectangle/Ellipse/FillRect cover x1 .. x2-1 and y1 .. y2-1, LineTo leaves its
// end pixel unpainted, TextOut paints its background in the brush colour unless
// the brush is clear. No antialiasing anywhere.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "toolkit/colors.h"

namespace qv {

enum class PenStyle { Solid, Dot, Clear };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // Draws into image in logical pixels; the image's device pixel ratio is honoured.
    explicit Canvas(QImage& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Shifts every later coordinate by (dx, dy): a figure drawn in figure
    // coordinates on a page surface.
    void setOrigin(int dx, int dy);

    // Pen, brush and font, as the original canvas keeps them between calls.
    Color penColor = clBlack;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    Color brushColor = clWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
    QString fontName = QStringLiteral("MS Sans Serif");
    int fontSize = 8;
    bool fontBold = false;
    Color fontColor = clBlack;

    void setPen(Color c, int width = 1, PenStyle style = PenStyle::Solid) {
        penColor = c; penWidth = width; penStyle = style;
    }
    void setBrush(Color c, BrushStyle style = BrushStyle::Solid) { brushColor = c; brushStyle = style; }

    void moveTo(int x, int y) { pos_ = {x, y}; }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2) { moveTo(x1, y1); lineTo(x2, y2); }
    QPoint penPos() const { return pos_; }

    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2);  // in the brush colour, no outline
    void polygon(const std::vector<QPoint>& points);
    void polygon(std::initializer_list<QPoint> points) { polygon(std::vector<QPoint>(points)); }
    void polyline(const std::vector<QPoint>& points);
    // Counter-clockwise arc of the ellipse in (x1,y1)-(x2,y2) from the ray towards
    // (x3,y3) to the ray towards (x4,y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;

    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text);
    int textHeight(const QString& text);

    // Copies a whole image with its top-left corner at (x, y).
    void draw(int x, int y, const QImage& image);

    QImage& image() { return image_; }

private:
    void plotLine(int x1, int y1, int x2, int y2, bool includeEnd);
    void flushPoints();
    QFont currentFont() const;
    QString shownText(const QString& text) const;

    QImage& image_;
    QPainter painter_;
    QPoint origin_{0, 0};
    QPoint pos_{0, 0};
    std::vector<QPoint> points_;
};

// A line to the tip (x2, y2) with an open head 5 pixels long and 4 wide,
// drawn only when the line is longer than 5 pixels.
void DrawArrow(Canvas& canvas, int x1, int y1, int x2, int y2);

// A white image of w x h logical pixels at the device pixel ratio dpr.
QImage makeImage(int w, int h, qreal dpr = 1.0, Color fill = clWhite);

// The off-screen bitmap of a figure: each frame is drawn whole before any of it is shown.
//
// A frame used to be drawn on a bitmap of its own and then copied to the page. A page's canvas
// is shown only at its next paint, after the frame is complete, so where the bitmap lies wholly on
// the page it is drawn there in place: no half-drawn frame shows either way, and a page holds one
// canvas instead of two. Only a bitmap reaching past the page keeps pixels of its own.
class FigureBitmap {
public:
    // One complete frame: a w x h bitmap framed in black and filled with `fill`, handed to `scene`,
    // and put on `page` with its top-left corner at (x, y).
    void paint(QImage& page, int x, int y, int w, int h, Color fill, const std::function<void(Canvas&)>& scene);
    // Gives back the pixels a bitmap reaching past its page kept.
    void release() { own_ = QImage(); }

private:
    QImage own_;
};

}  // namespace qv
