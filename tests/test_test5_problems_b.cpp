// Test 5, the stress problems (1, 2, 3 and 10): the numbers of a question lead to the judged answer,
// the tolerances hold at their edges (problem 1 measured against the normal stress), every number
// is judged, the texts are the course's own, and the stress triangle and Mohr's circle are drawn
// where they belong.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "frame/problem.h"
#include "problems/test5/test5.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr int kSeeds = 200;
constexpr double kPi = M_PI;

const char* pageClass(int number) {
    switch (number) {
    case 1: return "TFP51";
    case 2: return "TFP52";
    case 3: return "TFP53A";
    case 10: return "TFP53B";
    }
    return "";
}

// As a page draws: its stream randomized once more when it is created.
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, pageClass(number), [number] { return test5::makeProblem(number); }, Randomized::Yes);
}

// The first seed whose question shows these numbers, in the order it shows them.
quint64 seedShowing(int number, const QList<double>& shown) {
    for (quint64 seed = 1; seed < 200000; ++seed) {
        const QList<double> x = numbersIn(drawn(number, seed)->question());
        if (x.mid(0, shown.size()) == shown) return seed;
    }
    return 0;
}

// The answer worked out from the shown numbers, the way a student would.
double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    const double Sxx = x[0], Sxy = x[1], Syx = x[2], Syy = x[3];
    if (number == 2) return (Sxx + Syy) / 2 + std::hypot((Syy - Sxx) / 2, Sxy);
    if (number == 3) {
        const double centre = (Sxx + Syy) / 2, radius = std::hypot((Syy - Sxx) / 2, Sxy);
        return std::asin(radius / centre) * 180 / kPi;
    }
    const double a = x[4] * kPi / 180, c = std::cos(a), s = std::sin(a);
    if (number == 1) {
        // Equilibrium along the plane of the triangle's slanted side.
        return s * c * (Syy - Sxx) - Syx * c * c + Sxy * s * s;
    }
    return Sxx * s * s + Syy * c * c + (Sxy + Syx) * s * c;
}

// The normal stress of problem 1's question: what its error is measured against.
double normalStressOf(const QStringList& q) { return fromQuestion(10, q); }

// {0}: a whole number (2), {1}: (5:1), {2}: (5:2) or (6:2), {3}: (4:1); blanks are the course's own.
struct Texts {
    QStringList question;
    QStringList response;
    QString right, wrong;
};

const Texts& textsOf(int number) {
    static const QString point = QStringLiteral("In a certain point of a plane the stresses are :");
    static const std::map<int, Texts> texts = {
        {1,
         {{point, "   ", "   Sxx = {0} kPa.", "   Sxy = {0} kPa.", "   Syx = {0} kPa.", "   Syy = {0} kPa.", "   ",
           "Determine the shear stress (Snt) on a plane making an angle of {0} degrees with the x-direction, in kPa."},
          {"The correct answer is : {2} kPa.", "  ",
           "This is a basic transformation that you should be able to apply. The simplest method is to write down the "
           "equation of equilibrium in the direction of the unknown stress component. The problem will be repeated "
           "later, with different data."},
          "Your answer is correct.",
          "Your answer is not correct."}},
        {2,
         {{point, "  ", "   Sxx = {0} kPa.", "   Sxy = {0} kPa.", "   Syx = {0} kPa.", "   Syy = {0} kPa.", "  ",
           "Determine the major principal stress (the largest principal stress), in kPa."},
          {"The correct answer is : {2} kPa.", " ",
           "The simplest way to derive this is using Mohr's circle, and then determining the answer graphically or "
           "analytically, using Pythogoras' theorem to determine the radius of the circle."},
          "Your answer is correct.",
          "Your answer is not correct."}},
        {3,
         {{"In a dry sand the stresses are :", "  ", "   Sxx = {1} kPa.", "   Sxy = {1} kPa.", "   Syx = {1} kPa.",
           "   Syy = {1} kPa.", "  ",
           "The sand is in the limit state of equilibrium (it practically fails). The cohesion of the sand is zero. ",
           " ", "Determine the friction angle of the sand, in degrees."},
          {"The correct answer is {3} degrees.", " ",
           "The simplest way to derive this is by drawing Mohr's circle, and then drawing the Mohr-Coulomb envelope "
           "through the origin and touching the circle. The slope of the envelope is the friction angle."},
          "That is correct.",
          "That is not correct."}},
        {10,
         {{point, "   ", "   Sxx = {0} kPa.", "   Sxy = {0} kPa.", "   Syx = {0} kPa.", "   Syy = {0} kPa.", "   ",
           "Determine the normal stress (Snn) on a plane making an angle of {0} degrees with the x-direction, in kPa."},
          {"The correct answer is : {2} kPa.", "  ",
           "This is the second time you appear to be unable to apply a transformation of stresses. You really have "
           "to study the theory."},
          "Your answer is correct.",
          "Your answer is not correct."}},
    };
    return texts.at(number);
}

