/*
 * Builds pages, problems and whole programs for the tests, drives them by key presses, clicks and
 * hand-fired timers, and checks the widgets, text and pixels that result. The message boxes, the
 * manual clock and the test seed are shared by the whole process, so what a fixture sets before
 * making its objects matters to them. A seed has to be in force before data is drawn and is
 * cleared once the object is ready. The expect functions use QtTest's macros, which on failure
 * record it and return from the helper alone: the calling test runs on.
 */
#include "tests/support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

#include "lessons/lesson.h"
#include "problems/catalogue.h"
#include "programs/program.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/random.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"

namespace qv::testing {

// The application comes first, since widgets cannot be made without one. The boxes are registered
// by address, so the harness must outlive whatever may still ask them.
Harness::Harness() {
    initApplication(QStringLiteral("QuarvelTest"));
    Timer::setManualClock(true);
    resetTermination();
    setBoxes(&boxes);
}

Harness::~Harness() {
    // Runs before the member `boxes` is destroyed, so the registered pointer never dangles.
    setBoxes(nullptr);
    resetTermination();
}

const LayoutMetrics& testMetrics() {
    // Made on the first call from a temporary menu and kept as a copy of its own. That call needs
    // the application to exist already, so construct a Harness first.
    static const LayoutMetrics metrics = TestMenu(testConfig(1)).metrics();
    return metrics;
}

PageOnMenu::PageOnMenu(int test, int number, const QString& pageClass, std::unique_ptr<Problem> problem)
    : menu(std::make_unique<TestMenu>(testConfig(test))) {
    // The page takes its metrics, title prefix and menu reference from the menu, which therefore
    // has to be made before it; the menu then gets a plain pointer back and does not own the page.
    page = std::make_unique<ProblemPage>(pageClass, number, std::move(problem), menu->metrics(), menu->titlePrefix(),
                                         *menu);
    menu->setProblemPage(number, page.get());
}

PageOnMenu::~PageOnMenu() {
    // The page was built with a reference to the menu, so it goes first.
    page.reset();
    menu.reset();
}

namespace {
// Evaluated as an argument of the PageOnMenu constructor, hence before the page exists. The seed
// is deliberately still set on return; SeededProblemPage clears it once the page is built.
std::unique_ptr<Problem> seededProblem(int test, int number, quint64 seed) {
    // The page draws its data as it is made, at the seed set for it.
    Rng::setTestSeed(seed);
    return makeProblem(test, number);
}
}  // namespace

// Problems count from 1 and the list of page classes from 0, so problem 1 takes entry 0.
SeededProblemPage::SeededProblemPage(int test, int number, quint64 seed)
    : PageOnMenu(test, number, testConfig(test).problemPages[number - 1], seededProblem(test, number, seed)) {
    Rng::setTestSeed(std::nullopt);
    // Calling the handler directly brings out the question without a shown window or a real focus
    // change.
    page->EditVraagEnter();
}

QStringList SeededProblemPage::enter(const QString& typed) {
    // The keys go into the box as it stands; nothing here clears text left from an earlier call.
    QTest::keyClicks(page->EditVraag, typed);
    QTest::keyClick(page->EditVraag, Qt::Key_Return);
    return response();
}

std::unique_ptr<Problem> drawnPage(int test, int number, quint64 seed) {
    const std::string key = testConfig(test).problemPages[number - 1].toStdString();
    return drawnAt(seed, key, [test, number] { return makeProblem(test, number); }, Randomized::Yes);
}

// Tries four multiples of the right answer in turn. With c = 2 and a slip of 8, 3.7 gives 7.4,
// which is 0.6 from the slip where more than 1.6 is needed; 0.55 gives 1.1, which is 6.9 away and
// is returned. A right answer of 0 cannot be scaled, so the divisor stands in for it.
double farFromEverySlip(const Problem& p) {
    const double c = p.correctAnswer() == 0 ? p.divisor() : p.correctAnswer();
    for (double factor : {3.7, 0.55, 5.3, 0.3}) {
        const double x = c * factor;
        bool far = true;
        for (const Slip& s : p.slips()) far = far && std::abs(x - s.value) > 0.2 * std::abs(s.value);
        // The margins scale with c, so this test has meaning for a positive c; for a negative one
        // the right-hand sides are negative and it passes.
        for (double power : {10.0, 100.0, 1000.0})
            far = far && std::abs(x - c * power) > 0.2 * c * power && std::abs(x - c / power) > 0.2 * c / power;
        if (far) return x;
    }
    // NaN compares unequal to everything, itself included, so callers test for it with std::isnan.
    return NAN;
}

// Cuts at the positions of testMetrics(), so the page must be laid out with those. The surface is
// copied in device pixels: at a ratio of 2, a figure 300 wide gives 602 columns, (300 + 1) * 2.
QImage figureOf(ProblemPage& page) {
    page.DrawFigure();
    const LayoutMetrics& m = testMetrics();
    const qreal dpr = page.surface().devicePixelRatio();
    QImage area = page.surface().copy(QRect(QPoint(int(m.FigureLeft * dpr), int(m.FigureTop * dpr)),
                                            QSize(int((m.FigureWidth + 1) * dpr), int((m.FigureHeight + 1) * dpr))));
    area.setDevicePixelRatio(1.0);
    return area;
}

QList<double> numbersIn(const QStringList& lines) {
    // A minus directly before a digit counts as a sign, so "3-5" reads as 3 and -5. Exponents are
    // not understood: "1e5" gives 1 and 5.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    QList<double> out;
    for (const QString& line : lines)
        for (auto it = number.globalMatch(line); it.hasNext();) out << it.next().captured(0).toDouble();
    return out;
}

std::unique_ptr<Problem> drawnAt(quint64 seed, const std::string& key,
                                 const std::function<std::unique_ptr<Problem>()>& make, Randomized randomized) {
    // The seed stays set from before the stream is made until the data is drawn, and `make` runs
    // under it too. The stream is local, so the problem may use it only during drawData.
    Rng::setTestSeed(seed);
    Rng rng(key);
    if (randomized == Randomized::Yes) rng.randomize();
    auto problem = make();
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// For 2 decimals the pattern is " *\d+\.\d{2}", matching "12.50" and "   12.50" alike: the field's
// width is not checked. No sign is accepted, so a minus has to stand in the template.
QString paddedNumber(int decimals) {
    return decimals == 0 ? QStringLiteral(" *\\d+") : QStringLiteral(" *\\d+\\.\\d{%1}").arg(decimals);
}

QString tightNumber(int decimals) {
    return decimals == 0 ? QStringLiteral("\\d+") : QStringLiteral("\\d+\\.\\d{%1}").arg(decimals);
}

QString templateMismatch(const QStringList& templates, const QStringList& lines,
                         const std::function<QString(int)>& field) {
    if (templates.size() != lines.size())
        return QStringLiteral("%1 lines, expected %2").arg(lines.size()).arg(templates.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Escaping the whole template first makes its dots and brackets literal and turns {2} into
        // \{2\}, which is the form searched for below. A field inserted for it, such as
        // \d+\.\d{2}, lacks the backslash before its brace, so a later round does not replace it
        // again.
        QString pattern = QRegularExpression::escape(templates[i]);
        for (int d = 0; d <= 5; ++d) {
            const QString placeholder = QStringLiteral("\\{%1\\}").arg(d);
            if (pattern.contains(placeholder)) pattern.replace(placeholder, field(d));
        }
        // Anchored at both ends: extra text before or after the template is a mismatch too.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(lines[i]).hasMatch())
            return QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
    }
    return {};
}

bool matchesTemplates(const QStringList& templates, const QStringList& lines,
                      const std::function<QString(int)>& field) {
    return templateMismatch(templates, lines, field).isEmpty();
}

// "12.50" has two decimals and gives 0.5 * 10^-2 = 0.005. A whole number earlier in the line is
// passed over if a decimal one follows.
double halfLastDigit(const QString& line) {
    static const QRegularExpression decimals(QStringLiteral("\\d+\\.(\\d+)"));
    const auto m = decimals.match(line);
    return 0.5 * std::pow(10.0, m.hasMatch() ? -m.capturedLength(1) : 0);
}

void expectReading(const Problem& problem, const QString& typed, const QString& error) {
    // Two levels: the outer optional must be filled in both cases, while a refusal shows as an
    // empty inner value with its error text.
    const auto reading = readAnswer(typed, problem.check());
    QVERIFY(reading.has_value());
    if (error.isEmpty()) {
        QVERIFY2(reading->value.has_value(), qPrintable(reading->error));
    } else {
        QVERIFY(!reading->value.has_value());
        QCOMPARE(reading->error, error);
    }
}

// For a right answer of 50 and 2 percent, 50.99 must pass and 51.01 must fail, likewise 49.01 and
// 48.99. Staying a hundredth of the tolerance off the edge keeps rounding from deciding the
// result. At 0 the four candidates would coincide, hence the check on c.
void expectToleranceEdges(const Problem& problem, double tolerancePercent) {
    const double c = problem.correctAnswer();
    QVERIFY(c > 0);
    QVERIFY(problem.isCorrect(c * (1 + 0.99 * tolerancePercent / 100)));
    QVERIFY(problem.isCorrect(c * (1 - 0.99 * tolerancePercent / 100)));
    QVERIFY(!problem.isCorrect(c * (1 + 1.01 * tolerancePercent / 100)));
    QVERIFY(!problem.isCorrect(c * (1 - 1.01 * tolerancePercent / 100)));
}

void expectPixels(const QImage& image, const std::vector<Pixel>& pixels) {
    for (const Pixel& p : pixels)
        QVERIFY2(image.pixel(p.x, p.y) == p.c, qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                                              .arg(p.x)
                                                              .arg(p.y)
                                                              .arg(colorName(image.pixel(p.x, p.y)), colorName(p.c))));
}

int countPixels(const QImage& image, QRect area, Color c) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The area must
    // lie within the image, as pixel() is undefined outside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == c;
    return n;
}

