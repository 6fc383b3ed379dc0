// Test 3: a wrong answer that is one of a page's likely slips, worked out from the numbers its question
// shows, is named under the page's own response lines; the right answer and a far one name nothing.
#include <QTest>
#include <cmath>
#include <functional>

#include "frame/testconfig.h"
#include "problems/test3/test3.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// An answer as the tests type it: eight significant digits.
QString typed(double x) { return QString::number(x, 'g', 8); }

constexpr double kPi = 3.1415926;

// The option of a choice question that lists `formula`.
double optionListing(const QStringList& q, const QString& formula) {
    // The whole end of the line has to match, so k = k1 + k2 cannot be mistaken for the mean,
    // which has brackets and a division. The first number on the line is the option's own.
    for (const QString& line : q)
        if (line.endsWith(QStringLiteral(" - ") + formula + QStringLiteral(","))) return numbersIn({line})[0];
    return NAN;
}

using FromQuestion = std::function<double(const QStringList&)>;

// Problem 1 asks the volume (k given) or the permeability (V given); the slip multiplies the volume by
// `onVolume`, and so divides the permeability by it.
FromQuestion constantHead(std::function<double(double dh, double L)> onVolume) {
    // The returned function outlives this call, so it holds its own copy of onVolume.
    return [onVolume](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        // A factor of 1 would give the right answer. Taking D for the radius makes the area 4
        // times too large, hence 4; 1/60 cancels the 60 seconds of a minute; L²/dh² turns dh/L
        // into L/dh. A volume is multiplied by the factor, a permeability divided by it.
        const double dh = x[0], L = x[1], D = x[2], area = kPi * D * D / 4, factor = onVolume(dh, L);
        // The second line of the question tells the form: if it states the permeability, x[3] is k
        // and x[4] the minutes; otherwise x[3] is the minutes and x[4] the volume.
        if (q[1].startsWith(QLatin1String("The permeability"))) return x[3] * 100 * area * dh / L * x[4] * 60 * factor;
        return x[4] * L / (area * dh * x[3] * 60) / 100 / factor;
    };
}

// Problem 4: k = ln(h0/h1) (d/60)² 20/t in mm/s, with the logarithm and the ratio of areas as slipped.
FromQuestion fallingHead(double (*logarithm)(double), int diameterPower, double perMmPerS) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        const double d = x[2], h0 = x[3], t = x[4], h1 = x[5];
        // The right answer has ln, power 2 and 86.4, which turns mm/s into m/d (86400 s, 1000 mm).
        // For d = 30 the ratio of areas is 0.25; power 1 makes it 0.5 and power 0 drops it to 1.
        return logarithm(h0 / h1) * std::pow(d / 60, diameterPower) * 20 / t * perMmPerS;
    };
}

// Problem 5: k = Q ln(R/r) / (2 pi H s), numbers 10 m, R, Q, r, s.
FromQuestion pumping(double (*logarithm)(double), double circumference, double thickness) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        const double R = x[1], Q = x[2], r = x[3], s = x[4];
        // The right values are ln, 2*kPi and 10. Passing 1 for the circumference or the thickness
        // leaves that factor out, which makes k 6.28 or 10 times too large.
        return Q * logarithm(R / r) / (circumference * thickness * s);
    };
}

double ln(double x) { return std::log(x); }
double log10(double x) { return std::log10(x); }

// One slip: the page and seed that draw its question, how to get its value from that question, and
// what the message has to say.
struct SlipCase {
    const char* name;
    int page;
    quint64 seed;
    FromQuestion value;
    const char* says;  // a phrase of the message
};

