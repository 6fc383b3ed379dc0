// Test 1, problems 6 to 10: the numbers a student reads in the question lead to the judged answer,
// the texts are the course's own, and the figures show what the problems describe.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "frame/problem.h"
#include "problems/test1/test1.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

using Numbers = QList<double>;

// One row per page class. The test that recomputes answers gets x in the order the numbers stand
// in the question text, constants such as "1 meter" included, so a number added to or moved within
// a question shifts the indexes used in recompute.
struct PageCase {
    const char* cls;
    int number;
    std::unique_ptr<Problem> (*make)();
    // The answer worked out from the shown numbers, the way a student would.
    std::function<double(const QStringList& question, const Numbers& x)> recompute;
    // How far the rounding of the shown numbers may move that answer, in percent.
    double slackPercent;
};

// The last line of a question holds the sentence that asks for something, and its wording tells
// the two forms of a page apart. The list must not be empty, because last() requires an element.
bool asksRainDepth(const QStringList& q) { return q.last().contains(QLatin1String("depth of the rain")); }
bool asksLoad(const QStringList& q) { return q.last().contains(QLatin1String("total mass of the load")); }

// The table is built on the first call and lives until the program ends, so the references that
// pageCase() hands out stay valid.
const std::vector<PageCase>& pages() {
    static const std::vector<PageCase> list = {
        {"TFP16a", 6, &test1::makeTFP16a,
         [](const QStringList&, const Numbers& x) {  // M1, M2, D
             // Mass of water over mass of dry soil. With 300, 250 and 50 gram this is 50 * 100 /
             // 200 = 25 %. The slack is only floating-point noise, so the judged answer must
             // follow from exactly the numbers shown.
             return (x[0] - x[1]) * 100 / (x[1] - x[2]);
         },
         1e-9},
        {"TFP17", 7, &test1::makeTFP17,
         [](const QStringList& q, const Numbers& x) {  // 1 (m), n, S0, then N or S1
             // A layer of 1 m is 1000 mm deep, so with n and S in percent it holds n * S / 10 mm
             // of water. For n = 40 and S rising from 50 to 60, the rain is 10 * 40 / 10 = 40 mm.
             // The last line is the inverse: 50 + 40 * 10 / 40 = 60 %.
             const double n = x[1], S0 = x[2];
             if (asksRainDepth(q)) return (x[3] - S0) * n / 10;
             return S0 + x[3] * 10 / n;
         },
         1.5},
        {"TFP18", 8, &test1::makeTFP18,
         [](const QStringList&, const Numbers&) { return (1 - M_PI / 4) * 100; }, 0.01},
        {"TFP19", 9, &test1::makeTFP19,
         [](const QStringList& q, const Numbers& x) {  // A, M, s, w  or  A, s, w, d, 1 (ton), 1000 (kg)
             // Floating displaces the ship's added mass in water, at 1 ton per m³. An area of 500
             // m² sinking 0.8 m therefore carries 400 ton, and 400 ton gives 400 / 500 = 0.8 m
             // back. The sand and water percentages occupy places in x but play no part.
             if (asksLoad(q)) return x[0] * x[3];
             return x[1] / x[0];
         },
         0.2},
        {"TFP1A", 10, &test1::makeTFP1A,
         [](const QStringList&, const Numbers& x) {  // V, wet total, dry total, ring, 2.65
             // Water has 1 g per cm³, so its mass in gram is also its volume in cm³. With V = 100,
             // 250 wet, 230 dry and a ring of 71: water is 20, grains 159 / 2.65 = 60, pores 40,
             // and the saturation 50 %.
             const double water = x[1] - x[2], grains = x[2] - x[3];
             const double pores = x[0] - grains / x[4];
             return water / pores * 100;
         },
         2.0},
    };
    return list;
}

// Looks a row up by its class name and returns a reference into the table. An unknown name ends
// the whole test program through qFatal, so there is no value to return after it.
const PageCase& pageCase(const QString& cls) {
    for (const PageCase& p : pages())
        if (cls == QLatin1String(p.cls)) return p;
    qFatal("no page %s", qPrintable(cls));
}

