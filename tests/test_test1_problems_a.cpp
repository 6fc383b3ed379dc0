// Test 1, problems 1 to 5: the numbers shown in a question lead to the answer that is judged,
// the tolerances hold at their edges, every question form is posed in the course's own words,
// the answer checks, and the figures and their animations.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <set>
#include <tuple>

#include "frame/problem.h"
#include "problems/test1/test1.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Checks the first five problems of Test 1 from two sides: their texts and judgement, and their
// drawn figures. The text tests draw problems with drawn() over many seeds, solve them again from
// the shown numbers with fromQuestion(), and match the wording against formsOf(). The figure tests
// open a SeededPage, move its animation on with ticks(), and compare single pixels or whole
// images. kSeeds has to be large enough for every form of a problem to turn up, since one test
// fails if a form is never seen.
constexpr int kSeeds = 200;

// The seed fixes the draw, so a seed that fails can be run again by itself. The name passed along
// is the page's, such as TFP13 for problem 3.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, "TFP1" + std::to_string(number), [number] { return test1::makeProblem(number); });
}

// --- the answer worked out from the shown numbers, the way a student would

double fromQuestion(int number, const QStringList& q) {
    // The indices below follow the order in which the numbers stand in the text, so rewording a
    // question can shift them. A constant in the text counts too: the 2650 in the second form of
    // problem 5 is x[2].
    const QList<double> x = numbersIn(q);
    const QString text = q.join(QLatin1Char('\n'));
    switch (number) {
    case 1:  // n
        // This is e = n/(1-n) in percentages: n = 40 gives 4000 / 60 = 66.67.
        return x[0] * 100 / (100 - x[0]);
    case 2: {  // n0 or e0, h0, then n1 or e1 or h1
        const bool porosity = text.startsWith(QLatin1String("The porosity"));
        // Only the two forms that give the new porosity or void ratio say "reduced to"; the other
        // two give the new thickness and ask for the ratio.
        const bool thicknessAsked = text.contains(QLatin1String("reduced to"));
        const double h0 = x[1];
        // (1-n)*h stays constant: a layer of 5 m going from n = 40 to n = 25 ends at 60 * 5 / 75 =
        // 4 m.
        if (thicknessAsked && porosity) return (100 - x[0]) * h0 / (100 - x[2]);
        // Here h/(1+e) stays constant: 4 m going from e = 100 to e = 80 becomes 4 * 180 / 200 =
        // 3.6 m.
        if (thicknessAsked) return h0 * (100 + x[2]) / (100 + x[0]);
        // The thickness formula solved for the porosity: n = 40 with 5 m pressed to 4 m gives 100
        // - 60 * 5 / 4 = 25.
        if (porosity) return 100 - (100 - x[0]) * h0 / x[2];
        return (100 + x[0]) * x[2] / h0 - 100;
    }
    case 3:
        // Only the last line is searched, because the form that asks for the volume also mentions
        // the porosity, in its first line.
        if (q.last().contains(QLatin1String("porosity")))  // Vw, Vt, V
            return (1 - (x[1] - x[0]) / x[2]) * 100;
        // The porosity stands between the two volumes here, so the total is x[2]. With 200 cm³ of
        // water, n = 40 and a total of 260 cm³, the 60 cm³ of grains fill 60 / 0.6 = 100 cm³ of
        // sand.
        return (x[2] - x[0]) / (1 - x[1] / 100);  // Vw, n, Vt
    case 4:  // gamma in kN/m³, M in kg
        // The mass times 10 gives newtons and division by 1000 gives kN: 8000 kg at 16 kN/m³ is 80
        // / 16 = 5 m³.
        return x[1] * 10 / 1000 / x[0];
    case 5:
        // The phrase needs its ", in", because the other form also speaks of the mass density of
        // the particle material. A gain of 265 gram over a rise of 100 cm³ gives 265 * 1000 / 100
        // = 2650 kg/m³.
        if (text.contains(QLatin1String("mass density of the particle material, in")))  // Vw, M1, Vt, M2
            return (x[3] - x[1]) * 1000 / (x[2] - x[0]);
        return x[2] * (x[3] - x[0]) / 1000;  // Vw, M1, rho_s, Vt
    }
    // Comparisons with NaN are false, so a problem number without a case fails the closeness check
    // instead of slipping through it.
    return NAN;
}

