#pragma once
// What one problem page contributes: its data, question, judgement, response,
// figure and animation. Everything else a page does is the frame's.
//
// A Problem is a plain model: it can be created, drawn and judged without any
// window, so its numbers are tested as pure functions of the drawn data.
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "frame/slips.h"
#include "toolkit/layout.h"
#include "toolkit/random.h"

class QImage;
class QWidget;

namespace qv {

class Canvas;
class FigureBitmap;

// How a typed number is accepted before it is judged.
struct AnswerCheck {
    enum class Kind { Positive, NonNegative, AnyNumber, Choice, Percentage };
    Kind kind = Kind::Positive;
    // Shown for text that is not a number, and for numbers out of range.
    QString message = QStringLiteral("Please enter a positive number.");
    // Where a page answers text that is not a number differently.
    std::optional<QString> notANumberMessage;
    // Percentage: shown for 0 < x <= 1.
    QString percentageMessage;
    // Choice: the options are 1 .. choices.
    int choices = 0;

    static AnswerCheck positive(QString message = QStringLiteral("Please enter a positive number.")) {
        return {Kind::Positive, std::move(message), std::nullopt, {}, 0};
    }
    static AnswerCheck percentage(QString percentageMessage,
                                  QString message = QStringLiteral("Please enter a positive number.")) {
        return {Kind::Percentage, std::move(message), std::nullopt, std::move(percentageMessage), 0};
    }
    static AnswerCheck anyNumber(QString message = QStringLiteral("Please enter a number.")) {
        return {Kind::AnyNumber, std::move(message), std::nullopt, {}, 0};
    }
    static AnswerCheck choice(int choices) {
        return {Kind::Choice, QStringLiteral("Please enter a number between 1 and %1.").arg(choices), std::nullopt, {},
                choices};
    }
};

// Either a judgement or the error to show instead.
struct Reading {
    std::optional<double> value;
    QString error;
};

// The page-side services a problem may use from its hooks.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual const LayoutMetrics& metrics() const = 0;
    virtual QWidget* pageWidget() = 0;
    virtual void redrawFigure() = 0;
    virtual void setTimerInterval(int ms) = 0;
    virtual void setTimerEnabled(bool on) = 0;
    // Gives the answer box the focus (its enter handler runs) where the student could type in it
    // now: the page shown and the active window, no modal box up, the box still enabled.
    virtual void focusAnswer() = 0;
};

class Problem {
public:
    enum class Figure { None, Direct, OffScreen };

    virtual ~Problem() = default;

    // --- data, drawn once at creation in the order the problem lists them
    virtual void drawData(Rng& rng) = 0;
    // Each time the student opens the page from the menu. A problem whose data are drawn anew at every
    // opening draws them here, from a keyed stream of its own, and says so below.
    virtual void opened() {}
    virtual bool drawsAnewAtEachOpening() const { return false; }

    // --- question and judgement
    virtual QStringList question() const = 0;
    virtual AnswerCheck check() const { return AnswerCheck::positive(); }
    virtual double correctAnswer() const = 0;
    virtual double tolerancePercent() const { return 5.0; }
    // The positive quantity the relative error is taken of.
    virtual double divisor() const;
    // Compare absolute values: a typed sign is ignored.
    virtual bool comparesAbsolute() const { return false; }
    virtual bool isCorrect(double answer) const;

    virtual QString rightVerdict() const { return QStringLiteral("Your answer is correct."); }
    virtual QString wrongVerdict() const { return QStringLiteral("Your answer is not correct."); }
    // The correct-answer line and the explanation; the frame puts "  " between them.
    virtual QString correctAnswerLine() const = 0;
    virtual QStringList explanation() const = 0;
    virtual QStringList response() const;
    // Lines the page shows beside its question for the student to work from (the record of a test).
    virtual QStringList dataTable() const { return {}; }
    // The response to the answer typed; a page whose extra lines depend on that answer overrides this.
    virtual QStringList responseTo(double /*answer*/) const { return response(); }
    // The slips a student is likely to make on this problem's formula, computed from the drawn data;
    // the frame names the one a wrong answer matches (see frame/slips.h). On a choice page a slip's
    // value is the option that stands for a misconception.
    virtual QList<Slip> slips() const { return {}; }
    // Whether the frame may also name the unit and sign slips every numeric page shares. A page that
    // never shows its answer turns them off: "ten times too large" would give the answer away.
    virtual bool namesSharedSlips() const { return true; }

    // --- layout: taller question boxes and other response heights
    virtual int questionBoxHeight(const LayoutMetrics& m) const { return m.FigureHeight; }
    // -1: down to the lower edge of the menu's tenth row.
    virtual int responseHeight(const LayoutMetrics&, int /*responseTop*/) const { return -1; }

    // --- figure, in figure coordinates (W x H unless figureSize says otherwise)
    // One sentence that tells a student who cannot see the figure what it shows (and what moves in it);
    // empty for a page without a figure.
    virtual QString figureDescription() const { return {}; }
    virtual Figure figureKind() const { return Figure::None; }
    virtual QSize figureSize(const LayoutMetrics& m) const { return {m.FigureWidth, m.FigureHeight}; }
    virtual void drawScene(Canvas&, const LayoutMetrics&) const {}

    // --- animation: 0 means the page has no timer
    virtual int timerInterval() const { return 0; }
    // Entering the answer box restarts the animation.
    virtual void restartAnimation() {}
    // One tick; true when the figure must be drawn again.
    virtual bool tick() { return false; }

    // --- hooks for the pages that need more; all do nothing by default
    virtual void attach(PageHost&) {}                 // extra controls, once, after the layout
    virtual void activated(PageHost&) {}              // each time the page is shown
    virtual void entered(PageHost&) {}                // after the question is written
    virtual void explainWrong(Canvas&, const LayoutMetrics&) {}  // painted once on a wrong answer
    // A real repaint of the page (shown again, uncovered): just before and just after its figure is
    // drawn. The frames an animation tick draws are no repaint and never come here.
    virtual void painting(PageHost&) {}
    virtual void painted(PageHost&) {}
};

// The one recipe by which a problem's data are drawn, for its page, the printed sheets and the tests
// alike: the page's own stream (keyed by the page class, so the test code fixes it whatever else was
// drawn before), randomized, then the problem's draws.
void drawProblemData(Problem& problem, Rng& pageStream);

// The problem as the student first sees it: its data drawn (above), the page opened once and its
// animation at its start.
void openFirstTime(Problem& problem);

// Problem k (1 .. 10) of one test, its data not drawn; nullptr for any other k. Each test has one, and a
// program is handed its own test's, so that it carries no other test's pages.
using ProblemFactory = std::unique_ptr<Problem> (*)(int k);

// Problem k of test `test`, made by `make`, as the student first sees it on its page under the test code
// in use: drawn from the page's keyed stream by the recipe above, and opened once.
std::unique_ptr<Problem> firstOpening(ProblemFactory make, int test, int k);

// The figure of `problem` with its frame, drawn onto `target` with the figure's top-left corner at
// `at`, as the page draws it (an off-screen figure goes through `bitmap`).
void drawFigure(QImage& target, QPoint at, const Problem& problem, const LayoutMetrics& m, FigureBitmap& bitmap);

// The judgement of an accepted answer against the problem's correct answer.
bool withinTolerance(double answer, double correct, double divisor, double tolerancePercent);

// The frame's reading of a typed text under a check: a value to judge, an error to show, or nothing (empty text).
// A number written with a decimal comma is refused with a message that says how to write it.
std::optional<Reading> readAnswer(const QString& text, const AnswerCheck& check);

}  // namespace qv
