// Test 7, the narrow strip on clay and the beams on piles: the numbers shown in a question lead to
// the answer judged, the tolerance and the absolute comparison at their edges, the texts, the answer
// checks, the figures, the growing strip load, and the four-pile beam that always has an answer.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <deque>

#include "frame/problem.h"
#include "problems/test7/pileforces.h"
#include "problems/test7/test7.h"
#include "tests/support.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr int kSeeds = 200;

QString pageClass(int number) {
    return number == 1 ? QStringLiteral("TFP71") : number == 9 ? QStringLiteral("TFP79A") : QStringLiteral("TFP79B");
}

std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    Rng::setTestSeed(seed);
    Rng rng(pageClass(number).toStdString());
    rng.randomize();
    auto problem = test7::makeProblem(number);
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

// The answer as a student works it out from the numbers shown.
double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    switch (number) {
    case 1: return x[1] / (5.1415926 * x[2]);                      // q, F, c
    case 9: return (x[3] / (2 * x[1]) - 1.0 / 6) * x[2];           // 3, s, F, x
    case 10: return (0.3 * x[3] / x[1] - 0.2) * x[2];              // 4, s, F, x
    }
    return NAN;
}

// A text with {d} for a number of d decimals (an optional sign, leading blanks of its field included).
bool matches(const QStringList& templates, const QStringList& lines) {
    if (templates.size() != lines.size()) return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString pattern = QRegularExpression::escape(templates[i]);
        pattern.replace(QStringLiteral("\\{0\\}"), QStringLiteral(" *-?\\d+"))
            .replace(QStringLiteral("\\{1\\}"), QStringLiteral(" *-?\\d+\\.\\d"))
            .replace(QStringLiteral("\\{2\\}"), QStringLiteral(" *-?\\d+\\.\\d\\d"));
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(lines[i]).hasMatch()) return false;
    }
    return true;
}

struct Texts {
    QStringList question, response;
};

Texts textsOf(int number) {
    if (number == 1)
        return {{"A soil mass is loaded initially only by a uniform surcharge of {1} kPa. At a certain moment an "
                 "additional load is applied, over a narrow strip. ",
                 "The magnitude of this additional load is {2} kN/m, and the undrained shear strength of the soil "
                 "is {1} kPa.",
                 " ",
                 "Determine the smallest possible width (in m) of the foundation strip that is necessary to ensure "
                 "stability."},
                {"The correct answer is : {1} m.", " ", "This answer can be obtained using the Brinch Hansen formula.",
                 " ",
                 "In this case, of rapid loading, c is the undrained strength, and phi = 0.0. For a narrow strip the "
                 "weight of the soil can be disregarded."}};
    return {{QStringLiteral("A pile foundation consists of a rigid beam on %1 identical vertical piles. The piles are "
                            "placed at a mutual distance of {1} meter.")
                 .arg(number == 9 ? 3 : 4),
             "The foundation is loaded by a vertical force of magnitude {0} kN, acting at a distance of {1} meter to "
             "the right of the pile at the left end.",
             "  ", "Determine the force in the first pile from the right, in kN."},
            {"The correct answer is {1} kN.", "  ",
             "This can be calculated using the displacement method, using the vertical displacement and the "
             "rotation as parameters."}};
}

// A page drawn from a seed, on a menu of test 7, opened the way the menu opens it.
struct OpenPage : PageOnMenu {
    OpenPage(int number, quint64 seed) : PageOnMenu(7, number, pageClass(number), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
    }
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test7::makeProblem(number);
    }
    void open() {
        menu->hide();
        page->open(page->openingControl());
    }
    void answer(const QString& typed) {
        page->EditVraag->setText(typed);
        page->EditVraagExit();
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) page->TimerTimer();
    }
};

// The first seed whose drawn problem passes `want`.
template <typename Pred>
quint64 seedWhere(int number, Pred want) {
    for (quint64 seed = 1; seed <= 20000; ++seed)
        if (want(*drawn(number, seed))) return seed;
    return 0;
}

// A stream of scripted Random(n) results: each value must lie in 0 .. n-1.
struct Script {
    std::deque<int> values;
    int operator()(int n) {
        if (values.empty()) throw std::runtime_error("script ran out");
        const int v = values.front();
        values.pop_front();
        if (v < 0 || v >= n) throw std::runtime_error("scripted value out of range");
        return v;
    }
};

}  // namespace

