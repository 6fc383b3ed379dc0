// The cone resistance record, W × 2H: the pile force problem that reads it and the pile foundation
// lesson that explains it. The record's trend, the depth of its jump and the jump itself are checked
// on the drawn pixels, whatever the scatter of that paint.
#include <QAbstractButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "figures/conerecord.h"
#include "lessons/lesson.h"
#include "problems/test7/test7.h"
#include "problems/test7/tfp78.h"
#include "programs/program.h"
#include "summary/summarymenu.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Seeds tried when a test wants to sweep the range of draws: the force check goes through the full
// set, and the search for a pile shallower than 10 m may use as many before it gives up.
constexpr int kSeeds = 200;

// A TFP78 with reproducible numbers and no page around it. The test seed is global, so it has to
// be set before the generator is made and is cleared once the data are drawn; otherwise later
// generators in the same run would inherit it.
std::unique_ptr<test7::TFP78> drawnP8(quint64 seed) {
    Rng::setTestSeed(seed);
    Rng rng("TFP78");
    auto problem = std::make_unique<test7::TFP78>();
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

// The whole W × 2H bitmap as it lies on the page.
QImage tallFigure(Form& page, const LayoutMetrics& m) {
    // The rectangle reaches twice the figure height down, so the lower half of the tall bitmap is
    // included. QImage::copy makes a deep copy, so the result outlives the page it was taken from.
    QImage area = page.surface().copy(m.FigureLeft, m.FigureTop, m.FigureWidth, 2 * m.FigureHeight);
    // This changes metadata and leaves the pixels as they are.
    area.setDevicePixelRatio(1.0);
    return area;
}

// Checks that `img` shows a record of this trend with its jump of `jump` MPa below `depth` m, and
// returns an empty string or what is wrong. The polyline joins one point per row, so the pixels of a
// row lie between the points of the rows next to it.
QString recordProblems(const QImage& img, double rise, int depth, int jump) {
    // The plot geometry is rebuilt from the image size alone, so the same check serves the problem
    // page and the lesson. Scanning stops at the first row that does not fit, and its message is
    // returned.
    const int W = img.width(), Hd = img.height();
    const ConeRecordPlot p(W, Hd);
    const int ys = p.sandRow(depth);
    // Grid lines are as black as the record. Their columns and rows are left out of the search,
    // since a black pixel there proves nothing.
    const int gridX[] = {p.x0 + p.dx / 4, p.x0 + p.dx / 2, p.x0 + 3 * p.dx / 4};
    const int gridY[] = {p.y0 + p.dz / 4, p.y0 + p.dz / 2, p.y0 + 3 * p.dz / 4};
    // Starts far above any possible distance. If no record pixel is seen in the sand, it stays at
    // 1000 and the last check reports a failure instead of passing an unproven jump.
    int nearestToJump = 1000;
    // The margins at top and bottom keep rows y - 1 and y + 1, used for the bounds, inside the
    // plot.
    for (int y = p.y0 + 2; y <= p.y1 - 3; ++y) {
        if (std::find(std::begin(gridY), std::end(gridY), y) != std::end(gridY)) continue;
        if (y == ys || y == ys + 1) continue;  // the rows the jump itself crosses
        const bool sand = y > ys;
        // The trend grows with depth, so the row above gives the lowest position and the row below
        // the highest. The scatter only adds to the right: up to 14 pixels in the upper layer, and
        // 11 more once y lies below the jump.
        const int lower = p.x0 + p.trend(y - 1, rise) + (sand ? p.jump(jump) : 0);
        const int upper = p.x0 + p.trend(y + 1, rise) + 14 + (sand ? p.jump(jump) + 11 : 0);
        int seen = 0;
        // Starts and stops one pixel inside the plot's side lines, which are black too and would
        // be taken for the record.
        for (int x = p.x0 + 1; x < p.x1 - 1; ++x) {
            if (img.pixel(x, y) != clBlack) continue;
            if (std::find(std::begin(gridX), std::end(gridX), x) != std::end(gridX)) continue;
            ++seen;
            if (x < lower || x > upper)
                return QStringLiteral("row %1: record at %2 outside %3 .. %4").arg(y).arg(x).arg(lower).arg(upper);
            // Pixels left of the bound have already returned an error, so the distance is never
            // negative here. The smallest one over the sand rows shows how closely the record
            // comes to the expected jump.
            if (sand) nearestToJump = std::min(nearestToJump, x - lower);
        }
        // A record hidden under a grid line is not missing, nor one on the plot's left edge: near the top
        // the trend is still zero and the scatter may put a point on the frame.
        const bool underGrid = std::any_of(std::begin(gridX), std::end(gridX),
                                           [&](int x) { return x >= lower && x <= upper; });
        const bool onFrame = lower <= p.x0;
        if (!seen && !underGrid && !onFrame) return QStringLiteral("row %1: no record").arg(y);
    }
    // A jump one MPa too small would leave every sand row at least its width clear of the bound.
    if (nearestToJump >= p.dx / 20) return QStringLiteral("the jump is larger than %1 MPa").arg(jump);
    return {};
}

// Everything but the record: frame, labels, axes, grid ends. The record's last point lies on the row
// just below the plot.
QImage withoutPlotInside(QImage img) {
    // Works on its own copy, taken by value. The cleared block includes the grid lines and the
    // plot's bottom line between the sides, so equality of two such images says nothing about
    // those; the scatter test looks at them separately.
    const ConeRecordPlot p(img.width(), img.height());
    for (int y = p.y0 + 1; y <= p.y1; ++y)
        for (int x = p.x0 + 1; x < p.x1 - 1; ++x) img.setPixel(x, y, clWhite);
    return img;
}

// The whole bitmap is framed, also below the figure area's own height.
QString frameProblems(const QImage& img) {
    const int W = img.width(), Hd = img.height();
    for (int y = 0; y < Hd; ++y)
        if (img.pixel(0, y) != clBlack || img.pixel(W - 1, y) != clBlack) return QStringLiteral("side at row %1").arg(y);
    for (int x = 0; x < W; ++x)
        if (img.pixel(x, 0) != clBlack || img.pixel(x, Hd - 1) != clBlack) return QStringLiteral("edge at %1").arg(x);
    // Two samples just inside the frame show that the border is one pixel wide there and the
    // background is painted. With a height of 418 the second lies on row 219, in the half below
    // the normal figure height of 209.
    if (img.pixel(1, Hd - 2) != clWhite || img.pixel(W - 2, Hd / 2 + 10) != clWhite) return QStringLiteral("fill");
    return {};
}

// The problem page opened from its menu with a chosen seed. The seed stays in force while the base
// class builds the page and is cleared in the constructor body, so drawings requested afterwards
// are not tied to it.
struct P8Page : PageOnMenu {
    explicit P8Page(quint64 seed = 5) : PageOnMenu(7, 8, QStringLiteral("TFP78"), seeded(seed)) {
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    // Static because it runs in the base class initialiser, before the object exists. The seed
    // must be set before makeProblem is called.
    static std::unique_ptr<Problem> seeded(quint64 seed) {
        Rng::setTestSeed(seed);
        return test7::makeProblem(8);
    }
    // The reference cast throws std::bad_cast if the page holds another kind of problem, so a
    // wrong page cannot go unnoticed.
    test7::TFP78& problem() { return dynamic_cast<test7::TFP78&>(page->problem()); }
    // Draws again at each call, so two calls give two scatters of the same record.
    QImage figure() {
        page->DrawFigure();
        return tallFigure(*page, testMetrics());
    }
};

// The lesson, in Test 7 or in the summary.
struct LessonFixture : LessonOnMenu {
    explicit LessonFixture(bool inTestProgram)
        : LessonOnMenu(QStringLiteral("TFH75"), inTestProgram, QStringLiteral("SOIL MECHANICS EXERCISES - 7 ")) {}
    // Painted again, the whole W × 2H bitmap.
    QImage repainted() const {
        repaint();
        return tallFigure(*page, metrics);
    }
};

}  // namespace

// Qt Test runs the private slots in order of declaration, and fills a test's table from the slot
// of the same name ending in _data. The harness is a member, so the tests share one.
class ConeRecordTest : public QObject {
    Q_OBJECT
    Harness harness;

private slots:
    void pileForceFromShownNumbersAndTheRecordsJump();
    void pileForceToleranceIsTenPercent();
    void pileQuestionAndResponseWordForWord();
    void pileAnswerChecks_data();
    void pileAnswerChecks();
    void zeroIsJudgedOnThePilePage();
    void pilePageLayout();
    void pileRecordJumpsAtThePileDepthByTheDrawnJump();
    void pileRecordScattersAnewAtEveryDrawing();
    void wholeTallBitmapIsFramed_data();
    void wholeTallBitmapIsFramed();

    void lessonPaintsDifferInScatterOnly_data();
    void lessonPaintsDifferInScatterOnly();
    void lessonActivationDrawsANewScatter();
    void lessonCaptionsAndTextBox_data();
    void lessonCaptionsAndTextBox();
    void lessonOpensFromBothProgramsAndReturns_data();
    void lessonOpensFromBothProgramsAndReturns();
};

// Recomputes the force from the numbers a student can read in the question, plus the jump that is
// visible only in the figure, and compares it with the problem's own answer.
void ConeRecordTest::pileForceFromShownNumbersAndTheRecordsJump() {
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawnP8(seed);
        // The three numbers are the depth and the two sides of the section, which must be equal
        // because the pile is square.
        const QList<double> x = numbersIn(p->question());
        QCOMPARE(x.size(), 3);
        const double D = x[0], s = x[1];
        QCOMPARE(x[2], s);
        QVERIFY(D >= 9 && D <= 18 && std::fmod(s, 5) == 0 && s >= 25 && s <= 45);
        const int k = p->sandJump();
        QVERIFY(k >= 8 && k <= 11);
        // The record at the pile point: 5 MPa over 20 m, then the jump; times the section in cm².
        const double qc = 5 * D / 20 + k;
        // Square centimetres to square metres, then MN to kN. For D = 10, s = 30 and k = 8, qc is
        // 2.5 + 8 = 10.5 MPa, the area 0.09 m² and F = 945 kN.
        const double F = s * s * 1e-4 * qc * 1e3;
        QVERIFY2(std::abs(F - p->correctAnswer()) < 1e-9 * F, qPrintable(QString::number(F)));
        QVERIFY(p->isCorrect(F));
        const QString line = p->response().first();
        // The response prints one decimal, so it may differ from F by half a unit of that decimal;
        // the tiny extra term absorbs floating-point error.
        QVERIFY2(std::abs(numbersIn({line}).first() - F) <= 0.05 + 1e-9, qPrintable(line));
    }
}