// The table is built at the first call and kept, so references into it stay valid for the whole
// run. A seed has to draw the form its formula reads: problem 1 gives a volume with seed 2 and a
// permeability with seed 1.
const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {"1 volume: diameter for radius", 1, 2, constantHead([](double, double) { return 4.0; }),
         "diameter of the tube for its radius"},
        {"1 permeability: diameter for radius", 1, 1, constantHead([](double, double) { return 4.0; }),
         "diameter of the tube for its radius"},
        {"1 volume: minutes", 1, 2, constantHead([](double, double) { return 1.0 / 60; }), "time in minutes"},
        {"1 permeability: minutes", 1, 1, constantHead([](double, double) { return 1.0 / 60; }), "time in minutes"},
        {"1 permeability: gradient inverted", 1, 1, constantHead([](double dh, double L) { return L * L / (dh * dh); }),
         "inverts the gradient"},
        {"2 per hour", 2, 3, [](const QStringList& q) { return numbersIn(q).last() * 3600; }, "m per hour"},
        {"2 minutes of a day", 2, 3, [](const QStringList& q) { return numbersIn(q).last() * 1440; },
         "minutes of a day"},
        {"2 divided", 2, 4, [](const QStringList& q) { return numbersIn(q).last() / 86400; }, "divides by the seconds"},
        {"2 gpd/sqft", 2, 5,
         [](const QStringList& q) { return numbersIn(q).last() * 86400 * 1000 / 3.785 * 0.3 * 0.3; }, "gpd/sqft"},
        {"3 mean", 3, 1, [](const QStringList& q) { return optionListing(q, "k = (k1 + k2)/2"); },
         "mean of the permeabilities"},
        {"3 resistances added", 3, 2, [](const QStringList& q) { return optionListing(q, "1/k = (1/k1 + 1/k2)"); },
         "adds the resistances"},
        {"3 permeabilities added", 3, 3, [](const QStringList& q) { return optionListing(q, "k = k1 + k2"); },
         "adds the permeabilities"},
        {"4 diameters not squared", 4, 1, fallingHead(ln, 1, 86.4), "ratio of the diameters"},
        {"4 areas left out", 4, 2, fallingHead(ln, 0, 86.4), "leaves out the areas"},
        {"4 log10", 4, 3, fallingHead(log10, 2, 86.4), "log10"},
        {"4 mm/s", 4, 4, fallingHead(ln, 2, 1), "k in mm/s"},
        {"5 log10", 5, 1, pumping(log10, 2 * kPi, 10), "log10"},
        {"5 no 2 pi", 5, 2, pumping(ln, 1, 10), "leaves out the 2*pi"},
        {"5 pi for 2 pi", 5, 3, pumping(ln, kPi, 10), "uses pi where"},
        {"5 no thickness", 5, 4, pumping(ln, 2 * kPi, 1), "thickness of the sand layer"},
        // 6: d, 20, 16, g, 25
        {"6 pressure at road level", 6, 1,
         [](const QStringList& q) { const auto x = numbersIn(q); return (x[0] - x[3]) / 2.5; }, "level of the road"},
        {"6 from the surface", 6, 2, [](const QStringList& q) { return numbersIn(q)[0] / 1.5; },
         "from the soil surface"},
        {"6 soil dug out", 6, 3,
         [](const QStringList& q) { const auto x = numbersIn(q); return (16 * x[3] + 20 * (x[0] - x[3])) / 25; },
         "weight of the soil dug out"},
        // 8: D, gamma, h
        {"8 total stress", 8, 1, [](const QStringList& q) { const auto x = numbersIn(q); return x[1] * x[0]; },
         "This is the total stress"},
        {"8 hydrostatic", 8, 2, [](const QStringList& q) { const auto x = numbersIn(q); return (x[1] - 10) * x[0]; },
         "groundwater table at the surface"},
        {"8 head alone", 8, 3,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[1] * x[0] - 10 * x[2]; },
         "head above the surface alone"},
        // 9: D, hs, gamma, z
        {"9 total stress", 9, 1, [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * x[2]; },
         "This is the total stress"},
        {"9 hydrostatic", 9, 2, [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * (x[2] - 10); },
         "hydrostatic pore pressure"},
        {"9 full head at the depth", 9, 3,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * x[2] - 10 * (x[3] + x[1]); },
         "full head of the sand"},
        // 10: D, k, h, A
        {"10 km² kept", 10, 1,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * x[1] * x[2] / x[0]; },
         "keeps the area in km²"},
        {"10 km² as km", 10, 2,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * 1e3 * x[1] * x[2] / x[0]; },
         "as if they were km"},
        {"10 thickness left out", 10, 3,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * 1e6 * x[1] * x[2]; },
         "leaves out the thickness of the clay"},
        {"10 gradient inverted", 10, 4,
         [](const QStringList& q) { const auto x = numbersIn(q); return x[3] * 1e6 * x[1] * x[0] / x[2]; },
         "inverts the gradient"},
    };
    return cases;
}

}  // namespace

