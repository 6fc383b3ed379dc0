// Test 2: a wrong answer that is a likely slip, worked out from the numbers the question shows (water
// at 10 kN/m³), names that slip below the page's own response; the right answer and a far answer name nothing.
#include <QTest>
#include <cmath>

#include "frame/testconfig.h"
#include "problems/test2/test2.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

const QString kTotal =
    QStringLiteral("This is the total stress; the effective stress subtracts the pore water pressure.");
const QString kEffective =
    QStringLiteral("This is the effective stress; the total stress includes the pore water pressure.");
// The %1 takes the level's name as the message needs it: water table, or phreatic level for
// problem 9.
const QString kFromSurface = QStringLiteral("This counts the pore water pressure from the soil surface; it counts "
                                            "from the %1 down.");
const QString kLoadLeftOut = QStringLiteral("This leaves out the surface load; it adds to the total stress, while the "
                                            "pore water pressure stays as it was.");

// The number of the shown option whose text holds `words`.
double optionWith(const QStringList& q, const QString& words) {
    // The option's number is what stands before the first hyphen, so a line starting with "2 - "
    // gives 2. The first matching line wins, so the words have to occur in one option alone.
    for (const QString& line : q)
        if (line.contains(words)) return line.section(QLatin1Char('-'), 0, 0).trimmed().toDouble();
    return NAN;
}

// The value the slip gives, worked out as the student slipped from the numbers the question shows.
double slipFromQuestion(int number, const QString& slip, const QStringList& q) {
    const QList<double> x = numbersIn(q);
    const QString text = joined(q);
    auto is = [&](const char* name) { return slip == QLatin1String(name); };
    switch (number) {
    case 1: {  // d1, gd, gs, depth
        const double d1 = x[0], depth = x[3], d2 = depth - d1;
        // Stresses are in kPa. For d1 = 2, gd = 16, gs = 20 and depth = 5 the total is 32 + 60 =
        // 92 and the effective stress 92 - 30 = 62. The slips from the surface, submerged and
        // water twice give 42, 50 and 122.
        const double total = d1 * x[1] + d2 * x[2];
        if (is("total")) return total;
        if (is("from surface")) return total - 10 * depth;
        if (is("submerged dry layer")) return depth * (x[2] - 10);
        if (is("effective")) return total - 10 * d2;
        if (is("water twice")) return total + 10 * d2;
        break;
    }
    case 2: {  // hw, gs, z
        // The lake weighs on the soil as well as on the pore water. For 5 m of lake, gs = 18 and z
        // = 4 the total is 122 and the effective stress 122 - 90 = 32; leaving the lake out gives
        // 82.
        const double total = 10 * x[0] + x[2] * x[1];
        if (is("total")) return total;
        if (is("lake left out")) return total - 10 * x[2];
        break;
    }
    case 3:
        if (is("in the soil")) return optionWith(q, QStringLiteral("average stress in the soil"));
        if (is("in the particles")) return optionWith(q, QStringLiteral("average stress in the particles"));
        if (is("buoyancy")) return optionWith(q, QStringLiteral("buoyant"));
        break;
    case 4:  // h, the sand's 20 kN/m³
        // With h = 10 the water gives 100 kPa and the sand column 200; the message on the first
        // slip leaves 0 for the grains.
        if (is("water pressure")) return 10 * x[0];
        if (is("sand column")) return x[1] * x[0];
        break;
    case 5: {  // d, gd, gs, q, depth
        const double d = x[0], depth = x[4], z = depth - d;
        // The phrase tells whether the load already counts. For d = 2, gd = 16, gs = 20, a load of
        // 30 and depth = 5 the total is 92 before it and 122 after.
        const bool after = text.contains(QLatin1String(", after the application"));
        const double total = d * x[1] + z * x[2] + (after ? x[3] : 0.0);
        // Meant for the question about the state before the load: 92 - 30 + 30 = 92 instead of 62.
        // The next slip is meant for the state after it: 122 - 30 - 30 = 62 instead of 92. On the
        // other form each would count the load wrongly.
        if (is("load before")) return total - 10 * z + x[3];
        if (is("load left out")) return total - 10 * z - x[3];
        if (is("total")) return total;
        if (is("from surface")) return total - 10 * depth;
        break;
    }
    case 6: {  // d, gd, gs, lowering, depth
        const double d = x[0], lowering = x[3], depth = x[4], z = depth - d;
        const double total = d * x[1] + z * x[2];
        // The drained metres weigh gd and the rest loses 10 kN/m³ to the water. For d = 2, gd =
        // 16, gs = 20, a lowering of 1 and depth = 5 this is 48 + 20 = 68, against 62 before.
        if (is("after")) return (d + lowering) * x[1] + (z - lowering) * (x[2] - 10);
        if (is("total")) return total;
        if (is("from surface")) return total - 10 * depth;
        break;
    }
    case 7:
        if (is("no influence")) return optionWith(q, QStringLiteral("no influence"));
        if (is("10 % larger")) return optionWith(q, QStringLiteral("10 % larger"));
        if (is("10 times")) return optionWith(q, QStringLiteral("10 times"));
        break;
    case 8: {  // width, h, the concrete's 25 kN/m³, a afloat, river depth D
        // The width at x[0] is not needed for a stress. X is the height of water above the element
        // once it rests on the river bed.
        const double h = x[1], a = x[3], D = x[4], X = D - h;
        // Afloat, the concrete weighs as much as the water it displaces: its average thickness t follows.
        const double t = 10 * (h - a) / x[2];
        // The element is full of water, so what is not concrete counts as water. For h = 8, a = 1
        // and D = 12, t = 70/25 = 2.8 and the total is 70 + 92 = 162. The slips give 120, 42, 200
        // + 40 = 240 and 70 + 40 = 110.
        const double total = x[2] * t + 10 * (D - t);
        if (is("water only")) return 10 * D;
        if (is("effective")) return total - 10 * D;
        if (is("solid")) return x[2] * h + 10 * X;
        if (is("no water inside")) return 10 * (h - a) + 10 * X;
        break;
    }
    case 9: {  // d, hc, gd, gs, q, depth
        const double d = x[0], hc = x[1], depth = x[5], z = depth - d;
        // The hc metres above the level weigh gs like the soil below it. For 3, 1, 16, 20, a load
        // of 10 and depth = 5 the total is 32 + 60 + 10 = 102; the slips give 102, 72 and 52.
        const double total = (d - hc) * x[2] + (hc + z) * x[3] + x[4];
        if (is("total")) return total;
        if (is("load left out")) return total - 10 * z - x[4];
        if (is("from surface")) return total - 10 * depth;
        break;
    }
    case 10: {  // side, side, h, the concrete's 25 kN/m³, a afloat, sea depth D
        const double h = x[2], a = x[4], D = x[5];
        // Afloat, the concrete weighs as much as the water it displaces, 10 kPa a metre immersed: an average
        // thickness of 10/25 of that; under water each metre of it weighs 25 - 10 kPa.
        auto underWater = [&](double immersed) { return (x[3] - 10) * (10 * immersed / x[3]); };
        if (is("total")) return 10 * D + underWater(h - a);
        if (is("in air")) return 10 * (h - a);
        if (is("whole height")) return underWater(h);
        break;
    }
    }
    return NAN;
}