class StripAndPileProblemsTest : public QObject {
    Q_OBJECT
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void textsAsTheCourseWordsThem_data() { pages_data(); }
    void textsAsTheCourseWordsThem();
    void toleranceEdgesWithAndWithoutSign_data() { pages_data(); }
    void toleranceEdgesWithAndWithoutSign();
    void answerChecks_data();
    void answerChecks();
    void questionBoxTallerOnTheBeams_data();
    void questionBoxTallerOnTheBeams();

    void pileInTensionJudgedByItsMagnitude();
    void threePileRightForceIsAlwaysCompression();
    void fourPilesNeverPoseAQuestionWithoutAnswer();
    void everyTwoThirdsPairIsDrawnAgain();

    void stripLoadGrowsFromTheSurchargeEachTimeThePageIsShown();
    void beamOnPilesFigure_data();
    void beamOnPilesFigure();
};

void StripAndPileProblemsTest::pages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP71") << 1 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP79A") << 9 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP79B") << 10 << "That is correct." << "That is not correct.";
}

void StripAndPileProblemsTest::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        QVERIFY2(p->isCorrect(x), qPrintable(p->question().join('\n')));
        // Only the rounding of the shown strip load separates them on problem 1; the beams show their data exactly.
        QVERIFY2(std::abs(x - c) <= 1e-3 * std::abs(c), qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        const QString line = p->response().first();
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= 0.05 + 1e-9, qPrintable(line));
    }
}

void StripAndPileProblemsTest::textsAsTheCourseWordsThem() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const Texts texts = textsOf(number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        QVERIFY2(matches(texts.question, p->question()), qPrintable(p->question().join('\n')));
        QVERIFY2(matches(texts.response, p->response()), qPrintable(p->response().join('\n')));
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
}

void StripAndPileProblemsTest::toleranceEdgesWithAndWithoutSign() {
    QFETCH(int, number);
    const bool absolute = number != 1;
    for (quint64 seed = 1; seed <= 40; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        QVERIFY(c != 0);
        for (double sign : {1.0, -1.0}) {
            const bool judged = sign > 0 || absolute;
            QCOMPARE(p->isCorrect(sign * c * 1.0499), judged);
            QCOMPARE(p->isCorrect(sign * c * 0.9501), judged);
            QVERIFY(!p->isCorrect(sign * c * 1.0501));
            QVERIFY(!p->isCorrect(sign * c * 0.9499));
        }
    }
}

void StripAndPileProblemsTest::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement
    const QString positive = "Please enter a positive number.";
    const QString number = "Please enter a number.";
    QTest::newRow("1: zero is judged") << 1 << "0" << "";
    QTest::newRow("1: negative") << 1 << "-0.5" << positive;
    QTest::newRow("1: letters") << 1 << "abc" << positive;
    QTest::newRow("1: comma") << 1 << "1,5" << kDecimalComma;
    QTest::newRow("9: negative is judged") << 9 << "-250" << "";
    QTest::newRow("9: zero is judged") << 9 << "0" << "";
    QTest::newRow("9: letters") << 9 << "abc" << number;
    QTest::newRow("10: negative is judged") << 10 << "-8.8" << "";
    QTest::newRow("10: unit typed") << 10 << "12 kN" << number;
}

void StripAndPileProblemsTest::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    Harness h;
    OpenPage s(number, 5);
    s.open();
    s.answer(typed);
    if (error.isEmpty()) {
        QVERIFY(s.page->answered());
        QVERIFY(h.boxes.shown().empty());
    } else {
        QVERIFY(!s.page->answered());
        QCOMPARE(h.boxes.shown().size(), std::size_t(1));
        QCOMPARE(h.boxes.shown().front().text, error);
        QVERIFY(s.page->EditVraag->text().isEmpty());
    }
}

void StripAndPileProblemsTest::questionBoxTallerOnTheBeams_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("questionHeight");
    QTest::addColumn<int>("responseTop");
    QTest::newRow("TFP71") << 1 << 209 << 342;
    QTest::newRow("TFP79A") << 9 << 230 << 363;
    QTest::newRow("TFP79B") << 10 << 230 << 363;
}

