// Test 6: a wrong answer that is one of a page's likely slips, worked out from the numbers its question
// shows, is named below the page's own lines; the right answer and an unrelated wrong one name nothing.
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "frame/testconfig.h"
#include "problems/test6/test6.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr double kPi = 3.1415926;

double rad(double degrees) { return degrees * kPi / 180; }

// Coulomb's coefficients for a wall at alpha and a surface at beta to the horizontal, the friction angles
// phi and delta (negative in the passive case), all in degrees.
double coulombActive(double alpha, double beta, double phi, double delta) {
    const double a = rad(alpha), b = rad(beta), f = rad(phi), d = rad(delta);
    const double root = std::sqrt(std::sin(f + d) * std::sin(f - b) / (std::sin(a - d) * std::sin(a + b)));
    return std::pow(std::sin(a + f) / std::sin(a), 2) / (std::sin(a - d) * std::pow(1 + root, 2));
}
double coulombPassive(double alpha, double beta, double phi, double delta) {
    const double a = rad(alpha), b = rad(beta), f = rad(phi), d = rad(delta);
    const double root = std::sqrt(std::sin(f - d) * std::sin(f + b) / (std::sin(a - d) * std::sin(a + b)));
    return std::pow(std::sin(a - f) / std::sin(a), 2) / (std::sin(a - d) * std::pow(1 - root, 2));
}

// The settlement of the tank by the water test, summed over `layers` sublayers of the soft layer: h, D, C10,
// the empty tank's pressure p0 and the test's q. A slip changes one of the ways it is worked out.
struct Way {
    int layers = 40;
    bool spread = true;      // the load decreases with depth below the tank
    bool tankBefore = true;  // the empty tank loads the soil before the test
    double logOfTen = std::log(10.0);
};
double settlement(double h, double D, double C10, double p0, double q, const Way& way) {
    const double dz = h / way.layers;
    double s = 0;
    for (int i = 1; i <= way.layers; ++i) {
        const double z = i * dz - dz / 2;
        const double f = way.spread ? 1 - std::pow(z / std::sqrt(z * z + D * D / 4), 3) : 1;
        const double before = 10 * z + (way.tankBefore ? p0 * f : 0);
        const double after = before + (way.tankBefore ? q : q + p0) * f;
        s += dz * std::log10(after / before) * std::log(10.0) / way.logOfTen / C10;
    }
    return s;
}

// The corner influence factor, read from the published table by B/L and D/L.
double cornerFactor(double L, double B, double D) {
    static const std::map<std::pair<double, double>, double> table = {
        {{1, 1}, 0.175},   {{1, 2}, 0.084},   {{1, 1.5}, 0.121},   {{1.5, 1}, 0.194}, {{1.5, 2}, 0.107},
        {{1.5, 1.5}, 0.145}, {{2, 1}, 0.200},  {{2, 2}, 0.120},     {{2, 1.5}, 0.156}, {{2.5, 1}, 0.202},
        {{2.5, 2}, 0.127}, {{2.5, 1.5}, 0.161}};
    return table.at({B / L, D / L});
}

// The vertical and horizontal stress below a line load P, at depth z and horizontal distance x.
double flamantVertical(double P, double x, double z) { return 2 * P / kPi * z * z * z / std::pow(x * x + z * z, 2); }
double flamantHorizontal(double P, double x, double z) { return 2 * P / kPi * x * x * z / std::pow(x * x + z * z, 2); }
double boussinesqVertical(double P, double x, double z) {
    return 3 * P * z * z * z / (2 * kPi * std::pow(x * x + z * z, 2.5));
}

// The question as the student reads it: its numbers, and whether it holds some words.
struct Question {
    QList<double> x;
    QString text;
    bool says(const char* words) const { return text.contains(QString::fromUtf8(words)); }
};

// The question a seeded page shows, read as a slip's formula reads it.
Question questionOf(const SeededProblemPage& page) {
    const QStringList lines = page.question();
    return {numbersIn(lines), joined(lines)};
}

