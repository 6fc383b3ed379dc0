// Test 2, problems 1, 2, 3, 5, 6 and 9: the numbers shown in a question lead to the answer that is
// judged, the tolerance holds at its edges, every form is posed in the course's own words, the answer
// checks, the figures with their load and their falling water table, and where the focus goes.
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>

#include "frame/problem.h"
#include "problems/test2/test2.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// The sweeps run seeds 1 to 200. The number must be large enough for each form of a problem to
// turn up at least once, because everyFormPosedInTheCoursesWords() ends by requiring that.
constexpr int kSeeds = 200;

// Makes one problem under a fixed seed, so a failing seed can be drawn again with the same numbers
// and wording. The page name is put together from the number: 5 gives "TFP25".
std::unique_ptr<Problem> drawn(int number, quint64 seed) {
    return drawnAt(seed, "TFP2" + std::to_string(number), [number] { return test2::makeProblem(number); });
}

// --- the answer worked out from the shown numbers, as a student would, with water at 10 kN/m³

double fromQuestion(int number, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    const QString text = q.join(QLatin1Char('\n'));
    switch (number) {
    // With d1 = 2, gd = 16, gs = 20 and depth = 5, d2 is 3 and the total stress is 2 * 16 + 3 * 20
    // = 92. The effective form takes off the pore pressure 10 * 3 and gives 62.
    case 1: {  // d1, gd, gs, depth
        const double d1 = x[0], d2 = x[3] - x[0];
        const double total = d1 * x[1] + d2 * x[2];
        // Both forms of problem 1 show the same four numbers in the same order, so only the words
        // tell which stress is asked for.
        return text.contains(QLatin1String("effective stress")) ? total - 10 * d2 : total;
    }
    // In full this is 10 * hw + z * gs - 10 * (hw + z), in which hw drops out. A depth of 3 m in
    // soil of 18 kN/m³ gives 3 * 8 = 24 at whatever lake level.
    case 2:  // hw, gs, z: the lake's weight and its pressure cancel
        return x[2] * (x[1] - 10);
    case 5: {  // d, gd, gs, q, depth
        const double d = x[0], z = x[4] - x[0];
        // The load is mentioned in both forms, so x[3] is there even when the stress before
        // loading is asked; it counts only in the "after" form. The comma in front is part of the
        // phrase that closes the question.
        const double load = text.contains(QLatin1String(", after the application")) ? x[3] : 0.0;
        return d * x[1] + z * x[2] + load - 10 * z;
    }
    // The lowering x[3] is read past and not used, since the question asks for the stress before
    // it. It still takes up a place in the list, which is why the depth is x[4].
    case 6: {  // d, gd, gs, lowering, depth: the state before the lowering
        const double d = x[0], z = x[4] - x[0];
        return d * x[1] + z * (x[2] - 10);
    }
    case 9: {  // d, hc, gd, gs, q, depth
        // Soil within the capillary rise has the wet weight, so the dry part is only d - hc thick,
        // while the pore pressure counts from the water table. With d = 3, hc = 1, gd = 16, gs =
        // 20, q = 10 and depth = 5, z is 2 and the stress is 32 + 60 + 10 - 20 = 82.
        const double d = x[0], hc = x[1], z = x[5] - x[0];
        return (d - hc) * x[2] + (hc + z) * x[3] + x[4] - 10 * z;
    }
    }
    // A number without a case gives NAN, which fails every comparison with a tolerance, so a
    // forgotten case shows up as a failed test.
    return NAN;
}

// --- the texts of each form: {1} and {2} stand for a number with that many decimals

struct Form {
    QStringList question;
    QStringList response;
};

const QString kEffective =
    QStringLiteral("The effective stress is the difference of the total stress and the pore water pressure. In this case:");
// For the problems that show their stresses with two decimals; problem 1 writes the same line out
// with one decimal.
const QString kDifference = QStringLiteral("  {2} kPa - {2} kPa = {2} kPa.");

