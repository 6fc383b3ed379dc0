// Test 5, problems 4 to 9: the numbers shown in a question lead to the answer that is judged,
// the tolerances hold at their edges, the texts are the course's own, the answer checks, the
// taller boxes, and the figures: the triaxial cell compressed, the shear box, the stress paths.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "frame/problem.h"
#include "problems/test5/test5.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Seeds run from 1 to this value, so each test that loops over them checks the same 200 draws on
// each run, and a failure can be repeated from its seed.
constexpr int kSeeds = 200;
// In square metres, so a force in N divided by it gives Pa and a further division by 1000 gives
// kPa: 113.4 N on this area of 0.001134 m² is about 100 kPa.
const double kArea = 0.25 * M_PI * 0.038 * 0.038;  // m²

std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, "TFP5" + std::to_string(number), [number] { return test5::makeProblem(number); });
}

double deg(double rad) { return rad * 180 / M_PI; }

// --- the answer worked out from the shown numbers, the way a student would

double fromQuestion(int number, const QStringList& q) {
    // The numbers come in reading order, so the indexes below depend on the wording: a digit
    // inside the words, such as the 1 in "test 1", takes a place too. A reworded question may
    // shift them all.
    const QList<double> x = numbersIn(q);
    switch (number) {
    // The factor 1e-6 turns mm² into m², and the division by 1000 turns Pa into kPa. With a cell
    // pressure of 50 kPa, 38 mm and 113.4 N, ds is 100 kPa and the angle is asin(100 / 200) = 30
    // degrees.
    case 4: {  // cell pressure, diameter in mm, piston force in N
        const double s3 = x[0], ds = x[2] / (0.25 * M_PI * x[1] * x[1] * 1e-6) / 1000;
        return deg(std::asin(ds / (2 * s3 + ds)));
    }
    case 5: {  // friction angle, vertical stress: the horizontal stress is the smaller, failure on vertical planes
        // For 30 degrees s is 0.5, so the horizontal stress is 0.75 / 1.25 = 0.6 of the vertical
        // one. A vertical stress of 100 kPa then gives tan(30) * 60, about 34.6 kPa.
        const double phi = x[0] * M_PI / 180, s = std::sin(phi);
        return std::tan(phi) * x[1] * (1 - s * s) / (1 + s * s);
    }
    case 6:  // "test 1", p1, q1, "test 2", p2, q2, read as centres and radii of two Mohr circles
        // Taking differences makes the cohesion drop out, as it adds the same amount to both
        // radii. Points (20, 10) and (60, 30) give asin(20 / 40) = 30 degrees.
        return deg(std::asin((x[5] - x[2]) / (x[4] - x[1])));
    case 7:  // cell pressure, additional vertical stress
        // The cell pressure x[0] shifts the Mohr circle without changing its radius, so it plays
        // no part in the answer.
        return x[1] / 2;
    case 8:  // cell pressure increase, vertical stress increase
        // The cell pressure acts in all three directions and counts in full, the extra vertical
        // stress in one direction and counts for a third: 30 and 60 kPa give 30 + 20 = 50 kPa.
        return x[1] / 3 + x[0];
    case 9: {  // 3.8 cm, then per test: cell pressure, force, pore pressure; two effective Mohr circles
        // Returns centre and radius. The pore pressure moves only the centre, since it cancels in
        // the difference of the two stresses: s3 = 20, s1 = 120 and u = 10 give centre 60 and
        // radius 50.
        auto circle = [&](int i) {
            const double s3 = x[i], s1 = s3 + x[i + 1] / kArea / 1000, u = x[i + 2];
            return std::pair{(s1 + s3) / 2 - u, (s1 - s3) / 2};
        };
        const auto [p1, r1] = circle(1);
        // The second test starts at 4 because the diameter takes index 0 and each test takes three
        // numbers.
        const auto [p2, r2] = circle(4);
        return deg(std::asin((r2 - r1) / (p2 - p1)));
    }
    }
    // Reached only for a number without a case. Comparisons with NAN are false, so the closeness
    // check in the calling test fails and cannot pass by accident.
    return NAN;
}

