#pragma once
// Printed A4 pages of real text (searchable, copyable) with figures, laid out top to bottom, and files
// that are either written whole or not at all.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace qv {

class PrintedPages {
public:
    enum class Style { Plain, Bold, Heading, Title, Small };

    // A4 portrait onto `device`; `title` goes into the document's properties.
    PrintedPages(QIODevice* device, const QString& title);
    ~PrintedPages();
    PrintedPages(const PrintedPages&) = delete;
    PrintedPages& operator=(const PrintedPages&) = delete;

    // A paragraph, wrapped at the margins; a line of blanks is a small gap, as on the screen.
    void text(const QString& line, Style style = Style::Plain, int indentMm = 0);
    void lines(const QStringList& lines, Style style = Style::Plain, int indentMm = 0);
    // A picture `widthMm` wide, drawn as its pixels are (no smoothing), at the left margin plus `indentMm`.
    void picture(const QImage& image, double widthMm, int indentMm = 0);
    // A box `heightMm` high across the text width, with `caption` in its top-left corner.
    void box(const QString& caption, double heightMm);
    void gap(double mm);
    // Starts a new page unless `mm` still fit on this one.
    void keep(double mm);
    // How high `lines` come out in `style`, in millimetres.
    double heightOf(const QStringList& lines, Style style = Style::Plain, int indentMm = 0) const;
    // A line across the text width.
    void rule();
    void newPage();
    int pageCount() const { return pages_; }

    // Ends the document; false where the device did not take it.
    bool finish();

private:
    QFont fontFor(Style style) const;
    int dots(double mm) const;
    int textWidth(int indentMm) const;
    int paragraphHeight(const QString& line, Style style, int indentMm) const;
    void ensure(int height);

    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0;
    int pages_ = 1;
};

// Writes `path` whole through `write` (which gets the open file and says whether it succeeded), via a
// temporary file renamed into place at the end, so a failure leaves no half-written file. Returns why it
// could not be written, or nothing.
QString writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace qv
