// Test 4: a wrong answer that is one of a page's likely slips, worked out from the numbers its question
// shows, is named under the page's own response lines; the right answer and a far answer name nothing.
#include <QTest>
#include <cmath>
#include <functional>

#include "frame/testconfig.h"
#include "problems/test4/test4.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// An answer as the tests type it: eight significant digits.
QString typed(double x) { return QString::number(x, 'g', 8); }

// The numbers of question line `line`.
QList<double> numbersOf(const QStringList& q, int line) { return numbersIn({q[line]}); }

using FromQuestion = std::function<double(const QStringList&)>;

// Problem 4: the number of the option that lists `multiple` times the estimate E = 2.5 z MPa (z on the first
// line, half to even), the options on lines 3 to 7 as "n : value".
double optionListing(const QStringList& q, double multiple) {
    const double E = std::nearbyint(2.5 * numbersOf(q, 0)[0]);
    for (int i = 2; i < 7; ++i)
        if (std::abs(numbersOf(q, i)[1] - multiple * E) < 0.05) return i - 1;
    return NAN;
}

// Problem 1: h, s1, s2 on the first line; the second gives C10 ("(C10) is X") or the compression.
// `logarithm` is what the student takes of the stresses in place of log(s2/s1).
FromQuestion oedometer(std::function<double(double s1, double s2)> logarithm, bool asStrain = false) {
    return [=](const QStringList& q) {
        const QList<double> first = numbersOf(q, 0), second = numbersOf(q, 1);
        const double h = first[0], s1 = first[1], s2 = first[2];
        if (q[1].contains(QLatin1String("(C10)"))) return h * logarithm(s1, s2) / second[1] / (asStrain ? h : 1);
        return h * logarithm(s1, s2) / second[0];
    };
}
double logRatio(double s1, double s2) { return std::log10(s2 / s1); }

// Problem 3: a, d on the first line, C10 on the third, the fill q on the fourth; the stresses at the
// centre of the clay, total or effective, and the load of the fill.
struct Fill {
    double a, d, C10, q;
    explicit Fill(const QStringList& question)
        : a(numbersOf(question, 0)[0]), d(numbersOf(question, 0)[3]), C10(numbersOf(question, 2)[1]),
          q(numbersOf(question, 3)[0]) {}
    double total() const { return 20 * (a - d) + 16 * d + 17; }
    double effective() const { return total() - 10 * (a - d + 1); }
    double settlement(double from, double load) const { return 2 * std::log10((from + load) / from) / C10; }
};

// Problem 5: h, tm, D; the time of the layer with the paths, the scaling and the unit as slipped.
FromQuestion consolidationScale(double pathFactor, double power, double unit) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        const double ratio = 1000 * x[2] / (2 * x[0]) * pathFactor;
        return x[1] * std::pow(ratio, power) / 1440 * unit;
    };
}

// Problem 6: 4 m, D, 20, 16, 18 on the first line, d0 and the lowering on the second.
struct Lowering {
    double D, d0, lowering;
    explicit Lowering(const QStringList& q)
        : D(numbersOf(q, 0)[1]), d0(numbersOf(q, 1)[0]), lowering(numbersOf(q, 1)[1]) {}
    double total() const { return 20 * (4 - d0) + 16 * d0 + 18 * D / 2; }
    double effective() const { return total() - 10 * (4 - d0 + D / 2); }
};

// Problem 7: D, cv, N; dt = 0.5 dz^power / cv with dz in mm (or in `unit`).
FromQuestion timeStep(double half, double sublayers, int power, double unit = 1) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        const double dz = 1000 * x[0] / (sublayers ? x[2] : 1) * unit;
        return half * std::pow(dz, power) / x[1];
    };
}

// Problem 8: D, q, k, the compression; t = 2 path² / cv with cv = k / (water mv), mv = strain / q. The
// path slipped is the other side's: the whole layer where it drains at both, half where at one.
FromQuestion fromPermeability(bool otherPath, double water, bool strain, double two) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersIn(q);
        const double D = x[0], load = x[1], k = x[2], dH = x[3];
        const bool oneSide = q[1].contains(QLatin1String("one side"));
        const double mv = (strain ? dH / D : dH) / load, cv = k / (water * mv);
        const double path = oneSide != otherPath ? D : D / 2;
        return two * path * path / cv;
    };
}