// Line loads: P, a, z; the distances of the point from the two loads.
std::pair<double, double> distances(const Question& q) {
    if (q.says("below one of the line loads")) return {0, q.x[1]};
    return {q.x[1] / 2, q.x[1] / 2};
}

// Sheet pile wall: H0, φ, 16, 20, dR, dL, z. The total vertical stress and the pore pressure at the point.
std::pair<double, double> retainedSide(const Question& q) {
    const double dR = q.x[4], z = q.x[6];
    return {16 * dR + 20 * (z - dR), 10 * (z - dR)};
}
std::pair<double, double> excavatedSide(const Question& q) {
    const double H0 = q.x[0], dL = q.x[5], z = q.x[6];
    return {10 * (H0 - dL) + 20 * (z - H0), 10 * (z - dL)};
}
double Ka(double phi) { return (1 - std::sin(rad(phi))) / (1 + std::sin(rad(phi))); }

struct SlipCase {
    int number;        // the problem, 1 .. 10
    quint64 seed;
    const char* slip;  // what the student did
    const char* named; // words of the message that names it
    std::function<double(const Question&)> value;  // the student's answer, from the question
};

// Numbers of the questions: TFP61 P, z; TFP62 p, L, B, D; TFP63 a, p, z; TFP64 P, a, z; TFP65 h, D, 10 (of
// C10), C10, 10.0, p0, q; TFP66 φ; TFP67 and TFP68 h, β, α, φ, γ, δ; TFP69A and TFP69B H0, φ, 16, 20, dR, dL, z.
const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {1, 1, "the horizontal stress", "the horizontal stress below the force",
         [](const Question& q) { return q.x[0] / (4 * kPi * q.x[1] * q.x[1]); }},
        {1, 1, "z for z*z", "divides by z where",
         [](const Question& q) { return 3 * q.x[0] / (2 * kPi * q.x[1]); }},
        {1, 1, "the factor 3 left out", "leaves out the factor 3",
         [](const Question& q) { return q.x[0] / (2 * kPi * q.x[1] * q.x[1]); }},
        {1, 4, "the vertical stress", "the vertical stress below the force",
         [](const Question& q) { return 3 * q.x[0] / (2 * kPi * q.x[1] * q.x[1]); }},
        {1, 4, "2 pi for 4 pi", "uses 2*pi where",
         [](const Question& q) { return q.x[0] / (2 * kPi * q.x[1] * q.x[1]); }},

        {2, 1, "four corners", "adds four corner rectangles",
         [](const Question& q) { return 4 * cornerFactor(q.x[1], q.x[2], q.x[3]) * q.x[0]; }},
        {2, 1, "the influence factor alone", "the influence factor itself",
         [](const Question& q) { return cornerFactor(q.x[1], q.x[2], q.x[3]); }},
        {2, 1, "the load at the surface", "the load at the surface", [](const Question& q) { return q.x[0]; }},

        {3, 1, "the vertical stress", "the vertical stress, with the term",
         [](const Question& q) {
             const double a = q.x[0], p = q.x[1], z = q.x[2];
             return 2 * p / kPi * (std::atan(a / z) + a * z / (a * a + z * z));
         }},
        {3, 1, "arctan in degrees", "arctan(a/z) in degrees",
         [](const Question& q) {
             const double a = q.x[0], p = q.x[1], z = q.x[2];
             return 2 * p / kPi * (std::atan(a / z) * 180 / kPi - a * z / (a * a + z * z));
         }},
        {3, 1, "the second term left out", "leaves out the term",
         [](const Question& q) { return 2 * q.x[1] / kPi * std::atan(q.x[0] / q.x[2]); }},
        {3, 1, "p/pi for 2p/pi", "uses p/pi where",
         [](const Question& q) {
             const double a = q.x[0], p = q.x[1], z = q.x[2];
             return p / kPi * (std::atan(a / z) - a * z / (a * a + z * z));
         }},

        {4, 2, "one load only", "counts one line load only",
         [](const Question& q) { return flamantVertical(q.x[0], distances(q).first, q.x[2]); }},
        {4, 2, "the horizontal stress", "the horizontal normal stress",
         [](const Question& q) {
             const auto [x1, x2] = distances(q);
             return flamantHorizontal(q.x[0], x1, q.x[2]) + flamantHorizontal(q.x[0], x2, q.x[2]);
         }},
        {4, 2, "point loads", "Boussinesq's formula for a point load",
         [](const Question& q) {
             const auto [x1, x2] = distances(q);
             return boussinesqVertical(q.x[0], x1, q.x[2]) + boussinesqVertical(q.x[0], x2, q.x[2]);
         }},

        {5, 1, "ln for log10", "uses ln where the formula has log10",
         [](const Question& q) { return settlement(q.x[0], q.x[1], q.x[3], q.x[5], q.x[6], {.logOfTen = 1}); }},
        {5, 1, "one layer", "takes the layer as one",
         [](const Question& q) { return settlement(q.x[0], q.x[1], q.x[3], q.x[5], q.x[6], {.layers = 1}); }},
        {5, 1, "the full load at every depth", "the full load at every depth",
         [](const Question& q) { return settlement(q.x[0], q.x[1], q.x[3], q.x[5], q.x[6], {.spread = false}); }},
        {5, 1, "the tank and the water", "the tank and the water together",
         [](const Question& q) { return settlement(q.x[0], q.x[1], q.x[3], q.x[5], q.x[6], {.tankBefore = false}); }},

        {6, 1, "Ka", "the coefficient of active earth pressure", [](const Question& q) { return Ka(q.x[0]); }},
        {6, 1, "tan(45+phi/2)", "tan(45+phi/2)", [](const Question& q) { return std::tan(rad(45 + q.x[0] / 2)); }},
        {6, 1, "K0", "neutral earth pressure", [](const Question& q) { return 1 - std::sin(rad(q.x[0])); }},
        {6, 1, "the calculator in radians", "takes phi in radians",
         [](const Question& q) { return (1 + std::sin(q.x[0])) / (1 - std::sin(q.x[0])); }},

        {7, 1, "the whole force", "the whole force on the wall",
         [](const Question& q) {
             return q.x[4] * coulombActive(q.x[2], q.x[1], q.x[3], q.x[5]) * q.x[0] * q.x[0] / 2;
         }},
        {7, 1, "cos for sin", "takes cos(alpha-delta)",
         [](const Question& q) {
             return std::cos(rad(q.x[2] - q.x[5])) * q.x[4] * coulombActive(q.x[2], q.x[1], q.x[3], q.x[5]) *
                    q.x[0] * q.x[0] / 2;
         }},
        {7, 1, "a vertical wall", "takes the wall as vertical",
         [](const Question& q) {
             return std::sin(rad(90 - q.x[5])) * q.x[4] * coulombActive(90, q.x[1], q.x[3], q.x[5]) * q.x[0] *
                    q.x[0] / 2;
         }},

        {8, 1, "delta positive", "takes the wall friction delta positive",
         [](const Question& q) {
             return q.x[4] * coulombPassive(q.x[2], q.x[1], q.x[3], q.x[5]) * q.x[0] * q.x[0] / 2;
         }},
        {8, 1, "Rankine", "Rankine's passive force",
         [](const Question& q) { return q.x[4] / Ka(q.x[3]) * q.x[0] * q.x[0] / 2; }},
        {8, 1, "a level surface", "takes the surface as level",
         [](const Question& q) {
             return q.x[4] * coulombPassive(q.x[2], 0, q.x[3], -q.x[5]) * q.x[0] * q.x[0] / 2;
         }},

        {9, 1, "Ka on the total stress", "applies Ka to the total stress",
         [](const Question& q) { return Ka(q.x[1]) * retainedSide(q).first; }},
        {9, 1, "the pore pressure left out", "the effective horizontal stress",
         [](const Question& q) {
             const auto [szz, p] = retainedSide(q);
             return Ka(q.x[1]) * (szz - p);
         }},
        {9, 1, "Kp", "uses the passive coefficient Kp",
         [](const Question& q) {
             const auto [szz, p] = retainedSide(q);
             return (szz - p) / Ka(q.x[1]) + p;
         }},

        {10, 1, "Ka", "uses the active coefficient Ka",
         [](const Question& q) {
             const auto [szz, p] = excavatedSide(q);
             return Ka(q.x[1]) * (szz - p) + p;
         }},
        {10, 1, "the pore pressure left out", "the effective horizontal stress",
         [](const Question& q) {
             const auto [szz, p] = excavatedSide(q);
             return (szz - p) / Ka(q.x[1]);
         }},
        {10, 1, "Kp on the total stress", "applies Kp to the total stress",
         [](const Question& q) { return excavatedSide(q).first / Ka(q.x[1]); }},
    };
    return cases;
}

}  // namespace