// --- the texts: {0} {1} {2} stand for a number with that many decimals, right-aligned

struct Texts {
    // One template per line of text, in the order in which the problem gives them. Lines that hold
    // only blanks have entries of their own.
    QStringList question, response;
};

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const Texts& textsOf(int number) {
    static const std::map<int, Texts> texts = {
        {4,
         {{"In a triaxial apparatus a sample of dry sand has been tested, using a constant cell pressure of {1} kPa. "
           "The diameter of the sample is  38 mm. The maximum axial force in the loading piston during the test is "
           "{1} N.",
           "  ", "What is the friction angle of the sand, in degrees ?"},
          {"The correct answer is {1} degrees.", "  ",
           "The minor principal stress is the cell pressure. The major principal stress is the cell pressure plus the "
           "stress due to the vertical load. This determines the Mohr circle. Because the cohesion is zero, the "
           "friction angle can now be determined."}}},
        {5,
         {{"On a dry sand a simple shear test is performed. In a previous triaxial test it has been found that the "
           "friction angle of this sand is {0} degrees.",
           "The sand is poured very carefully in the shear box, in order to ensure that the horizontal stress is as "
           "small as possible.",
           "The vertical normal stress on the sample is {1} kPa. ", " ", "What is the maximum shear stress, in kPa ?"},
          {"The correct answer is {2} kPa.", "  ",
           "Failure will occur along vertical planes because the horizontal normal stress is smaller than the "
           "vertical normal stress, by a factor (1-s*s)/(1+s*s), where s=sin(phi). The maximum shear stress is "
           "tan(phi) times the horizontal normal stress."}}},
        {6,
         {{"In Sydney (Australia) some triaxial tests have been performed. You receive the results by fax, giving the "
           "graph at the left, and the folllowing text :",
           "  ", "Critical effective stresses test 1 : ", "   p = {2} kPa, q = {2} kPa.",
           "Critical effective stresses test 2 : ", "   p = {2} kPa, q = {2} kPa.", "  ",
           "Determine the friction angle of the soil from these data, in degrees."},
          {"The correct answer is {1} degrees.", "  ",
           "The notation with p and q usually means that p=(s1+s3)/2 and q=(s1-s3)/2. From the data two critical "
           "Mohr circles can be determined and drawn. The slope of the envelope touching the two circles is the "
           "friction angle.",
           "Note that some laboratories use the definitions p=(s1+s2+s3)/3 and q=(s1-s3). It may be worthwhile to "
           "check.",
           "Read with p=(s1+s2+s3)/3 and q=s1-s3, as the stress paths of slope 3 in the graph suggest, the friction "
           "angle is {1} degrees."}}},
        {7,
         {{"On a clay sample a consolidated undrained test is performed. The (constant) cell pressure is {1} kPa, and "
           "it is observed that the sample fails when the axial force in the piston produces an additional vertical "
           "stress of {1} kPa on the sample.",
           " ", "Determine the undrained shear strength of the soil, in kPa."},
          {"The correct answer is {1} kPa.", "  ",
           "The undrained shear strength equals the maximum radius of the Mohr circle, that is one half the maximum "
           "difference between the two principal stresses."}}},
        {8,
         {{"In an undrained triaxial test on a fully saturated clay sample the cell pressure is first increased by "
           "{1} kPa, and then the vertical pressure is additionally increased by {1} kPa.",
           "You do not trust the pore pressure transducer, and therefore you want to compare the measurement with the "
           "theoretical value for a completely saturated elastic sample.",
           " ", "Determine this theoretical pore pressure, in kPa."},
          {"The correct answer is {2} kPa.", "  ",
           "In a saturated clay, without dilatancy, the theoretical value of the pore pressure is:",
           "  p=(ds1+ds2+ds3)/3", "or, in triaxial conditions:", "  p=ds3+(ds1-ds3)/3."}}},
        {9,
         {{"On two identical clay samples triaxial tests are performed. The diameter of the samples is 3.8 cm. In the "
           "first test the cell pressure is 20.0 kPa, and failure occurs at a force of {1} N in the loading piston. "
           "At that moment the pore pressure is {1} kPa. In the second test the cell pressure is 60.0 kPa, and "
           "failure occurs at a force of {1} N in the loading piston. At that moment the pore pressure is {1} kPa.",
           " ", "Determine the friction angle, in degrees."},
          {"The correct answer is {1} degrees.", "  ",
           "The test data can be represented by two critical Mohr circles for the effective stresses. The slope of "
           "the envelope is the firction angle. The solution can also be obtained analytically by writing down the "
           "relations between minor and major principal stress in the two critical states.",
           "  "}}},
    };
    // Throws std::out_of_range for a number outside 4 to 9, so a problem added to the tests needs
    // its texts here first.
    return texts.at(number);
}