// The table is built on the first call and kept, so the returned reference stays valid. at()
// throws for a problem that has no entry, such as 3, whose wording is checked in
// definitionIsTheIntergranularOption().
const std::vector<Form>& formsOf(int number) {
    static const QString loadedLayer =
        "In a layer of homogeneous soil the water table is located at a depth of {2} m below the soil surface. There "
        "is no capillary effect in this soil. The volumetric weight of the dry soil is {1} kN/m³, and the volumetric "
        "weight of the soil below the water table is {1} kN/m³.";
    // The blank at the end belongs to the expected line.
    static const QString loadApplied = "On this layer a surface load of {2} kN/m² is applied. The water table remains unchanged. ";
    static const std::map<int, std::vector<Form>> forms = {
        {1,
         {{{"A certain region consists of a layer of dry soil of {2} m thickness, above a thick deposit of water "
            "saturated soil. The volumetric weight of the dry soil is {1} kN/m³, and the volumetric weight of the "
            "saturated soil is {1} kN/m³.",
            " ", "Determine the effective stress at a depth of {2} m below the soil surface, in kPa."},
           {"The correct answer is {1} kPa.", "  ", kEffective, "  {1} kPa - {1} kPa = {1} kPa."}},
          {{"A certain region consists of a layer of dry soil of {2} m thickness, above a thick deposit of water "
            "saturated soil. The volumetric weight of the dry soil is {1} kN/m³, and the volumetric weight of the "
            "saturated soil is {1} kN/m³.",
            " ", "Determine the total stress at a depth of {2} m below the soil surface, in kPa."},
           {"The correct answer is {1} kPa.", "  ",
            "The total stress is the sum of the weight of all material above the point considered. In this case:",
            "  {2} m * {1} kN/m³ + {2} m * {1} kN/m³ = ", "  {1} kPa."}}}},
        {2,
         {{{"In a lake the water table is located at a level of {2} m above the bottom. The soil below the lake is "
            "fully saturated with water. Its volumetric weight is {1} kN/m³.",
            " ", "Determine the effective stress at a depth of {2} m below the bottom of the lake, in kPa."},
           {"The correct answer is {2} kPa.", "  ", kEffective, kDifference}}}},
        {5,
         {{{loadedLayer, loadApplied,
            "Calculate the effective stress at a depth of {2} m below the original soil surface, in kPa, before the "
            "application of the load."},
           {"The correct answer is {2} kPa.", "  ", kEffective, kDifference}},
          {{loadedLayer, loadApplied,
            "Calculate the effective stress at a depth of {2} m below the original soil surface, in kPa, after the "
            "application of the load."},
           {"The correct answer is {2} kPa.", "  ", kEffective, kDifference}}}},
        {6,
         {{{"In a layer of homogeneous soil the water table is located at a depth of {2} m below the soil surface. "
            "The capillary rise is zero. The volumetric weight of the dry soil is {1} kN/m³, and the volumetric "
            "weight of the soil below the ground water table is {1} kN/m³.",
            "The water table is lowered by {2} m.", " ",
            "Calculate the effective stress at a depth of {2} m below the soil surface (in kPa) before the lowering "
            "of the water table."},
           {"The correct answer is {2} kPa.", "  ", kEffective, kDifference}}}},
        {9,
         {{{"In a layer of homogeneous soil the phreatic level is located at a depth of {2} m below the soil surface. "
            "The capillary rise is {2} m.  The volumetric weight of the dry soil is {1} kN/m³, and the volumetric "
            "weight of the soil under water is {1} kN/m³.",
            "The soil is loaded by a uniform surface load of {2} kN/m².", " ",
            "Determine the effective stress at a depth of {2} m below the original soil surface, in kPa."},
           {"The correct answer is {2} kPa.", "  ", kEffective, kDifference}}}},
    };
    return forms.at(number);
}

// --- pages