// Problem 10: 20, 20, 1, the strain after 1 day, 10, the strain after 10 days; D on the second line.
FromQuestion delivery(double base, bool tenDays, double percent, double later = 0) {
    return [=](const QStringList& q) {
        const QList<double> x = numbersOf(q, 0);
        const double D = numbersOf(q, 1)[0], perDecade = tenDays ? x[5] : x[5] - x[3];
        return 7300 / (std::pow(base, 0.2 / D * percent / perDecade) - 1) + later;
    };
}

struct SlipCase {
    const char* name;
    int page;
    quint64 seed;
    FromQuestion value;
    const char* says;  // a phrase of the message
};

const std::vector<SlipCase>& slipCases() {
    static const std::vector<SlipCase> cases = {
        {"1 compression: ln", 1, 1, oedometer([](double s1, double s2) { return std::log(s2 / s1); }), "uses ln"},
        {"1 constant: ln", 1, 2, oedometer([](double s1, double s2) { return std::log(s2 / s1); }), "uses ln"},
        {"1 compression: strain", 1, 1, oedometer(logRatio, true), "strain dh/h"},
        {"1 constant: inverse", 1, 2, [](const QStringList& q) { return 1 / oedometer(logRatio)(q); }, "1/C10"},
        {"1 compression: log of the increase", 1, 3,
         oedometer([](double s1, double s2) { return std::log10(s2 - s1); }), "stress increase"},
        {"2 divided", 2, 1, [](const QStringList& q) { return numbersOf(q, 1)[1] / std::log(10.0); },
         "divides C10 by ln(10)"},
        {"2 unchanged", 2, 2, [](const QStringList& q) { return numbersOf(q, 1)[1]; }, "C10 itself"},
        {"3 ln", 3, 1,
         [](const QStringList& q) { const Fill f(q); return std::log(10.0) * f.settlement(f.effective(), 16 * f.q); },
         "uses ln"},
        {"3 total stresses", 3, 2,
         [](const QStringList& q) { const Fill f(q); return f.settlement(f.total(), 16 * f.q); }, "total stresses"},
        {"3 strain", 3, 3, [](const QStringList& q) { const Fill f(q); return f.settlement(f.effective(), 16 * f.q) / 2; },
         "strain of the clay"},
        {"3 fill thickness as load", 3, 4,
         [](const QStringList& q) { const Fill f(q); return f.settlement(f.effective(), f.q); },
         "thickness of the fill"},
        {"4 ten times", 4, 1, [](const QStringList& q) { return optionListing(q, 10); }, "ten times the estimate"},
        {"4 a tenth", 4, 2, [](const QStringList& q) { return optionListing(q, 0.1); }, "a tenth of the estimate"},
        {"5 drainage path", 5, 1, consolidationScale(2, 2, 1), "doubles one drainage path"},
        {"5 linear", 5, 2, consolidationScale(2, 1, 1), "ratio of the thicknesses"},
        {"5 minutes", 5, 3, consolidationScale(1, 2, 1440), "in minutes"},
        {"5 m with mm", 5, 4, consolidationScale(0.001, 2, 1), "mixes units"},
        {"6 total stress", 6, 1, [](const QStringList& q) { return Lowering(q).total(); }, "This is the total stress"},
        {"6 bottom of the clay", 6, 2,
         [](const QStringList& q) { const Lowering l(q); return l.effective() + 8 * l.D / 2; }, "bottom of the clay"},
        {"6 top of the clay", 6, 3,
         [](const QStringList& q) { const Lowering l(q); return l.effective() - 8 * l.D / 2; }, "top of the clay"},
        {"6 lowered throughout", 6, 1,
         [](const QStringList& q) { const Lowering l(q); return l.effective() + 6 * l.lowering; },
         "lowered table throughout"},
        {"7 no half", 7, 1, timeStep(1, true, 2), "factor 0.5"},
        {"7 whole thickness", 7, 2, timeStep(0.5, false, 2), "whole thickness"},
        {"7 not squared", 7, 3, timeStep(0.5, true, 1), "dz where the formula has dz*dz"},
        {"7 m with mm²/s", 7, 4, timeStep(0.5, true, 2, 0.001), "dz in m"},
        {"8 both sides: whole layer", 8, 2, fromPermeability(true, 10, true, 2), "whole thickness as the drainage"},
        {"8 one side: half the layer", 8, 1, fromPermeability(true, 10, true, 2), "half the thickness as the drainage"},
        {"8 water", 8, 3, fromPermeability(false, 1, true, 2), "volumetric weight of water"},
        {"8 compression for strain", 8, 4, fromPermeability(false, 10, false, 2), "compression where mv needs"},
        {"8 factor 2", 8, 5, fromPermeability(false, 10, true, 1), "factor 2"},
        // The answer is read from the record by a construction; the slip is four times what the page accepts.
        {"9 drainage path", 9, 1, nullptr, "whole sample thickness"},
        {"10 ln", 10, 1, delivery(std::exp(1.0), false, 100), "uses ln"},
        {"10 strain after ten days", 10, 2, delivery(10, true, 100), "strain after 10 days"},
        {"10 t2", 10, 3, delivery(10, false, 100, 7300), "This is t2"},
        {"10 percentages", 10, 4, delivery(10, false, 1), "in % as fractions"},
    };
    return cases;
}

}  // namespace