// Makes the problem of a row for one seed, in randomized mode. The tests below vary the seed to
// meet different numbers and forms.
std::unique_ptr<Problem> drawn(const PageCase& pc, std::uint64_t seed) {
    return drawnAt(seed, pc.cls, pc.make, Randomized::Yes);
}

// Numbers masked, so that texts compare whatever was drawn.
QString masked(const QStringList& lines) {
    // A decimal number becomes a single mark, while a full stop that ends a sentence stays: "is
    // 12.5 mm." turns into "is # mm." and "is 12." into "is #.". The lines are joined with '|',
    // which is how the expected texts mark line breaks.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    return QString(lines.join(QLatin1Char('|'))).replace(number, QStringLiteral("#"));
}

// Writes a figure to disk for inspection by eye, and only when the environment variable is set;
// its value is not looked at. No test result depends on it.
void keep(const QImage& figure, const QString& name) {
    if (qEnvironmentVariableIsSet("QUARVEL_SAVE_FIGURES")) figure.save(QStringLiteral("/tmp/%1.png").arg(name));
}

// Pixels of colour c in the rows yFrom .. yTo - 1 that lie inside the image.
int countColour(const QImage& img, Color c, int yFrom, int yTo) {
    // The strip is clipped to the image, so a caller may pass a yTo beyond the last row.
    return countPixels(img, QRect(0, yFrom, img.width(), yTo - yFrom).intersected(img.rect()), c);
}

// W and H of the figure area.
constexpr int W = 332, H = 209;

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row, so the two names must be changed together.
class Test1ProblemsB : public QObject {
    Q_OBJECT
private slots:
    void questionNumbersGiveTheJudgedAnswer_data();
    void questionNumbersGiveTheJudgedAnswer();
    void everyFormIsPosed_data();
    void everyFormIsPosed();
    void textsAreTheCourseTexts_data();
    void textsAreTheCourseTexts();
    void rejectsWhatIsNotAPositiveNumber_data();
    void rejectsWhatIsNotAPositiveNumber();
    void rodModelHasOneFixedAnswer_data();
    void rodModelHasOneFixedAnswer();
    void mudCompositionDoesNotChangeTheAnswer();

    void ovenDryingFigure();
    void rainFallsIntoTheGroundAndStops();
    void rodModelFigure();
    void shipSinksWhileLoaded();
    void ringFigure();
};

// Five pages with 16 seeds each give 80 rows, each named after its page and seed so that a failure
// can be repeated.
void Test1ProblemsB::questionNumbersGiveTheJudgedAnswer_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("seed");
    for (const PageCase& p : pages())
        for (int seed = 1; seed <= 16; ++seed)
            QTest::addRow("%s seed %d", p.cls, seed) << QString::fromLatin1(p.cls) << seed;
}

void Test1ProblemsB::questionNumbersGiveTheJudgedAnswer() {
    QFETCH(QString, cls);
    QFETCH(int, seed);
    const PageCase& pc = pageCase(cls);
    const auto problem = drawn(pc, seed);
    const QStringList question = problem->question();
    const double c = problem->correctAnswer();
    // The comparison below divides by c, so a zero answer has to be stopped here.
    QVERIFY(c > 0);

    const double worked = pc.recompute(question, numbersIn(question));
    // The deviation is measured in percent of the judged answer and held against the row's own
    // slack, since the numbers shown are rounded differently from page to page.
    QVERIFY2(std::abs(worked - c) * 100 / c <= pc.slackPercent,
             qPrintable(QStringLiteral("worked out %1, page says %2").arg(worked).arg(c)));

    // Answers count as correct up to 5 % off on either side. For c = 20, the values 20.99 and
    // 19.01 must pass while 21.01 and 18.99 must fail. The probes stay 0.05 % away from the limit
    // itself, where floating-point rounding could decide the outcome.
    QVERIFY(problem->isCorrect(c));
    QVERIFY(problem->isCorrect(c * 1.0495));
    QVERIFY(problem->isCorrect(c * 0.9505));
    QVERIFY(!problem->isCorrect(c * 1.0505));
    QVERIFY(!problem->isCorrect(c * 0.9495));

    // The answer line shows the judged answer, rounded to the decimals it is written with.
    const QStringList response = problem->response();
    // Finds the last number of the line: after it only non-digits may follow up to the end. The
    // second group holds the decimals and stays empty for a whole number.
    static const QRegularExpression last(QStringLiteral("(\\d+)(?:\\.(\\d+))?\\D*$"));
    const auto shown = last.match(response.first());
    QVERIFY(shown.hasMatch());
    // The whole match still carries the unit, as in "25.3 %.", so the part before the first space
    // is taken as the number.
    const double written = shown.captured(0).section(QLatin1Char(' '), 0, 0).toDouble();
    // Half a unit of the last written decimal is allowed: 0.05 for "25.3", 0.5 for "25". The 1e-9
    // absorbs the error of binary fractions when the answer lies exactly halfway.
    QVERIFY(std::abs(written - c) <= 0.5 * std::pow(10.0, -shown.captured(2).size()) + 1e-9);
    // The second line is a spacer of two blanks between the answer and the explanation.
    QCOMPARE(response.at(1), QStringLiteral("  "));
}

