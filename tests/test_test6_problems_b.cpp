// Test 6, problems 7 to 10: Coulomb's wall forces and the stresses on an anchored sheet pile wall. The
// numbers a student reads lead to the judged answer, the notes that depend on the answer typed appear
// on the right side of their limits, and the wall and its wedge move as the course shows them.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>

#include "figures/coulombwedge.h"
#include "frame/problem.h"
#include "problems/test6/test6.h"
#include "tests/support.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

using Numbers = QList<double>;

double rad(double degrees) { return degrees * M_PI / 180; }

// Coulomb's coefficients for a wall at alpha to the horizontal, a surface at beta and wall friction delta.
double activeK(double a, double b, double f, double d) {
    // The arguments are copies, so turning them into radians here leaves the caller's degrees
    // alone. The root needs f >= b: a surface steeper than the friction angle makes sin(f - b)
    // negative and the result NaN.
    a = rad(a), b = rad(b), f = rad(f), d = rad(d);
    const double r = std::sqrt(std::sin(f + d) * std::sin(f - b) / (std::sin(a - d) * std::sin(a + b)));
    // Check with a vertical wall, level surface and no wall friction: a = 90, b = 0, d = 0, f = 30
    // gives r = 0.5 and K = 0.75 / 1.5² = 1/3, which is (1 - sin f) / (1 + sin f).
    return std::pow(std::sin(a + f), 2) / (std::pow(std::sin(a), 2) * std::sin(a - d) * std::pow(1 + r, 2));
}
// The mirror of activeK: f changes sign against a and b, and the root is subtracted. With a = 90,
// b = 0, d = 0, f = 30 it gives 0.75 / 0.5² = 3. K grows without bound as r nears 1, so steep
// combinations react strongly to small changes in the angles.
double passiveK(double a, double b, double f, double d) {  // d < 0
    a = rad(a), b = rad(b), f = rad(f), d = rad(d);
    const double r = std::sqrt(std::sin(f - d) * std::sin(f + b) / (std::sin(a - d) * std::sin(a + b)));
    return std::pow(std::sin(a - f), 2) / (std::pow(std::sin(a), 2) * std::sin(a - d) * std::pow(1 - r, 2));
}

// Ties one page to an independent calculation of its answer. The class name is both the lookup key
// and the name of the random stream, so changing it also changes which stream a seed is used with.
struct PageCase {
    const char* cls;
    int number;
    std::unique_ptr<Problem> (*make)();
    // The answer worked out from the numbers shown in the question.
    std::function<double(const Numbers&)> recompute;
};

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. Each recompute indexes the numbers in the order they stand in the question text;
// rewording a question so that a number moves, appears or disappears shifts these indices.
const std::vector<PageCase>& pages() {
    static const std::vector<PageCase> list = {
        {"TFP67", 7, &test6::makeTFP67,
         [](const Numbers& x) {  // h, beta, alpha, phi, gamma, delta
             // The full force is gamma * K * h² / 2. The question asks for its horizontal part, so
             // the return line multiplies by sin(alpha - delta).
             const double P = x[4] * activeK(x[2], x[1], x[3], x[5]) * x[0] * x[0] / 2;
             return std::sin(rad(x[2] - x[5])) * P;
         }},
        {"TFP68", 8, &test6::makeTFP68,
         [](const Numbers& x) {  // h, beta, alpha, phi, gamma, |delta|
             // The question shows the size of the wall friction without its sign, so it is negated
             // here before passiveK, which expects d < 0. The total force is judged, so no sine
             // factor follows.
             return x[4] * passiveK(x[2], x[1], x[3], -x[5]) * x[0] * x[0] / 2;
         }},
        {"TFP69A", 9, &test6::makeTFP69A,
         [](const Numbers& x) {  // H0, phi, 16, 20, dR, dL, z
             // Indices 2 and 3 are the two volumetric weights printed in the text, written out as
             // 16 and 20 below. Example: dR = 2, z = 4, phi = 30 gives p = 20, effective = 32 + 40
             // - 20 = 52, and 52 / 3 + 20 = 37.33 kPa. The max mirrors the third step of the
             // procedure in the response.
             const double dR = x[4], z = x[6];
             const double p = 10 * (z - dR), effective = 16 * dR + 20 * (z - dR) - p;
             const double Ka = (1 - std::sin(rad(x[1]))) / (1 + std::sin(rad(x[1])));
             return std::max(0.0, Ka * effective) + p;
         }},
        {"TFP69B", 10, &test6::makeTFP69B,
         [](const Numbers& x) {  // H0, phi, 16, 20, dR, dL, z
             // On this side open water stands on the soil from dL down to H0, so that stretch
             // weighs 10 and the soil below it 20. Example: H0 = 8, dL = 6, z = 9, phi = 30 gives
             // p = 30, effective = 20 + 20 - 30 = 10, and 3 * 10 + 30 = 60 kPa. The effective
             // stress reduces to 10 * (z - H0), whatever dL is.
             const double H0 = x[0], dL = x[5], z = x[6];
             const double p = 10 * (z - dL), effective = 10 * (H0 - dL) + 20 * (z - H0) - p;
             const double Kp = (1 + std::sin(rad(x[1]))) / (1 - std::sin(rad(x[1])));
             return Kp * effective + p;
         }},
    };
    return list;
}