// --- the texts of each form: {0}, {1}, {2} stand for a number with that many decimals

struct Form {
    // One template per line, spacer lines included: a single blank in a question, two blanks in a
    // response.
    QStringList question;
    QStringList response;
};

// Shared by both forms of problem 5. Its two placeholders make the water volume and the first mass
// x[0] and x[1] in fromQuestion().
const QString kWater = QStringLiteral("A measuring glass contains {0} cm³ water. Glass and water together have a mass of {0} gram.");
const QString kAccuracy = QStringLiteral("(In this case the required accuracy is 1 %).");

// The outer list is indexed by problem, the inner one by form: one, four, two, one and two forms
// for problems 1 to 5. The list is static, so the returned reference stays valid after the call.
const std::vector<Form>& formsOf(int number) {
    static const std::vector<std::vector<Form>> forms = {
        {{{"The porosity (n) of a mass of soil is {2} %.", " ",
           "What is the void ratio (e), expressed as a percentage ?"},
          {"The correct answer is: e = {2} %.", "  ",
           "The porosity is the volume of the pores divided by the total volume.  The void ratio is the volume of the "
           "pores divided by the volume of the particles.",
           "The relation is : e=n/(1-n)."}}},
        {{{"The porosity (n) of a soil layer is initially {2} %.  The thickness of the layer is {2} m.",
           "After compression of the layer its porosity is reduced to {2} %.",
           "Calculate the final thickness of the layer, in meter."},
          {"The correct answer is {2} m.", "  ",
           "Because the volume of the particles remains constant the quantity (1-n)*h is constant. If the new value "
           "of n is known, the new value of h can be calculated."}},
         {{"The void ratio (e) of a soil layer is initially {2} %.  The thickness of the layer is {2} m.",
           "After compression of the layer its void ratio is reduced to {2} %.", " ",
           "Calculate the final thickness of the layer, in meter."},
          {"The correct answer is {2} m.", "  ",
           "Because the volume of the particles remains constant the quantity h/(1+e) is constant. If the new value "
           "of e is known, the new value of h can be calculated."}},
         {{"The porosity (n) of a soil layer is initially {2} %.  The thickness of the layer is {2} m.",
           "After compression of the layer its thickness is {2} m.", " ",
           "Calculate the final porosity, as a percentage."},
          {"The correct answer is {2} %.", "  ",
           "Because the volume of the particles remains constant the quantity (1-n)*h is constant. If the new value "
           "of h is known, the new value of n can be calculated."}},
         {{"The void ratio (e) of a soil layer is initially {2} %.  The thickness of the layer is {2} m.",
           "After compression of the layer its thickness is {2} m.", " ",
           "Calculate the final void ratio, as a percentage."},
          {"The correct answer is {2} %.", "  ",
           "Because the volume of the particles remains constant the quantity h/(1+e) is constant. If the new value "
           "of h is known, the new value of e can be calculated."}}},
        {{{"A glass contains {2} cm³ water. An amount of sand grains is carefully poured into the water. The water "
           "level in the glass rises, indicating a total volume of {2} cm³. Under water the surface of the sand "
           "corresponds to a volume of {2} cm³.",
           " ", "What is the porosity of the sand, as a percentage ?"},
          {"The correct answer is: n = {2} %.", "  ",
           "The increment of the water level indicates the volume of the sand particles only. That is (1-n) times "
           "the total volume of the sand."}},
         {{"A glass contains {2} cm³ water. An amount of sand is poured into the water, and the soil is then "
           "densified by vibration, so that the porosity becomes {2} procent. ",
           "The water level in the glass rises, indicating a total volume in the glass of {2} cm³. ", " ",
           "What is the total volume of the sand, in cm³, as indicated by the top level of the sand in the glass ?"},
          {"The correct answer is : {2} cm³.", "  ",
           "The increment of the water level indicates the volume of the sand particles. That is (1-n) times the "
           "total volume of the sand."}}},
        {{{"A truck is loaded with sand, of volumetric weight {2} kN/m³. ",
           "Weighing on a weighbridge shows that the mass of the sand is {0} kg. ", " ",
           "What is the volume of the sand, in m³ ?"},
          // The volume is below 10 m³: its five-character field starts with a blank.
          {"The correct answer is  {2} m³.", "  ",
           "Note that 1 kN is 1000 Newton, and that the weight of a mass of 1 kilogram is (approximately) 10 N."}}},
        {{{kWater,
           "A small amount of sand is poured into the water. The water level in the glass rises to a volume of {0} "
           "cm³, and the mass then is {0} gram.",
           " ", "Calculate the mass density of the particle material, in kg/m³.", kAccuracy},
          {"The correct answer is {1} kg/m³.", "  ",
           "The rise of the water level indicates the volume of the particles. And the increase of the mass is the "
           "mass of the particles."}},
         {{kWater,
           "A small amount of sand is poured into the water. As you probably know the mass density of the particle "
           "material usually is 2650 kg/m³. The water level in the glass rises to a volume of {0} cm³. ",
           " ", "Calculate the total mass of the sand particles, in gram. ", kAccuracy},
          {"The correct answer is {0} gram.", "  ",
           "The rise of the water level indicates the volume of the particles. Because their volumetric weight is "
           "given, the mass can be calculated."}}},
    };
    // The number must lie from 1 to 5; nothing here checks it.
    return forms[std::size_t(number - 1)];
}