// The count is the number of different closing sentences a page can pose: two for the pages that
// can ask for either of two quantities, one for the others.
void Test1ProblemsB::everyFormIsPosed_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("forms");
    QTest::newRow("TFP16a") << "TFP16a" << 1;
    QTest::newRow("TFP17") << "TFP17" << 2;
    QTest::newRow("TFP18") << "TFP18" << 1;
    QTest::newRow("TFP19") << "TFP19" << 2;
    QTest::newRow("TFP1A") << "TFP1A" << 1;
}

// Collects the distinct closing sentences over 40 seeds. This works only while such a sentence
// contains no drawn number; fixed ones like 2.65 do no harm, but a drawn one would make the set
// larger than the number of forms.
void Test1ProblemsB::everyFormIsPosed() {
    QFETCH(QString, cls);
    QFETCH(int, forms);
    std::set<QString> asked;
    for (int seed = 1; seed <= 40; ++seed) asked.insert(drawn(pageCase(cls), seed)->question().last());
    QCOMPARE(int(asked.size()), forms);
}

// The expected texts are in masked form: '#' for a number and '|' for a line break. The blanks
// matter too, as an empty line is one blank in a question and two in a response.
void Test1ProblemsB::textsAreTheCourseTexts_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("form");  // a phrase of the question sentence that selects the form
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("response");
    QTest::newRow("TFP16a")
        << "TFP16a" << ""
        << "An amount of soil in a metal dish appears to have a mass of # gram (including the dish).|"
           "After drying in an oven the dish with the dry soil has a mass of # gram. The empty dish is known to "
           "have a mass of # gram.| |"
           "Determine the original water content of the soil, expressed as a percentage."
        << "The correct answer is: w = # %.|  |"
           "The water content is the ratio of the mass of the water and the mass of the dry material.";
    // Opening shared by both forms of this page. It ends in a blank because the next sentence
    // continues on the same line.
    const QString lysimeter =
        "A lysimeter is a closed reservoir filled with soil, in the open air. A certain lysimeter, with a depth of "
        "# meter, contains soil with a porosity of # %. The degree of saturation is # %. ";
    const QString lysimeterWhy =
        "|  |The degree of saturation is the ratio of the volume of the water and the volume of the pores. |"
        "The original depth of water in the lysimeter is # mm. After the shower this is # mm.";
    QTest::newRow("TFP17 saturation")
        << "TFP17" << "average degree"
        << lysimeter + "A rain shower of # mm depth falls on the ground. It is assumed that all rain water enters "
                       "the soil.| |"
                       "Determine the average degree of saturation (S) after the shower, expressed as a percentage."
        << "The correct answer is: S = # %." + lysimeterWhy;
    QTest::newRow("TFP17 rain depth")
        << "TFP17" << "depth of the rain"
        << lysimeter + "A shower of rain falls on the ground. It is assumed that all rain water enters the soil. |"
                       "It has been measured that the degree of saturation after the shower is # %.| |"
                       "What was the depth of the rain shower, expressed in mm?"
        << "The correct answer is: N = # mm." + lysimeterWhy;
    QTest::newRow("TFP18")
        << "TFP18" << ""
        << "A laboratory uses a model of sand, consisting of a large number of cylindrical rods, all of the same "
           "size.| |What is the porosity of the least dense (the loosest) arrangement, as a percentage?"
        << "The correct answer is:  # %.|  |The volume of a rod is pi×r², and the total space around it is #×r². "
           "Then the porosity is (#-pi/#)×# %.";
    const QString ship = "A ship is schematized as a container with a horizontal area of # m². The ship is loaded with ";
    // Explanation shared by both ship forms. It starts with the spacer line, and each row adds its
    // own closing sentence.
    const QString bearing = "|  |Every meter additional draught corresponds to a water volume of # m³. This leads to "
                            "an additional bearing capacity (in agreement with the Archimedes prinicple) of # ton. ";
    QTest::newRow("TFP19 draught")
        << "TFP19" << "increment of the draught"
        << ship + "# (metric) ton mud, consisting of # % sand, and # % water (volume percentages).| |"
                  "Calculate the increment of the draught of the ship (the depth of the ship below water), in meters."
        << "The correct answer is # m." + bearing + "A mass of # ton then corresponds to a depth of # m.";
    QTest::newRow("TFP19 load")
        << "TFP19" << "total mass of the load"
        << ship + "mud, consisting of # % sand, and # % water (volume percentages). The draught of the ship (the "
                  "depth of the ship below water) increases by # m.| |"
                  "Calculate the total mass of the load, in (metric) ton, noting that # ton is equivalent to # kg."
        << "The correct answer is # ton." + bearing + "A depth of # meter then corresponds to a mass of # ton.";
    QTest::newRow("TFP1A")
        << "TFP1A" << ""
        << "In a laboratory a volume of soil of # cm³ is stored in a circular ring. The ring and the soil are "
           "measured to have a mass of # gram. After drying in an oven this mass is reduced to # gram. The mass of "
           "the ring itself is # gram.| |If it is assumed that the mass density of the particle material is # g/cm³, "
           "then determine the degree of saturation (S) of the soil, as a percentage."
        << "The correct answer is: S = # %.|  |From the data the weight of the water and the weight of the particles "
           "can be determined. Because the densities are known, the volume of each component can be calculated, and "
           "also the volume of the pores. Then the degree of saturation S can be calculated.";
}