// Field widths are the course's: (2) for whole numbers, (5:1) and (6:2) right-aligned.
QString field(int decimals) {
    switch (decimals) {
    case 0: return QStringLiteral("\\d\\d");
    case 1: return QStringLiteral("[ \\d]{2}\\d\\.\\d");
    case 2: return QStringLiteral("[ \\d-]{1,3}\\d\\.\\d\\d");
    case 3: return QStringLiteral("[ \\d]\\d\\.\\d");
    }
    return QStringLiteral("\\{%1\\}").arg(decimals);
}

// A page of test 5 drawn from a fixed seed, opened.
struct SeededPage : PageOnMenu {
    SeededPage(int number, quint64 seed)
        : PageOnMenu(5, number, QString::fromLatin1(pageClass(number)), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        // The page draws from its own stream, keyed by its class, as drawn() does.
        Rng::setTestSeed(seed);
        return test5::makeProblem(number);
    }
};

// A label written on white: some ink, no other colour behind it.
void labelOnWhite(const QImage& f, QRect box) {
    QVERIFY2(countPixels(f, box, clBlack) > 5, qPrintable(QStringLiteral("no ink at %1,%2").arg(box.x()).arg(box.y())));
    QCOMPARE(countPixels(f, box, clBlack) + countPixels(f, box, clWhite), box.width() * box.height());
}

}  // namespace

class Test5ProblemsB : public QObject {
    Q_OBJECT
    void pages_data();

private slots:
    void questionNumbersLeadToTheJudgedAnswer_data() { pages_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { pages_data(); }
    void toleranceEdges();
    void questionAndResponseInTheCoursesWords_data() { pages_data(); }
    void questionAndResponseInTheCoursesWords();
    void everyNumberIsJudged_data();
    void everyNumberIsJudged();

    void shearErrorIsMeasuredAgainstTheNormalStress_data();
    void shearErrorIsMeasuredAgainstTheNormalStress();
    void normalStressLimits();
    void principalStressAndFrictionAngleOfKnownData();

    void principalStressPageHasTallerBoxes();
    void lastProblemMarksTheTenthResult();

    void stressTrianglesShowTheAskedStress();
    void principalStressSquare();
    void mohrCircleTouchesItsEnvelopes();
};

void Test5ProblemsB::pages_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP51") << 1;
    QTest::newRow("TFP52") << 2;
    QTest::newRow("TFP53A") << 3;
    QTest::newRow("TFP53B") << 10;
}

void Test5ProblemsB::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question();
        const double c = p->correctAnswer(), x = fromQuestion(number, q);
        QVERIFY2(p->isCorrect(x), qPrintable(q.join('\n')));
        // Whole numbers are shown exactly, so only the course's π (and problem 3's one decimal) separate the two.
        const double scale = number == 1 ? normalStressOf(q) : c;
        QVERIFY2(std::abs(x - c) <= (number == 3 ? 0.01 : 1e-5) * scale, qPrintable(QStringLiteral("%1 vs %2").arg(x).arg(c)));
        const QString line = p->response().first();
        QVERIFY2(std::abs(numbersIn({line}).first() - c) <= (number == 3 ? 0.05 : 0.005) + 1e-9, qPrintable(line));
    }
}

void Test5ProblemsB::toleranceEdges() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= 30; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double tolerance = number == 1 ? 2.5 : 5.0;
        const double base = number == 1 ? normalStressOf(p->question()) : c;
        const double inside = 0.99 * tolerance / 100 * base, outside = 1.01 * tolerance / 100 * base;
        QVERIFY(p->isCorrect(c + inside));
        QVERIFY(p->isCorrect(c - inside));
        QVERIFY(!p->isCorrect(c + outside));
        QVERIFY(!p->isCorrect(c - outside));
    }
}

void Test5ProblemsB::questionAndResponseInTheCoursesWords() {
    QFETCH(int, number);
    const Texts& t = textsOf(number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        QVERIFY2(matchesTemplates(t.question, p->question(), field), qPrintable(p->question().join('\n')));
        QVERIFY2(matchesTemplates(t.response, p->response(), field), qPrintable(p->response().join('\n')));
        QCOMPARE(p->rightVerdict(), t.right);
        QCOMPARE(p->wrongVerdict(), t.wrong);
        // Syx is Sxy.
        const QList<double> x = numbersIn(p->question());
        QCOMPARE(x[1], x[2]);
    }
}

void Test5ProblemsB::everyNumberIsJudged_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("judged");
    QTest::newRow("negative") << "-3" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("negative fraction") << "-.5" << true;
    QTest::newRow("huge") << "1e300" << true;
    QTest::newRow("leading blank") << " 12" << true;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("trailing blank") << "12 " << false;
}