// --- pages and their figures

struct SeededPage : PageOnMenu {
    // The order matters: seeded() runs while the arguments for the base are prepared, so the
    // problem is drawn under the fixed seed, and the body runs once the page has been built. The
    // same number and seed therefore give the same page.
    explicit SeededPage(int number, quint64 seed = 11)
        : PageOnMenu(5, number, QStringLiteral("TFP5%1").arg(number), seeded(number, seed)) {
        // The seed is shared state outside this object. Left set, it would still be in force for
        // problems drawn later in the same run.
        Rng::setTestSeed(std::nullopt);
    }
    // Static because it is called before the base class exists, when no ordinary method of the
    // object may be used. The seed has to be set before makeProblem, which draws the numbers.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test5::makeProblem(number);
    }
    // Calls the timer's handler directly, so an animation advances by an exact number of steps and
    // no test has to wait for real time.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) page->TimerTimer();
    }
};

// The figure as its page shows it, `height` pixels down from the figure area's top.
QImage shownFigure(ProblemPage& page, int height) {
    // Drawn afresh before copying, so the image shows the state after the latest ticks.
    page.DrawFigure();
    const LayoutMetrics& m = testMetrics();
    // The extra pixel in width and height brings the last column and row inside the copy. The
    // height comes from the caller because the triaxial cell hangs below the ordinary figure area.
    QImage area = page.surface().copy(m.FigureLeft, m.FigureTop, m.FigureWidth + 1, height + 1);
    area.setDevicePixelRatio(1.0);
    return area;
}

// The triaxial cell in Quarvel5's figure area (332 x 209): a bitmap of 332 x 313.
constexpr int kCellHeight = 313;

}  // namespace

// Qt Test runs each private slot once per row of the slot with the same name plus "_data". The
// harness is one member shared by all tests, so message boxes recorded earlier must be cleared
// before they are counted.
class Test5ProblemsA : public QObject {
    Q_OBJECT
    Harness harness;
    // Kept out of the slots section, or Qt Test would run it as a test. Three data slots forward
    // to it, so they share one table.
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { pages_data(); }
    void toleranceEdges();
    void stressPathsReadEitherWay();
    void textsAreTheCoursesOwn_data() { pages_data(); }
    void textsAreTheCoursesOwn();
    void answerChecks_data();
    void answerChecks();
    void boxHeights_data();
    void boxHeights();
    void hostileAnswersOnTheRealPages_data();
    void hostileAnswersOnTheRealPages();

    void cellCompressedAfterTheQuestion_data();
    void cellCompressedAfterTheQuestion();
    void cellAnimationStopsAndRestarts_data();
    void cellAnimationStopsAndRestarts();
    void porePressureCellStandsStill();
    void twoTestsTickSlowlyUntilAsked();
    void shearBoxShears_data();
    void shearBoxShears();
    void stressPathsDrawnThick();
};

// The columns must be declared before the rows are filled. The two verdicts are read only by the
// test of the texts; the other users of this table fetch the number alone.
void Test5ProblemsA::pages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP54") << 4 << "That is correct." << "Not correct.";
    QTest::newRow("TFP55") << 5 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP56") << 6 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP57") << 7 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP58") << 8 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP59") << 9 << "Your answer is correct." << "Your answer is not correct.";
}