// Which seed poses which form is not fixed here, so the seeds are tried in turn and the first
// problem of the wanted form is compared. If 40 seeds do not bring it up, the test fails rather
// than passing without a comparison.
void Test1ProblemsB::textsAreTheCourseTexts() {
    QFETCH(QString, cls);
    QFETCH(QString, form);
    QFETCH(QString, question);
    QFETCH(QString, response);
    for (int seed = 1; seed <= 40; ++seed) {
        const auto problem = drawn(pageCase(cls), seed);
        if (!problem->question().last().contains(form)) continue;
        QCOMPARE(masked(problem->question()), question);
        QCOMPARE(masked(problem->response()), response);
        return;
    }
    QFAIL("form never posed");
}

void Test1ProblemsB::rejectsWhatIsNotAPositiveNumber_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("typed");
    for (const PageCase& p : pages())
        for (const char* typed : {"abc", "0", "-3"})
            QTest::addRow("%s '%s'", p.cls, typed) << QString::fromLatin1(p.cls) << QString::fromLatin1(typed);
}

// A refused entry still yields a reading, but one with an error message in place of a value. That
// is why the reading itself is checked before its members are used. The entry " 12" then shows
// that the same check does accept a positive number, even with a leading blank.
void Test1ProblemsB::rejectsWhatIsNotAPositiveNumber() {
    QFETCH(QString, cls);
    QFETCH(QString, typed);
    const auto problem = drawn(pageCase(cls), 1);
    const auto reading = readAnswer(typed, problem->check());
    QVERIFY(reading);
    QVERIFY(!reading->value);
    QCOMPARE(reading->error, QStringLiteral("Please enter a positive number."));
    const auto accepted = readAnswer(QStringLiteral(" 12"), problem->check());
    QVERIFY(accepted && accepted->value);
    QCOMPARE(*accepted->value, 12.0);
}