void Test5ProblemsB::everyNumberIsJudged() {
    QFETCH(QString, typed);
    QFETCH(bool, judged);
    for (int number : {1, 2, 3, 10}) {
        const auto p = drawn(number, 5);
        const auto reading = readAnswer(typed, p->check());
        QVERIFY(reading.has_value());
        QCOMPARE(reading->value.has_value(), judged);
        if (!judged)
            QCOMPARE(reading->error, typed.contains(QLatin1Char(',')) ? kDecimalComma
                                                                      : QStringLiteral("Please enter a number."));
    }
}

void Test5ProblemsB::shearErrorIsMeasuredAgainstTheNormalStress_data() {
    QTest::addColumn<double>("answer");
    QTest::addColumn<bool>("right");
    // Snn = 46.659, Snt = -4.2967: 2.5 % of Snn is 1.1665 either side of Snt.
    QTest::newRow("upper limit") << -3.1303 << true;
    QTest::newRow("just past the upper limit") << -3.13 << false;
    QTest::newRow("lower limit") << -5.4632 << true;
    QTest::newRow("just past the lower limit") << -5.4635 << false;
    QTest::newRow("the shear stress itself") << -4.30 << true;
    QTest::newRow("the wrong sense") << 4.30 << false;
}

void Test5ProblemsB::shearErrorIsMeasuredAgainstTheNormalStress() {
    QFETCH(double, answer);
    QFETCH(bool, right);
    const quint64 seed = seedShowing(1, {20, 14, 14, 40, 20});
    QVERIFY(seed);
    const auto p = drawn(1, seed);
    QVERIFY(std::abs(p->correctAnswer() - -4.2967) < 5e-5);
    QCOMPARE(p->isCorrect(answer), right);

    // On the page: a negative answer is judged, and a wrong one shows the shear stress with its sign.
    Harness h;
    SeededPage s(1, seed);
    s.page->EditVraag->setText(QString::number(answer, 'f', 4));
    s.page->EditVraagExit();
    QVERIFY(s.page->answered());
    QCOMPARE(s.page->ResponsVraag->text(), right ? QStringLiteral("Your answer is correct.")
                                                 : QStringLiteral("Your answer is not correct."));
    if (!right) QCOMPARE(s.page->MemoRespons->lines().first(), QStringLiteral("The correct answer is :  -4.30 kPa."));
}

void Test5ProblemsB::normalStressLimits() {
    const quint64 seed = seedShowing(10, {20, 14, 14, 40, 20});
    QVERIFY(seed);
    const auto p = drawn(10, seed);
    QVERIFY(std::abs(p->correctAnswer() - 46.659) < 5e-4);
    for (auto [answer, right] : {std::pair{44.33, true}, {48.99, true}, {44.32, false}, {49.0, false}, {-46.66, false}})
        QVERIFY2(p->isCorrect(answer) == right, qPrintable(QString::number(answer)));
    QCOMPARE(p->correctAnswerLine(), QStringLiteral("The correct answer is :  46.66 kPa."));
}

void Test5ProblemsB::principalStressAndFrictionAngleOfKnownData() {
    const quint64 principal = seedShowing(2, {12, 14, 14, 50});
    QVERIFY(principal);
    QCOMPARE(drawn(2, principal)->correctAnswerLine(), QStringLiteral("The correct answer is : 54.60 kPa."));

    // σ1 = 60 and σ3 = 20 give 30 degrees whatever the direction of the planes.
    int found = 0;
    for (quint64 seed = 1; seed < 100000 && found < 3; ++seed) {
        const auto p = drawn(3, seed);
        const QList<double> x = numbersIn(p->question());
        const double centre = (x[0] + x[3]) / 2, radius = std::hypot((x[3] - x[0]) / 2, x[1]);
        if (std::abs(centre - 40) > 0.06 || std::abs(radius - 20) > 0.1) continue;
        ++found;
        QVERIFY(std::abs(p->correctAnswer() - 30.0) < 1e-5);
        QCOMPARE(p->correctAnswerLine(), QStringLiteral("The correct answer is 30.0 degrees."));
    }
    QCOMPARE(found, 3);
}

void Test5ProblemsB::principalStressPageHasTallerBoxes() {
    Harness h;
    SeededPage s(2, 3);
    QCOMPARE(s.page->MemoVraag->height(), 251);
    QCOMPARE(s.page->MemoRespons->y(), 384);
    QCOMPARE(s.page->MemoRespons->height(), 148);
    // The other stress pages keep the frame's boxes.
    SeededPage t(1, 3);
    QCOMPARE(t.page->MemoVraag->height(), 209);
}

