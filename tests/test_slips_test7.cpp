// Test 7: a wrong answer that is a likely slip on a page's formula names the slip below the page's
// own response lines; the right answer and an answer far from every slip name nothing.
#include <QTest>
#include <cmath>

#include "frame/testconfig.h"
#include "problems/test7/test7.h"
#include "problems/test7/tfp78.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// The course's π, as the pages compute with it.
constexpr double kPi = 3.1415926;
constexpr double kG = 9.813;

double radians(double degrees) { return degrees * kPi / 180; }
// The bearing capacity factors, written as the textbook has them: Nq = e^(π tan φ) tan²(45° + φ/2).
double Nq(double phiDegrees) {
    return std::exp(kPi * std::tan(radians(phiDegrees))) * std::pow(std::tan(kPi / 4 + radians(phiDegrees) / 2), 2);
}
double Ngamma(double phiDegrees) { return 2 * (Nq(phiDegrees) - 1) * std::tan(radians(phiDegrees)); }

// What a student gets by a slip, worked out from the numbers the question shows (and, on Problem 8,
// the jump the figure shows).
using SlipValue = double (*)(const QList<double>& x, Problem& p);

struct SlipCase {
    const char* name;
    int number;
    quint64 seed;
    SlipValue value;
    const char* message;  // how the sentence that names it begins
};

// Problem 2: D, B, dry and saturated weights, c, φ, Dw. The Brinch Hansen terms with the weight `below`
// under the water table.
double stripCapacity(const QList<double>& x, double below, bool surchargeTerm, bool weightTerm) {
    const double D = x[0], B = x[1], gd = x[2], phi = x[5], Dw = x[6];
    return (surchargeTerm ? (Dw * gd + (D - Dw) * below) * Nq(phi) : 0) +
           (weightTerm ? 0.5 * below * B * Ngamma(phi) : 0);
}

// Problem 3: φ, γ, B, B. The force in GN with shape factor `shape`, weight `gamma` and loaded area `area`.
double platformForce(double phi, double gamma, double B, double shape, double area) {
    return 0.5 * shape * gamma * B * Ngamma(phi) * area / 1e6;
}

// Problem 6: d, γ, φ. The cone resistance in MPa with surcharge q, with or without the cone's shape factor.
double coneResistance(double phi, double q, bool shape) {
    return (shape ? 1 + std::sin(radians(phi)) : 1) * q * Nq(phi) / 1000;
}

// Problem 7: R, T. The acceleration factor on a circle of radius r, with the velocity v.
double factor(double v, double r) { return v * v / r / kG; }

// Problems 9 and 10: piles, s, F, x. The forces from left to right by the displacement method.
double pileForce(const QList<double>& x, int pile) {
    const int n = int(x[0]);
    const double s = x[1], F = x[2], a = x[3];
    const double centre = (n - 1) * s / 2;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += (i * s - centre) * (i * s - centre);
    return F / n + F * (a - centre) * (pile * s - centre) / sum;
}