// A page of test 2 drawn from a fixed seed on a menu of its own, opened the way the menu opens it.
struct Test2Page : PageOnMenu {
    // seeded() runs first, as an argument of the base class, so the problem is drawn under the
    // fixed seed. The seed is lifted before open(), because the tests expect the scattered water
    // and the grains to differ from one paint or visit to the next.
    explicit Test2Page(int number, quint64 seed = 11)
        : PageOnMenu(2, number, QStringLiteral("TFP2%1").arg(number), seeded(number, seed)) {
        Rng::setTestSeed(std::nullopt);
        open();
    }
    // Static because it is called before the base class is constructed, when no member may be used
    // yet. It leaves the test seed set, and the constructor's body clears it.
    static std::unique_ptr<Problem> seeded(int number, quint64 seed) {
        Rng::setTestSeed(seed);
        return test2::makeProblem(number);
    }
    // Also used for a second visit, after ReturnButtonClick(). The wait matters because a widget
    // has the keyboard focus only while its window is active, and the focus tests would otherwise
    // depend on timing.
    void open() {
        menu->hide();
        page->open(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
    }
    // A paint of the page, as the window system asks for one when the page is uncovered.
    void paint() {
        // grab() renders the page at once, so its paint handling is done when paint() returns. The
        // picture itself is thrown away.
        page->invalidate();
        page->grab();
    }
    // Looks the button up by its object name and gives null when there is none, so a test verifies
    // the result before reading the button's text or place.
    QAbstractButton* button(const char* name) const {
        return page->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // Fires the page's timer by hand, so an animation moves an exact number of steps without
    // waiting for the clock. The interval is therefore checked on its own.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) page->timer->fire();
    }
};

struct Pixel {
    int x, y;
    Color c;
};

// Gives an empty string when every pixel fits, otherwise a description of the first that does not.
// Callers compare the result with QString(), so a failure prints the place and both colours
// instead of a bare "false".
QString checkPixels(const QImage& f, std::initializer_list<Pixel> pixels) {
    for (const Pixel& p : pixels)
        if (f.pixel(p.x, p.y) != p.c)
            return QStringLiteral("(%1, %2) is %3, not %4").arg(p.x).arg(p.y).arg(colorName(f.pixel(p.x, p.y)), colorName(p.c));
    return {};
}

// The soil of problems 1, 5, 6 and 9 (W = 332, H = 209): yellow from x = 33 to 298 and y = 60 to
// 188, outlined on top, dry above the water table at y = 101.
const std::initializer_list<Pixel> kSoil = {
    {0, 0, clBlack},   {1, 1, clWhite},     {32, 80, clWhite},   {33, 80, clYellow}, {298, 80, clYellow},
    {299, 80, clWhite}, {166, 60, clBlack}, {166, 59, clWhite},  {166, 189, clWhite},
};

}  // namespace

class Test2ProblemsTest : public QObject {
    Q_OBJECT
    void numeric_data();
    // Made together with the test object, after QTEST_MAIN has set up the application, and shared
    // by all the tests.
    Harness harness;

private slots:
    // QtTest finds a test's rows through the slot of the same name ending in _data, so each of the
    // three tests needs its own slot to forward to the shared table.
    void questionNumbersLeadToTheJudgedAnswer_data() { numeric_data(); }
    void questionNumbersLeadToTheJudgedAnswer();
    void toleranceEdges_data() { numeric_data(); }
    void toleranceEdges();
    void everyFormPosedInTheCoursesWords_data() { numeric_data(); }
    void everyFormPosedInTheCoursesWords();
    void answerChecks_data();
    void answerChecks();
    void definitionIsTheIntergranularOption();

    void soilWithWaterTableAndNewWaterAtEveryPaint();
    void lakeOverSoil();
    void grainPackingSettlesAnewAtEveryPaint();
    void loadButtonPutsTheLoadOnAndVisitsStartUnloaded_data();
    void loadButtonPutsTheLoadOnAndVisitsStartUnloaded();
    void waterTableFallsOnlyWhenLoweredAndDriesTheSoilAboveIt();
    void loweringChangesOnlyTheFigure();

    void paintGivesTheAnswerBoxTheFocusOnlyWhereTheStudentCanType_data();
    void paintGivesTheAnswerBoxTheFocusOnlyWhereTheStudentCanType();
};

// One row for each problem whose answer is calculated; problem 3 is a choice between definitions
// and has a test of its own. The verdicts are listed per row because problems 1 and 9 word them
// differently from 2, 5 and 6.
void Test2ProblemsTest::numeric_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("TFP21") << 1 << "Your answer is correct." << "Your answer is not correct.";
    QTest::newRow("TFP22") << 2 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP25") << 5 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP26") << 6 << "That is correct." << "That is not correct.";
    QTest::newRow("TFP29") << 9 << "Your answer is correct." << "Your answer is not correct.";
}