// --- figures

QImage surfaceFigure(ProblemPage& page) {
    const LayoutMetrics& m = testMetrics();
    // QImage::copy() counts in device pixels, so the figure's place and size are multiplied by the
    // ratio. At a ratio of 2 the 333 columns from 0 to W become 666.
    const qreal dpr = page.surface().devicePixelRatio();
    QImage area = page.surface().copy(QRect(QPoint(int(m.FigureLeft * dpr), int(m.FigureTop * dpr)),
                                            QSize(int((m.FigureWidth + 1) * dpr), int((m.FigureHeight + 1) * dpr))));
    // The copy inherits the surface's ratio. Setting it to 1 makes the logical size of the result
    // equal to its pixel count.
    area.setDevicePixelRatio(1.0);
    // Scaling back gives one pixel per figure unit, so the same coordinates work at every ratio.
    // The default transformation picks existing pixels and does not blend, which keeps the colours
    // exact.
    return area.scaled(m.FigureWidth + 1, m.FigureHeight + 1);
}

// Calls the timer's handler directly, so a test waits for no clock and knows exactly how many
// steps the animation has made.
void ticks(ProblemPage& page, int n) {
    for (int i = 0; i < n; ++i) page.TimerTimer();
}

// A page drawn from a fixed seed, opened: its question written and its animation restarted.
struct SeededPage : PageOnMenu {
    // The base takes the problem as a constructor argument, so seeded() must be static: it runs
    // before this object exists. The pixel positions in the tests below belong to the default
    // seed.
    explicit SeededPage(int number, quint64 seed = 11)
        : PageOnMenu(1, number, QStringLiteral("TFP1%1").arg(number), seeded(number, seed)) {
        // seeded() leaves the test seed set. It is cleared once the problem has been drawn, so
        // that it does not govern later draws.
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test1::makeProblem(number);
    }
};

}  // namespace

