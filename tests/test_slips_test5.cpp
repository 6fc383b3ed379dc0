// Test 5: a wrong answer that is one of a page's likely slips, worked out from the numbers its question
// shows, is named below the page's own lines; the right answer and an unrelated wrong one name nothing.
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "frame/testconfig.h"
#include "problems/test5/test5.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

constexpr double kPi = 3.1415926;
const double kArea = 0.25 * kPi * 0.038 * 0.038;  // m², the samples are 38 mm across

double deg(double radians) { return radians * 180 / kPi; }
double rad(double degrees) { return degrees * kPi / 180; }

// The friction angle of the envelope through the origin touching the circle of s1 and s3.
double throughOrigin(double s1, double s3) { return deg(std::asin((s1 - s3) / (s1 + s3))); }
// The friction angle of the envelope touching two circles, each given by its principal stresses.
double touching(double s1a, double s3a, double s1b, double s3b) {
    return deg(std::asin(((s1b - s3b) - (s1a - s3a)) / ((s1b + s3b) - (s1a + s3a))));
}

// The stresses on the plane at angle a (radians), from the numbers Sxx, Sxy, Syx, Syy of the question.
struct OnPlane {
    double nn, nt;
};
OnPlane onPlane(double a, double Sxx, double Sxy, double Syy) {
    const double c = std::cos(a), s = std::sin(a);
    return {Sxx * s * s + Syy * c * c + 2 * Sxy * s * c, s * c * (Syy - Sxx) - Sxy * (c * c - s * s)};
}

// The principal stresses of the stress state Sxx, Sxy, Syy: centre and radius of Mohr's circle.
struct Circle {
    double centre, radius;
};
Circle circleOf(double Sxx, double Sxy, double Syy) {
    return {(Sxx + Syy) / 2, std::sqrt((Syy - Sxx) * (Syy - Sxx) / 4 + Sxy * Sxy)};
}

// The major principal stress of a triaxial test from its cell pressure and piston force (N), the area
// taken `areaFactor` times too large.
double major(double s3, double force, double areaFactor = 1) { return s3 + force / (areaFactor * kArea) / 1000; }

using Numbers = QList<double>;

struct SlipCase {
    int number;        // the problem, 1 .. 10
    quint64 seed;
    const char* slip;  // what the student did
    const char* named; // words of the message that names it
    std::function<double(const Numbers&)> value;  // the student's answer, from the numbers of the question
};