// Tries values close to either side of the limit, not the limit itself, where rounding could
// decide. For an answer of 945 kN the upper limit is 1039.5: 1039.4 passes and 1039.6 does not.
void ConeRecordTest::pileForceToleranceIsTenPercent() {
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawnP8(seed);
        const double c = p->correctAnswer();
        QVERIFY(p->isCorrect(c * 1.09));
        QVERIFY(p->isCorrect(c * 0.91));
        QVERIFY(p->isCorrect(c * 1.0999));
        QVERIFY(!p->isCorrect(c * 1.1001));
        QVERIFY(!p->isCorrect(c * 0.8999));
        QVERIFY(!p->isCorrect(c * 1.11));
    }
}

void ConeRecordTest::pileQuestionAndResponseWordForWord() {
    // The back reference \1 requires the second side to repeat the first. The class [ 1] admits a
    // blank or a one as the first character of the depth.
    const QRegularExpression question(QRegularExpression::anchoredPattern(
        QStringLiteral("The results of a cone penetration test \\(CPT\\) are given in the figure\\. It has been "
                       "decided to use a pile foundation at a depth of [ 1]\\d meter, with piles of cross section "
                       "(\\d\\d) cm x \\1 cm\\.")));
    for (quint64 seed = 1; seed <= 30; ++seed) {
        const auto p = drawnP8(seed);
        const QStringList q = p->question();
        QCOMPARE(q.size(), 3);
        QVERIFY2(question.match(q[0]).hasMatch(), qPrintable(q[0]));
        QCOMPARE(q[1], QStringLiteral(" "));
        QCOMPARE(q[2], QStringLiteral("What is the maximum possible force on a pile, in kN?"));
        const QStringList r = p->response();
        QCOMPARE(r.size(), 4);
        QVERIFY2(QRegularExpression(QStringLiteral("^The correct answer is [ \\d]{3,}\\.\\d kN\\.$")).match(r[0]).hasMatch(),
                 qPrintable(r[0]));
        QCOMPARE(r[1], QStringLiteral("  "));
        QCOMPARE(r[2], QStringLiteral("This is the cone resistance multiplied by the area of the pile (using the "
                                      "correct units)."));
        QCOMPARE(r[3], QStringLiteral("  "));
        QCOMPARE(p->rightVerdict(), QStringLiteral("That is correct."));
        QCOMPARE(p->wrongVerdict(), QStringLiteral("That is not correct."));
    }
    // A depth below 10 m keeps its two-character field.
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawnP8(seed);
        if (p->pileDepth() < 10) {
            QVERIFY(p->question()[0].contains(QStringLiteral("depth of  %1 meter").arg(p->pileDepth())));
            return;
        }
    }
    QFAIL("no seed draws a pile shallower than 10 m");
}