// pages_data() stands outside the slots because it belongs to no single test. Qt Test looks for
// rows in a slot named after the test with _data added, so three small slots forward to it.
class Test1ProblemsA : public QObject {
    Q_OBJECT
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { pages_data(); }
    void toleranceEdges();
    void everyFormPosedInTheCoursesWords_data() { pages_data(); }
    void everyFormPosedInTheCoursesWords();
    void answerChecks_data();
    void answerChecks();

    void glassOfSoil();
    void compressionColumnsExplainOnlyAWrongAnswer_data();
    void compressionColumnsExplainOnlyAWrongAnswer();
    void sandRainsIntoTheGlass_data();
    void sandRainsIntoTheGlass();
    void truckRollsOntoTheWeighbridge();
};

// The tolerance is a percentage of the correct answer. The verdicts are listed per problem because
// their wording is not uniform: problem 4 says "That is correct." but "Your answer is not
// correct." Each test fetches only the columns it uses.
void Test1ProblemsA::pages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP11") << 1 << 5.0 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP12") << 2 << 5.0 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP13") << 3 << 5.0 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP14") << 4 << 5.0 << "That is correct." << "Your answer is not correct.";
    QTest::newRow("TFP15") << 5 << 1.0 << "That is correct." << "That is not correct.";
}

void Test1ProblemsA::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        // This is the loose check, at the page's own tolerance. The next one allows only half a
        // percent, so a formula that is merely close to the right one does not pass.
        QVERIFY2(p->isCorrect(x), qPrintable(joined(p->question())));
        // Only the rounding of the shown numbers may separate the two.
        QVERIFY2(std::abs(x - c) <= 0.005 * c, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        // The response opens with the correct answer in rounded form. It may be off by half a unit
        // of its last shown digit, as 66.67 is for 66.6667, and the 1e-9 absorbs floating-point
        // error.
        const QString line = p->response().first();
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= halfLastDigit(line) + 1e-9, qPrintable(line));
    }
}

void Test1ProblemsA::toleranceEdges() {
    QFETCH(int, number);
    QFETCH(double, tolerance);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        expectToleranceEdges(*drawn(number, seed), tolerance);
        // A failed check inside the helper returns from the helper only, so the loop has to stop
        // itself.
        if (QTest::currentTestFailed()) return;
    }
}

void Test1ProblemsA::everyFormPosedInTheCoursesWords() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const auto& forms = formsOf(number);
    // Collects the index of each form met, for the check after the loop that none was missed.
    std::set<std::size_t> seen;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question(), r = p->response();
        std::size_t k = 0;
        // Question and response must fit the same form. A question paired with another form's
        // explanation therefore matches nothing, and k ends at forms.size().
        while (k < forms.size() && !(matchesTemplates(forms[k].question, q, tightNumber) &&
                                     matchesTemplates(forms[k].response, r, tightNumber)))
            ++k;
        QVERIFY2(k < forms.size(), qPrintable(q.join('\n') + "\n--\n" + r.join('\n')));
        seen.insert(k);
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
        // The data are drawn once: asking again poses the same question.
        QCOMPARE(p->question(), q);
    }
    // Equal sizes mean that each listed form was drawn at least once; problem 2 has to show all
    // four within the 200 seeds.
    QCOMPARE(seen.size(), forms.size());
}