// An unknown name is a mistake in the test itself, so it ends the whole run through qFatal instead
// of failing one row; that is also why nothing is returned after it.
const PageCase& pageCase(const QString& cls) {
    for (const PageCase& p : pages())
        if (cls == QLatin1String(p.cls)) return p;
    qFatal("no page %s", qPrintable(cls));
}

// The problem as its page draws it, before the question is posed.
std::unique_ptr<Problem> drawn(const PageCase& pc, std::uint64_t seed) {
    // The seed is set before the stream is created and cleared again before returning, so it
    // covers this one draw and does not carry over into whatever the test does next.
    Rng::setTestSeed(seed);
    Rng rng(pc.cls);
    rng.randomize();
    auto problem = pc.make();
    problem->drawData(rng);
    Rng::setTestSeed(std::nullopt);
    return problem;
}

// Entering the answer box: the wall problems work out their answer at that moment.
std::unique_ptr<Problem> posed(const PageCase& pc, std::uint64_t seed) {
    // Kept apart from drawn() because posing can change the data as well as work out the answer:
    // the wall friction test compares the question before and after this step.
    auto problem = drawn(pc, seed);
    problem->restartAnimation();
    return problem;
}

// Turns each unsigned number into # and joins the lines with a bar, so wording, blanks and line
// breaks are compared while values are not. "of  8 m" becomes "of  # m" with both blanks kept; the
// step numbers and constants inside a procedure are masked too, and a minus sign would stay.
QString masked(const QStringList& lines) {
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    return QString(lines.join(QLatin1Char('|'))).replace(number, QStringLiteral("#"));
}

// A help for looking at the figures by eye: nothing is written unless the environment variable is
// set, and the result of saving does not affect a test.
void keep(const QImage& figure, const QString& name) {
    if (qEnvironmentVariableIsSet("QUARVEL_SAVE_FIGURES")) figure.save(QStringLiteral("/tmp/%1.png").arg(name));
}

struct Probe {
    int x, y;
    Color c;
};
// The first probe that does not hold, or an empty text.
QString mismatch(const QImage& fig, std::initializer_list<Probe> probes) {
    // Returning a text instead of a bool lets QCOMPARE against an empty QString print the failing
    // pixel with both colours. Probes after the first failure are not looked at.
    for (const Probe& p : probes)
        if (fig.pixel(p.x, p.y) != p.c)
            return QStringLiteral("(%1, %2) is %3, not %4")
                .arg(p.x).arg(p.y).arg(colorName(fig.pixel(p.x, p.y)), colorName(p.c));
    return {};
}

// The tests look for this note and the next as whole entries of the response list, so they must
// match the page's line character for character.
const QString kActiveNote =
    QStringLiteral("Note that the horizontal component is smaller than the total force, by a factor sin(alpha-delta).");
const QString kPassiveNote =
    QStringLiteral("Also note that the total force should be calculated, not the horizontal component.");

// The total force of the active problem, from the horizontal component it is judged by.
double totalActiveForce(const Problem& p) {
    // Undoes the sine factor that the judged component carries. The last factor turns M_PI into
    // 3.1415926, so the angle becomes degrees * 3.1415926 / 180. With alpha = 80 and delta = 20
    // the answer is 0.866 of the force returned here.
    const Numbers x = numbersIn(p.question());
    return p.correctAnswer() / std::sin(rad(x[2] - x[5]) * 3.1415926 / M_PI);
}
// The horizontal component of the passive force, from the force it is judged by.
double horizontalPassiveForce(const Problem& p) {
    // The angle is again alpha - delta, but delta is negative and shown without its sign, so the
    // shown number is added.
    const Numbers x = numbersIn(p.question());
    return p.correctAnswer() * std::sin(rad(x[2] + x[5]) * 3.1415926 / M_PI);
}