void Test2ProblemsTest::questionNumbersLeadToTheJudgedAnswer() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        const double x = fromQuestion(number, p->question());
        // The shown numbers are the drawn ones: nothing but floating point separates the two.
        QVERIFY2(std::abs(x - c) < 1e-9,
                 qPrintable(joined(p->question()) + QStringLiteral("\n%1 vs %2").arg(x).arg(c)));
        QVERIFY(p->isCorrect(x));
        const QStringList r = p->response();
        const double shown = numbersIn({r.first()}).first();
        // The answer is shown with one or two decimals. Rounding to one decimal moves it by at
        // most 0.05, as when 41.25 is shown as 41.3, and the 1e-9 absorbs floating point noise on
        // that edge.
        QVERIFY2(std::abs(shown - c) <= 0.05 + 1e-9, qPrintable(r.first()));
        // The explanation's difference adds up to the answer.
        const QList<double> parts = numbersIn({r.last()});
        // The total stress form of problem 1 ends with a sum and has no difference to check. The
        // limit lets parts rounded to two decimals miss by one unit in the last place: 50.13 -
        // 20.06 = 30.08 is off by 0.01 and passes, while a miss of 0.02 fails.
        if (r.last().contains(QLatin1String(" - ")))
            QVERIFY2(std::abs(parts[0] - parts[1] - parts[2]) <= 0.011, qPrintable(r.last()));
    }
}

// The tolerance is five percent of the answer to either side, probed just inside and just outside.
// For an answer of 40, 41.996 and 38.004 are right, 42.004 and 37.996 are wrong.
void Test2ProblemsTest::toleranceEdges() {
    QFETCH(int, number);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const auto p = drawn(number, seed);
        const double c = p->correctAnswer();
        // The factors below mean "just above" and "just below" only for a positive answer; at zero
        // all of them would give the same number.
        QVERIFY(c > 0);
        QVERIFY(p->isCorrect(c * 1.0499));
        QVERIFY(p->isCorrect(c * 0.9501));
        QVERIFY(!p->isCorrect(c * 1.0501));
        QVERIFY(!p->isCorrect(c * 0.9499));
        // The sign counts: the right size with a minus in front is wrong.
        QVERIFY(!p->isCorrect(-c));
    }
}

void Test2ProblemsTest::everyFormPosedInTheCoursesWords() {
    QFETCH(int, number);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    const auto& forms = formsOf(number);
    std::set<std::size_t> seen;
    for (quint64 seed = 1; seed <= kSeeds; ++seed) {
        const auto p = drawn(number, seed);
        const QStringList q = p->question(), r = p->response();
        std::size_t k = 0;
        // Looks for the first form that fits question and explanation alike. When k reaches the
        // number of forms nothing fitted, and the check below prints both texts.
        while (k < forms.size() && !(matchesTemplates(forms[k].question, q, tightNumber) &&
                                     matchesTemplates(forms[k].response, r, tightNumber)))
            ++k;
        QVERIFY2(k < forms.size(), qPrintable(q.join('\n') + "\n--\n" + r.join('\n')));
        seen.insert(k);
        QCOMPARE(p->rightVerdict(), right);
        QCOMPARE(p->wrongVerdict(), wrong);
    }
    // Each form must have come up. Without this, a form that is never drawn would go unnoticed,
    // since the loop judges only what it meets.
    QCOMPARE(seen.size(), forms.size());
}

void Test2ProblemsTest::answerChecks_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: accepted for judgement

    const QString number = "Please enter a number.";
    const QString between = "Please enter a number between 1 and 5.";
    // Zero and negative numbers pass the check on reading and go on to be judged, although
    // toleranceEdges() shows that the right answers are positive. The check is about whether a
    // number was typed, not whether it is plausible.
    for (int k : {1, 2, 5, 6, 9}) {
        const QByteArray page = "TFP2" + QByteArray::number(k);
        QTest::newRow(page + ": letters") << k << "abc" << number;
        QTest::newRow(page + ": comma") << k << "1,5" << kDecimalComma;
        QTest::newRow(page + ": zero is judged") << k << "0" << "";
        QTest::newRow(page + ": negative is judged") << k << "-.5" << "";
    }
    // Blanks are not treated alike: one after the number makes the entry unreadable, one before it
    // does no harm.
    QTest::newRow("TFP21: trailing blank") << 1 << "12 " << number;
    QTest::newRow("TFP21: leading blank") << 1 << " 12" << "";
    // Problem 3 takes the number of an option, so only whole numbers from 1 to 5 will do. Every
    // refusal gives the same message with the range, even for letters, where the calculated
    // problems say "Please enter a number."
    QTest::newRow("TFP23: six") << 3 << "6" << between;
    QTest::newRow("TFP23: zero") << 3 << "0" << between;
    QTest::newRow("TFP23: a fraction") << 3 << "2.5" << between;
    QTest::newRow("TFP23: letters") << 3 << "abc" << between;
    QTest::newRow("TFP23: negative") << 3 << "-1" << between;
    QTest::newRow("TFP23: five") << 3 << "5" << "";
    QTest::newRow("TFP23: one") << 3 << "1" << "";
}