void Test1ProblemsA::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("form");  // a phrase of the question that selects the form, or empty
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement

    // Problem 1 has its own texts: this one lacks the full stop that the other problems have, and
    // its message for percentages of 1 and below is worded differently from problem 3's.
    const QString noStop = "Please enter a positive number";
    const QString positive = "Please enter a positive number.";
    const QString less = "A percentage less than 1 is unrealistic. Repeat!";
    const QString smaller = "A percentage smaller than 1 is not realistic. Repeat!";
    QTest::newRow("1: half a percent") << 1 << "" << "0.5" << less;
    // The limit itself is refused: 1 gets the message, 1.01 is accepted.
    QTest::newRow("1: one percent") << 1 << "" << "1" << less;
    QTest::newRow("1: just above one") << 1 << "" << "1.01" << "";
    QTest::newRow("1: zero") << 1 << "" << "0" << noStop;
    QTest::newRow("1: negative") << 1 << "" << "-3" << noStop;
    QTest::newRow("1: letters") << 1 << "" << "abc" << noStop;
    QTest::newRow("1: comma") << 1 << "" << "1,5" << kDecimalComma;
    QTest::newRow("2: below one is a real thickness") << 2 << "" << "0.5" << "";
    QTest::newRow("2: zero") << 2 << "" << "0" << positive;
    // A blank after the number makes it unreadable, whereas a blank before it is accepted, as the
    // leading blank row for problem 3 shows.
    QTest::newRow("2: trailing blank") << 2 << "" << "12 " << positive;
    QTest::newRow("3 porosity: half a percent") << 3 << "porosity of the sand" << "0.5" << smaller;
    QTest::newRow("3 volume: half a cm3") << 3 << "total volume of the sand" << "0.5" << smaller;
    QTest::newRow("3 volume: one") << 3 << "total volume of the sand" << "1" << smaller;
    QTest::newRow("3 volume: zero") << 3 << "total volume of the sand" << "0" << positive;
    QTest::newRow("3 porosity: letters") << 3 << "porosity of the sand" << "abc" << positive;
    QTest::newRow("3 volume: leading blank") << 3 << "total volume of the sand" << " 12" << "";
    QTest::newRow("4: small volume") << 4 << "" << "0.5" << "";
    QTest::newRow("4: negative") << 4 << "" << "-3" << positive;
    QTest::newRow("5 density: letters") << 5 << "Calculate the mass density" << "abc" << positive;
    QTest::newRow("5 mass: zero") << 5 << "Calculate the total mass" << "0" << positive;
    QTest::newRow("5 mass: small") << 5 << "Calculate the total mass" << "0.5" << "";
}

void Test1ProblemsA::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, form);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    std::unique_ptr<Problem> p;
    // Takes the first seed whose question contains the phrase and then stops, since p is no longer
    // null.
    for (quint64 seed = 1; seed <= kSeeds && !p; ++seed) {
        auto candidate = drawn(number, seed);
        if (joined(candidate->question()).contains(form)) p = std::move(candidate);
    }
    // Without a matching seed p is still null, and expectReading() below would dereference it.
    QVERIFY2(p, "no seed poses this form");
    expectReading(*p, typed, error);
}

// Figures: W = 332, H = 209, figure coordinates; frame pixels at (0, 0) and (W, H).

void Test1ProblemsA::glassOfSoil() {
    Harness h;
    SeededPage s(1);
    const QImage f = figureOf(*s.page);
    // Neighbouring points with different colours fix an edge to the pixel: the table is black at x
    // = 290 and white at 291, and the soil's outline is black at y = 70 with white above it at 69.
    const struct {
        int x, y;
        Color c;
    } expected[] = {
        {0, 0, clBlack},     {332, 209, clBlack},   {1, 1, clWhite},
        {41, 189, clBlack},  {290, 189, clBlack},   {291, 189, clWhite},  // table, its end pixel left out
        {142, 100, clBlack}, {190, 100, clBlack},                        // walls
        {166, 120, clYellow}, {166, 70, clBlack}, {166, 69, clWhite},    // soil, its outlined surface, air
        {181, 176, clBlack}, {181, 174, clYellow},                       // a long tick; short ones stay right
        {186, 184, clBlack}, {183, 184, clYellow},
    };
    for (const auto& e : expected)
        QVERIFY2(f.pixel(e.x, e.y) == e.c, qPrintable(QStringLiteral("(%1, %2)").arg(e.x).arg(e.y)));
}