class SlipsTest6 : public QObject {
    Q_OBJECT
private slots:
    void slipIsNamedBelowThePagesOwnLines_data();
    void slipIsNamedBelowThePagesOwnLines();
    void rightAndUnrelatedAnswersNameNoSlip_data();
    void rightAndUnrelatedAnswersNameNoSlip();
};

void SlipsTest6::slipIsNamedBelowThePagesOwnLines_data() {
    QTest::addColumn<int>("index");
    const auto& cases = slipCases();
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(testConfig(6).problemPages[cases[i].number - 1],
                                                              QString::fromUtf8(cases[i].slip))))
            << i;
}

void SlipsTest6::slipIsNamedBelowThePagesOwnLines() {
    QFETCH(int, index);
    const SlipCase& c = slipCases()[index];
    Harness h;
    SeededProblemPage p(6, c.number, c.seed);
    const double slip = c.value(questionOf(p));
    QVERIFY2(std::isfinite(slip), "the slip has no value for this draw");
    const QStringList own = p.page->problem().responseTo(slip);
    p.enter(QString::number(slip, 'f', 4));

    QCOMPARE(p.page->ResponsVraag->text(), p.page->problem().wrongVerdict());
    const QStringList lines = p.response();
    QCOMPARE(lines.size(), own.size() + 2);
    QCOMPARE(lines.mid(0, own.size()), own);
    QCOMPARE(lines[own.size()], QString());
    QVERIFY2(lines.last().contains(QString::fromUtf8(c.named)), qPrintable(lines.last()));
}