// What the page shows after `answer` is typed and entered.
struct Judged {
    QString verdict;
    QStringList memo;
};

Judged typedInto(int number, quint64 seed, double answer, bool choice) {
    SeededProblemPage page(2, number, seed);
    // An option goes in as a bare whole number, 3 and not 3.000000; other answers are typed with
    // six decimals. The verdict is read after this, once the page has judged.
    const QStringList memo =
        page.enter(choice ? QString::number(int(answer)) : QString::number(answer, 'f', 6));
    return {page.page->ResponsVraag->text(), memo};
}
}  // namespace

// Each data row runs the test slot once: the slip is worked out from the question, typed on a
// fresh page, and followed by the right answer and a far one, each on a page of its own.
class SlipsTest2 : public QObject {
    Q_OBJECT
private slots:
    void slipShowsItsMessageBelowThePageLines_data();
    void slipShowsItsMessageBelowThePageLines();
};

// Seeds choose the form here too: problem 1 asks the effective stress with seed 0 and the total
// with seed 1, and problem 5 asks the state before the load with 0 and after it with 1.
void SlipsTest2::slipShowsItsMessageBelowThePageLines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("message");
    auto row = [](int number, quint64 seed, const char* slip, const QString& message) {
        QTest::addRow("problem %d, %s", number, slip) << number << seed << QString::fromLatin1(slip) << message;
    };
    const QString waterTable = kFromSurface.arg(QStringLiteral("water table"));

    row(1, 0, "total", kTotal);
    row(1, 0, "from surface", waterTable);
    row(1, 0, "submerged dry layer", "This subtracts the water in the dry layer as well; above the water table there "
                                     "is no pore water pressure.");
    row(1, 1, "effective", kEffective);
    row(1, 1, "water twice", "This adds the pore water on top of the saturated weight; the saturated volumetric weight "
                             "already includes the water.");
    row(2, 1, "total", kTotal);
    row(2, 1, "lake left out", "This leaves the lake out of the pore water pressure; its water presses on the pore "
                               "water as well as on the soil.");
    // In problems 3 and 7 the slip is an option, found by words from its text, so the rows do not
    // depend on the order of the options.
    row(3, 0, "in the soil", "The average stress in the soil is the total stress; the effective stress is the part "
                             "the grains carry at their contacts.");
    row(3, 0, "in the particles", "The stress inside the particles also carries the water pressure around them; the "
                                  "effective stress measures the forces between the grains.");
    row(3, 0, "buoyancy", "Subtracting the buoyancy is a way to compute the effective stress in still water, not what "
                          "it is: a measure of the forces between the grains.");
    row(4, 1, "water pressure", "This is the total stress, the water pressure around the balloon; the same pressure is "
                                "in the pore water, so nothing is left for the grains.");
    row(4, 1, "sand column", "This weighs a column of sand as deep as the water; the balloon is no layer of soil, and "
                             "the water pressure acts in its pores as well.");
    row(5, 0, "load before", "This includes the surface load; the question asks for the state before it is applied.");
    row(5, 1, "load left out", kLoadLeftOut);
    row(5, 0, "total", kTotal);
    row(5, 0, "from surface", waterTable);
    row(6, 1, "after", "This is the effective stress after the lowering; the question asks for the state before it.");
    row(6, 1, "total", kTotal);
    row(6, 1, "from surface", waterTable);
    row(7, 0, "no influence", "The packet is sealed and holds no water: no pore water takes up the water pressure, so "
                              "all of it adds to the effective stress.");
    row(7, 0, "10 % larger", "10 m of water is no small addition: it is about as much as the air pressure the vacuum "
                             "packet carries already.");
    row(7, 0, "10 times", "The water pressure adds to the effective stress, it does not multiply it: 10 m of water "
                          "adds about as much as the vacuum gives.");
    row(8, 0, "water only", "This is the water pressure on the river bed alone; the weight of the concrete comes on "
                            "top of it.");
    row(8, 0, "effective", kEffective);
    row(8, 0, "solid", "This takes the element as solid concrete; its concrete weighs only as much as the water it "
                       "displaced while floating.");
    row(8, 0, "no water inside", "This leaves out the water that fills the element; the total stress includes it.");
    row(9, 1, "total", kTotal);
    row(9, 1, "load left out", kLoadLeftOut);
    row(9, 1, "from surface", kFromSurface.arg(QStringLiteral("phreatic level")));
    row(10, 1, "total", kTotal);
    row(10, 1, "in air", "This is the weight of the concrete in air; under water it is lifted by the water it "
                         "displaces.");
    row(10, 1, "whole height", "This uses the whole height of the caisson; the weight of the concrete follows from its "
                               "depth below water while it floats.");
}