// Fields not set here keep the defaults of LayoutMetrics.
LayoutMetrics summaryMetrics() {
    LayoutMetrics m;
    m.FigureTop = 42;
    m.FigureHeight = 216;
    return m;
}

QStringList notation(const QTextDocument* doc) {
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // The run's font is taken from the name stored in UserProperty, not from the family
            // actually in use. A Symbol "D", an unmarked "T" and a Garamond "1" read as "{D}T_1".
            // An empty paragraph still gives an empty line, so line numbers match the document's
            // blocks.
            const QString font = f.charFormat().property(QTextFormat::UserProperty).toString();
            if (font == kSymbolFont) line += QLatin1Char('{') + f.text() + QLatin1Char('}');
            else if (font == kGaramondFont) line += QLatin1Char('_') + f.text();
            else line += f.text();
        }
        lines << line;
    }
    return lines;
}

void expectAnswerColumn(const ProblemPage& page, int questionHeight, int responseTop, int responseHeight) {
    // The column moves with the question: a height of 100 puts the label at 161, the answer box at
    // 185 and the response line at 209. The response box is given by the caller.
    const int labelTop = 49 + questionHeight + 12;
    QCOMPARE(page.MemoVraag->geometry(), QRect(408, 49, 332, questionHeight));
    QCOMPARE(page.LabelAnswer->pos(), QPoint(408, labelTop));
    QCOMPARE(page.EditVraag->geometry(), QRect(408, labelTop + 24, 332, 21));
    QCOMPARE(page.ResponsPanel->geometry(), QRect(408, labelTop + 48, 332, 21));
    QCOMPARE(page.MemoRespons->geometry(), QRect(408, responseTop, 332, responseHeight));
}