void Test1ProblemsB::rodModelHasOneFixedAnswer_data() {
    QTest::addColumn<double>("answer");
    QTest::addColumn<bool>("correct");
    QTest::newRow("exact") << 21.46 << true;
    QTest::newRow("4.8 % high") << 22.5 << true;
    QTest::newRow("5.3 % high") << 22.6 << false;
    QTest::newRow("4.99 % low") << 20.39 << true;
    QTest::newRow("5.03 % low") << 20.38 << false;
    QTest::newRow("pi/4 as a percentage") << 78.54 << false;
}

// The problem is drawn in randomized mode with several seeds on purpose: neither the answer nor
// its line may change with them.
void Test1ProblemsB::rodModelHasOneFixedAnswer() {
    QFETCH(double, answer);
    QFETCH(bool, correct);
    for (int seed : {1, 2, 3}) {
        const auto problem = drawn(pageCase(QStringLiteral("TFP18")), seed);
        QCOMPARE(problem->correctAnswer(), 21.46);
        QCOMPARE(problem->isCorrect(answer), correct);
        QCOMPARE(problem->correctAnswerLine(), QStringLiteral("The correct answer is:  21.46 %."));
    }
}

void Test1ProblemsB::mudCompositionDoesNotChangeTheAnswer() {
    // Two ships posed alike but for the mud must have the same answer.
    static const QRegularExpression mud(QStringLiteral("\\d+ % sand, and \\d+ % water"));
    // The key keeps the area, the load or draught, and the closing sentence, so the two forms of
    // the page never meet under one key.
    std::map<QString, std::pair<QString, double>> seen;  // question without the mud -> mud, answer
    std::set<QString> muds;
    int pairs = 0;
    // Two draws that agree in everything but the mud are uncommon among random numbers, hence the
    // high limit on seeds; five such pairs end the search early.
    for (int seed = 1; seed <= 3000 && pairs < 5; ++seed) {
        const auto problem = drawn(pageCase(QStringLiteral("TFP19")), seed);
        QString question = problem->question().join(QLatin1Char('|'));
        const QString composition = mud.match(question).captured(0);
        QVERIFY(!composition.isEmpty());
        muds.insert(composition);
        question.replace(mud, QStringLiteral("MUD"));
        // try_emplace leaves an existing entry alone, so later problems are compared with the
        // first one seen for that question. A new question, or a repeat with the same mud, proves
        // nothing and is skipped.
        const auto [it, fresh] = seen.try_emplace(question, composition, problem->correctAnswer());
        if (fresh || it->second.first == composition) continue;
        QCOMPARE(problem->correctAnswer(), it->second.second);
        ++pairs;
    }
    // All three mud mixtures must have turned up by the time the loop stops, which may be well
    // before seed 3000.
    QCOMPARE(int(muds.size()), 3);
    QVERIFY2(pairs > 0, "no two ships differed only in their mud");
}

// Checks single pixels of the still figure. The harness is declared before the page and is
// therefore destroyed after it; the other figure tests keep the same order.
void Test1ProblemsB::ovenDryingFigure() {
    Harness harness;
    PageOnMenu pm(1, 6, QStringLiteral("TFP16a"), test1::makeTFP16a());
    const QImage fig = figureOf(*pm.page);
    keep(fig, QStringLiteral("tfp16a"));
    struct { int x, y; Color c; } probes[] = {
        {0, 0, clBlack}, {W, H, clBlack}, {1, 1, clWhite},          // frame and its white inside
        {33, 189, clBlack}, {298, 189, clBlack}, {299, 189, clWhite},  // table
        {100, 178, clGray}, {66, 178, clBlack},                       // dish below the heap
        {166, 150, clYellow}, {120, 160, clYellow}, {120, 140, clWhite},  // heap and its 45-degree flank
        {166, 105, clBlack}, {166, 104, clWhite},                     // its narrow top
    };
    // Colours are compared by name so that a failure reports something readable.
    for (const auto& p : probes) QCOMPARE(colorName(fig.pixel(p.x, p.y)), colorName(p.c));
}