void Test2ProblemsTest::answerChecks() {
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto p = drawn(number, 7);
    expectReading(*p, typed, error);
}

void Test2ProblemsTest::definitionIsTheIntergranularOption() {
    // The right definition must stay first in this list, because options[0] is what the loop below
    // looks for. The order on the page differs from draw to draw.
    const QStringList options = {"A measure for the intergranular forces,", "The stress minus the buoyant forces,",
                                 "The average stress in the particles,", "The average stress in the soil,"};
    std::set<int> positions;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const auto p = drawn(3, seed);
        const QStringList q = p->question();
        // The heading, four options in varying order, and "None of the above", which keeps its
        // place as number 5.
        QCOMPARE(q.size(), 6);
        QCOMPARE(q[0], QStringLiteral("Which is the best definition of the concept of effective stress ?"));
        QCOMPARE(q[5], QStringLiteral(" 5 - None of the above."));
        // Every option once, numbered in order; the right one where the answer is judged right.
        std::set<QString> seen;
        int right = 0;
        for (int i = 1; i <= 4; ++i) {
            const QString prefix = QStringLiteral(" %1 - ").arg(i);
            QVERIFY2(q[i].startsWith(prefix), qPrintable(q[i]));
            const QString option = q[i].mid(prefix.size());
            QVERIFY2(options.contains(option), qPrintable(option));
            seen.insert(option);
            if (option == options[0]) right = i;
        }
        // A set drops duplicates, so four entries from four known options mean that each was shown
        // exactly once. That also guarantees that right was set and is no longer 0.
        QCOMPARE(int(seen.size()), 4);
        positions.insert(right);
        // Exactly one of the five answers is right. As right lies between 1 and 4, this also
        // proves that 5, "None of the above", is judged wrong.
        for (int answer = 1; answer <= 5; ++answer) QCOMPARE(p->isCorrect(answer), answer == right);
        QCOMPARE(p->response(),
                 QStringList({"The best answer is: the effective stress is a measure for the intergranular forces, "
                              "because these forces determine the deformation of the soil (they have an \"effect\").",
                              "  "}));
        QCOMPARE(p->rightVerdict(), QStringLiteral("Your answer is correct."));
        QCOMPARE(p->wrongVerdict(), QStringLiteral("Your answer is not correct."));
    }
    // Over the 60 seeds the right option must have stood in each of the four places, so its place
    // gives nothing away.
    QCOMPARE(positions, std::set<int>({1, 2, 3, 4}));
    // The four orders are the course's own.
    const auto order = [](quint64 seed) { return drawn(3, seed)->question().mid(1, 4); };
    for (quint64 seed = 1; seed <= 60; ++seed) {
        const QStringList q = order(seed);
        // The first option identifies the order, and the other three lines must then follow from
        // it.
        if (q[0] == QLatin1String(" 1 - The average stress in the particles,"))
            QCOMPARE(q, QStringList({" 1 - The average stress in the particles,",
                                     " 2 - A measure for the intergranular forces,",
                                     " 3 - The average stress in the soil,", " 4 - The stress minus the buoyant forces,"}));
        if (q[0] == QLatin1String(" 1 - The stress minus the buoyant forces,"))
            QCOMPARE(q, QStringList({" 1 - The stress minus the buoyant forces,", " 2 - The average stress in the soil,",
                                     " 3 - The average stress in the particles,",
                                     " 4 - A measure for the intergranular forces,"}));
    }
}

// Figures: W = 332, H = 209, figure coordinates; the frame at (0, 0) and (W, H).