void Test1ProblemsA::compressionColumnsExplainOnlyAWrongAnswer_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("explained");
    // Twice the correct answer is far outside the 5 % tolerance, so it is certainly judged wrong.
    QTest::newRow("wrong") << 2.0 << true;
    QTest::newRow("right") << 1.0 << false;
}

void Test1ProblemsA::compressionColumnsExplainOnlyAWrongAnswer() {
    QFETCH(double, factor);
    QFETCH(bool, explained);
    Harness h;
    SeededPage s(2);
    ProblemPage& page = *s.page;
    // A QCOMPARE that fails in a lambda leaves only the lambda. The failure is still recorded, but
    // the test goes on to its next step.
    auto plainColumns = [](const QImage& f) {
        QCOMPARE(f.pixel(80, 120), clYellow);
        QCOMPARE(f.pixel(80, 45), clYellow);    // the column before compression is the taller one
        QCOMPARE(f.pixel(250, 45), clWhite);
        QCOMPARE(f.pixel(250, 120), clYellow);
        QCOMPARE(f.pixel(33, 100), clBlack);
        QCOMPARE(f.pixel(298, 100), clBlack);
    };
    plainColumns(figureOf(page));

    // Six decimals keep the rounding of the typed text far inside the tolerance, so a factor of 1
    // is judged right.
    page.EditVraag->setText(QString::number(page.problem().correctAnswer() * factor, 'f', 6));
    page.EditVraagExit();
    // Had the answer not been accepted for judgement, the unchanged figure would satisfy the
    // "right" row for the wrong reason.
    QVERIFY(page.answered());
    // Reads what the page has already drawn, without asking for a redraw, so it sees the colours
    // that leaving the answer field put there.
    const QImage f = surfaceFigure(page);
    if (explained) {
        // Pores above half height, particles below, equally high in both columns; outlines stay.
        for (int x : {34, 80, 130, 201, 250, 297}) {
            // The x values include the first and last pixels inside each outline, so a fill that
            // is one pixel short shows. Particles occupy rows 104 to 187 in both columns because
            // their volume does not change; only the pores above them shrink.
            QCOMPARE(f.pixel(x, 103), clBlue);
            QCOMPARE(f.pixel(x, 104), clMaroon);
            QCOMPARE(f.pixel(x, 187), clMaroon);
            QCOMPARE(f.pixel(x, 188), clBlack);
        }
        QCOMPARE(f.pixel(80, 42), clBlue);
        QCOMPARE(f.pixel(250, 53), clBlue);
        // White at 51 and blue at 53 place the top of the compressed column between them, about
        // ten pixels below that of the other column.
        QCOMPARE(f.pixel(250, 51), clWhite);
        QCOMPARE(f.pixel(33, 100), clBlack);
        QCOMPARE(f.pixel(131, 150), clBlack);
    } else {
        plainColumns(f);
    }
    // Drawing the figure again restores the plain columns: the explanation belongs to the moment
    // of the answer and is not kept.
    page.DrawFigure();
    plainColumns(surfaceFigure(page));
}

void Test1ProblemsA::sandRainsIntoTheGlass_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP13") << 3;
    QTest::newRow("TFP15") << 5;
}