// Numbers of the questions: TFP51 and TFP53B Sxx, Sxy, Syx, Syy, α; TFP52 and TFP53A Sxx, Sxy, Syx, Syy;
// TFP54 σ3, 38 (mm), F; TFP55 φ, σv; TFP56 1, p1, q1, 2, p2, q2; TFP57 σ3, Δσ; TFP58 Δσ3, Δσv;
// TFP59 3.8 (cm), then per test σ3, F, u.
const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {1, 2, "the normal stress", "the normal stress Snn on the plane",
         [](const Numbers& x) { return onPlane(rad(x[4]), x[0], x[1], x[3]).nn; }},
        {1, 2, "the shear stresses left out", "leaves out the shear stresses Sxy and Syx",
         [](const Numbers& x) { return onPlane(rad(x[4]), x[0], 0, x[3]).nt; }},
        {1, 2, "the angle from the y direction", "the Sxy term with the wrong sign",
         [](const Numbers& x) { return onPlane(rad(90 - x[4]), x[0], x[1], x[3]).nt; }},
        {1, 2, "the calculator in radians", "takes the angle in radians",
         [](const Numbers& x) { return onPlane(x[4], x[0], x[1], x[3]).nt; }},

        {2, 4, "the minor principal stress", "the minor principal stress",
         [](const Numbers& x) {
             const Circle c = circleOf(x[0], x[1], x[3]);
             return c.centre - c.radius;
         }},
        {2, 4, "the radius alone", "the radius of Mohr's circle; the principal stress adds its centre",
         [](const Numbers& x) { return circleOf(x[0], x[1], x[3]).radius; }},
        {2, 4, "the whole difference under the root", "the whole difference Syy-Sxx",
         [](const Numbers& x) {
             return (x[0] + x[3]) / 2 + std::sqrt((x[3] - x[0]) * (x[3] - x[0]) + x[1] * x[1]);
         }},
        {2, 4, "the largest normal stress", "the largest normal stress, Syy", [](const Numbers& x) { return x[3]; }},

        {3, 1, "Sxx and Syy as principal stresses", "takes Syy and Sxx as the principal stresses",
         [](const Numbers& x) { return throughOrigin(x[3], x[0]); }},
        {3, 1, "the whole difference under the root", "the whole difference Syy-Sxx",
         [](const Numbers& x) {
             const double whole = std::sqrt((x[3] - x[0]) * (x[3] - x[0]) + x[1] * x[1]);
             return deg(std::asin(whole / ((x[0] + x[3]) / 2)));
         }},
        {3, 1, "the angle of the failure plane", "the angle of the failure plane",
         [](const Numbers& x) {
             const Circle c = circleOf(x[0], x[1], x[3]);
             return 45 + throughOrigin(c.centre + c.radius, c.centre - c.radius) / 2;
         }},
        {3, 1, "the angle in radians", "the friction angle in radians",
         [](const Numbers& x) {
             const Circle c = circleOf(x[0], x[1], x[3]);
             return rad(throughOrigin(c.centre + c.radius, c.centre - c.radius));
         }},

        {4, 1, "the diameter as the radius", "takes the diameter for the radius",
         [](const Numbers& x) { return throughOrigin(major(x[0], x[2], 4), x[0]); }},
        {4, 1, "the cell pressure forgotten", "the vertical load alone as the major principal stress",
         [](const Numbers& x) { return throughOrigin(major(x[0], x[2]) - x[0], x[0]); }},
        {4, 1, "Pa taken as kPa", "in N/m² (Pa), as kPa",
         [](const Numbers& x) { return throughOrigin(x[0] + x[2] / kArea, x[0]); }},
        {4, 1, "the angle in radians", "the friction angle in radians",
         [](const Numbers& x) { return rad(throughOrigin(major(x[0], x[2]), x[0])); }},

        {5, 1, "tan(phi) times the vertical stress", "tan(phi) times the vertical stress",
         [](const Numbers& x) { return std::tan(rad(x[0])) * x[1]; }},
        {5, 1, "the horizontal stress", "the horizontal normal stress",
         [](const Numbers& x) {
             const double s = std::sin(rad(x[0]));
             return x[1] * (1 - s * s) / (1 + s * s);
         }},
        {5, 1, "Ka for the horizontal stress", "uses Ka=(1-s)/(1+s)",
         [](const Numbers& x) {
             const double s = std::sin(rad(x[0]));
             return std::tan(rad(x[0])) * x[1] * (1 - s) / (1 + s);
         }},
        {5, 1, "the radius of the Mohr circle", "the radius of the Mohr circle",
         [](const Numbers& x) {
             const double s = std::sin(rad(x[0]));
             return x[1] * (1 - (1 - s * s) / (1 + s * s)) / 2;
         }},

        {6, 2, "the slope as tan(phi)", "as tan(phi)",
         [](const Numbers& x) { return deg(std::atan((x[5] - x[2]) / (x[4] - x[1]))); }},
        {6, 2, "through the origin, first test", "through the origin and one circle",
         [](const Numbers& x) { return deg(std::asin(x[2] / x[1])); }},
        {6, 2, "through the origin, second test", "through the origin and one circle",
         [](const Numbers& x) { return deg(std::asin(x[5] / x[4])); }},
        {6, 2, "the angle in radians", "the friction angle in radians",
         [](const Numbers& x) { return std::asin((x[5] - x[2]) / (x[4] - x[1])); }},

        {7, 1, "the whole additional stress", "the whole additional vertical stress",
         [](const Numbers& x) { return x[1]; }},
        {7, 1, "half the major principal stress", "half the major principal stress",
         [](const Numbers& x) { return (x[0] + x[1]) / 2; }},
        {7, 1, "the centre of the circle", "the centre of the Mohr circle",
         [](const Numbers& x) { return x[0] + x[1] / 2; }},

        {8, 1, "the cell pressure left out", "leaves out the increase of the cell pressure",
         [](const Numbers& x) { return x[1] / 3; }},
        {8, 1, "ds1 without the cell pressure", "ds1 as the additional vertical stress alone",
         [](const Numbers& x) { return (x[1] + 2 * x[0]) / 3; }},
        {8, 1, "everything to the water", "the whole vertical increase to the pore water",
         [](const Numbers& x) { return x[0] + x[1]; }},

        {9, 1, "the total stresses", "uses the total stresses",
         [](const Numbers& x) { return touching(major(x[1], x[2]), x[1], major(x[4], x[5]), x[4]); }},
        {9, 1, "the diameter as the radius", "takes the diameter for the radius",
         [](const Numbers& x) {
             return touching(major(x[1], x[2], 4) - x[3], x[1] - x[3], major(x[4], x[5], 4) - x[6], x[4] - x[6]);
         }},
        {9, 1, "through the origin, first test", "through the origin and one circle",
         [](const Numbers& x) { return throughOrigin(major(x[1], x[2]) - x[3], x[1] - x[3]); }},
        {9, 1, "through the origin, second test", "through the origin and one circle",
         [](const Numbers& x) { return throughOrigin(major(x[4], x[5]) - x[6], x[4] - x[6]); }},

        {10, 1, "the shear stress", "the shear stress Snt on the plane",
         [](const Numbers& x) { return onPlane(rad(x[4]), x[0], x[1], x[3]).nt; }},
        {10, 1, "the shear stresses left out", "leaves out the shear stresses Sxy and Syx",
         [](const Numbers& x) { return onPlane(rad(x[4]), x[0], 0, x[3]).nn; }},
        {10, 1, "Sxy turned round", "the Sxy term with the wrong sign",
         [](const Numbers& x) { return onPlane(rad(x[4]), x[0], -x[1], x[3]).nn; }},
    };
    return cases;
}

}  // namespace