// Size of the figure in pixels; its last column and row are W - 1 and H - 1, where the frame runs.
constexpr int W = 332, H = 209;

}  // namespace

// Qt Test finds the tests through the private slots and feeds each one from the slot of the same
// name ending in _data. Tests of numbers and texts build a bare problem with drawn() or posed();
// those that type an answer or look at a figure create a Harness first and then a page on it.
class WallProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void questionNumbersGiveTheJudgedAnswer_data();
    void questionNumbersGiveTheJudgedAnswer();
    void textsAreTheCourseTexts_data();
    void textsAreTheCourseTexts();
    void answerChecks_data();
    void answerChecks();
    void wallFrictionIsLimitedWhenPosed();
    void activeNoteOnlyAwayFromTheTotalForce();
    void passiveNoteOnlyNearTheHorizontalComponent();
    void noteFollowsTheAnswerTypedOnThePage();
    void sheetPileQuestionsShareTheirWallLine();

    void activeWallMovesAwayAndWedgeDrops();
    void passiveWallPushesWedgeUp();
    void passivePageTicksQuicklyUntilPosed();
    void sheetPileFigureIgnoresTheData();
    void layoutOfTheTallerQuestionBoxes_data();
    void layoutOfTheTallerQuestionBoxes();
};

// Each page and seed gets its own row, so a failure names the draw that caused it and the other
// draws still run.
void WallProblemsTest::questionNumbersGiveTheJudgedAnswer_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("seed");
    for (const PageCase& p : pages())
        for (int seed = 1; seed <= 30; ++seed)
            QTest::addRow("%s seed %d", p.cls, seed) << QString::fromLatin1(p.cls) << seed;
}

void WallProblemsTest::questionNumbersGiveTheJudgedAnswer() {
    QFETCH(QString, cls);
    QFETCH(int, seed);
    const PageCase& pc = pageCase(cls);
    const auto problem = posed(pc, seed);
    const double c = problem->correctAnswer();
    // The checks that follow divide by the answer and scale it, so it must be positive before they
    // mean anything.
    QVERIFY(c > 0);
    const double worked = pc.recompute(numbersIn(problem->question()));
    // The narrow relative limit requires the shown numbers to be the very ones used in the
    // calculation. It still leaves room for a pi of 3.1415926, which differs from M_PI by about 2
    // parts in 100 million.
    QVERIFY2(std::abs(worked - c) / c < 1e-6, qPrintable(QStringLiteral("worked out %1, page says %2").arg(worked).arg(c)));

    // Pins the judging tolerance at 5 percent of the answer from both sides. For an answer of 200,
    // 209.98 is accepted and 210.02 is refused.
    for (double f : {1.0, 1.0499, 0.9501}) QVERIFY(problem->isCorrect(c * f));
    for (double f : {1.0501, 0.9499}) QVERIFY(!problem->isCorrect(c * f));
    // Only the retained side takes the answer with either sign.
    QCOMPARE(problem->isCorrect(-c), pc.number == 9);

    // The answer line shows the judged answer.
    static const QRegularExpression shown(QStringLiteral("^The correct answer is +(\\d+\\.\\d) kN/m\\.$|"
                                                         "^The correct answer is +(\\d+\\.\\d\\d) kPa\\.$"));
    // Half the answer is used as a plainly wrong entry; the first line must give the right answer
    // all the same.
    const QStringList response = problem->responseTo(0.5 * c);
    const auto m = shown.match(response.first());
    QVERIFY2(m.hasMatch(), qPrintable(response.first()));
    // Only one branch of the pattern can match, kN/m with one decimal or kPa with two, so the
    // group of the other branch is empty.
    const QString written = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    // Allows half a unit of the last decimal written: 0.05 for "123.4" and 0.005 for "45.67". The
    // extra 1e-9 covers binary rounding when the value lies exactly on the half.
    QVERIFY(std::abs(written.toDouble() - c) <= 0.5 * std::pow(10.0, -written.section('.', 1).size()) + 1e-9);
}