void Test5ProblemsA::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        // Being judged right leaves a margin of 5 percent, which could hide a slightly wrong
        // formula. The next check is ten times tighter: with an answer of 40 the two may differ by
        // at most 0.2.
        QVERIFY2(p->isCorrect(x), qPrintable(p->question().join('\n')));
        // Only the rounding of the shown numbers may separate the two.
        QVERIFY2(std::abs(x - c) <= 0.005 * c, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        const QString line = p->response().first();
        // The shown answer may be off by half a unit of its last decimal, so 33.7 stands for 33.65
        // to 33.75. The 1e-9 absorbs floating point error exactly at the edge.
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= halfLastDigit(line) + 1e-9, qPrintable(line));
    }
}

void Test5ProblemsA::toleranceEdges() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // The edges below are multiples of the answer, so they lie on the expected sides only if
        // it is positive. For 40, the values 41.996 and 38.004 are right, and 42.004 and 37.996
        // are wrong.
        QVERIFY(c > 0);
        QVERIFY(p->isCorrect(c * 1.0499));
        QVERIFY(p->isCorrect(c * 0.9501));
        QVERIFY(!p->isCorrect(c * 1.0501));
        QVERIFY(!p->isCorrect(c * 0.9499));
    }
    // The undrained test shows twice the strength asked for: giving it back is wrong.
    if (number == 7) {
        const auto p = drawn(7, 3);
        // Index 1 is the additional vertical stress; index 0 is the cell pressure.
        QVERIFY(!p->isCorrect(numbersIn(p->question())[1]));
    }
}

// The graph draws the tests as stress paths of slope 3 from the cell pressures: p = (s1+s2+s3)/3 and
// q = s1-s3. Read that way, each shown point is a Mohr circle with s3 = p - q/3 and s1 = p + 2q/3, and
// the envelope over the two gives a second friction angle, which the page accepts as well.
void Test5ProblemsA::stressPathsReadEitherWay() {
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(6, seed);
        const QList<double> x = numbersIn(p->question());
        // The centre comes out as p + q/6 and the radius as q/2. Points (50, 30) and (100, 50)
        // give a difference of 10 in radius and 53.3 in centre, so 10.8 degrees, against 23.6 when
        // read the other way.
        auto circle = [&](int i) {
            const double s3 = x[i] - x[i + 1] / 3, s1 = x[i] + 2 * x[i + 1] / 3;
            return std::pair{(s1 + s3) / 2, (s1 - s3) / 2};
        };
        const auto [c1, r1] = circle(1);
        const auto [c2, r2] = circle(4);
        const double other = deg(std::asin((r2 - r1) / (c2 - c1)));
        const double own = p->correctAnswer();
        const QString where = QStringLiteral("seed %1: %2 and %3").arg(seed).arg(own).arg(other);
        // The gap keeps the two accepted bands apart: 1.051 times the second angle stays below
        // 0.64 of the first, whose band starts at 0.95. Without it, an answer just outside one
        // band could fall inside the other and the checks below would mean nothing.
        QVERIFY2(other > 5 && other < 0.6 * own, qPrintable(where));

        // The second angle is worked out from the rounded numbers shown: its edges are probed a little wider.
        for (double answer : {own, other, own * 1.0499, own * 0.9501, other * 1.049, other * 0.951})
            QVERIFY2(p->isCorrect(answer), qPrintable(where + QStringLiteral(": %1 judged wrong").arg(answer)));
        // Just outside either band. This also shows that the space between the two angles is
        // refused, so the page does not accept one wide range.
        for (double answer : {own * 1.0501, own * 0.9499, other * 1.051, other * 0.949})
            QVERIFY2(!p->isCorrect(answer), qPrintable(where + QStringLiteral(": %1 judged right").arg(answer)));

        // The added last line gives the second angle; typed as it reads, it is right.
        const QString line = p->response().last();
        QVERIFY2(line.startsWith(QStringLiteral("Read with p=(s1+s2+s3)/3 and q=s1-s3,")), qPrintable(line));
        // The formulas in this line contain digits too, so the angle has to be taken as the last
        // number.
        const double shown = numbersIn({line}).last();
        // The allowance of 0.01 on top of the rounding is there because the second angle is
        // computed here from the rounded p and q of the question.
        QVERIFY2(std::abs(shown - other) <= halfLastDigit(line) + 0.01, qPrintable(where + QLatin1Char('\n') + line));
        QVERIFY(p->isCorrect(shown));
    }
}