void Test1ProblemsA::sandRainsIntoTheGlass() {
    QFETCH(int, number);
    Harness h;
    SeededPage s(number);
    ProblemPage& page = *s.page;
    // Inside the glass, left of the graduation.
    const int left = 138, right = 177;
    // The bed's top row must be yellow over all 40 pixels of the width. The row above needs only
    // some blue, because falling grains may cover part of it.
    auto sandTopIs = [&](const QImage& f, int y) {
        QCOMPARE(countPixels(f, QRect(left, y, right - left + 1, 1), clYellow), right - left + 1);
        QVERIFY(countPixels(f, QRect(left, y - 1, right - left + 1, 1), clBlue) > 0);
    };
    auto waterTopIs = [&](const QImage& f, int y) {
        QCOMPARE(f.pixel(160, y), clBlue);
        QCOMPARE(f.pixel(160, y - 1), clWhite);
    };

    const QImage first = figureOf(page);
    waterTopIs(first, 80);
    QCOMPARE(first.pixel(160, 185), clBlue);  // no sand yet
    // The 106 rows from 80 to 185 are the whole water column before the first tick.
    QCOMPARE(countPixels(first, QRect(left, 80, right - left + 1, 106), clYellow), 0);
    QCOMPARE(first.pixel(0, 0), clBlack);
    QCOMPARE(first.pixel(331, 208), clBlack);

    // Half of the 120 ticks of rain: the water has risen 12 pixels, from 80 to 68, and it rises 12
    // more in the second half.
    ticks(page, 60);
    const QImage half = figureOf(page);
    waterTopIs(half, 68);
    sandTopIs(half, 162);
    // The rectangle stops just above row 162, so the settled bed is not counted and yellow can
    // only be grains on their way down.
    QVERIFY(countPixels(half, QRect(left, 68, right - left + 1, 162 - 68), clYellow) > 0);  // grains falling

    // Together 200 ticks, 80 more than the rain lasts, so the levels below also show that nothing
    // rises afterwards. In the second half the bed grew 24 pixels against 12 for the water, as the
    // pores take up half of the sand's volume.
    ticks(page, 140);  // the rain stops after 120 ticks
    const QImage last = figureOf(page);
    waterTopIs(last, 56);
    sandTopIs(last, 138);
    QCOMPARE(countPixels(last, QRect(left, 56, right - left + 1, 138 - 56), clYellow), 0);

    // Entering the answer field again restarts the animation, and the picture must equal the first
    // one in every pixel.
    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

void Test1ProblemsA::truckRollsOntoTheWeighbridge() {
    Harness h;
    SeededPage s(4);
    ProblemPage& page = *s.page;
    // Starts with its nose at x = 265, mostly outside the figure.
    const QImage first = figureOf(page);
    expectPixels(first, {{20, 200, clMaroon}, {150, 200, clGray}, {310, 200, clMaroon}, {150, 189, clBlack},
                    {295, 160, clRed}, {185, 160, clWhite}, {100, 160, clWhite}, {0, 0, clBlack}});

    // One pixel per tick to the left: after 100 ticks the nose is at 265 - 100 = 165, so x = 185
    // now lies in the red cab and x = 100 is still free.
    ticks(page, 100);
    const QImage mid = figureOf(page);
    expectPixels(mid, {{185, 160, clRed}, {100, 160, clWhite}});

    // Stopping one tick short shows that the truck is still moving at tick 199; the 200th brings
    // the nose to 65.
    ticks(page, 99);
    const QImage almost = figureOf(page);
    ticks(page, 1);
    const QImage last = figureOf(page);
    QVERIFY(almost != last);
    // Nose at 65: chassis, cab, window, bed, sand, the top of the front tyre.
    expectPixels(last, {{95, 160, clRed}, {159, 140, clRed}, {135, 130, clWhite}, {185, 170, clRed},
                   {216, 125, clYellow}, {216, 110, clWhite}, {89, 171, clBlack}, {60, 160, clWhite},
                   {150, 200, clGray}});
    // The spokes turn with the distance rolled: the same wheel, 100 pixels apart, differs inside its rim.
    auto frontWheel = [](const QImage& f, int nose) { return f.copy(nose + 24 - 6, 180 - 6, 13, 13); };
    // The 13 by 13 cut-out is centred 24 pixels behind the nose and moves along with the truck. A
    // wheel that slid without turning would give two equal pictures.
    QVERIFY(frontWheel(mid, 165) != frontWheel(last, 65));
    // Further ticks must change nothing, which shows that the truck halts on the weighbridge and
    // does not roll on.
    ticks(page, 50);
    QCOMPARE(figureOf(page), last);

    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

QTEST_MAIN(Test1ProblemsA)
#include "test_test1_problems_a.moc"