// Numbers are shown in fixed widths, so the count of blanks before a # depends on how many digits
// were drawn. The low and high columns keep the answer in the range whose padding the expected
// response was written for.
void WallProblemsTest::textsAreTheCourseTexts_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("low");  // the answers whose fixed width gives the response below
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("response");
    // An answer from 100 up to 1000 is one digit short of its field, hence two blanks before the #
    // in the response. The passive row starts at 1000 and has one.
    QTest::newRow("TFP67")
        << "TFP67" << 100.0 << 1000.0
        << "A wall of  # m height supports a soil mass having a slope of  # degrees. The inclination of the plane of "
           "the wall, with respect to to the horizontal direction, is # degrees. The soil is dry cohesionless sand, "
           "having a friction angle of # degrees and a volumetric weight of # kN/m³. The friction angle between soil "
           "and the wall is # degrees.|  |Determine the horizontal component of the force on the wall, per meter "
           "length (in kN/m), for  the case of active earth pressure."
        << "The correct answer is  # kN/m.|  |This problem requires a table of coefficients of active soil "
           "pressures, for a sloping surface and a non-vertical wall.";
    QTest::newRow("TFP68")
        << "TFP68" << 1000.0 << 1e5
        << "A wall of  # m height supports a soil mass having a slope of # degrees. The inclination of the plane of "
           "the wall with respect to the horizontal direction is # degrees. The soil is dry cohesionless sand, "
           "having a friction angle of # degrees and a volumetric weight of # kN/m³. The friction angle between soil "
           "and wall is # degrees.|  |Determine the magnitude of the force on the wall, per meter length (in kN/m), "
           "for the case of passive earth pressure."
        << "The correct answer is # kN/m.|  |It should be noted that in the case of passive earth pressure the "
           "value of the friction angle delta between wall and soil is negative.";
    // Both sheet pile rows begin with this text; the bar, blank, bar at its end stand for the
    // separating line before the actual question.
    const QString wall =
        "An anchored sheet pile wall supports a level difference of  # meter. The soil is homogeneous cohesionless "
        "sand, having a friction angle of # degrees. The volumetric weight of the sand is # kN/m³ above water, and "
        "# kN/m³ under water. To the right of the wall the groundwater level is at a depth of # m, and on the left "
        "side the groundwater level is at a depth of # m, measured from the top of the wall.| |";
    QTest::newRow("TFP69A")
        << "TFP69A" << 10.0 << 100.0
        << wall + "Determine the horizontal total stress on the wall, at the right side, at a depth of # meter, in kPa."
        << "The correct answer is # kPa.|  |The procedure is:|#. Calculate Szz and p,|#. Szz'=Szz-p,|"
           "#. If Sxx'<# then Sxx'=#,|#. Sxx=Sxx'+p.";
    QTest::newRow("TFP69B")
        << "TFP69B" << 10.0 << 1000.0
        << wall + "Determine the horizontal total stress at the left side of the wall, at a depth of # meter, in kPa."
        << "The correct answer is # kPa.|  |The procedure is:|#. Calculate Szz and p,|#. Szz'=Szz-p,|"
           "#. Sxx'=Kp*Szz'+#*c*sqrt(Kp),|#. Sxx=Sxx'+p.";
}

void WallProblemsTest::textsAreTheCourseTexts() {
    QFETCH(QString, cls);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, question);
    QFETCH(QString, response);
    // A seed with a one-digit wall height and an answer that fills its field, as the fixed widths show them.
    for (int seed = 1; seed <= 200; ++seed) {
        // Seeds are tried in turn until one fits the widths, and only that one is compared.
        const auto problem = posed(pageCase(cls), seed);
        const double c = problem->correctAnswer();
        if (numbersIn(problem->question()).first() >= 10 || c >= high || c < low) continue;
        QCOMPARE(masked(problem->question()), question);
        // Far from the force and from its component: no note.
        QCOMPARE(masked(problem->responseTo(c * 1.1)), response);
        return;
    }
    // Reached when the ranges and the drawn data no longer overlap; without it the test would pass
    // having compared nothing.
    QFAIL("no seed drew such data");
}