void SlipsTest6::rightAndUnrelatedAnswersNameNoSlip_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<quint64>("seed");
    // An unrelated wrong answer: this factor of the correct one is none of the page's slips (the tank's
    // slips lie between 0.4 and 2.3 times its answer).
    QTest::addColumn<double>("factor");
    for (int k = 1; k <= 10; ++k)
        QTest::newRow(qPrintable(testConfig(6).problemPages[k - 1])) << k << quint64(3) << (k == 5 ? 3.7 : 1.61);
}

void SlipsTest6::rightAndUnrelatedAnswersNameNoSlip() {
    QFETCH(int, number);
    QFETCH(quint64, seed);
    QFETCH(double, factor);
    Harness h;

    SeededProblemPage right(6, number, seed);
    right.enter(QString::number(right.page->problem().correctAnswer(), 'f', 4));
    QCOMPARE(right.page->ResponsVraag->text(), right.page->problem().rightVerdict());
    QVERIFY(!right.page->MemoRespons->isVisibleTo(right.page.get()));

    SeededProblemPage wrong(6, number, seed);
    const double unrelated = factor * wrong.page->problem().correctAnswer();
    wrong.enter(QString::number(unrelated, 'f', 4));
    QCOMPARE(wrong.page->ResponsVraag->text(), wrong.page->problem().wrongVerdict());
    QCOMPARE(wrong.response(), wrong.page->problem().responseTo(unrelated));
}

QTEST_MAIN(SlipsTest6)
#include "test_slips_test6.moc"