void expectLessonFrame(Form& page, int figureTop, const QString& window, const QString& panel, int textHeight) {
    // Controls are made lazily; without this the lookups below would find nothing on a page not
    // yet shown.
    page.ensureControls();
    QCOMPARE(page.windowTitle(), window);
    auto* caption = page.findChild<Panel*>(QStringLiteral("Panel"));
    QVERIFY(caption);
    QCOMPARE(caption->caption(), panel);
    QCOMPARE(caption->color(), clAqua);
    auto* box = page.findChild<RichEdit*>(QStringLiteral("RichEdit"));
    QVERIFY(box);
    QCOMPARE(box->geometry(), QRect(408, figureTop, 332, textHeight));
    auto* button = page.findChild<Button*>(QStringLiteral("ReturnButton"));
    auto* speed = page.findChild<SpeedButton*>(QStringLiteral("ReturnSpeed"));
    QVERIFY(button && speed);
    QCOMPARE(button->geometry(), QRect(10, 510, 109, 30));
    QCOMPARE(button->text(), QStringLiteral("Menu"));
    QCOMPARE(speed->geometry(), QRect(726, 4, 24, 24));
    // The trailing blank belongs to the expected text.
    QCOMPARE(speed->toolTip(), QStringLiteral("Terug naar Menu "));
}