void Test5ProblemsA::textsAreTheCoursesOwn() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const Texts& texts = textsOf(number);
    // Many seeds, because the numbers change in length from draw to draw and the alignment and
    // decimals must fit the templates each time.
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question(), r = p->response();
        QVERIFY2(matchesTemplates(texts.question, q), qPrintable(q.join('\n')));
        QVERIFY2(matchesTemplates(texts.response, r), qPrintable(r.join('\n')));
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
}

void Test5ProblemsA::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: judged
    const QString positive = "Please enter a positive number.";
    const QString number = "Please enter a number.";
    // Problem 8 is left out because it takes any number, zero and negative ones included; its rows
    // follow separately.
    for (int k : {4, 5, 6, 7, 9}) {
        const QByteArray page = "TFP5" + QByteArray::number(k);
        QTest::newRow(page + ": zero") << k << "0" << positive;
        QTest::newRow(page + ": negative") << k << "-3" << positive;
        QTest::newRow(page + ": letters") << k << "abc" << positive;
        // A decimal comma gets a message of its own, not the general one about a positive number.
        QTest::newRow(page + ": comma") << k << "1,5" << kDecimalComma;
        // A blank after the number is refused, while the next row shows that one before it is
        // accepted.
        QTest::newRow(page + ": trailing blank") << k << "12 " << positive;
        QTest::newRow(page + ": leading blank") << k << " 12" << "";
        QTest::newRow(page + ": small") << k << "0.001" << "";
    }
    QTest::newRow("TFP58: zero") << 8 << "0" << "";
    QTest::newRow("TFP58: negative") << 8 << "-3" << "";
    QTest::newRow("TFP58: bare point") << 8 << "-.5" << "";
    QTest::newRow("TFP58: huge") << 8 << "1e300" << "";
    QTest::newRow("TFP58: letters") << 8 << "abc" << number;
    QTest::newRow("TFP58: comma") << 8 << "1,5" << kDecimalComma;
}

void Test5ProblemsA::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // One fixed draw is enough, since the rows vary the typed text and not the problem.
    const auto p = drawn(number, 5);
    expectReading(*p, typed, error);
}

// In each row the response starts 133 pixels below the question's height: 209 gives 342 and 230
// gives 363. A change to the question box has to move the response along with it.
void Test5ProblemsA::boxHeights_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("responseTop");
    QTest::addColumn<int>("responseHeight");
    QTest::newRow("TFP54") << 4 << 209 << 342 << 160;
    QTest::newRow("TFP56") << 6 << 230 << 363 << 184;
    QTest::newRow("TFP57") << 7 << 209 << 342 << 160;
    QTest::newRow("TFP58") << 8 << 209 << 342 << 190;
    QTest::newRow("TFP59") << 9 << 209 << 342 << 190;
}

void Test5ProblemsA::boxHeights() {
    QFETCH(int, number);
    QFETCH(int, question);
    QFETCH(int, responseTop);
    QFETCH(int, responseHeight);
    SeededPage s(number);
    expectAnswerColumn(*s.page, question, responseTop, responseHeight);
    // The answer field keeps its distance of 48 above the response, so it moves down with a taller
    // question: 294 for most pages, 315 for problem 6.
    QCOMPARE(s.page->EditVraag->y(), responseTop - 48);
}