void Test5ProblemsB::lastProblemMarksTheTenthResult() {
    Harness h;
    SeededPage s(10, 3);
    QCOMPARE(s.page->windowTitle(), QStringLiteral("Problem 10"));
    QCOMPARE(s.page->PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 5 - Problem 10"));
    s.page->EditVraag->setText(QString::number(s.page->problem().correctAnswer(), 'f', 3));
    s.page->EditVraagExit();
    QVERIFY(!s.menu->Results[9]->isHidden());
    QCOMPARE(s.menu->Results[9]->look(), ResultMark::Look::Ok);
    QVERIFY(s.menu->Results[2]->isHidden());
    QVERIFY(!s.menu->ProblemButtons[9]->isEnabled());
}

// Figures: W = 332, H = 209. With α = 20, Sxx = 20, Sxy = 14, Syy = 40 the triangle has its right angle at
// (110, 140), its corners at (213, 140) and (110, 102), and the middle of its slanted side at (161, 121).
void Test5ProblemsB::stressTrianglesShowTheAskedStress() {
    Harness h;
    const quint64 seed = seedShowing(1, {20, 14, 14, 40, 20});
    SeededPage shear(1, seed);
    SeededPage normal(10, seedShowing(10, {20, 14, 14, 40, 20}));
    const QImage fs = figureOf(*shear.page), fn = figureOf(*normal.page);
    for (const QImage& f : {fs, fn}) {
        expectPixels(f, {{0, 0, clBlack}, {331, 208, clBlack}, {1, 1, clWhite},
                    {250, 140, clBlack}, {110, 60, clBlack},            // the axes
                    {115, 135, clYellow}, {200, 137, clYellow}, {112, 104, clYellow},
                    {105, 121, clBlack}, {99, 121, clBlack},            // Sxx onto the vertical face
                    {161, 175, clBlack}, {161, 180, clBlack},           // Syy onto the bottom face
                    {108, 114, clBlack}, {108, 128, clBlack}});         // Sxy, 7 pixels each way
        labelOnWhite(f, {163, 172, 18, 12});  // "Syy"
        labelOnWhite(f, {302, 133, 6, 12});   // "x"
        labelOnWhite(f, {108, 7, 6, 12});     // "y"
    }
    // The shear stress along the plane, moved outward: from (138, 108) to (188, 126), written at (190, 118).
    expectPixels(fs, {{138, 108, clBlack}, {188, 126, clBlack}, {180, 69, clWhite}});
    labelOnWhite(fs, {190, 118, 16, 12});
    // The normal stress onto the middle of the plane, from (180, 69); written 2 right of and 4 above its start.
    expectPixels(fn, {{180, 69, clBlack}, {161, 121, clBlack}, {138, 108, clWhite}});
    labelOnWhite(fn, {182, 65, 16, 12});
}

void Test5ProblemsB::principalStressSquare() {
    Harness h;
    SeededPage s(2, seedShowing(2, {12, 14, 14, 50}));
    const QImage f = figureOf(*s.page);
    // Square from (139, 76) to (194, 131); arrows of 12 and 50 pixels onto its faces; shear couples 7 each way.
    expectPixels(f, {{166, 103, clYellow}, {139, 103, clBlack}, {193, 103, clBlack},
                {127, 103, clBlack}, {206, 103, clBlack}, {126, 103, clWhite},
                {166, 181, clBlack}, {166, 26, clBlack}, {166, 25, clWhite},
                {137, 96, clBlack}, {137, 110, clBlack}, {196, 96, clBlack},
                {200, 189, clBlack}, {33, 60, clBlack}, {20, 189, clWhite}});
}

void Test5ProblemsB::mohrCircleTouchesItsEnvelopes() {
    Harness h;
    quint64 seed = 0;
    for (quint64 k = 1; k < 100000 && !seed; ++k) {
        const QList<double> x = numbersIn(drawn(3, k)->question());
        if (std::abs((x[0] + x[3]) / 2 - 40) < 0.06 && std::abs(std::hypot((x[3] - x[0]) / 2, x[1]) - 20) < 0.1) seed = k;
    }
    QVERIFY(seed);
    SeededPage s(3, seed);
    const QImage f = figureOf(*s.page);
    // σ1 = 60, σ3 = 20 at 2 pixels per kPa: centre (113, 104), radius 40; envelopes to (113, 104 ∓ 46).
    expectPixels(f, {{153, 104, clBlack}, {113, 64, clBlack}, {113, 144, clBlack}, {113, 90, clWhite},
                {141, 76, clBlack}, {85, 132, clBlack},  // 45 degrees: (113 + 28, 104 ± 28)
                {73, 81, clBlack}, {73, 127, clBlack}, {73, 75, clWhite},
                {250, 104, clBlack}, {33, 40, clBlack}, {33, 170, clBlack}});
    labelOnWhite(f, {303, 90, 18, 12});  // "Sxx"
}

QTEST_MAIN(Test5ProblemsB)
#include "test_test5_problems_b.moc"