// Two independent tests. The first walks through slipCases and checks that a typed slip is named;
// the second goes over the ten pages with two seeds and checks that right and far answers are not.
class SlipsTest3 : public QObject {
    Q_OBJECT
private slots:
    void typedSlipIsNamedBelowThePageLines_data();
    void typedSlipIsNamedBelowThePageLines();
    void rightAndFarAnswersNameNothing_data();
    void rightAndFarAnswersNameNothing();
};

void SlipsTest3::typedSlipIsNamedBelowThePageLines_data() {
    QTest::addColumn<int>("index");
    // A row holds the index alone, and the test looks the case up in the same table.
    for (std::size_t i = 0; i < slipCases().size(); ++i) QTest::newRow(slipCases()[i].name) << int(i);
}

void SlipsTest3::typedSlipIsNamedBelowThePageLines() {
    QFETCH(int, index);
    Harness h;
    const SlipCase& c = slipCases()[index];
    SeededProblemPage p(3, c.page, c.seed);
    const double slip = c.value(p.question());
    QVERIFY2(std::isfinite(slip), "the question lacks a number the slip needs");
    // A slip within the page's tolerance would be judged right and get no message, so such a seed
    // is refused here with a clear reason.
    QVERIFY2(!p.page->problem().isCorrect(slip), qPrintable(QStringLiteral("%1 is judged right").arg(slip)));
    const QStringList own = p.page->problem().responseTo(slip);
    // Significant digits keep a very small permeability intact: 0.000012345678 is typed as
    // 1.2345678e-05, where six decimals would leave 0.000012.
    const QStringList shown = p.enter(typed(slip));
    QCOMPARE(shown.mid(0, own.size()), own);
    // Two more lines than the page's own, one empty and one naming the slip. This check comes
    // before the index below, which would otherwise run past the end.
    QCOMPARE(shown.size(), own.size() + 2);
    QCOMPARE(shown[own.size()], QString());
    // A phrase is enough, so the rest of the message can be reworded without touching the table.
    QVERIFY2(shown.last().contains(QString::fromUtf8(c.says)), qPrintable(shown.last()));
}

void SlipsTest3::rightAndFarAnswersNameNothing_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<double>("far");  // a multiple of the correct answer that is no slip; 0: the page has none
    // Problem 3 has none: each wrong option stands for a slip. Problem 7 never shows its answer.
    const double farFactors[] = {1.7, 1.7, 0, 1.7, 1.7, 2.2, 1.5, 0.6, 2.6, 0.6};
    // Gives 20 rows. Pages count from 1 and the factors from 0, hence page - 1.
    for (int page = 1; page <= 10; ++page)
        for (quint64 seed : {7, 8})
            QTest::addRow("problem %d, seed %llu", page, seed) << page << seed << farFactors[page - 1];
}

void SlipsTest3::rightAndFarAnswersNameNothing() {
    QFETCH(int, page);
    QFETCH(quint64, seed);
    QFETCH(double, far);
    Harness h;
    {
        // The block ends this page before the next one is made, so the right answer leaves no
        // trace in the far one's test.
        SeededProblemPage p(3, page, seed);
        p.enter(typed(p.page->problem().correctAnswer()));
        QVERIFY(p.page->MemoRespons->isHidden());
    }
    // Comes after the check on the right answer, so problems 3 and 7 still get that one.
    if (far == 0) return;
    SeededProblemPage p(3, page, seed);
    const double answer = far * p.page->problem().correctAnswer();
    // With a factor of 1.7 a right answer of 2 is typed as 3.4, and the page may show its own
    // lines and no more.
    QCOMPARE(p.enter(typed(answer)), p.page->problem().responseTo(answer));
}

QTEST_MAIN(SlipsTest3)
#include "test_slips_test3.moc"
