// Test 6, problems 1 to 6: the numbers shown in a question lead to the answer that is judged, signs
// and tolerances at their edges, the course's words byte for byte, the answer checks, the page layouts
// and the figures, Newmark's square chart and the tank filling with water among them.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>
#include <tuple>

#include "frame/problem.h"
#include "problems/test6/test6.h"
#include "tests/support.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr int kSeeds = 200;
constexpr double kPi = 3.1415926;

std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    Rng::setTestSeed(seed);
    Rng rng("TFP6" + std::to_string(number));
    // As the page draws: its stream started anew.
    rng.randomize();
    auto problem = test6::makeProblem(number);
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

// What entering the answer box gives a problem that works out its answer then.
struct HostWithoutPage : PageHost {
    const LayoutMetrics& metrics() const override { return testMetrics(); }
    QWidget* pageWidget() override { return nullptr; }
    void redrawFigure() override {}
    void setTimerInterval(int) override {}
    void setTimerEnabled(bool) override {}
    void focusAnswer() override {}
};

std::unique_ptr<Problem> entered(int number, quint64 seed) {
    auto p = drawn(number, seed);
    HostWithoutPage host;
    p->restartAnimation();
    p->entered(host);
    return p;
}

QString questionText(const Problem& p) { return p.question().join(QLatin1Char('\n')); }

// The vertical stress factor under a corner of a loaded rectangle, from Boussinesq's solution
// integrated over the rectangle (m = B/z, n = L/z).
double cornerFactor(double m, double n) {
    const double m2 = m * m, n2 = n * n, root = std::sqrt(m2 + n2 + 1);
    const double first = 2 * m * n * root / (m2 + n2 + m2 * n2 + 1) * (m2 + n2 + 2) / (m2 + n2 + 1);
    double angle = std::atan2(2 * m * n * root, m2 + n2 + 1 - m2 * n2);
    return (first + angle) / (4 * M_PI);
}

// The tank's settlement by the sublayer sum, with `layers` sublayers.
double tankSettlement(double h, double D, double C10, double p0, double q, int layers) {
    const double dz = h / layers;
    double s = 0;
    for (int i = 1; i <= layers; ++i) {
        const double z = i * dz - dz / 2;
        const double R = std::sqrt(z * z + D * D / 4);
        const double f = 1 - z * z * z / (R * R * R);
        const double s0 = 10 * z + p0 * f, s1 = s0 + q * f;
        s += dz * std::log(s1 / s0) / (std::log(10.0) * C10);
    }
    return s;
}

// --- the answer worked out from the shown numbers, the way a student would

double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    const QString text = q.join(QLatin1Char('\n'));
    switch (number) {
    case 1: {  // P, z
        const double P = x[0], z = x[1];
        if (text.contains(QLatin1String("horizontal"))) return -P / (z * z * 4 * kPi);
        return 3 * P / (2 * kPi * z * z);
    }
    case 2:  // p, L, B, D
        return cornerFactor(x[2] / x[3], x[1] / x[3]) * x[0];
    case 3: {  // a, p, z: the strip mirrored in the smooth wall
        const double a = x[0], p = x[1], z = x[2];
        const double alpha = 2 * std::atan(a / z);
        return p / kPi * (alpha - std::sin(alpha));
    }
    case 4: {  // P, a, z
        const double P = x[0], a = x[1], z = x[2];
        const bool below = text.contains(QLatin1String("below one of the line loads"));
        double s = 0;
        for (double xi : {below ? 0.0 : a / 2, below ? a : a / 2})
            s += 2 * P / kPi * std::pow(z, 3) / std::pow(xi * xi + z * z, 2);
        return s;
    }
    case 5:  // h, D, C10 (its "10" first), 10.0, p0, q
        return tankSettlement(x[0], x[1], x[3], x[5], x[6], 40);
    case 6: {  // phi
        const double s = std::sin(x[0] * kPi / 180);
        return (1 + s) / (1 - s);
    }
    }
    return NAN;
}

// --- the course's words: {w:d} is a number right-aligned in w characters with d decimals, {w} an integer

