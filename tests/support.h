#pragma once
// Shared fixtures of the tests: boxes answered without blocking, a stepped clock,
// problem and lesson pages on a menu of their own, a figure as its page draws it,
// the texts and answers of a drawn problem, and pixel probes.
#include <QImage>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "toolkit/messageboxes.h"

class QTextDocument;

namespace qv {
class Program;
class Timer;
}

namespace qv::testing {

// Installs scripted boxes and the manual clock for the lifetime of a test object.
struct Harness {
    ScriptedBoxes boxes;
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
};

// The layout values every page of a test program reads.
const LayoutMetrics& testMetrics();

// A menu of test `test` with one problem page on it, as a program would create them.
struct PageOnMenu {
    std::unique_ptr<TestMenu> menu;
    std::unique_ptr<ProblemPage> page;
    PageOnMenu(int test, int number, const QString& pageClass, std::unique_ptr<Problem> problem);
    ~PageOnMenu();
};

// Problem page `number` of test `test` as its program makes it at test seed `seed` (the seed cleared after),
// its question asked: the answer box has the focus.
struct SeededProblemPage : PageOnMenu {
    SeededProblemPage(int test, int number, quint64 seed);
    QStringList question() const { return page->MemoVraag->lines(); }
    // Types `typed` into the answer box as a student would and presses Enter; the response shown then.
    QStringList enter(const QString& typed);
    QStringList response() const { return page->MemoRespons->lines(); }
};

// Problem `number` of test `test` with its data drawn at test seed `seed` as its page draws them (its keyed
// stream, randomized once); the test seed cleared after.
std::unique_ptr<Problem> drawnPage(int test, int number, quint64 seed);

// A wrong answer no slip explains: a few times the right one, and more than a fifth away from every slip
// the page lists and from every power of ten of the right answer; NaN where none of the few is.
double farFromEverySlip(const Problem& problem);

// The figure area of a page (frame included: W+1 × H+1 pixels), drawn now.
QImage figureOf(ProblemPage& page);

// Every number written in the lines, in order ("12.50 cm³ ... 3" -> 12.5, 3).
QList<double> numbersIn(const QStringList& lines);

// --- drawn problems

// Whether a problem's stream is randomized once before its data is drawn, as a page does when it is created.
enum class Randomized { No, Yes };

// The problem `make` gives, its data drawn at test seed `seed` from the stream `key`; the test seed cleared after.
std::unique_ptr<Problem> drawnAt(quint64 seed, const std::string& key,
                                 const std::function<std::unique_ptr<Problem>()>& make,
                                 Randomized randomized = Randomized::No);

// The lines as one text, a line break between them (the question of a page as it reads).
QString joined(const QStringList& lines);

// A number right-aligned in its field: blanks, then digits ({0} a whole number, {d} d decimals).
QString paddedNumber(int decimals);

// A number written without blanks before it ({0} a whole number, {d} d decimals).
QString tightNumber(int decimals);

// Why `lines` do not follow `templates`, in which {d} (d = 0 .. 5) stands for what `field(d)` matches;
// empty where they do.
QString templateMismatch(const QStringList& templates, const QStringList& lines,
                         const std::function<QString(int decimals)>& field = paddedNumber);

// Whether `lines` follow `templates` (see templateMismatch).
bool matchesTemplates(const QStringList& templates, const QStringList& lines,
                      const std::function<QString(int decimals)>& field = paddedNumber);

// Half a unit of the last digit of the first decimal number in `line` (0.5 for a whole number): how far
// the shown number may lie from the one it stands for.
double halfLastDigit(const QString& line);

// The right-hand column of a problem page: the question box `questionHeight` high below the panel, then the
// answer's label, the answer box and the response line 24 pixels apart, and the response box.
void expectAnswerColumn(const ProblemPage& page, int questionHeight, int responseTop, int responseHeight);

// What a number check answers "1,5" with, whatever it answers other text that is not a number with.
inline const QString kDecimalComma = QStringLiteral("Please use a decimal point: 1.5 rather than 1,5.");

// `typed` is read as a number where `error` is empty, and refused with `error` where it is not.
void expectReading(const Problem& problem, const QString& typed, const QString& error);

// The answer is right at 0.99 times its tolerance (in percent) either side of the correct one, and
// wrong at 1.01 times it; the correct answer must be positive.
void expectToleranceEdges(const Problem& problem, double tolerancePercent);

// --- pixels

struct Pixel {
    int x, y;
    Color c;
};

// Each pixel of `image` has its colour; a failure names the place, the colour found and the one expected.
void expectPixels(const QImage& image, const std::vector<Pixel>& pixels);

// How many pixels of `area` (inclusive, in the image's coordinates) have colour `c`.
int countPixels(const QImage& image, QRect area, Color c);

// --- lessons

// The layout values of the summary program, whose figures are 216 pixels high.
LayoutMetrics summaryMetrics();

// The text box as the lessons write their formulas: Greek runs in braces, an index after "_".
QStringList notation(const QTextDocument* doc);

// The page looks as every lesson does: its window title, the caption of its aqua panel, its text box at
// (408, figureTop), 332 wide and `textHeight` high, and the two controls back to the menu in their places.
void expectLessonFrame(Form& page, int figureTop, const QString& window, const QString& panel, int textHeight);

// A lesson page on a menu of its own, in a test program (with the given caption prefix) or in the summary.
struct LessonOnMenu {
    Form menu{QStringLiteral("TestMenu"), QStringLiteral("Menu"), clBtnFace};
    LayoutMetrics metrics;
    std::unique_ptr<Form> page;

    LessonOnMenu(const QString& cls, bool inTestProgram, const QString& titlePrefix);
    // Opened as a program opens it, with the first paint the window system asks for after showing it.
    void open();
    template <typename T = QWidget>
    T* control(const char* name) const {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    // The runs of the text box (see notation).
    QStringList text() const;
    // The page's first timer, the one its animation runs on.
    Timer* timer() const;
    // Fires the page's first timer n times.
    void tick(int n = 1) const;
    // A real paint, as when the window is uncovered.
    void repaint() const;
    // A pixel of the figure area, in figure coordinates.
    Color at(int x, int y) const;
    // The figure area with its frame: W+1 × H+1 pixels.
    QImage figure() const;
};

// --- programs

// A program as a student finds it: its menu shown and, in a test program, the test started.
std::unique_ptr<Program> startedProgram(const QString& name);

// The page the program shows now (only one is ever visible), or nullptr.
Form* shownPage(const Program& program);

// Clicks the menu's button `button` and returns the page shown in the menu's place, or nullptr where the
// button is missing or disabled, no page shows, or the menu stays.
Form* openFromMenu(const Program& program, const QString& button);

// The page behind the button `button` of the started program `program` opens with class `cls` and returns to
// the menu, once through each of its two controls back.
void expectOpensAndReturns(const QString& program, const QString& button, const QString& cls);

// Leaves `page` through its control `control` ("ReturnButton" or "ReturnSpeed"); whether the page is gone
// and the menu shows again.
bool returnsToMenu(const Program& program, Form& page, const QString& control);

}  // namespace qv::testing