class SlipsTest4 : public QObject {
    Q_OBJECT
private slots:
    void typedSlipIsNamedBelowThePageLines_data();
    void typedSlipIsNamedBelowThePageLines();
    void rightAndFarAnswersNameNothing_data();
    void rightAndFarAnswersNameNothing();
};

void SlipsTest4::typedSlipIsNamedBelowThePageLines_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < slipCases().size(); ++i) QTest::newRow(slipCases()[i].name) << int(i);
}

void SlipsTest4::typedSlipIsNamedBelowThePageLines() {
    QFETCH(int, index);
    Harness h;
    const SlipCase& c = slipCases()[index];
    SeededProblemPage p(4, c.page, c.seed);
    const double slip = c.value ? c.value(p.question()) : 4 * p.page->problem().correctAnswer();
    QVERIFY2(std::isfinite(slip), "the question lacks a number the slip needs");
    QVERIFY2(!p.page->problem().isCorrect(slip), qPrintable(QStringLiteral("%1 is judged right").arg(slip)));
    const QStringList own = p.page->problem().responseTo(slip);
    const QStringList shown = p.enter(typed(slip));
    QCOMPARE(shown.mid(0, own.size()), own);
    QCOMPARE(shown.size(), own.size() + 2);
    QCOMPARE(shown[own.size()], QString());
    QVERIFY2(shown.last().contains(QString::fromUtf8(c.says)), qPrintable(shown.last()));
}

void SlipsTest4::rightAndFarAnswersNameNothing_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<double>("far");  // a multiple of the correct answer that is no slip
    const double farFactors[] = {1.7, 1.7, 1.7, 0, 1.7, 0.5, 3.0, 3.0, 2.0, 0.5};
    for (int page = 1; page <= 10; ++page)
        for (quint64 seed : {7, 8})
            QTest::addRow("problem %d, seed %llu", page, seed) << page << seed << farFactors[page - 1];
}

void SlipsTest4::rightAndFarAnswersNameNothing() {
    QFETCH(int, page);
    QFETCH(quint64, seed);
    QFETCH(double, far);
    Harness h;
    {
        SeededProblemPage p(4, page, seed);
        p.enter(typed(p.page->problem().correctAnswer()));
        QVERIFY(p.page->MemoRespons->isHidden());
    }
    SeededProblemPage p(4, page, seed);
    // On the choice page the options five times the estimate and a fifth of it stand for no slip.
    const double answer = far == 0 ? optionListing(p.question(), 5) : far * p.page->problem().correctAnswer();
    QCOMPARE(p.enter(typed(answer)), p.page->problem().responseTo(answer));
}

QTEST_MAIN(SlipsTest4)
#include "test_slips_test4.moc"