void Test2ProblemsTest::soilWithWaterTableAndNewWaterAtEveryPaint() {
    Test2Page s(1);
    const QImage f = figureOf(*s.page);
    QCOMPARE(checkPixels(f, kSoil), QString());
    // The water table, dotted: three pixels on, three off, the lower line starting further right.
    QCOMPARE(checkPixels(f, {{34, 101, clBlue}, {36, 101, clBlue}, {37, 101, clYellow}, {40, 101, clBlue},
                             {35, 102, clYellow}, {38, 102, clBlue}, {41, 102, clYellow}, {299, 101, clWhite}}),
             QString());
    QCOMPARE(countPixels(f, QRect(33, 61, 266, 40), clBlue), 0);  // dry above the table
    // The rectangle starts below the two dotted rows, 101 and 102, so that only water in the pores
    // is counted. It holds 265 * 86 = 22790 pixels, and the limits allow roughly 13 to 22 percent
    // of them to be blue; the exact count varies because the dots are scattered at random.
    const int wet = countPixels(f, QRect(34, 103, 265, 86), clBlue);
    QVERIFY2(wet > 3000 && wet < 5000, qPrintable(QString::number(wet)));
    QCOMPARE(countPixels(f, QRect(33, 103, 1, 86), clBlue), 0);  // the water keeps one pixel inside the soil
    // The dots are scattered again by each paint, unlike on the pages with a button, where they
    // must stay put.
    QVERIFY(figureOf(*s.page) != f);
}

void Test2ProblemsTest::lakeOverSoil() {
    Test2Page s(2);
    const QImage f = figureOf(*s.page);
    // Down the middle column, x = 166: white above the lake, its black surface at 41, water, the
    // black bottom at 82, soil, and the black lower edge at 188. The sides of the lake are black
    // at x = 33 and 298.
    QCOMPARE(checkPixels(f, {{166, 60, clBlue}, {166, 41, clBlack}, {33, 60, clBlack}, {298, 60, clBlack},
                             {299, 60, clWhite}, {166, 40, clWhite}, {166, 82, clBlack}, {166, 100, clYellow},
                             {166, 188, clBlack}, {166, 189, clWhite}, {0, 0, clBlack}}),
             QString());
    // Nothing in this figure is random, so a second paint gives the same picture.
    QCOMPARE(figureOf(*s.page), f);
}

void Test2ProblemsTest::grainPackingSettlesAnewAtEveryPaint() {
    Test2Page s(3);
    const QImage f = figureOf(*s.page);
    const int W = 332, H = 209;
    // Grains may lie over the frame; where none does, the frame is black, never water.
    int frame = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1) {
                QVERIFY(f.pixel(x, y) != clBlue);
                // The comparison counts as 1 or 0, so this adds up the frame pixels that no grain
                // covers.
                frame += f.pixel(x, y) == clBlack;
            }
    QVERIFY(frame > 0);
    // Grains fill the figure with water in the pores between them.
    const int grains = countPixels(f, QRect(1, 1, W - 2, H - 2), clYellow);
    const int water = countPixels(f, QRect(1, 1, W - 2, H - 2), clBlue);
    // The two limits together describe a packing: grains take up more than twice the area of the
    // water, yet enough pores remain open to be seen. The absence of white, checked next, means
    // that no spot is left unpainted.
    QVERIFY2(grains > 2 * water && water > 1000, qPrintable(QStringLiteral("%1 %2").arg(grains).arg(water)));
    QCOMPARE(countPixels(f, QRect(1, 1, W - 2, H - 2), clWhite), 0);
    QVERIFY(figureOf(*s.page) != f);
}

void Test2ProblemsTest::loadButtonPutsTheLoadOnAndVisitsStartUnloaded_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("TFP25") << 5;
    QTest::newRow("TFP29") << 9;
}