void Test1ProblemsB::rainFallsIntoTheGroundAndStops() {
    Harness harness;
    // The seed is fixed only while the problem is made, so that the shower is the same on every
    // run, and is released again straight after.
    Rng::setTestSeed(7);
    PageOnMenu pm(1, 7, QStringLiteral("TFP17"), test1::makeTFP17());
    Rng::setTestSeed(std::nullopt);
    ProblemPage& page = *pm.page;
    // 209 / 5 = 41, the row that separates the sky from the ground. Rain is looked for in rows 0
    // to 40 and ruled out from row 42 down; row 41 itself is left out of both checks.
    const int f = H / 5;

    // Entering the answer box starts the animation. The timer is then stepped by hand, so the test
    // does not wait for real time.
    page.EditVraagEnter();
    const QImage first = figureOf(page);
    keep(first, QStringLiteral("tfp17-first"));
    struct { int x, y; Color c; } probes[] = {
        {0, 0, clBlack}, {W - 1, H - 1, clBlack},  // the bitmap's own border
        {50, 150, clYellow}, {166, 120, clYellow},  // ground, also under the pit
        {10, 120, clWhite},                         // beside the ground block
        {86, 60, clGray}, {166, 96, clGray},        // lysimeter wall and bottom
        {166, 70, clYellow},                        // its soil
    };
    for (const auto& p : probes) QCOMPARE(colorName(first.pixel(p.x, p.y)), colorName(p.c));
    QVERIFY(countColour(first, clBlue, 0, f) > 0);
    QCOMPARE(countColour(first, clBlue, f + 1, H), 0);

    // Halfway through, rain must still be in the air and none of it may show below the surface.
    for (int i = 0; i < 100; ++i) page.TimerTimer();
    const QImage middle = figureOf(page);
    QVERIFY(countColour(middle, clBlue, 0, f) > 0);
    QCOMPARE(countColour(middle, clBlue, f + 1, H), 0);

    // After 200 steps no blue is left anywhere, and the probes show the ground and the lysimeter
    // unchanged. Twenty further steps must leave the picture as it is.
    for (int i = 0; i < 100; ++i) page.TimerTimer();
    const QImage last = figureOf(page);
    keep(last, QStringLiteral("tfp17-last"));
    QCOMPARE(countColour(last, clBlue, 0, H + 1), 0);
    for (const auto& p : probes) QCOMPARE(colorName(last.pixel(p.x, p.y)), colorName(p.c));
    for (int i = 0; i < 20; ++i) page.TimerTimer();
    QCOMPARE(figureOf(page), last);

    // Entering the answer box again lets the same shower fall once more.
    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

void Test1ProblemsB::rodModelFigure() {
    Harness harness;
    PageOnMenu pm(1, 8, QStringLiteral("TFP18"), test1::makeTFP18());
    const QImage fig = figureOf(*pm.page);
    keep(fig, QStringLiteral("tfp18"));
    // Disc (2, 2) is centred at (17, 182); four discs leave a pore around (28, 193).
    QCOMPARE(colorName(fig.pixel(17, 182)), colorName(clYellow));
    // The discs lie 22 pixels apart, so this one is 14 places to the right of (17, 182) and 8 up:
    // 17 + 14 * 22 = 325 and 182 - 8 * 22 = 6.
    QCOMPARE(colorName(fig.pixel(325, 6)), colorName(clYellow));
    QCOMPARE(colorName(fig.pixel(28, 193)), colorName(clBlue));
    QCOMPARE(colorName(fig.pixel(0, 193)), colorName(clBlack));  // border, seen through a pore
    QCOMPARE(colorName(fig.pixel(1, 193)), colorName(clBlue));
    int outlines = 0;
    // Walks from the centre of one disc to that of its right neighbour, 17 + 22 = 39, across the
    // point where they touch. A disc painted over its neighbour's edge would leave no black there.
    for (int x = 17; x <= 39; ++x) outlines += fig.pixel(x, 182) == clBlack;
    QVERIFY(outlines > 0);  // touching discs keep their outlines
    // Discs, outlines and pores must cover the whole area, with no background showing through.
    QCOMPARE(countColour(fig, clWhite, 0, H), 0);
}

void Test1ProblemsB::shipSinksWhileLoaded() {
    Harness harness;
    PageOnMenu pm(1, 9, QStringLiteral("TFP19"), test1::makeTFP19());
    ProblemPage& page = *pm.page;

    struct Probe { int x, y; Color c; };
    // Returns a description of the first pixel that is wrong, or an empty string when all agree.
    // QCOMPARE leaves its function with a plain return, so it cannot be used inside a lambda that
    // returns a value; the callers compare the string instead.
    const auto expect = [](const QImage& fig, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            if (fig.pixel(p.x, p.y) != p.c) return QStringLiteral("(%1, %2) is %3").arg(p.x).arg(p.y).arg(colorName(fig.pixel(p.x, p.y)));
        return QString();
    };

    page.EditVraagEnter();
    const QImage first = figureOf(page);
    keep(first, QStringLiteral("tfp19-first"));
    // Before loading, the water surface is at row 104 and the bottom of the ship at row 125, with
    // water directly below it.
    QCOMPARE(expect(first, {{0, 0, clBlack}, {10, 50, clWhite}, {10, 104, clBlack}, {10, 150, clBlue},
                            {166, 110, clWhite}, {166, 124, clWhite}, {166, 125, clBlack}, {166, 130, clBlue},
                            {83, 60, clBlack}, {83, 55, clWhite}, {249, 100, clBlack}}),
             QString());

    // Forty steps complete the loading. The bottom moves from row 125 to 165 and the top of the
    // line at x = 83 from 60 to 100, while the mud shows between rows 141 and 165.
    for (int i = 0; i < 40; ++i) page.TimerTimer();
    const QImage last = figureOf(page);
    keep(last, QStringLiteral("tfp19-last"));
    // 40 pixels deeper, with 24 pixels of mud on board.
    QCOMPARE(expect(last, {{10, 150, clBlue}, {166, 140, clWhite}, {166, 141, clBlack}, {166, 150, clYellow},
                           {166, 165, clBlack}, {166, 166, clBlue}, {166, 130, clWhite}, {83, 100, clBlack},
                           {83, 95, clWhite}}),
             QString());
    // Further steps must not move the ship any deeper.
    for (int i = 0; i < 10; ++i) page.TimerTimer();
    QCOMPARE(figureOf(page), last);

    // Entering the box again starts over with the empty ship, pixel for pixel.
    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

// Checks the still figure of the soil in its ring. The probes at (74, 188) and (258, 149) lie near
// opposite corners of the soil, so they show that it fills the space between the walls from the
// table to its surface.
void Test1ProblemsB::ringFigure() {
    Harness harness;
    PageOnMenu pm(1, 10, QStringLiteral("TFP1A"), test1::makeTFP1A());
    const QImage fig = figureOf(*pm.page);
    keep(fig, QStringLiteral("tfp1a"));
    struct { int x, y; Color c; } probes[] = {
        {0, 0, clBlack}, {W, H, clBlack}, {1, 1, clWhite},
        {33, 189, clBlack}, {298, 189, clBlack},
        {69, 170, clSilver}, {263, 170, clSilver},  // the walls
        {71, 155, clSilver}, {67, 150, clWhite},    // bevelled top of the left wall, rising inwards
        {261, 155, clSilver}, {265, 150, clWhite},  // and of the right wall
        {166, 170, clYellow}, {74, 188, clYellow}, {258, 149, clYellow},
        {166, 148, clBlack}, {166, 147, clWhite},  // the soil surface
    };
    for (const auto& p : probes) QCOMPARE(colorName(fig.pixel(p.x, p.y)), colorName(p.c));
}

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// here, after the class; without it the meta-object code that finds the test slots would be
// undefined at link time.
QTEST_MAIN(Test1ProblemsB)
#include "test_test1_problems_b.moc"
