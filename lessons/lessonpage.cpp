/*
 * Builds a lesson page in two stages and keeps its text and figure in step with what the screen
 * shows. The constructor only stores its arguments; buildControls later makes the widgets, places
 * them, fills the text box and hands over to the lesson. Course text travels as one plain string
 * plus a list of runs, which setText turns into character formats by position. Both drawing
 * helpers end up in describeDrawnFigure, so the accessible area follows the pixels drawn.
 */
#include "lessons/lessonpage.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "toolkit/fonts.h"
#include "toolkit/notation.h"

namespace qv {

namespace {
constexpr int kTextSize = 8;
}

int TextBoxHeight::pixels(const LayoutMetrics& m, int pageHeight) const {
    switch (rule) {
    case Rule::TwiceFigure: return 2 * m.FigureHeight;
    // Only the product is rounded: with factor 1.2, FigureTop 40 and LastRowTop 500 the height is
    // 500 - 48 = 452.
    case Rule::BelowLastRow: return m.LastRowTop - int(roundEven(factor * m.FigureTop));
    case Rule::PageFraction: return int(roundEven(factor * pageHeight));
    // Rounds twice, the inner product first: the 452 of the rule above with part 0.5 gives 226.
    case Rule::PartBelowLastRow: return int(roundEven(part * (m.LastRowTop - roundEven(factor * m.FigureTop))));
    }
    // Reached only when rule holds none of the enumerators; the height is then that of
    // TwiceFigure.
    return 2 * m.FigureHeight;
}

LessonText& LessonText::line(const QString& text) {
    // The flag, not an empty text_, tells whether a line exists, so a blank first line survives:
    // line() and then line("a") give "\na".
    if (started_) text_ += QLatin1Char('\n');
    started_ = true;
    text_ += text;
    return *this;
}

LessonText& LessonText::add(const QString& text) {
    started_ = true;
    text_ += text;
    return *this;
}

LessonText& LessonText::greek(const QString& typed, int size) {
    // Kept as real Greek, so a copy or a screen reader gets ρ rather than r.
    return append(symbolToUnicode(typed), kSymbolFont, size);
}

LessonText& LessonText::index(const QString& letters, int size) { return append(letters, kGaramondFont, size); }

LessonText& LessonText::append(const QString& shown, const QString& font, int size) {
    started_ = true;
    // Recorded before the text is appended, so the size so far is the run's first position: after
    // "abc", one Greek letter becomes start 3, length 1. The length is that of the converted text,
    // not of what was typed.
    runs_.push_back({int(text_.size()), int(shown.size()), font, size});
    text_ += shown;
    return *this;
}

QString LessonText::text() const { return text_; }

LessonPage::LessonPage(const LessonInfo& info, const LessonContext& context)
    : Form(info.cls, info.windowCaption, clBtnFace), rng(info.cls.toStdString()), info_(info), context_(context) {}

// Calls the virtual text(), figureDescription() and buildLesson(), which would not reach a
// lesson's overrides from the base constructor; hence it runs on a finished object.
void LessonPage::buildControls() {
    const LessonInfo& info = info_;
    const LessonContext& context = context_;
    Panel = new qv::Panel(this, QStringLiteral("Panel"), clAqua);
    Panel->setCaption(context.inTestProgram ? context.titlePrefix + QStringLiteral("- ") + info.testTitle
                                            : info.summaryTitle);
    ReturnSpeed = new SpeedButton(Panel, QStringLiteral("ReturnSpeed"), QStringLiteral("return"),
                                  QStringLiteral("Terug naar Menu "), QStringLiteral("Back to the menu"));
    ReturnButton = new Button(this, QStringLiteral("ReturnButton"), QStringLiteral("Menu"), QStringLiteral("return"));
    RichEdit = new qv::RichEdit(this, QStringLiteral("RichEdit"));
    RichEdit->setAccessibleName(info.windowCaption);
    // The page font is bold; the course text is not.
    RichEdit->setFont(makeFont(kSansFont, kTextSize));
    connect(ReturnSpeed, &QToolButton::clicked, this, &LessonPage::ReturnButtonClick);
    connect(ReturnButton, &QPushButton::clicked, this, &LessonPage::ReturnButtonClick);
    layOut(info);
    setText(text());
    // It takes its place when the figure is first drawn.
    if (const QString description = figureDescription(); !description.isEmpty()) {
        Figure = new FigureArea(this, QStringLiteral("Figure"), description);
        // The empty rectangle also marks the figure as not yet drawn, which describeDrawnFigure
        // tests.
        Figure->setGeometry(QRect());
    }
    // Comes last so that an override can use the page's controls and their geometry.
    buildLesson();
}

void LessonPage::layOut(const LessonInfo& info) {
    const LayoutMetrics& m = metrics();
    Panel->setGeometry(0, 0, width(), m.PanelHeight);
    // Panel must have its new width by now, since the button is placed from the panel's right
    // edge.
    ReturnSpeed->setGeometry(Panel->width() - m.SpeedWidth - m.Margin, m.SpeedTop, m.SpeedWidth, m.SpeedHeight);
    ReturnButton->setGeometry(m.Margin, height() - 3 * m.ButtonHeight, m.ButtonWidth, m.ButtonHeight);
    const TextBoxHeight& rule = context_.inTestProgram ? info.testHeight : info.summaryHeight;
    // Leaves twice FigureLeft free at the right: with FormWidth 800, FigureWidth 300 and
    // FigureLeft 20 the box runs from 460 to 760.
    RichEdit->setGeometry(m.FormWidth - m.FigureWidth - 2 * m.FigureLeft, m.FigureTop, m.FigureWidth,
                          rule.pixels(m, height()));
}

void LessonPage::ReturnButtonClick() {
    hide();
    leaving();
    // Without a menu the page is just hidden.
    if (Form* menu = context_.menu) menu->open(menu->activeControl());
}

void LessonPage::setText(const LessonText& lesson) {
    RichEdit->clear();
    RichEdit->document()->setDefaultFont(makeFont(kSansFont, kTextSize));
    // Plain text is inserted in the current character format, so formatting left from an earlier
    // text must be reset first.
    RichEdit->setCurrentCharFormat(QTextCharFormat());
    RichEdit->setPlainText(lesson.text());

    QTextCursor cursor(RichEdit->document());
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    for (const LessonText::Run& run : lesson.runs()) {
        // A run remembered past the end of the text selects nothing and so formats nothing.
        if (run.start >= end || run.length <= 0) continue;
        cursor.setPosition(run.start);
        cursor.setPosition(std::min(run.start + run.length, end), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        // Keeps the logical font name with the characters, as the family set next may be a
        // different one.
        format.setProperty(QTextFormat::UserProperty, run.font);
        format.setFontFamilies({actualFamily(run.font)});
        format.setFontPointSize(run.size == LessonText::kKeepSize ? kTextSize : run.size);
        // Merging changes only the properties set above and leaves the others as they are.
        cursor.mergeCharFormat(format);
    }
    RichEdit->moveCursor(QTextCursor::Start);
}

void LessonPage::drawOffScreen(const std::function<void(Canvas&)>& scene, Color fill, int height) {
    const LayoutMetrics& m = metrics();
    // A height of zero or less stands for the normal FigureHeight.
    const int w = m.FigureWidth, h = height > 0 ? height : m.FigureHeight;
    FigureBitmap_.paint(surface(), m.FigureLeft, m.FigureTop, w, h, fill, scene);
    describeDrawnFigure(QRect(m.FigureLeft, m.FigureTop, w, h));
    // Only the figure changed: repainting the whole page would redraw the text box and every
    // control on it at each animation tick.
    update(QRect(m.FigureLeft, m.FigureTop, w, h));
}

void LessonPage::hideEvent(QHideEvent* event) {
    // Every off-screen frame paints the whole bitmap anew: a hidden page keeps none.
    FigureBitmap_.release();
    Form::hideEvent(event);
}

void LessonPage::drawDirectFrame(Canvas& page) {
    const LayoutMetrics& m = metrics();
    const int L = m.FigureLeft, T = m.FigureTop, R = L + m.FigureWidth, B = T + m.FigureHeight;
    page.setPen(clBlack);
    page.moveTo(L, T);
    page.lineTo(R, T);
    page.lineTo(R, B);
    page.lineTo(L, B);
    page.lineTo(L, T);
    page.setBrush(clWhite);
    page.fillRect(L + 1, T + 1, R, B);
    // A QRect made from two corners includes both, so it is one pixel wider and higher than the
    // metrics: FigureWidth 300 gives 301, which covers the right and bottom frame lines.
    describeDrawnFigure(QRect(QPoint(L, T), QPoint(R, B)));
}

void LessonPage::describeDrawnFigure(const QRect& drawn) {
    if (!Figure) return;
    // The area only grows: once a 260-pixel-high figure has been drawn, a later one of 200 at the
    // same place leaves it at 260.
    const QRect area = Figure->geometry().isEmpty() ? drawn : Figure->geometry().united(drawn);
    if (Figure->geometry() != area) Figure->setGeometry(area);
    // A figure the student switches says what it shows now.
    if (const QString description = figureDescription(); description != Figure->accessibleName())
        Figure->setAccessibleName(description);
}

}  // namespace qv