bool matches(const QStringList& templates, const QStringList& lines) {
    static const QRegularExpression field(QStringLiteral("\\{(\\d+)(?::(\\d+))?\\}"));
    if (templates.size() != lines.size()) return false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString pattern;
        QList<std::pair<int, int>> fields;
        qsizetype at = 0;
        for (auto it = field.globalMatch(templates[i]); it.hasNext();) {
            const auto m = it.next();
            pattern += QRegularExpression::escape(templates[i].mid(at, m.capturedStart() - at));
            pattern += QStringLiteral("( *-?\\d+(?:\\.\\d+)?)");
            fields.append({m.captured(1).toInt(), m.captured(2).isEmpty() ? 0 : m.captured(2).toInt()});
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(templates[i].mid(at));
        const auto m = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(lines[i]);
        if (!m.hasMatch()) return false;
        for (qsizetype k = 0; k < fields.size(); ++k) {
            const QString shown = m.captured(int(k) + 1);
            const auto [width, decimals] = fields[k];
            const QString digits = shown.trimmed();
            const qsizetype point = digits.indexOf(QLatin1Char('.'));
            if ((point < 0 ? 0 : digits.size() - point - 1) != decimals) return false;
            // Blanks pad a short number to its width; a wider number stands without them.
            if (shown.size() != std::max<qsizetype>(width, digits.size())) return false;
        }
    }
    return true;
}

struct Words {
    QStringList question;
    QStringList response;
};

const std::vector<Words>& wordsOf(int number) {
    static const QString kHalfSpace = "An elastic half space is loaded by a vertical force of magnitude {4:1} kN. "
                                      "Poisson's ratio of the material is zero.";
    static const QString kFlamant = "The stresses can be calculated by superposition of the stresses caused by each of "
                                    "the line loads separately. The basic solution is the Flamant solution.";
    static const QString kLineLoads = "A soil mass is loaded by two parallel line loads, of magnitude {4:1} kN/m, at a "
                                      "mutual distance of {3:1} m.";
    static const std::vector<std::vector<Words>> words = {
        {{{kHalfSpace, "  ",
           "Determine the vertical normal stress (in kPa) just below the force, at a depth of {4:2} meter."},
          {"The correct answer is {5:2} kPa.", "  ", "The formula is : Szz = 3*P/(2*pi*z*z)."}},
         {{kHalfSpace, "  ",
           "Determine the horizontal normal stress (in kPa) just below the force, at a depth of {4:2} meter."},
          {"The correct answer is {6:2} kPa.", "  ", "The formula is : Srr = -(1-2*nu)*P/(4*pi*z*z)."}}},
        {{{"An elastic half space is loaded by a uniform load of magnitude {4:1} kPa, on a rectangular area of {2} m "
           "long and {2} m wide.",
           " ",
           "Determine, for instance using Newmark's diagram, the vertical normal stress (in kPa) at a depth of {2} m, "
           "under one of the corner points of the rectangle."},
          {"The correct answer is : {5:2} kPa.", "  ",
           "These influence factors come from a table published in 1970 and reprinted in a 1974 handbook of elastic "
           "solutions for soil and rock mechanics; that book is well worth consulting.",
           "The same answer can also be obtained using Newmark's diagram."}}},
        {{{"A soil mass is bounded by a smooth vertical  wall. Next to the wall a strip of soil is loaded by a uniform "
           "pressure over a width of {1} meter. The magnitude of the load is {4:1} kPa.",
           " ",
           "Determine the horizontal pressure to the wall, at a depth of {1} meter, in kPa, assuming that the soil "
           "can be represented by a linear elastic material."},
          {"The correct answer is : {5:2} kPa.", " ", "The formula for this case is:",
           "  Sxx=(2*p/pi)*[arctan(a/z)-a*z/(a*a+z*z)]."}}},
        {{{kLineLoads, " ",
           "Determine the vertical normal stress (in kPa) in a point at a depth of {3:1} meter, precisely below one "
           "of the line loads. "},
          {"The correct answer is {5:2} kPa.", " ", kFlamant}},
         {{kLineLoads, " ",
           "Determine the vertical normal stress (in kPa) in a point at a depth of {3:1} meter, precisely between "
           "the two line loads. "},
          {"The correct answer is {5:2} kPa.", " ", kFlamant}}},
        {{{"On a layer of soft soil of {2} m thickness an oil tank is constructed. The diameter of the tank is {2} m, "
           "and the compression of the soil can be described by a compressibility constant C10 = {2}. The "
           "groundwater level is very close to the soil surface. The effective volumetric weight of the soil (the "
           "weight under water) is 10.0 kN/m³. The weight of the tank itself leads to a uniform pressure of {2} kPa "
           "on the soil. The tank is first filled with water (the \"water test\"), as a test of the watertightness "
           "of the tank and of the reliability of its foundation. This leads to an additional pressure of {3} kPa. ",
           " ", "Determine the settlement of the tank, in meter, by the water test."},
          {"The correct answer is {5:3} m.", " ",
           "This answer has been calculated by subdividing the soil into 40 thin layers, and then calculating the "
           "deformation of each layer from the stresses before and after the test."}}},
        {{{"The friction angle of a dry sand is {2} degrees.", " ",
           "What is the coefficient of passive earth pressure ?"},
          {"The correct answer is {4:2}.", "  ", "The formula is : Kp=(1+sin(phi))/(1-sin(phi))."}}},
    };
    return words[std::size_t(number - 1)];
}