class SlipsTest5 : public QObject {
    Q_OBJECT
private slots:
    void slipIsNamedBelowThePagesOwnLines_data();
    void slipIsNamedBelowThePagesOwnLines();
    void rightAndUnrelatedAnswersNameNoSlip_data();
    void rightAndUnrelatedAnswersNameNoSlip();
};

void SlipsTest5::slipIsNamedBelowThePagesOwnLines_data() {
    QTest::addColumn<int>("index");
    const auto& cases = slipCases();
    for (int i = 0; i < int(cases.size()); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(testConfig(5).problemPages[cases[i].number - 1],
                                                              QString::fromUtf8(cases[i].slip))))
            << i;
}

void SlipsTest5::slipIsNamedBelowThePagesOwnLines() {
    QFETCH(int, index);
    const SlipCase& c = slipCases()[index];
    Harness h;
    SeededProblemPage p(5, c.number, c.seed);
    const double slip = c.value(numbersIn(p.page->MemoVraag->lines()));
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

void SlipsTest5::rightAndUnrelatedAnswersNameNoSlip_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<quint64>("seed");
    // An unrelated wrong answer: this factor of the correct one is none of the page's slips.
    QTest::addColumn<double>("factor");
    for (int k = 1; k <= 10; ++k)
        QTest::newRow(qPrintable(testConfig(5).problemPages[k - 1])) << k << quint64(3) << 1.61;
}

void SlipsTest5::rightAndUnrelatedAnswersNameNoSlip() {
    QFETCH(int, number);
    QFETCH(quint64, seed);
    QFETCH(double, factor);
    Harness h;

    SeededProblemPage right(5, number, seed);
    right.enter(QString::number(right.page->problem().correctAnswer(), 'f', 4));
    QCOMPARE(right.page->ResponsVraag->text(), right.page->problem().rightVerdict());
    QVERIFY(!right.page->MemoRespons->isVisibleTo(right.page.get()));

    SeededProblemPage wrong(5, number, seed);
    const double unrelated = factor * wrong.page->problem().correctAnswer();
    wrong.enter(QString::number(unrelated, 'f', 4));
    QCOMPARE(wrong.page->ResponsVraag->text(), wrong.page->problem().wrongVerdict());
    QCOMPARE(wrong.response(), wrong.page->problem().responseTo(unrelated));
}

QTEST_MAIN(SlipsTest5)
#include "test_slips_test5.moc"