void Test2ProblemsTest::loadButtonPutsTheLoadOnAndVisitsStartUnloaded() {
    QFETCH(int, number);
    Test2Page s(number);
    QAbstractButton* load = s.button("ButtonLoad");
    QVERIFY(load);
    QCOMPARE(load->text(), QStringLiteral("Load"));
    QCOMPARE(load->geometry(), QRect(121, 268, 109, 30));

    // Kept as the reference for the rest of the test: the loaded figure must agree with it below
    // the surface, and the next visit must differ from it.
    const QImage unloaded = figureOf(*s.page);
    QCOMPARE(checkPixels(unloaded, kSoil), QString());
    QCOMPARE(checkPixels(unloaded, {{166, 50, clWhite}, {34, 101, clBlue}, {38, 102, clBlue}}), QString());
    QCOMPARE(countPixels(unloaded, QRect(33, 61, 266, 40), clBlue), 0);
    QVERIFY(countPixels(unloaded, QRect(33, 103, 265, 85), clBlue) > 3000);
    // The dots stay where they are from paint to paint.
    QCOMPARE(figureOf(*s.page), unloaded);

    // The focus is first moved off the answer box, so that the check further down cannot pass just
    // because it had never left.
    s.page->setActiveControl(s.page->ReturnButton);
    load->click();
    const QImage loaded = figureOf(*s.page);
    // A trapezoid on the surface, 27 pixels narrower on each side at its top (y = 40).
    QCOMPARE(checkPixels(loaded, {{166, 50, clMaroon}, {166, 40, clBlack}, {166, 39, clWhite}, {40, 58, clMaroon},
                                  {36, 45, clWhite}, {296, 45, clWhite}, {166, 80, clYellow}}),
             QString());
    // From row 61 down, below the soil's outline, nothing may change: putting the load on must
    // neither scatter the water again nor move the water table.
    QCOMPARE(loaded.copy(0, 61, 333, 148), unloaded.copy(0, 61, 333, 148));
    // Back to typing after the button.
    QCOMPARE(s.page->activeControl(), s.page->EditVraag);

    // Another visit: no load, and the water scattered anew.
    s.page->ReturnButtonClick();
    s.open();
    const QImage again = figureOf(*s.page);
    QCOMPARE(again.pixel(166, 50), clWhite);
    // With the load gone again, the difference can only come from the new scatter, since the rest
    // of the figure is fixed.
    QVERIFY(again != unloaded);
}

void Test2ProblemsTest::waterTableFallsOnlyWhenLoweredAndDriesTheSoilAboveIt() {
    Test2Page s(6);
    QAbstractButton* lower = s.button("ButtonWater");
    QVERIFY(lower);
    QCOMPARE(lower->text(), QStringLiteral("Lower Water Table"));
    QCOMPARE(lower->geometry(), QRect(78, 268, 196, 30));
    QCOMPARE(s.page->timer->interval(), 200);

    const QImage first = figureOf(*s.page);
    QCOMPARE(checkPixels(first, {{0, 0, clBlack}, {331, 208, clBlack}, {33, 80, clYellow}, {298, 80, clYellow},
                                 {166, 60, clBlack}, {166, 189, clWhite}, {34, 101, clBlue}, {38, 102, clBlue}}),
             QString());
    QCOMPARE(countPixels(first, QRect(33, 61, 266, 40), clBlue), 0);
    QVERIFY(countPixels(first, QRect(33, 103, 265, 85), clBlue) > 3000);

    // Ticks alone move nothing.
    s.ticks(30);
    QCOMPARE(figureOf(*s.page), first);

    s.page->setActiveControl(s.page->ReturnButton);
    lower->click();
    QCOMPARE(s.page->activeControl(), s.page->EditVraag);
    // The table falls one pixel per tick, so ten ticks bring the dotted rows from 101 and 102 to
    // 111 and 112. The count that follows covers rows 61 to 110, all that now lies above the
    // table.
    s.ticks(10);
    const QImage half = figureOf(*s.page);
    QCOMPARE(checkPixels(half, {{34, 111, clBlue}, {38, 112, clBlue}, {34, 101, clYellow}}), QString());
    QCOMPARE(countPixels(half, QRect(33, 61, 266, 50), clBlue), 0);

    // Twenty ticks in all bring it to 121, which is as far as it goes; the fifteen extra ticks
    // below must leave the picture as it is.
    s.ticks(10);
    const QImage last = figureOf(*s.page);
    QCOMPARE(checkPixels(last, {{34, 121, clBlue}, {38, 122, clBlue}, {34, 111, clYellow}}), QString());
    QCOMPARE(countPixels(last, QRect(33, 61, 266, 60), clBlue), 0);
    // Only the dots above the new table went: those below are the ones of the first frame.
    const QRect below(33, 123, 266, 66);
    QCOMPARE(last.copy(below), first.copy(below));
    s.ticks(15);
    QCOMPARE(figureOf(*s.page), last);

    // Another visit starts with the table up and new water in the pores.
    s.page->ReturnButtonClick();
    s.open();
    QCOMPARE(s.page->timer->interval(), 200);
    const QImage again = figureOf(*s.page);
    QCOMPARE(checkPixels(again, {{34, 101, clBlue}, {38, 102, clBlue}}), QString());
    QVERIFY(again.copy(below) != first.copy(below));
    // The lowering has to be forgotten between visits as well as the level: without a new click
    // the ticks must not start the fall again.
    s.ticks(5);
    QCOMPARE(figureOf(*s.page).pixel(34, 101), clBlue);
}