// --- pages and figures

// A page drawn from a fixed seed, opened: its question written and its animation restarted.
struct SeededPage : PageOnMenu {
    explicit SeededPage(int number, quint64 seed = 11)
        : PageOnMenu(6, number, QStringLiteral("TFP6%1").arg(number), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test6::makeProblem(number);
    }
};

// The first seed whose question contains `phrase`.
quint64 seedPosing(int number, const QString& phrase) {
    for (quint64 seed = 1; seed <= kSeeds; ++seed)
        if (questionText(*drawn(number, seed)).contains(phrase)) return seed;
    return 0;
}

// w × h pixels of the page's surface from the figure area's corner, drawn now.
QImage figureArea(ProblemPage& page, int w, int h) {
    page.DrawFigure();
    const LayoutMetrics& m = testMetrics();
    QImage area = page.surface().copy(m.FigureLeft, m.FigureTop, w, h);
    return area;
}

}  // namespace

class Test6ProblemsQ6b : public QObject {
    Q_OBJECT
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdgesAndSigns_data() { pages_data(); }
    void toleranceEdgesAndSigns();
    void everyFormPosedInTheCoursesWords_data() { pages_data(); }
    void everyFormPosedInTheCoursesWords();
    void answerChecks_data();
    void answerChecks();

    void pointLoadTensionShownWithItsSign();
    void everyRectangleOfTheCornerProblem();
    void cornerProblemsPublishedCase();
    void tankAnswerIsWorkedOutOnEntry();
    void layoutOfTheTallerBoxes_data();
    void layoutOfTheTallerBoxes();

    void pointLoadFigure();
    void newmarkChartFillsAndFramesItsSquare();
    void wallBesideTheStrip();
    void lineLoadMarkerStaysMidway();
    void tankFillsToFivePixelsBelowItsRim();
    void passiveElement();
};

void Test6ProblemsQ6b::pages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<bool>("absolute");
    QTest::newRow("TFP61") << 1 << "Your answer is correct." << "Your answer is not correct." << true;
    QTest::newRow("TFP62") << 2 << "Your answer is correct." << "Your answer is not correct." << true;
    QTest::newRow("TFP63") << 3 << "That is correct." << "That is not correct." << true;
    QTest::newRow("TFP64") << 4 << "Your answer is correct." << "Your answer is not correct." << true;
    QTest::newRow("TFP65") << 5 << "That is correct." << "That is not correct." << true;
    QTest::newRow("TFP66") << 6 << "That is correct." << "That is not correct." << false;
}

void Test6ProblemsQ6b::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = entered(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        QVERIFY2(p->isCorrect(x), qPrintable(questionText(*p) + QStringLiteral("\n%1 vs %2").arg(x).arg(c)));
        // The published factors have three decimals; everywhere else only the rounding of the shown numbers
        // may separate the two.
        const double slack = number == 2 ? 0.015 : 0.005;
        QVERIFY2(std::abs(x - c) <= slack * std::abs(c), qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        const QString line = p->response().first();
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= halfLastDigit(line) + 1e-9, qPrintable(line));
    }
}

void Test6ProblemsQ6b::toleranceEdgesAndSigns() {
    QFETCH(int, number);
    QFETCH(bool, absolute);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = entered(number, seed);
        const double c = p->correctAnswer();
        for (double sign : {1.0, -1.0}) {
            // A typed sign changes nothing where sizes are compared; elsewhere only positive numbers are judged.
            if (!absolute && sign < 0) continue;
            const double x = sign * c;
            QVERIFY(p->isCorrect(x * (1 + 0.0499)));
            QVERIFY(p->isCorrect(x * (1 - 0.0499)));
            QVERIFY(!p->isCorrect(x * (1 + 0.0501)));
            QVERIFY(!p->isCorrect(x * (1 - 0.0501)));
        }
        QVERIFY(!p->isCorrect(0));
    }
}