// Three pages take positive numbers only and say so for letters as well. The remaining one
// compares sizes, so zero and negative entries go on to be judged there. A decimal comma has a
// message of its own on the pages where it is tried.
void WallProblemsTest::answerChecks_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");  // empty: judged
    const QString positive = QStringLiteral("Please enter a positive number.");
    for (const char* cls : {"TFP67", "TFP68", "TFP69B"}) {
        QTest::addRow("%s 0", cls) << cls << "0" << positive;
        QTest::addRow("%s -3", cls) << cls << "-3" << positive;
        QTest::addRow("%s abc", cls) << cls << "abc" << positive;
        QTest::addRow("%s 1,5", cls) << cls << "1,5" << kDecimalComma;
        // A blank before the number is accepted here, while the last row expects a blank after the
        // number to be refused.
        QTest::addRow("%s ' 12'", cls) << cls << " 12" << "";
    }
    QTest::newRow("TFP69A 0") << "TFP69A" << "0" << "";
    QTest::newRow("TFP69A -3") << "TFP69A" << "-3" << "";
    QTest::newRow("TFP69A abc") << "TFP69A" << "abc" << "Please enter a number.";
    QTest::newRow("TFP69A 12 blank") << "TFP69A" << "12 " << "Please enter a number.";
}

void WallProblemsTest::answerChecks() {
    QFETCH(QString, cls);
    QFETCH(QString, typed);
    QFETCH(QString, error);
    const auto problem = posed(pageCase(cls), 1);
    const auto reading = readAnswer(typed, problem->check());
    // Two levels are checked: that there is a reading at all, and then that it holds a value
    // exactly when no error is expected.
    QVERIFY(reading);
    QCOMPARE(reading->error, error);
    QCOMPARE(bool(reading->value), error.isEmpty());
    // The accepted entries are 12, 0 and -3, and none of them may come within 5 percent of the
    // answer drawn with seed 1. A change in how the data are drawn can break this line without any
    // change in the checks.
    if (reading->value) QVERIFY(!problem->isCorrect(*reading->value));
}

void WallProblemsTest::wallFrictionIsLimitedWhenPosed() {
    const PageCase& pc = pageCase(QStringLiteral("TFP67"));
    // The test needs two particular values in the same draw, hence the large number of seeds; it
    // stops at the first that has both.
    for (int seed = 1; seed <= 20000; ++seed) {
        auto problem = drawn(pc, seed);
        // Read before posing, while the question still shows the friction as drawn. The values are
        // whole numbers, so comparing them exactly is sound.
        const Numbers stored = numbersIn(problem->question());
        if (stored[3] != 25 || stored[5] != 22) continue;
        problem->restartAnimation();
        const Numbers x = numbersIn(problem->question());
        // Posing lowers the drawn 22 to 16 for a friction angle of 25. The recalculation below
        // shows that the answer uses the lowered value, the same one the student reads.
        QCOMPARE(x[5], 16.0);
        const double c = problem->correctAnswer();
        QVERIFY(std::abs(pc.recompute(x) - c) / c < 1e-6);
        // Posing the question again changes nothing.
        problem->restartAnimation();
        // A second posing starts from the lowered value, so the limit must leave it as it is;
        // returning to the page may not alter the answer.
        QCOMPARE(problem->correctAnswer(), c);
        QCOMPARE(numbersIn(problem->question())[5], 16.0);
        return;
    }
    QFAIL("no seed drew a friction angle of 25 with a wall friction of 22");
}

// Places the limit at 2.5 percent of the total force. For a force of 200 the note is absent at
// 195.2 and 204.8 and present at 194.8 and 205.2.
void WallProblemsTest::activeNoteOnlyAwayFromTheTotalForce() {
    for (int seed = 1; seed <= 10; ++seed) {
        const auto problem = posed(pageCase(QStringLiteral("TFP67")), seed);
        const double P = totalActiveForce(*problem);
        struct { double answer; bool note; } cases[] = {
            {P, false}, {P * 1.024, false}, {P * 0.976, false},
            {P * 1.026, true}, {P * 0.974, true}, {P * 3, true}, {0.5 * problem->correctAnswer(), true},
        };
        for (const auto& k : cases) {
            // The answers near P must be wrong as well, which requires the component to lie well
            // below the force: 0.974 * P is refused only if sin(alpha - delta) is under about
            // 0.928. The seeds used here have to meet that.
            QVERIFY(!problem->isCorrect(k.answer));
            QCOMPARE(problem->responseTo(k.answer).contains(kActiveNote), k.note);
        }
    }
}