void StripAndPileProblemsTest::questionBoxTallerOnTheBeams() {
    QFETCH(int, number);
    QFETCH(int, questionHeight);
    QFETCH(int, responseTop);
    Harness h;
    OpenPage s(number, 5);
    QCOMPARE(s.page->MemoVraag->geometry(), QRect(408, 49, 332, questionHeight));
    // The response reaches down to the tenth row of the menu whatever the question box.
    QCOMPARE(s.page->MemoRespons->geometry(), QRect(408, responseTop, 332, 502 - responseTop));
    QCOMPARE(s.page->windowTitle(), QStringLiteral("Problem %1").arg(number));
    QCOMPARE(s.page->PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 7 - Problem %1").arg(number));
}

void StripAndPileProblemsTest::pileInTensionJudgedByItsMagnitude() {
    Harness h;
    // The smallest load position on the widest spacing: x = 1.6 m, s = 2.5 m.
    const quint64 seed = seedWhere(10, [](const Problem& p) {
        const QList<double> x = numbersIn(p.question());
        return x[1] == 2.5 && x[3] == 1.6;
    });
    QVERIFY(seed);
    const auto p = drawn(10, seed);
    const double c = p->correctAnswer();
    QCOMPARE(c, (0.3 * 1.6 / 2.5 - 0.2) * numbersIn(p->question())[2]);
    QVERIFY(c < 0);
    QVERIFY(p->response().first().contains(QStringLiteral("-")));

    const struct {
        double typed;
        bool right;
        Color panel;
    } cases[] = {{c, true, clLime}, {-c, true, clLime}, {-1.08 * c, false, clRed}, {1.08 * c, false, clRed}};
    for (const auto& k : cases) {
        OpenPage s(10, seed);
        s.open();
        s.answer(QString::number(k.typed, 'f', 4));
        QVERIFY(s.page->answered());
        QCOMPARE(s.page->ResponsVraag->text(), k.right ? QStringLiteral("That is correct.")
                                                       : QStringLiteral("That is not correct."));
        QCOMPARE(s.page->ResponsPanel->color(), k.panel);
        QCOMPARE(s.page->MemoRespons->isVisibleTo(s.page.get()), !k.right);
        QVERIFY(!s.menu->findChild<QWidget*>(QStringLiteral("ButtonProblemA"))->isEnabled());
        QVERIFY(s.menu->findChild<QWidget*>(QStringLiteral("ResultA"))->isVisibleTo(s.menu.get()));
    }
}

void StripAndPileProblemsTest::threePileRightForceIsAlwaysCompression() {
    // Over every pair of spacing and position that can be drawn.
    for (int spacing = 25; spacing <= 39; ++spacing)
        for (int position = 16; position <= 34; ++position)
            QVERIFY(test7::rightPileForce(3, {spacing, position, 1100}) > 0);
}

void StripAndPileProblemsTest::fourPilesNeverPoseAQuestionWithoutAnswer() {
    // Draws that give x/s = 2/3 (s = 2.7, x = 1.8), then others: only the others may be asked.
    Script script{{2, 2, 399, 2, 2, 0, 5, 7, 123}};
    const test7::PileBeamData d = test7::drawPileBeamData(4, std::ref(script));
    QCOMPARE(d.spacing, 30);
    QCOMPARE(d.position, 23);
    QCOMPARE(d.load, 1223);
    QVERIFY(script.values.empty());
    QVERIFY(std::abs(test7::rightPileForce(4, d)) > 1);

    // Three piles carry a load at two thirds of the spacing like any other: nothing is drawn again.
    Script three{{2, 2, 399}};
    const test7::PileBeamData t = test7::drawPileBeamData(3, std::ref(three));
    QCOMPARE(t.spacing, 27);
    QCOMPARE(t.position, 18);
    QVERIFY(test7::rightPileForce(3, t) > 0);
}

void StripAndPileProblemsTest::everyTwoThirdsPairIsDrawnAgain() {
    int forced = 0;
    for (int s = 0; s < 15; ++s)
        for (int x = 0; x < 19; ++x) {
            Script script{{s, x, 0, 0, 0, 0}};
            const test7::PileBeamData d = test7::drawPileBeamData(4, std::ref(script));
            QVERIFY(3 * d.position != 2 * d.spacing);
            // At least |3x - 2s| = 1 tenth on the widest spacing: 1100 kN / 390.
            QVERIFY(std::abs(test7::rightPileForce(4, d)) >= 1100.0 / 390 - 1e-9);
            forced += script.values.empty() ? 1 : 0;
        }
    // The five pairs with x/s = 2/3, and no other, are drawn again.
    QCOMPARE(forced, 5);
}

void StripAndPileProblemsTest::stripLoadGrowsFromTheSurchargeEachTimeThePageIsShown() {
    Harness h;
    OpenPage s(1, 7);
    ProblemPage& page = *s.page;
    QCOMPARE(page.timer->interval(), 500);
    // Figure coordinates: cx = 166, the surface at 104, the surcharge tails at 92.
    auto colours = [](const QImage& f, std::initializer_list<std::tuple<int, int, Color>> points) {
        for (const auto& [x, y, c] : points)
            QVERIFY2(f.pixel(x, y) == c,
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(colorName(f.pixel(x, y)))));
    };
    s.ticks(20);  // before it is shown the load may grow; showing starts it again
    s.open();
    QCOMPARE(page.timer->interval(), 200);
    const QImage first = figureOf(page);
    colours(first, {{0, 0, clBlack}, {331, 208, clBlack}, {100, 150, clYellow}, {100, 104, clBlack},
                    {100, 103, clWhite},
                    // one line joins all the tails: surcharge left, strip, surcharge right
                    {0, 92, clBlack}, {148, 92, clBlack}, {330, 92, clBlack}, {166, 91, clWhite},
                    // the nearest surcharge arrows 24 pixels from the centre, the outermost at 164
                    {190, 98, clBlack}, {142, 98, clBlack}, {188, 98, clWhite}, {330, 98, clBlack},
                    {2, 98, clBlack}});

    s.ticks(49);
    const QImage almost = figureOf(page);
    s.ticks(1);
    const QImage last = figureOf(page);
    QVERIFY(almost != last);
    colours(last, {{146, 42, clBlack}, {185, 42, clBlack}, {166, 41, clWhite}, {148, 92, clWhite},
                   {146, 92, clBlack}, {145, 92, clBlack}, {187, 92, clBlack}, {166, 60, clBlack}});
    s.ticks(30);
    QCOMPARE(figureOf(page), last);

    // Entering the answer box again does not start the load anew; showing the page does.
    page.setActiveControl(page.MemoVraag);
    page.setActiveControl(page.EditVraag);
    QCOMPARE(figureOf(page), last);
    page.ReturnButtonClick();
    s.open();
    QCOMPARE(figureOf(page), first);
}