void Test6ProblemsQ6b::everyFormPosedInTheCoursesWords() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const auto& forms = wordsOf(number);
    std::set<std::size_t> seen;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = entered(number, seed);
        const QStringList q = p->question(), r = p->response();
        std::size_t k = 0;
        while (k < forms.size() && !(matches(forms[k].question, q) && matches(forms[k].response, r))) ++k;
        QVERIFY2(k < forms.size(), qPrintable(q.join('\n') + "\n--\n" + r.join('\n')));
        seen.insert(k);
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
        QCOMPARE(p->question(), q);
    }
    QCOMPARE(seen.size(), forms.size());
}

void Test6ProblemsQ6b::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement
    const QString number = "Please enter a number.";
    const QString positive = "Please enter a positive number.";
    for (int k = 1; k <= 5; ++k) {
        const QByteArray page = "TFP6" + QByteArray::number(k);
        QTest::newRow(page + ": zero is judged") << k << "0" << "";
        QTest::newRow(page + ": a negative number is judged") << k << "-3.5" << "";
        QTest::newRow(page + ": letters") << k << "abc" << number;
        QTest::newRow(page + ": comma") << k << "1,5" << kDecimalComma;
    }
    QTest::newRow("TFP66: zero") << 6 << "0" << positive;
    QTest::newRow("TFP66: negative") << 6 << "-3" << positive;
    QTest::newRow("TFP66: letters") << 6 << "abc" << positive;
    QTest::newRow("TFP66: small") << 6 << "0.5" << "";
}

void Test6ProblemsQ6b::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawn(number, 1);
    const auto reading = readAnswer(typed, p->check());
    QVERIFY(reading.has_value());
    if (error.isEmpty()) {
        QVERIFY2(reading->value.has_value(), qPrintable(reading->error));
    } else {
        QVERIFY(!reading->value.has_value());
        QCOMPARE(reading->error, error);
    }
}

void Test6ProblemsQ6b::pointLoadTensionShownWithItsSign() {
    const quint64 seed = seedPosing(1, QStringLiteral("horizontal normal stress"));
    QVERIFY(seed);
    Harness h;
    for (const char* typed : {"", "-"}) {
        SeededPage s(1, seed);
        ProblemPage& page = *s.page;
        const double c = page.problem().correctAnswer();
        QVERIFY(c < 0);
        // The correct answer's own line carries the minus sign.
        QVERIFY(page.problem().correctAnswerLine().contains(QLatin1Char('-')));
        page.EditVraag->setText(QString::fromLatin1(typed) + QString::number(std::abs(c), 'f', 6));
        page.EditVraagExit();
        QVERIFY(page.answered());
        QCOMPARE(page.ResponsVraag->text(), QStringLiteral("Your answer is correct."));
    }
}

void Test6ProblemsQ6b::everyRectangleOfTheCornerProblem() {
    // Every width and depth form: the rectangle's sides and the depth in units of its length.
    std::set<std::pair<double, double>> shapes;
    for (quint64 seed = 1; seed <= 400; ++seed) {
        const auto p = drawn(2, seed);
        const QList<double> x = numbersIn(p->question());
        const double L = x[1], B = x[2], D = x[3];
        QVERIFY(L == 2 || L == 4 || L == 6 || L == 8);
        shapes.insert({B / L, D / L});
    }
    const std::set<std::pair<double, double>> expected = {
        {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1}, {1, 2}, {1.5, 2}, {2, 2}, {2.5, 2},
        {1, 1.5}, {1.5, 1.5}, {2, 1.5}, {2.5, 1.5}};
    QCOMPARE(shapes, expected);
}

void Test6ProblemsQ6b::cornerProblemsPublishedCase() {
    // 2 m long, 3 m wide, 3 m deep: the published factor is 0.145.
    bool found = false;
    for (quint64 seed = 1; seed <= 2000 && !found; ++seed) {
        const auto p = drawn(2, seed);
        const QList<double> x = numbersIn(p->question());
        if (x[1] != 2 || x[2] != 3 || x[3] != 3) continue;
        found = true;
        QCOMPARE(p->correctAnswer(), 0.145 * x[0]);
    }
    QVERIFY(found);
}