void Test5ProblemsA::hostileAnswersOnTheRealPages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negativeJudged");  // on the pages that take any number
    QTest::addColumn<bool>("positiveJudged");
    // 1 << 20 is 1048576 digits, far beyond the range of a double, so the text is refused as a
    // number and not judged as infinity.
    QTest::newRow("1 MB of digits") << QString(1 << 20, QLatin1Char('7')) << false << false;
    // The zero character is appended as a QChar so that it is really part of the string. The valid
    // digit in front of it must not be enough to get the text judged.
    QTest::newRow("NUL") << (QStringLiteral("5") + QChar(0)) << false << false;
    QTest::newRow("nan") << "nan" << false << false;
    QTest::newRow("1e999") << "1e999" << false << false;
    // The one row where the pages differ: a negative number is judged on problem 8 and refused on
    // the others.
    QTest::newRow("-.5") << "-.5" << true << false;
    // Large but still within the range of a double, unlike 1e999 above, so it is judged on every
    // page.
    QTest::newRow("1e300") << "1e300" << true << true;
}

void Test5ProblemsA::hostileAnswersOnTheRealPages() {
    QFETCH(QString, text);
    QFETCH(bool, negativeJudged);
    QFETCH(bool, positiveJudged);
    auto program = buildProgram(QStringLiteral("Quarvel5"));
    program->makeAllPages();
    int seen = 0;
    for (const auto& form : program->pages) {
        auto* page = qobject_cast<ProblemPage*>(form.get());
        // The cast gives null for forms that are not problem pages, so that test has to come
        // before the number is asked for.
        if (!page || page->number() < 4 || page->number() > 9) continue;
        ++seen;
        const bool anyNumber = page->number() == 8;
        page->open(page->openingControl());
        // Cleared for each page, as the count of exactly one box below would otherwise include
        // those of earlier pages.
        harness.boxes.clear();
        page->EditVraag->setText(text);
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
        // A judged text must leave the page answered without any message. A refused one must give
        // one message, empty the field and leave the question open for another try.
        if (anyNumber ? negativeJudged : positiveJudged) {
            QVERIFY(page->answered());
            QVERIFY(harness.boxes.shown().empty());
        } else {
            QCOMPARE(int(harness.boxes.shown().size()), 1);
            QCOMPARE(harness.boxes.shown()[0].text, anyNumber ? QStringLiteral("Please enter a number.")
                                                              : QStringLiteral("Please enter a positive number."));
            QVERIFY(page->EditVraag->text().isEmpty());
            QVERIFY(!page->answered());
        }
        page->hide();
    }
    // Guards against an empty success: if the filter matched no page, the loop would check nothing
    // and the test would still pass.
    QCOMPARE(seen, 6);
}

// The cell: wall at 100, floor at 303, lid down to 130, sample from 143 to 189 on the pedestal at 283,
// its top at 179 + n div 4; the gauge centred at (166, 20 + n div 4).

void Test5ProblemsA::cellCompressedAfterTheQuestion_data() {
    // The tick counts are chosen around the needle's turn: 0 before it, 90 where it has just swung
    // over, and 120 at the end of the animation.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Color>("sample");
    QTest::newRow("TFP54 at 0") << 4 << 0 << clYellow;
    QTest::newRow("TFP54 at 90") << 4 << 90 << clYellow;
    QTest::newRow("TFP54 at 120") << 4 << 120 << clYellow;
    QTest::newRow("TFP57 at 120") << 7 << 120 << clOlive;
    QTest::newRow("TFP59 at 90") << 9 << 90 << clOlive;
}