void WallProblemsTest::passiveNoteOnlyNearTheHorizontalComponent() {
    // Count the draws on either side, so that the two branches below cannot pass by never being
    // entered.
    int large = 0, small = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        const auto problem = posed(pageCase(QStringLiteral("TFP68")), seed);
        const double Ph = horizontalPassiveForce(*problem);
        const double wallFriction = numbersIn(problem->question())[5];
        // Confirms that index 5 really is the wall friction named in the text before its value is
        // used to choose a branch.
        QVERIFY(problem->question().first().contains(QStringLiteral(" wall is ") + QString::number(wallFriction)));
        struct { double answer; bool note; } cases[] = {
            {Ph, true}, {Ph * 0.971, true}, {Ph * 1.029, true}, {Ph * 0.969, false}, {Ph * 1.031, false},
        };
        // Places this limit at 3 percent of the component: for a component of 100 the note shows
        // from 97.1 to 102.9 and is gone at 96.9 and 103.1.
        for (const auto& k : cases) QCOMPARE(problem->responseTo(k.answer).contains(kPassiveNote), k.note);
        // A steep friction makes the component a wrong answer; a slight one makes it a right one.
        if (wallFriction >= 20) {
            // With a vertical wall a friction of 20 makes the component 0.940 of the force,
            // outside the 5 percent tolerance; a friction of 13 gives 0.974, inside it. Values in
            // between are left unchecked because they lie around the edge.
            ++large;
            QVERIFY(!problem->isCorrect(Ph));
            QVERIFY(!problem->isCorrect(Ph * 0.971));
        } else if (wallFriction <= 13) {
            ++small;
            QVERIFY(problem->isCorrect(Ph));
        }
    }
    QVERIFY(large > 0 && small > 0);
}

void WallProblemsTest::noteFollowsTheAnswerTypedOnThePage() {
    Harness harness;
    // Twice the answer is wrong on both pages. It brings the note on the active page, but on the
    // passive page it is far from the horizontal component, so no note is expected.
    struct { const char* cls; int number; double factor; QString note; } cases[] = {
        {"TFP67", 7, 2.0, kActiveNote},
        {"TFP68", 8, 2.0, QString()},
    };
    for (const auto& k : cases) {
        Rng::setTestSeed(5);
        PageOnMenu pm(6, k.number, QString::fromLatin1(k.cls), pageCase(k.cls).make());
        Rng::setTestSeed(std::nullopt);
        ProblemPage& page = *pm.page;
        // Opening comes before the answer is read, because the wall problems work it out when the
        // question is posed.
        page.open(page.openingControl());
        const double c = page.problem().correctAnswer();
        page.EditVraag->setText(QString::number(c * k.factor, 'f', 3));
        page.EditVraagExit();
        QCOMPARE(page.ResponsVraag->text(), QStringLiteral("That is not correct."));
        const QStringList lines = page.MemoRespons->toPlainText().split(QLatin1Char('\n'));
        // The response has three lines without a note: the answer, a blank line and the
        // explanation. A note is added as the fourth.
        QCOMPARE(lines.size(), k.note.isEmpty() ? 3 : 4);
        if (!k.note.isEmpty()) QCOMPARE(lines.last(), k.note);
    }
    // On the passive page an answer near the horizontal component gets its note.
    Rng::setTestSeed(5);
    PageOnMenu pm(6, 8, QStringLiteral("TFP68"), test6::makeTFP68());
    Rng::setTestSeed(std::nullopt);
    pm.page->open(pm.page->openingControl());
    const double Ph = horizontalPassiveForce(pm.page->problem());
    // The factor 0.975 lies inside the 3 percent band of the note, but with a slight wall friction
    // the typed number could also be judged right. Such a draw does not suit this check, so the
    // test is skipped and not failed.
    if (pm.page->problem().isCorrect(Ph * 0.975)) QSKIP("seed 5 draws a wall friction too slight for the note");
    pm.page->EditVraag->setText(QString::number(Ph * 0.975, 'f', 3));
    pm.page->EditVraagExit();
    QCOMPARE(pm.page->MemoRespons->toPlainText().split(QLatin1Char('\n')).last(), kPassiveNote);
}

