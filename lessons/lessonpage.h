#pragma once
// What every lesson page shares: the caption panel with its speed button, the
// "Menu" button, the box of course text with its Greek and index runs, the
// figure area left of it, and the way back to the menu that opened the page.
#include <QString>
#include <functional>
#include <vector>

#include "lessons/lesson.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/figurearea.h"
#include "toolkit/random.h"

namespace qv {

// How tall a lesson's text box is; each program has its own rule per lesson.
struct TextBoxHeight {
    enum class Rule { TwiceFigure, BelowLastRow, PageFraction, PartBelowLastRow };
    Rule rule = Rule::TwiceFigure;
    double factor = 0;
    double part = 1;

    static TextBoxHeight twiceFigure() { return {Rule::TwiceFigure, 0}; }
    // LastRowTop − round(k·FigureTop): down to the last row of the test menu's buttons.
    static TextBoxHeight belowLastRow(double k) { return {Rule::BelowLastRow, k}; }
    static TextBoxHeight pageFraction(double f) { return {Rule::PageFraction, f}; }
    // round(part·(LastRowTop − round(k·FigureTop))): a share of that height.
    static TextBoxHeight partBelowLastRow(double k, double part) { return {Rule::PartBelowLastRow, k, part}; }

    int pixels(const LayoutMetrics& m, int pageHeight) const;
};

// The names a lesson goes by.
struct LessonInfo {
    QString cls;            // "TFH12"
    QString windowCaption;  // never changes at run time
    QString summaryTitle;   // panel caption in the summary program; empty: not part of it
    QString testTitle;      // follows the test program's prefix and "- "
    TextBoxHeight summaryHeight = TextBoxHeight::twiceFigure();
    TextBoxHeight testHeight = TextBoxHeight::belowLastRow(1.2);
};

// Lesson text as it is typed: lines of plain prose, with the few characters that
// must show as Greek or as an index marked as runs.
class LessonText {
public:
    // Where a run takes only the font's name and keeps the size of the text around it.
    static constexpr int kKeepSize = 0;

    struct Run {
        int start;
        int length;
        QString font;  // logical name: "Symbol" or "Garamond"
        int size;      // points, or kKeepSize
    };

    // Starts a new line, optionally with its first text.
    LessonText& line(const QString& text = {});
    // Appends default text to the current line.
    LessonText& add(const QString& text);
    // Appends letters typed for the Symbol font ("r" shows ρ).
    LessonText& greek(const QString& typed, int size = 10);
    // Appends an index written after a symbol, in place of a subscript.
    LessonText& index(const QString& letters, int size = 8);

    // Lines joined as the text box counts them: every line break is one position.
    QString text() const;
    const std::vector<Run>& runs() const { return runs_; }
    // A run remembered by hand, in case a lesson needs one the builders do not give.
    void mark(const Run& run) { runs_.push_back(run); }

private:
    LessonText& append(const QString& shown, const QString& font, int size);

    QString text_;
    bool started_ = false;
    std::vector<Run> runs_;
};

class LessonPage : public Form {
    Q_OBJECT
public:
    LessonPage(const LessonInfo& info, const LessonContext& context);

    QWidget* firstControl() override { return ReturnButton; }
    // Both return controls: hide the page, let the lesson come to rest, show the menu again.
    void ReturnButtonClick();

    qv::Panel* Panel = nullptr;
    SpeedButton* ReturnSpeed = nullptr;
    Button* ReturnButton = nullptr;
    qv::RichEdit* RichEdit = nullptr;
    // Over the figure, for a screen reader; none on a lesson without a figure.
    FigureArea* Figure = nullptr;

    // One sentence that tells a student who cannot see the figure what it shows (and what moves in it);
    // empty for a lesson without a figure.
    virtual QString figureDescription() const { return {}; }

protected:
    const LayoutMetrics& metrics() const { return context_.metrics; }
    // Where a lesson's copy in a test program words its text differently from the summary's.
    bool inTestProgram() const { return context_.inTestProgram; }

    // The page's controls, the lesson's text in its box, then the lesson's own controls.
    void buildControls() final;
    // The course text of the lesson.
    virtual LessonText text() const = 0;
    // Controls of the lesson's own (a button that drives its figure), made with the page's.
    virtual void buildLesson() {}

    // Puts the text into the box: default prose in 8 pt, then each run formatted in turn.
    void setText(const LessonText& text);

    // Run flags the lesson clears when the student leaves the page.
    virtual void leaving() {}

    // One complete frame of an off-screen figure: the bitmap (W wide, H or `height`
    // high) is filled with `fill` inside a black one-pixel frame, handed to the
    // scene, and only then copied to the figure area, so no half-drawn frame shows.
    void drawOffScreen(const std::function<void(Canvas&)>& scene, Color fill = clWhite, int height = 0);
    // A figure drawn straight on the page: the black frame round the figure area and its white inside.
    void drawDirectFrame(Canvas& page);
    // The figure's accessible object lies over all the page has drawn of its figure (some figures are
    // taller than the area, one is two pictures) and says what the figure shows now. The two drawing
    // helpers above call it; a lesson that draws more of its figure another way calls it too.
    void describeDrawnFigure(const QRect& drawn);

    // The lesson's own random stream, seeded from the clock where the lesson says so.
    Rng rng;

    void hideEvent(QHideEvent* event) override;

private:
    void layOut(const LessonInfo& info);

    LessonInfo info_;
    LessonContext context_;
    FigureBitmap FigureBitmap_;
};

}  // namespace qv