void StripAndPileProblemsTest::beamOnPilesFigure_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("piles");
    QTest::newRow("three piles") << 9 << QList<int>{110, 166, 222};
    QTest::newRow("four piles") << 10 << QList<int>{110, 147, 185, 222};
}

void StripAndPileProblemsTest::beamOnPilesFigure() {
    QFETCH(int, number);
    QFETCH(QList<int>, piles);
    Harness h;
    for (quint64 seed : {3, 4, 5}) {
        OpenPage s(number, seed);
        s.open();
        const QImage f = figureOf(*s.page);
        auto is = [&](int x, int y, Color c) {
            QVERIFY2(f.pixel(x, y) == c,
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(colorName(f.pixel(x, y)))));
        };
        // Sand 96 .. 207 under clay down to 197, the beam 66 .. 84 from x 101 to 230.
        is(0, 0, clBlack);
        is(331, 208, clBlack);
        is(50, 150, clOlive);
        is(50, 203, clYellow);
        is(50, 198, clBlack);
        is(50, 95, clBlack);
        is(166, 75, clGray);
        is(101, 75, clGray);
        is(100, 75, clBlack);
        is(231, 75, clBlack);
        is(232, 75, clWhite);
        for (int x : piles) {
            is(x, 150, clGray);
            is(x - 1, 199, clGray);
            is(x - 1, 200, clBlack);
            is(x - 2, 150, clBlack);
            is(x + 1, 150, clBlack);
            is(x + 2, 150, clOlive);
            is(x, 201, clYellow);
        }
        if (piles.size() == 4) is(166, 150, clOlive);
        // The load stands on the beam where the question puts it.
        const QList<double> q = numbersIn(s.page->problem().question());
        const int e = piles[1] - piles[0];
        const int xF = int(std::nearbyint(e * q[3] / q[1] + 110));
        is(xF, 45, clBlack);
        is(xF - 3, 45, clWhite);
        is(xF + 3, 45, clWhite);
    }
}

QTEST_MAIN(StripAndPileProblemsTest)
#include "test_test7_problems_a.moc"