void WallProblemsTest::sheetPileQuestionsShareTheirWallLine() {
    for (int seed = 1; seed <= 10; ++seed) {
        const auto retained = posed(pageCase(QStringLiteral("TFP69A")), seed);
        const auto excavated = posed(pageCase(QStringLiteral("TFP69B")), seed);
        // Only the masked wording is compared: each problem draws from a stream named after its
        // own class, so the same seed need not give both the same numbers.
        QCOMPARE(masked({retained->question().first()}), masked({excavated->question().first()}));
        const Numbers r = numbersIn(retained->question()), e = numbersIn(excavated->question());
        // The point lies between the right groundwater level and the excavation on one side, below it on the other.
        QVERIFY(r[6] > r[4] + 0.25 && r[6] < r[0]);
        // The depth is at least 1 m below the excavation, so the effective stress in the
        // recalculation, 10 * (z - H0), is between 10 and 15 kPa. The 1e-9 absorbs rounding when a
        // depth falls exactly on a limit.
        QVERIFY(e[6] >= e[0] + 1 - 1e-9 && e[6] <= e[0] + 1.5 + 1e-9);
    }
}

void WallProblemsTest::activeWallMovesAwayAndWedgeDrops() {
    Harness harness;
    PageOnMenu pm(6, 7, QStringLiteral("TFP67"), test6::makeTFP67());
    ProblemPage& page = *pm.page;
    // Entering the answer box poses the question and starts the movement from its first position,
    // so the first figure is taken only after it.
    page.EditVraagEnter();
    QCOMPARE(page.timer->interval(), 500);
    const QImage first = figureOf(page);
    keep(first, QStringLiteral("tfp67-first"));
    // Wall (41, 168)-(82, 168)-(74, 69)-(49, 69), its faces leaning in by 8; slip line (82, 168)-(138, 69).
    QCOMPARE(mismatch(first, {{0, 0, clBlack}, {W - 1, H - 1, clBlack},
                              {60, 120, clGray}, {45, 75, clWhite}, {38, 150, clWhite}, {79, 150, clGray},
                              {100, 71, clYellow}, {118, 100, clYellow}, {200, 60, clWhite}, {200, 100, clYellow},
                              {20, 190, clYellow}, {20, 160, clWhite}, {138, 69, clBlack}}),
             QString());

    // Six ticks complete the movement. At row 150 the left face goes from about x = 42.5 to 36.5
    // and the right face from 80.5 to 74.5, which is why the probe at 38 turns gray and the one at
    // 79 turns yellow.
    for (int i = 0; i < 6; ++i) page.TimerTimer();
    const QImage last = figureOf(page);
    keep(last, QStringLiteral("tfp67-last"));
    // Six pixels to the left; the wedge six rows down, leaving the top of its room white.
    QCOMPARE(mismatch(last, {{38, 150, clGray}, {79, 150, clYellow}, {100, 71, clWhite}, {100, 74, clWhite},
                             {100, 76, clYellow}, {130, 71, clWhite}, {142, 71, clYellow}, {112, 100, clYellow},
                             {200, 60, clWhite}}),
             QString());
    // One more tick must leave the figure unchanged: the wall stops at its end position. Entering
    // again then has to bring back the first figure exactly.
    page.TimerTimer();
    QCOMPARE(figureOf(page), last);
    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

void WallProblemsTest::passiveWallPushesWedgeUp() {
    Harness harness;
    PageOnMenu pm(6, 8, QStringLiteral("TFP68"), test6::makeTFP68());
    ProblemPage& page = *pm.page;
    page.EditVraagEnter();
    const QImage first = figureOf(page);
    keep(first, QStringLiteral("tfp68-first"));
    // Wall 41 .. 82 from row 69 to 168; the surface rises to (331, 20); slip line (82, 168)-(268, 33).
    QCOMPARE(mismatch(first, {{60, 100, clGray}, {35, 100, clWhite}, {84, 70, clYellow}, {84, 66, clWhite},
                              {150, 60, clYellow}, {150, 50, clWhite}, {300, 40, clYellow}, {300, 20, clWhite},
                              {200, 150, clYellow}, {20, 190, clYellow}}),
             QString());

    // The same six steps in the opposite direction: the wall faces go from 41 and 82 to 47 and 88.
    // At x = 150 the sloping surface lies near row 55.6 and rises to about 49.6, so row 53 becomes
    // soil while row 48 stays white.
    for (int i = 0; i < 6; ++i) page.TimerTimer();
    const QImage last = figureOf(page);
    keep(last, QStringLiteral("tfp68-last"));
    QCOMPARE(mismatch(last, {{50, 100, clGray}, {44, 100, clWhite}, {86, 100, clGray}, {90, 66, clYellow},
                             {150, 53, clYellow}, {150, 48, clWhite}, {300, 40, clYellow}}),
             QString());
    // Shows that this pixel was white at the start, so the yellow found there afterwards comes
    // from the raised wedge.
    QCOMPARE(colorName(first.pixel(150, 53)), colorName(clWhite));
    page.TimerTimer();
    QCOMPARE(figureOf(page), last);
    page.EditVraagEnter();
    QCOMPARE(figureOf(page), first);
}

void WallProblemsTest::passivePageTicksQuicklyUntilPosed() {
    Harness harness;
    PageOnMenu pm(6, 8, QStringLiteral("TFP68"), test6::makeTFP68());
    QCOMPARE(pm.page->timer->interval(), 100);
    pm.page->EditVraagEnter();
    QCOMPARE(pm.page->timer->interval(), 500);
    // Entering a second time must keep the slower interval and not switch back.
    pm.page->EditVraagEnter();
    QCOMPARE(pm.page->timer->interval(), 500);
}

void WallProblemsTest::sheetPileFigureIgnoresTheData() {
    Harness harness;
    QImage seen;
    for (std::uint64_t seed : {1, 2, 3}) {
        Rng::setTestSeed(seed);
        PageOnMenu retained(6, 9, QStringLiteral("TFP69A"), test6::makeTFP69A());
        PageOnMenu excavated(6, 10, QStringLiteral("TFP69B"), test6::makeTFP69B());
        Rng::setTestSeed(std::nullopt);
        const QImage fig = figureOf(*retained.page);
        QCOMPARE(figureOf(*excavated.page), fig);
        // The first figure becomes the reference for the later seeds. Since the two pages are also
        // compared with each other, one set of probes after the loop covers both pages and the
        // three seeds.
        if (seen.isNull()) seen = fig;
        QCOMPARE(fig, seen);
    }
    keep(seen, QStringLiteral("tfp69"));
    // Wall at x = 166; right surface row 42, its groundwater row 52, anchor row 62; left water from row 94, soil 147.
    QCOMPARE(mismatch(seen, {{0, 0, clBlack}, {50, 80, clWhite}, {50, 94, clBlack}, {50, 120, clBlue},
                             {50, 147, clBlack}, {50, 170, clYellow}, {166, 100, clBlack}, {166, 30, clWhite},
                             {250, 42, clBlack}, {250, 52, clBlue}, {250, 62, clBlack}, {250, 100, clYellow},
                             {320, 55, clBlack}, {319, 55, clYellow}, {150, 204, clYellow}, {250, 30, clWhite}}),
             QString());
}

void WallProblemsTest::layoutOfTheTallerQuestionBoxes_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("question");
    QTest::addColumn<QRect>("response");
    // The response box keeps a gap of 84 pixels below the question box: 49 + 230 + 84 = 363 here
    // and 49 + 251 + 84 = 384 for the sheet pile pages. Changing a question height therefore moves
    // the top of the response as well.
    QTest::newRow("TFP67") << "TFP67" << 7 << QRect(408, 49, 332, 230) << QRect(408, 363, 332, 139);
    QTest::newRow("TFP68") << "TFP68" << 8 << QRect(408, 49, 332, 230) << QRect(408, 363, 332, 139);
    QTest::newRow("TFP69A") << "TFP69A" << 9 << QRect(408, 49, 332, 251) << QRect(408, 384, 332, 163);
    QTest::newRow("TFP69B") << "TFP69B" << 10 << QRect(408, 49, 332, 251) << QRect(408, 384, 332, 163);
}

void WallProblemsTest::layoutOfTheTallerQuestionBoxes() {
    QFETCH(QString, cls);
    QFETCH(int, number);
    QFETCH(QRect, question);
    QFETCH(QRect, response);
    Harness harness;
    // The page is not opened first, so the sizes checked are those it has from its construction.
    PageOnMenu pm(6, number, cls, pageCase(cls).make());
    QCOMPARE(pm.page->MemoVraag->geometry(), question);
    QCOMPARE(pm.page->MemoRespons->geometry(), response);
    // The caption uses the menu number, so the two sheet pile pages are numbered 9 and 10 although
    // their class names share a number.
    QCOMPARE(pm.page->PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 6 - Problem %1").arg(number));
}

// Supplies main() for this test. The moc file included below is needed because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(WallProblemsTest)
#include "test_test6_problems_b.moc"