void Test2ProblemsTest::loweringChangesOnlyTheFigure() {
    Test2Page s(6);
    const QStringList question = s.page->MemoVraag->lines();
    const double before = s.page->problem().correctAnswer();
    s.button("ButtonWater")->click();
    // Enough ticks to finish the fall, so question and answer are compared with the table at its
    // lowest.
    s.ticks(20);
    QCOMPARE(s.page->MemoVraag->lines(), question);
    QCOMPARE(s.page->problem().correctAnswer(), before);
    // Four decimals round the answer far less than the tolerance of five percent, so the typed
    // text is sure to be judged right.
    s.page->EditVraag->setText(QString::number(before, 'f', 4));
    s.page->EditVraagExit();
    QVERIFY(s.page->answered());
    QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("That is correct."));
    // The button no longer hands the focus to an answer box that is closed.
    s.button("ButtonWater")->click();
    QCOMPARE(s.page->activeControl(), s.page->ReturnButton);
}

// The same paint in four situations. Only an open, active page that still waits for an answer may
// pull the focus to its box; otherwise a repaint would take the focus from a message or from a
// page that is done.
void Test2ProblemsTest::paintGivesTheAnswerBoxTheFocusOnlyWhereTheStudentCanType_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("taken");
    for (int k : {5, 9}) {
        const QByteArray page = "TFP2" + QByteArray::number(k);
        QTest::newRow(page + " shown") << k << "shown" << true;
        QTest::newRow(page + " hidden") << k << "hidden" << false;
        QTest::newRow(page + " box up") << k << "box" << false;
        QTest::newRow(page + " answered") << k << "answered" << false;
    }
}

void Test2ProblemsTest::paintGivesTheAnswerBoxTheFocusOnlyWhereTheStudentCanType() {
    QFETCH(int, number);
    QFETCH(QString, situation);
    QFETCH(bool, taken);
    Test2Page s(number);
    ProblemPage& page = *s.page;
    page.setActiveControl(page.ReturnButton);
    // Built in every row but shown only in the "box" row, where it stands in for the message a
    // page gives on unreadable input. It is opened with show() and not exec(), so that the test
    // can go on while the box is up.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Problem"), QStringLiteral("Please enter a number."));
    if (situation == QLatin1String("hidden")) {
        page.ReturnButtonClick();
    } else if (situation == QLatin1String("box")) {
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    } else if (situation == QLatin1String("answered")) {
        // Whether 1 is the right answer does not matter here; being judged is what closes the
        // answer box.
        page.EditVraag->setText(QStringLiteral("1"));
        page.EditVraagExit();
        QVERIFY(page.answered());
    }
    // Read after the situation is set up, because closing or answering the page may itself move
    // the focus. What counts is that the paint does not.
    QWidget* before = page.activeControl();
    // Entering the answer box writes the question again, so an emptied memo shows afterwards
    // whether the paint caused such an entry.
    page.MemoVraag->clearLines();

    s.paint();

    if (taken) {
        QCOMPARE(page.activeControl(), page.EditVraag);
        QVERIFY(page.EditVraag->hasFocus());
        // Entering the box wrote the question again.
        QVERIFY(!page.MemoVraag->lines().join(QString()).isEmpty());
    } else {
        QCOMPARE(page.activeControl(), before);
        QVERIFY(page.MemoVraag->lines().join(QString()).isEmpty());
        QVERIFY(!page.EditVraag->hasFocus());
    }
    if (situation == QLatin1String("hidden")) {
        // The next opening enters the answer box afresh and so writes the question.
        s.open();
        QCOMPARE(page.activeControl(), page.EditVraag);
        QVERIFY(!page.MemoVraag->lines().join(QString()).isEmpty());
    }
    // The paint must not have brought the page in front of the message either.
    if (situation == QLatin1String("box")) QVERIFY(box.isActiveWindow());
}

// Makes the QApplication that the widgets need and runs the slots in the order of their
// declaration. The include below must follow the class, because the Q_OBJECT class is defined in a
// .cpp file and its meta-object code has to be compiled with it.
QTEST_MAIN(Test2ProblemsTest)
#include "test_test2_problems_a.moc"