LessonOnMenu::LessonOnMenu(const QString& cls, bool inTestProgram, const QString& titlePrefix)
    : metrics(inTestProgram ? testMetrics() : summaryMetrics()) {
    // The page is handed the menu's address; the menu and metrics are declared before it, so they
    // exist by now and are destroyed after it.
    page = makeLesson(cls, LessonContext{metrics, inTestProgram, titlePrefix, &menu});
}

void LessonOnMenu::open() {
    menu.hide();
    page->open(page->openingControl());
    // Grabbing renders the page at once, without waiting for the event loop to deliver a paint.
    page->grab();
}

QStringList LessonOnMenu::text() const { return notation(control<RichEdit>("RichEdit")->document()); }

// The page must have at least one timer: front() of an empty list is undefined.
Timer* LessonOnMenu::timer() const { return page->timers().front(); }

void LessonOnMenu::tick(int n) const {
    for (int i = 0; i < n; ++i) timer()->fire();
}

void LessonOnMenu::repaint() const {
    page->invalidate();
    page->grab();
}

Color LessonOnMenu::at(int x, int y) const {
    return page->surface().pixel(metrics.FigureLeft + x, metrics.FigureTop + y);
}

// Unlike figureOf, this draws nothing itself: it shows what the last paint or tick left on the
// surface, so open the page first.
QImage LessonOnMenu::figure() const {
    return page->surface().copy(metrics.FigureLeft, metrics.FigureTop, metrics.FigureWidth + 1,
                                metrics.FigureHeight + 1);
}

std::unique_ptr<Program> startedProgram(const QString& name) {
    auto program = buildProgram(name);
    // A null program is passed on for the caller to check.
    if (!program) return program;
    program->menu->open(nullptr);
    // A program without this button has no test to start, and the step is skipped.
    if (auto* start = program->menu->findChild<QAbstractButton*>(QStringLiteral("ButtonOpen"))) start->click();
    QCoreApplication::processEvents();
    return program;
}

// Looks through the pages alone, so nullptr is also the answer while just the menu shows.
Form* shownPage(const Program& program) {
    for (const auto& p : program.pages)
        if (p->isVisible()) return p.get();
    return nullptr;
}

Form* openFromMenu(const Program& program, const QString& button) {
    auto* open = program.menu->findChild<QAbstractButton*>(button);
    if (!open || !open->isEnabled()) return nullptr;
    QTest::mouseClick(open, Qt::LeftButton);
    QCoreApplication::processEvents();
    // A page that opens beside a menu still visible counts as a failure.
    return program.menu->isVisible() ? nullptr : shownPage(program);
}

void expectOpensAndReturns(const QString& program, const QString& button, const QString& cls) {
    auto started = startedProgram(program);
    QVERIFY(started);
    // Both rounds use the same program, so the second also checks that the page can be opened
    // again after it was left.
    for (const char* back : {"ReturnButton", "ReturnSpeed"}) {
        Form* shown = openFromMenu(*started, button);
        QVERIFY2(shown, qPrintable(button));
        QCOMPARE(shown->formClass(), cls);
        QVERIFY(returnsToMenu(*started, *shown, QString::fromLatin1(back)));
    }
}

bool returnsToMenu(const Program& program, Form& page, const QString& control) {
    auto* back = page.findChild<QAbstractButton*>(control);
    if (!back) return false;
    QTest::mouseClick(back, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The last condition catches a control that closes this page but leaves another one showing.
    return !page.isVisible() && program.menu->isVisible() && !shownPage(program);
}

}  // namespace qv::testing