const SlipCase kCases[] = {
    {"strip: Nc = pi", 1, 3, [](auto& x, auto&) { return x[1] / (kPi * x[2]); }, "This takes Nc = pi"},
    {"strip: c without Nc", 1, 3, [](auto& x, auto&) { return x[1] / x[2]; }, "This divides the load by c alone"},
    {"strip: surcharge on one side", 1, 3, [](auto& x, auto&) { return x[1] / ((kPi + 2) * x[2] + x[0]); },
     "This adds the surcharge to the bearing capacity only"},
    {"strip foundation: saturated weight", 2, 7, [](auto& x, auto&) { return stripCapacity(x, x[3], true, true); },
     "This uses the saturated volumetric weight"},
    {"strip foundation: no weight term", 2, 7,
     [](auto& x, auto&) { return stripCapacity(x, x[3] - 10, true, false); }, "This leaves out the weight term"},
    {"strip foundation: no surcharge term", 2, 7,
     [](auto& x, auto&) { return stripCapacity(x, x[3] - 10, false, true); }, "This leaves out the surcharge term"},
    {"platform: no shape factor", 3, 11,
     [](auto& x, auto&) { return platformForce(x[0], x[1] - 10, x[2], 1, x[2] * x[2]); },
     "This leaves out the shape factor 0.7"},
    {"platform: weight under water", 3, 11,
     [](auto& x, auto&) { return platformForce(x[0], x[1], x[2], 0.7, x[2] * x[2]); },
     "This uses the volumetric weight of the sand itself"},
    {"platform: stress times width", 3, 11,
     [](auto& x, auto&) { return platformForce(x[0], x[1] - 10, x[2], 0.7, x[2]); },
     "This multiplies the stress by the width only"},
    {"platform: kN", 3, 11,
     [](auto& x, auto&) { return 1e6 * platformForce(x[0], x[1] - 10, x[2], 0.7, x[2] * x[2]); },
     "This is the force in kN"},
    {"dike slope: radians", 4, 2,
     [](auto& x, auto&) { return std::atan((x[1] - 10) * std::tan(radians(x[2])) / x[1]); },
     "This is the angle in radians"},
    {"dike slope: no seepage", 4, 2, [](auto& x, auto&) { return x[2]; }, "This is the friction angle"},
    {"centrifuge dike: the model", 5, 4, [](auto& x, auto&) { return x[0]; }, "This is the height of the model"},
    {"centrifuge dike: scaled down", 5, 4, [](auto& x, auto&) { return x[0] / x[1]; },
     "This divides by the acceleration factor"},
    {"centrifuge dike: squared", 5, 4, [](auto& x, auto&) { return x[0] * x[1] * x[1]; },
     "This scales the height by the square"},
    {"cone: total stress", 6, 6, [](auto& x, auto&) { return coneResistance(x[2], x[1] * x[0], true); },
     "This takes the total stress"},
    {"cone: no shape factor", 6, 6, [](auto& x, auto&) { return coneResistance(x[2], (x[1] - 10) * x[0], false); },
     "This leaves out the shape factor 1 + sin(phi)"},
    {"centrifuge: m/s²", 7, 8, [](auto& x, auto&) { return kG * factor(2 * kPi * x[0] / x[1], x[0]); },
     "This is the acceleration in m/s²"},
    {"centrifuge: v = R/T", 7, 8, [](auto& x, auto&) { return factor(x[0] / x[1], x[0]); },
     "This takes the velocity as R/T"},
    {"centrifuge: diameter", 7, 8, [](auto& x, auto&) { return factor(4 * kPi * x[0] / x[1], 2 * x[0]); },
     "This uses the diameter 2R"},
    {"centrifuge: half the arm", 7, 8, [](auto& x, auto&) { return factor(kPi * x[0] / x[1], x[0] / 2); },
     "This uses half the arm length"},
    // The record rises 5 MPa over 20 m; its jump at the pile point is shown in the figure only.
    {"pile: above the jump", 8, 9, [](auto& x, auto&) { return x[1] * x[2] * (5 * x[0] / 20) / 10; },
     "This is the cone resistance just above the jump"},
    {"pile: the jump alone", 8, 9,
     [](auto& x, auto& p) { return x[1] * x[2] * dynamic_cast<test7::TFP78&>(p).sandJump() / 10; },
     "This takes only the jump of the record"},
    {"three piles: the left pile", 9, 3, [](auto& x, auto&) { return pileForce(x, 0); },
     "This is the force in the left-hand pile"},
    {"three piles: equal shares", 9, 3, [](auto& x, auto&) { return x[2] / 3; }, "This shares the load equally"},
    {"four piles: the left pile", 10, 5, [](auto& x, auto&) { return pileForce(x, 0); },
     "This is the force in the left-hand pile"},
    {"four piles: equal shares", 10, 5, [](auto& x, auto&) { return x[2] / 4; }, "This shares the load equally"},
    {"four piles: the second from the right", 10, 5, [](auto& x, auto&) { return pileForce(x, 2); },
     "This is the force in the second pile from the right"},
};

}  // namespace

class SlipsTest7 : public QObject {
    Q_OBJECT
private slots:
    void slipNamesItselfBelowThePageLines_data();
    void slipNamesItselfBelowThePageLines();
    void rightAndFarAnswersNameNothing_data();
    void rightAndFarAnswersNameNothing();

private:
    Harness harness_;
};

void SlipsTest7::slipNamesItselfBelowThePageLines_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kCases)); ++i) QTest::newRow(kCases[i].name) << i;
}

void SlipsTest7::slipNamesItselfBelowThePageLines() {
    QFETCH(int, index);
    const SlipCase& c = kCases[index];
    SeededProblemPage s(7, c.number, c.seed);
    const double slip = c.value(numbersIn(s.question()), s.page->problem());
    QVERIFY2(!s.page->problem().isCorrect(slip), "the slip is judged right");
    s.enter(QString::number(slip, 'g', 10));

    QCOMPARE(s.page->ResponsVraag->text(), s.page->problem().wrongVerdict());
    const QStringList own = s.page->problem().responseTo(slip);
    const QStringList lines = s.page->MemoRespons->lines();
    QCOMPARE(lines.size(), own.size() + 2);
    QCOMPARE(lines.mid(0, own.size()), own);
    QCOMPARE(lines[own.size()], QString());
    QVERIFY2(lines.last().startsWith(QString::fromUtf8(c.message)), qPrintable(lines.last()));
}

void SlipsTest7::rightAndFarAnswersNameNothing_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<quint64>("seed");
    // Problem 10 at seed 5 has its right-hand pile in tension.
    const quint64 seeds[] = {3, 7, 11, 2, 4, 6, 8, 9, 3, 5};
    for (int k = 1; k <= 10; ++k)
        QTest::newRow(qPrintable(QStringLiteral("problem %1").arg(k))) << k << seeds[k - 1];
}

void SlipsTest7::rightAndFarAnswersNameNothing() {
    QFETCH(int, number);
    QFETCH(quint64, seed);
    SeededProblemPage right(7, number, seed);
    right.enter(QString::number(right.page->problem().correctAnswer(), 'g', 10));
    QCOMPARE(right.page->ResponsVraag->text(), right.page->problem().rightVerdict());
    QVERIFY(right.page->MemoRespons->lines().join(QString()).trimmed().isEmpty());

    // Far from every slip of these pages and from the powers of ten.
    SeededProblemPage wrong(7, number, seed);
    const double far = 4.4 * wrong.page->problem().correctAnswer();
    wrong.enter(QString::number(far, 'g', 10));
    QCOMPARE(wrong.page->ResponsVraag->text(), wrong.page->problem().wrongVerdict());
    QCOMPARE(wrong.page->MemoRespons->lines(), wrong.page->problem().responseTo(far));
}

QTEST_MAIN(SlipsTest7)
#include "test_slips_test7.moc"