// An empty error means the text is accepted as a number. Zero belongs to those, although the
// message for refused input asks for a positive number; a blank is tolerated before the number but
// not after it.
void ConeRecordTest::pileAnswerChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    const QString positive = QStringLiteral("Please enter a positive number.");
    QTest::newRow("zero is judged") << "0" << "";
    QTest::newRow("small") << "0.5" << "";
    QTest::newRow("negative") << "-3" << positive;
    QTest::newRow("letters") << "abc" << positive;
    QTest::newRow("comma") << "1,5" << kDecimalComma;
    QTest::newRow("trailing blank") << "12 " << positive;
    QTest::newRow("leading blank") << " 12" << "";
}

void ConeRecordTest::pileAnswerChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawnP8(3);
    const auto reading = readAnswer(typed, p->check());
    // A reading must exist in both cases. What differs is its content: a value for accepted text,
    // or no value and the exact message for refused text.
    QVERIFY(reading.has_value());
    if (error.isEmpty()) {
        QVERIFY2(reading->value.has_value(), qPrintable(reading->error));
    } else {
        QVERIFY(!reading->value.has_value());
        QCOMPARE(reading->error, error);
    }
}

// Zero must go through to the verdict without a message box. It is wrong for any draw, since the
// smallest force, at 9 m, 25 cm and a jump of 8 MPa, is already about 640 kN.
void ConeRecordTest::zeroIsJudgedOnThePilePage() {
    P8Page s;
    ProblemPage& page = *s.page;
    page.EditVraag->setText(QStringLiteral("0"));
    page.EditVraagExit();
    QVERIFY(harness.boxes.shown().empty());
    QVERIFY(page.answered());
    QCOMPARE(page.ResponsVraag->text(), QStringLiteral("That is not correct."));
    QCOMPARE(page.MemoRespons->lines().first(), s.problem().correctAnswerLine());
}