void SlipsTest2::slipShowsItsMessageBelowThePageLines() {
    QFETCH(int, number);
    QFETCH(quint64, seed);
    QFETCH(QString, slip);
    QFETCH(QString, message);
    Harness h;
    const auto problem = drawnPage(2, number, seed);
    const bool choice = problem->check().kind == AnswerCheck::Kind::Choice;
    // Page and problem share number and seed, so numbers read from this question hold for the page
    // typed into below.
    const double slipped = slipFromQuestion(number, slip, problem->question());
    QVERIFY2(std::isfinite(slipped), qPrintable(slip + " has no value in this form: " + joined(problem->question())));

    const Judged wrong = typedInto(number, seed, slipped, choice);
    // A slip that the page accepts as right fails here, before its message is looked at.
    QCOMPARE(wrong.verdict, problem->wrongVerdict());
    // Order and count matter: the page's own lines, an empty line, then this message and nothing
    // after it.
    QCOMPARE(wrong.memo, problem->responseTo(slipped) + QStringList({QString(), message}));

    // The right answer is no slip, nor is a wrong answer far from every slip.
    const Judged right = typedInto(number, seed, problem->correctAnswer(), choice);
    QCOMPARE(right.verdict, problem->rightVerdict());
    QVERIFY(!right.memo.contains(message));
    // A choice has no distance from its slips, so option number 5 is typed, for which the page has
    // to name nothing.
    const double far = choice ? 5 : farFromEverySlip(*problem);
    QVERIFY(std::isfinite(far));
    const Judged farOff = typedInto(number, seed, far, choice);
    // An exact match leaves no room for an empty line or a message.
    QCOMPARE(farOff.memo, problem->responseTo(far));
}

QTEST_MAIN(SlipsTest2)
#include "test_slips_test2.moc"