void Test5ProblemsA::cellCompressedAfterTheQuestion() {
    QFETCH(int, number);
    QFETCH(int, ticks);
    QFETCH(Color, sample);
    SeededPage s(number);
    // Entering the answer field puts the animation at its start, so the ticks that follow count
    // from zero.
    s.page->EditVraagEnter();
    s.ticks(ticks);
    const QImage f = shownFigure(*s.page, kCellHeight);
    // Integer division, so the sample sinks one pixel per four ticks: 90 ticks give 22 and a top
    // at 201, 120 ticks give 30 and a top at 209. The gauge sinks by the same amount.
    const int top = 179 + ticks / 4, gy = 20 + ticks / 4;
    expectPixels(f, {// framed whole, the floor at its foot
                     {0, 0, clBlack}, {331, 0, clBlack}, {0, 312, clBlack}, {331, 312, clBlack}, {1, 1, clWhite},
                     {20, 308, clMaroon}, {20, 302, clWhite}, {20, 303, clBlack},
                     // base and pedestal, lid, walls, water filled to 10 below the lid
                     {120, 298, clSilver}, {166, 285, clSilver}, {120, 125, clSilver}, {105, 200, clBlack},
                     {106, 200, clWhite}, {107, 200, clBlack}, {115, 139, clWhite}, {115, 140, clBlack},
                     {115, 141, clBlue}, {223, 200, clBlue}, {224, 200, clBlack}, {225, 200, clWhite},
                     // the sample shortened, its cap on top, the membrane 2 pixels out
                     {166, top + 1, sample}, {166, 281, sample}, {150, top, clBlack}, {150, top - 3, clSilver},
                     {150, top - 12, clBlue}, {141, 250, clBlack}, {142, 250, clBlue}, {191, 250, clBlack},
                     {190, 250, clBlue}, {137, 287, clBlack},
                     // piston and gauge; the needle's tip at 50 degrees, then from 90 ticks on at 140
                     {166, 100, clSilver}, {166, gy, clBlack}, {152, gy, clBlack}, {153, gy, clSilver}, {154, gy, clBlack}, {155, gy, clWhite}});
    // The needle is told by two points on either side of the gauge's centre, one black and one
    // white. The next line expects them the other way round, moved down with the gauge.
    if (ticks == 0) expectPixels(f, {{160, 12, clBlack}, {174, 14, clWhite}});
    if (ticks >= 90) expectPixels(f, {{174, gy - 6, clBlack}, {160, gy - 8, clWhite}});
}

void Test5ProblemsA::cellAnimationStopsAndRestarts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("height");
    QTest::newRow("TFP54") << 4 << 120 << kCellHeight;
    QTest::newRow("TFP57") << 7 << 120 << kCellHeight;
    QTest::newRow("TFP59") << 9 << 120 << kCellHeight;
    QTest::newRow("TFP55") << 5 << 30 << 209;
}

void Test5ProblemsA::cellAnimationStopsAndRestarts() {
    QFETCH(int, number);
    QFETCH(int, last);
    QFETCH(int, height);
    SeededPage s(number);
    s.page->EditVraagEnter();
    const QImage first = shownFigure(*s.page, height);
    // Stops one tick short, so that the single tick after it shows whether the animation really
    // runs up to the expected last step.
    s.ticks(last - 1);
    const QImage almost = shownFigure(*s.page, height);
    s.ticks(1);
    const QImage end = shownFigure(*s.page, height);
    // For the cell the step from 119 to 120 is visible because the quotient by four goes from 29
    // to 30. A last tick that is not a multiple of four might change nothing in the picture.
    QVERIFY(almost != end);
    s.ticks(100);
    // A hundred ticks beyond the end must leave the figure as it is, so the count may not run on
    // or start again by itself.
    QCOMPARE(shownFigure(*s.page, height), end);
    // Entering the field once more rewinds the figure to its first picture, even after the
    // animation has finished.
    s.page->EditVraagEnter();
    QCOMPARE(shownFigure(*s.page, height), first);
}

void Test5ProblemsA::porePressureCellStandsStill() {
    SeededPage s(8);
    // No timer is made for this page, so the pointer is null and must not be used here.
    QVERIFY(!s.page->timer);
    s.page->EditVraagEnter();
    const QImage f = shownFigure(*s.page, kCellHeight);
    // The sample's top edge is still at 179 and the needle is in its starting position, so nothing
    // has been compressed.
    expectPixels(f, {{166, 180, clOlive}, {166, 179, clBlack}, {160, 12, clBlack}, {0, 312, clBlack}});
    // Asked directly as well, the problem reports that there is nothing to animate.
    QVERIFY(!s.page->problem().tick());
}

void Test5ProblemsA::twoTestsTickSlowlyUntilAsked() {
    SeededPage s(9);
    QVERIFY(s.page->timer);
    // In milliseconds: one step a second while the question is being read, ten times as fast once
    // the answer field is entered.
    QCOMPARE(s.page->timer->interval(), 1000);
    s.page->EditVraagEnter();
    QCOMPARE(s.page->timer->interval(), 100);
}