void Test6ProblemsQ6b::tankAnswerIsWorkedOutOnEntry() {
    Harness h;
    SeededPage s(5);
    ProblemPage& page = *s.page;
    const QList<double> x = numbersIn(page.MemoVraag->lines());
    const double c = tankSettlement(x[0], x[1], x[3], x[5], x[6], 40);
    QCOMPARE(page.problem().correctAnswer(), c);
    // Forty sublayers are close to the layer's integral.
    QVERIFY(std::abs(c - tankSettlement(x[0], x[1], x[3], x[5], x[6], 4000)) < 0.01 * c);
    page.EditVraag->setText(QString::number(c * 1.04, 'f', 6));
    page.EditVraagExit();
    QCOMPARE(page.ResponsVraag->text(), QStringLiteral("That is correct."));
}

void Test6ProblemsQ6b::layoutOfTheTallerBoxes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("questionHeight");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    QTest::newRow("TFP61") << 1 << 209 << 342 << 160;
    QTest::newRow("TFP62") << 2 << 209 << 342 << 192;
    QTest::newRow("TFP65") << 5 << 282 << 415 << 120;
    QTest::newRow("TFP66") << 6 << 209 << 342 << 160;
}

void Test6ProblemsQ6b::layoutOfTheTallerBoxes() {
    QFETCH(int, number);
    QFETCH(int, questionHeight);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    Harness h;
    SeededPage s(number);
    expectAnswerColumn(*s.page, questionHeight, responseTop, responseHeight);
}

// Figures: W = 332, H = 209 in figure coordinates; an off-screen bitmap's frame runs along row and column 0
// and along its last row and column.

void Test6ProblemsQ6b::pointLoadFigure() {
    Harness h;
    SeededPage s(1);
    const QImage f = figureArea(*s.page, 332, 209);
    // Olive below H div 3 = 69 with its black top edge; the force down to the surface at x = 166.
    expectPixels(f, {{0, 0, clBlack}, {331, 208, clBlack}, {5, 5, clWhite}, {100, 69, clBlack},
                      {100, 70, clOlive}, {100, 207, clOlive}, {166, 29, clBlack}, {166, 60, clBlack},
                      {166, 28, clWhite}, {150, 50, clWhite}});
    QVERIFY(countPixels(f, QRect(168, 29, 8, 12), clBlack) > 0);  // the letter P beside the tail
}

void Test6ProblemsQ6b::newmarkChartFillsAndFramesItsSquare() {
    Harness h;
    SeededPage s(2);
    const int W = 332, H = 209;
    const QImage f = figureArea(*s.page, W, W);
    // The frame runs round the whole square: along its bottom row and both sides below the figure area.
    QCOMPARE(countPixels(f, QRect(0, W - 1, W, 1), clBlack), W);
    QCOMPARE(countPixels(f, QRect(0, 0, W, 1), clBlack), W);
    QCOMPARE(countPixels(f, QRect(0, 0, 1, W), clBlack), W);
    QCOMPARE(countPixels(f, QRect(W - 1, 0, 1, W), clBlack), W);
    // No frame at the figure area's lower edge: row H − 1 is crossed by the chart's lines only.
    QVERIFY(countPixels(f, QRect(1, H - 1, W - 2, 1), clBlack) < W / 2);
    // Below row H it is the chart on white, as above it.
    for (int y : {H, H + 20, W - 10}) {
        const int white = countPixels(f, QRect(1, y, W - 2, 1), clWhite);
        QVERIFY2(white > W / 2, qPrintable(QStringLiteral("row %1: %2 white").arg(y).arg(white)));
    }
    expectPixels(f, {{4, 215, clWhite}, {170, 300, clWhite}, {300, 300, clWhite}});
    // The nine circles cross the vertical through the centre below it at radii round(e·f), e = W/3.
    for (double factor : {1.3871, 1.1097, 0.9176, 0.7664, 0.637, 0.5181, 0.4005}) {
        const int y = 166 + int(std::lround(W / 3.0 * factor));
        QVERIFY2(countPixels(f, QRect(164, y - 1, 2, 3), clBlack) > 0, qPrintable(QString::number(factor)));
    }
    // Every fifth radial line reaches almost to the centre, the others stop at a quarter of e.
    expectPixels(f, {{166 + 5, 166, clBlack}, {166, 166 + 5, clBlack}});
}