void ConeRecordTest::pilePageLayout() {
    P8Page s;
    ProblemPage& page = *s.page;
    QCOMPARE(page.MemoVraag->geometry(), QRect(408, 49, 332, 251));
    // The answer field follows the question box: its lower edge is at 49 + 251 = 300, and 36
    // pixels further gives 336.
    QCOMPARE(page.EditVraag->y(), 49 + 251 + 12 + 24);
    QCOMPARE(page.MemoRespons->geometry(), QRect(408, 384, 332, 118));
    QCOMPARE(page.windowTitle(), QStringLiteral("Problem 8"));
    QCOMPARE(page.PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 7 - Problem 8"));
}

// The negative checks show that recordProblems can tell neighbouring values apart, so its approval
// means something.
void ConeRecordTest::pileRecordJumpsAtThePileDepthByTheDrawnJump() {
    for (quint64 seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        P8Page s(seed);
        const QImage f = s.figure();
        QCOMPARE(f.size(), QSize(332, 418));
        const QString wrong = recordProblems(f, 5, s.problem().pileDepth(), s.problem().sandJump());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The same record read with another jump or another depth does not fit.
        QVERIFY(!recordProblems(f, 5, s.problem().pileDepth(), s.problem().sandJump() + 1).isEmpty());
        // With a jump read too small, the pixels either pass the upper bound or stay at least one
        // MPa clear of the lower one, which the nearest-distance check catches.
        QVERIFY(!recordProblems(f, 5, s.problem().pileDepth(), s.problem().sandJump() - 1).isEmpty());
        // With the depth read 1 m too deep, the rows in between are expected without the jump
        // while the record has already made it, so they overshoot the upper bound.
        QVERIFY(!recordProblems(f, 5, s.problem().pileDepth() + 1, s.problem().sandJump()).isEmpty());
    }
}

// Two drawings must differ, and once the plot's inside is blanked they must be identical, which
// confines the difference to the record.
void ConeRecordTest::pileRecordScattersAnewAtEveryDrawing() {
    P8Page s;
    const QImage first = s.figure(), second = s.figure();
    QVERIFY(first != second);
    QCOMPARE(withoutPlotInside(first), withoutPlotInside(second));
    // The labels and the plot's frame sit where the axes say.
    const ConeRecordPlot p(332, 418);
    // Literal positions pin the geometry that the helpers otherwise take from ConeRecordPlot
    // itself.
    QCOMPARE(p.x0, 33);
    QCOMPARE(p.y0, 41);
    QCOMPARE(p.y1, 377);
    for (const QImage& f : {first, second}) {
        QCOMPARE(f.pixel(p.x0, 200), clBlack);
        QCOMPARE(f.pixel(p.x1 - 1, 200), clBlack);
        QCOMPARE(f.pixel(200, p.y1 - 1), clBlack);
        QCOMPARE(f.pixel(p.x0 + p.dx / 2, 60), clBlack);  // a grid line
        int labels = 0;  // "z (m)" and the depth marks, left of the plot
        for (int y = 0; y < 418; ++y)
            for (int x = 2; x < 30; ++x) labels += f.pixel(x, y) == clBlack;
        QVERIFY(labels > 40);
        QVERIFY(recordProblems(f, 5, s.problem().pileDepth(), s.problem().sandJump()).isEmpty());
    }
}

void ConeRecordTest::wholeTallBitmapIsFramed_data() {
    QTest::addColumn<bool>("lesson");
    QTest::newRow("pile force problem") << false;
    QTest::newRow("pile foundation lesson") << true;
}

void ConeRecordTest::wholeTallBitmapIsFramed() {
    QFETCH(bool, lesson);
    // Filled from fixtures that end with their block; the image is a separate copy and stays valid
    // after the page is gone.
    QImage f;
    if (lesson) {
        LessonFixture l(true);
        l.open();
        f = tallFigure(*l.page, l.metrics);
    } else {
        P8Page s;
        f = s.figure();
    }
    QCOMPARE(f.height(), 2 * 209);
    const QString wrong = frameProblems(f);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void ConeRecordTest::lessonPaintsDifferInScatterOnly_data() {
    QTest::addColumn<bool>("inTestProgram");
    QTest::newRow("Quarvel7") << true;
    QTest::newRow("QuarvelSummary") << false;
}

void ConeRecordTest::lessonPaintsDifferInScatterOnly() {
    QFETCH(bool, inTestProgram);
    LessonFixture l(inTestProgram);
    l.open();
    const QImage first = l.repainted(), second = l.repainted();
    QCOMPARE(first.size(), QSize(332, 2 * l.metrics.FigureHeight));
    QVERIFY(first != second);
    QCOMPARE(withoutPlotInside(first), withoutPlotInside(second));
    for (const QImage& f : {first, second}) {
        // 2.5 MPa over 20 m, 12 MPa more below 16 m.
        const QString wrong = recordProblems(f, 2.5, 16, 12);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Read as 15 m, the rows down to 16 m should already carry the jump; the record there
        // falls short of the lower bound.
        QVERIFY(!recordProblems(f, 2.5, 15, 12).isEmpty());
        QVERIFY(frameProblems(f).isEmpty());
    }
}

// No repaint is requested here, unlike in repainted(): the new scatter has to come from opening
// the lesson again after going back to the menu.
void ConeRecordTest::lessonActivationDrawsANewScatter() {
    LessonFixture l(true);
    l.open();
    const QImage first = tallFigure(*l.page, l.metrics);
    l.page->hide();
    l.menu.show();
    l.open();
    const QImage again = tallFigure(*l.page, l.metrics);
    QVERIFY(first != again);
    QCOMPARE(withoutPlotInside(first), withoutPlotInside(again));
}

// The summary program shows the bare lesson title in the panel and has a taller text box than Test
// 7.
void ConeRecordTest::lessonCaptionsAndTextBox_data() {
    QTest::addColumn<bool>("inTestProgram");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("Quarvel7") << true << "SOIL MECHANICS EXERCISES - 7 - Pile Foundation" << 300;
    QTest::newRow("QuarvelSummary") << false << "Pile Foundation" << 432;
}

void ConeRecordTest::lessonCaptionsAndTextBox() {
    QFETCH(bool, inTestProgram);
    QFETCH(QString, panel);
    QFETCH(int, textHeight);
    LessonFixture l(inTestProgram);
    expectLessonFrame(*l.page, l.metrics.FigureTop, QStringLiteral("Pile Foundation"), panel, textHeight);
    auto* box = l.page->findChild<RichEdit*>(QStringLiteral("RichEdit"));
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    // value() gives an empty string past the end, so a text that is too short fails the comparison
    // instead of reading out of range. The size check afterwards rules out extra lines.
    QCOMPARE(lines.value(0), QStringLiteral("CPT and Pile Foundation."));
    QCOMPARE(lines.value(1), QStringLiteral(" "));
    QCOMPARE(lines.value(3), QStringLiteral(" "));
    QCOMPARE(lines.size(), 5);
}

// The same lesson form hangs under a different button name in either program.
void ConeRecordTest::lessonOpensFromBothProgramsAndReturns_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::newRow("Quarvel7") << "Quarvel7" << "ButtonLesson5";
    QTest::newRow("QuarvelSummary") << "QuarvelSummary" << "ButtonLesson75";
}

void ConeRecordTest::lessonOpensFromBothProgramsAndReturns() {
    QFETCH(QString, program);
    QFETCH(QString, button);
    expectOpensAndReturns(program, button, QStringLiteral("TFH75"));
}

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class; without it the test would not link.
QTEST_MAIN(ConeRecordTest)
#include "test_cone_record.moc"