// The shear box (332 x 209): hinges at 55 and 277 on 185, walls 104 long, the sample from 61 to 269.
void Test5ProblemsA::shearBoxShears_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<Color>("leftOfSample");   // (66, 100)
    QTest::addColumn<Color>("rightOfWall");    // (280, 100)
    QTest::addColumn<Color>("shearArrow");     // (200, 83)
    QTest::addColumn<Color>("leftWall");       // (57, 150)
    QTest::addColumn<int>("load");             // the vertical load arrow's x, over the middle of the top plate
    QTest::newRow("at 0") << 0 << clYellow << clWhite << clWhite << clSilver << 166;
    // The load arrow travels 27 pixels with the top plate, which on a wall 104 long is a tilt of
    // about 15 degrees. The sample leaves the point at its upper left and covers one to the right
    // of the upright wall.
    QTest::newRow("at 30") << 30 << clWhite << clYellow << clBlack << clWhite << 193;
}

void Test5ProblemsA::shearBoxShears() {
    QFETCH(int, ticks);
    QFETCH(Color, leftOfSample);
    QFETCH(Color, rightOfWall);
    QFETCH(Color, shearArrow);
    QFETCH(Color, leftWall);
    QFETCH(int, load);
    SeededPage s(5);
    s.page->EditVraagEnter();
    s.ticks(ticks);
    const QImage f = shownFigure(*s.page, 209);
    // The frame, the base and the middle of the sample must look the same before and after
    // shearing; the remaining points come from the row. White right beside the load arrow fixes
    // its position to the pixel.
    expectPixels(f, {{0, 0, clBlack}, {331, 208, clBlack}, {166, 194, clSilver}, {166, 150, clYellow},
                     {load, 60, clBlack}, {load + 1, 60, clWhite}, {40, 150, clWhite}, {66, 100, leftOfSample}, {280, 100, rightOfWall},
                     {200, 83, shearArrow}, {57, 150, leftWall}});
}

void Test5ProblemsA::stressPathsDrawnThick() {
    SeededPage s(6);
    s.page->EditVraagEnter();
    const QImage f = shownFigure(*s.page, 209);
    const QList<double> x = numbersIn(s.page->problem().question());
    const int x0 = 66, y0 = 199;
    // Both axes from the origin, the letters beside their tips.
    expectPixels(f, {{150, y0, clBlack}, {x0, 100, clBlack}, {0, 0, clBlack}});
    // Counts pure black pixels only. The bottom and right of a QRect still belong to it, hence the
    // <= in both loops.
    auto inked = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int xx = r.left(); xx <= r.right(); ++xx) n += f.pixel(xx, y) == clBlack;
        return n;
    };
    // Asks only for some ink where the letter belongs, not for its shape, so the test does not
    // depend on the font.
    QVERIFY(inked(QRect(304, 189, 12, 14)) > 3);  // "p"
    QVERIFY(inked(QRect(71, 16, 10, 14)) > 3);    // "q"
    // Each path, halfway up, is two pixels wide.
    for (auto [start, p, q] : {std::tuple{20, x[1], x[2]}, std::tuple{60, x[4], x[5]}}) {
        // One pixel stands for one kPa, and q is subtracted because y runs downwards in the image.
        const int xe = x0 + int(std::lround(p)), ye = y0 - int(std::lround(q));
        // The midpoint between the start on the p axis and the end point. From 20 to p = 40, q =
        // 60 the path runs from (86, 199) to (106, 139), with its middle at (96, 169).
        const int ym = (y0 + ye) / 2, xm = (x0 + start + xe) / 2;
        int run = 0;
        // Looks at nine pixels around the computed middle, so that rounding of the end points
        // cannot make the test miss the line.
        for (int xx = xm - 4; xx <= xm + 4; ++xx) run += f.pixel(xx, ym) == clBlack;
        QVERIFY2(run >= 2, qPrintable(QStringLiteral("path from %1: %2 pixels").arg(start).arg(run)));
    }
}

// Supplies main() with the application object that the pages need as widgets. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(Test5ProblemsA)
#include "test_test5_problems_a.moc"