void Test6ProblemsQ6b::wallBesideTheStrip() {
    Harness h;
    SeededPage s(3);
    const QImage f = figureArea(*s.page, 332, 209);
    // cx = 166, y1 = 69: soil right of the wall down to H − 10, the wall's stem and foot gray.
    expectPixels(f, {{250, 150, clYellow}, {321, 198, clYellow}, {322, 150, clWhite}, {250, 199, clWhite},
                      {250, 69, clBlack}, {160, 150, clGray}, {100, 190, clGray}, {100, 199, clBlack},
                      {66, 190, clBlack}, {100, 150, clWhite}, {151, 100, clBlack}});
    // Seven arrows on the strip next to the wall, 5 pixels apart.
    for (int i = 0; i <= 6; ++i) QCOMPARE(f.pixel(166 + 5 * i + 2, 60), clBlack);
    QCOMPARE(f.pixel(166 + 5 * 7 + 2, 60), clWhite);
}

void Test6ProblemsQ6b::lineLoadMarkerStaysMidway() {
    Harness h;
    QImage figures[2];
    int i = 0;
    for (const char* position : {"precisely below one", "precisely between"}) {
        const quint64 seed = seedPosing(4, QString::fromLatin1(position));
        QVERIFY(seed);
        SeededPage s(4, seed);
        figures[i++] = figureArea(*s.page, 332, 209);
    }
    QCOMPARE(figures[0], figures[1]);
    // The marker about (166, 138); the forces at W div 3 = 110 and 220.
    expectPixels(figures[0], {{162, 134, clBlack}, {169, 141, clBlack}, {166, 138, clYellow},
                               {160, 138, clYellow}, {110, 50, clBlack}, {220, 50, clBlack}, {165, 50, clWhite},
                               {100, 69, clBlack}, {100, 100, clYellow}});
}

void Test6ProblemsQ6b::tankFillsToFivePixelsBelowItsRim() {
    Harness h;
    {
        // Before the page is first entered its timer runs slowly.
        PageOnMenu unopened(6, 5, QStringLiteral("TFP65"), test6::makeProblem(5));
        QCOMPARE(unopened.page->timer->interval(), 1000);
    }
    SeededPage s(5);
    ProblemPage& page = *s.page;
    QCOMPARE(page.timer->interval(), 200);
    // d = 66, y1 = 70: the tank from x 132 to 197, its rim at row 31.
    const QImage first = figureArea(page, 332, 209);
    expectPixels(first, {{160, 31, clBlack}, {160, 50, clWhite}, {160, 68, clWhite}, {132, 50, clBlack},
                          {197, 50, clBlack}, {198, 50, clWhite}, {160, 69, clBlack}, {160, 70, clYellow},
                          {160, 188, clBlack}, {160, 195, clMaroon}});
    QCOMPARE(countPixels(first, QRect(0, 0, 332, 209), clBlue), 0);

    for (int i = 0; i < 34; ++i) page.TimerTimer();
    const QImage last = figureArea(page, 332, 209);
    // The water from row 36 (its outline) down to the surface, white above it up to the rim.
    expectPixels(last, {{160, 37, clBlue}, {160, 68, clBlue}, {160, 36, clBlack}, {160, 35, clWhite},
                         {160, 32, clWhite}, {160, 31, clBlack}});
    for (int i = 0; i < 10; ++i) page.TimerTimer();
    QCOMPARE(figureArea(page, 332, 209), last);

    // Coming back empties the tank.
    page.EditVraagEnter();
    QCOMPARE(figureArea(page, 332, 209), first);
}

void Test6ProblemsQ6b::passiveElement() {
    Harness h;
    SeededPage s(6);
    const QImage f = figureArea(*s.page, 332, 209);
    // cx = 166, cy = 104, d = 41: the square from (125, 63) to (207, 145), short arrows above and below,
    // long ones at the sides.
    expectPixels(f, {{166, 104, clYellow}, {125, 104, clBlack}, {206, 80, clBlack}, {166, 43, clBlack},
                      {166, 165, clBlack}, {166, 166, clWhite}, {65, 104, clBlack}, {64, 104, clWhite},
                      {267, 104, clBlack}, {268, 104, clWhite}});
}

QTEST_MAIN(Test6ProblemsQ6b)
#include "test_test6_problems_a.moc"
