// Test 1: a wrong answer that is a likely slip, worked out from the numbers the question shows, names
// that slip below the page's own response; the right answer and a far answer name nothing.
#include <QTest>
#include <cmath>

#include "frame/testconfig.h"
#include "problems/test1/test1.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

const QString kPorosityForVoidRatio =
    QStringLiteral("This is the porosity n; the question asks for the void ratio e = n/(1-n).");
const QString kVoidRatioForPorosity =
    QStringLiteral("This is the void ratio e; the question asks for the porosity n = e/(1+e).");

// The value the slip gives, worked out as the student slipped from the numbers the question shows.
double slipFromQuestion(int number, const QString& slip, const QStringList& q) {
    // Each index below counts the numbers in the order the question shows them, so a reworded
    // question that moves or adds a number changes what an index stands for.
    const QList<double> x = numbersIn(q);
    auto is = [&](const char* name) { return slip == QLatin1String(name); };
    switch (number) {
    case 1: {  // n
        // Porosity and void ratio are in percent, so 100 stands for 1. With n = 40 the right void
        // ratio is 4000/60 = 66.7; the slips give 40, 4000/140 = 28.6 and 6000/40 = 150.
        const double n = x[0];
        if (is("porosity")) return n;
        if (is("1+n")) return n * 100 / (100 + n);
        if (is("inverse")) return (100 - n) * 100 / n;
        break;
    }
    case 2: {  // n0 or e0, h0, then n1 or e1 or h1: the particles keep their volume
        const bool porosity = q.first().startsWith(QLatin1String("The porosity"));
        const double h0 = x[1];
        // Holds when x[2] is the final porosity or void ratio, and serves the settlement slip
        // alone. Compressing h0 = 10 from n = 40 to 36 gives 60*10/64 = 9.375, a settlement of
        // 0.625. When the question gives h1 instead, x[2] is that thickness and this value goes
        // unused.
        const double h1 = porosity ? (100 - x[0]) * h0 / (100 - x[2]) : h0 * (100 + x[2]) / (100 + x[0]);
        if (is("settlement")) return h0 - h1;
        // Swaps the two factors: the same numbers give 10*64/60 = 10.67, a layer that grew under
        // compression.
        if (is("upside down")) return porosity ? h0 * (100 - x[2]) / (100 - x[0]) : h0 * (100 + x[0]) / (100 + x[2]);
        if (is("e as n")) return h0 * (100 - x[2]) / (100 - x[0]);
        if (is("n*h")) return x[0] * h0 / x[2];
        if (is("void ratio")) {
            // Here x[2] is h1. With n0 = 40, h0 = 10 and h1 = 9.375 the particles fill 600/9.375 =
            // 64 % of the final layer, so n1 = 36, which the slip turns into 3600/64 = 56.25.
            const double n1 = 100 - (100 - x[0]) * h0 / x[2];
            return n1 * 100 / (100 - n1);
        }
        if (is("e*h")) return x[0] * h0 / x[2];
        // Again x[2] is h1: e0 = 80, h0 = 10 and h1 = 9 give 180*9/10 - 100 = 62. The slips turn
        // that into 6200/162 = 38.3 or into 80 - 62 = 18.
        const double e1 = (100 + x[0]) * x[2] / h0 - 100;
        if (is("porosity")) return e1 * 100 / (100 + e1);
        if (is("change")) return x[0] - e1;
        break;
    }
    case 3:
        // This form ends with the volume of the sand. For 500, 800 and 500 the particles take 300,
        // so this slip gives 60 where the porosity is 40.
        if (is("solid")) return (x[1] - x[0]) / x[2] * 100;  // Vw, Vt, V
        if (is("void ratio")) {
            const double n = (1 - (x[1] - x[0]) / x[2]) * 100;
            return n * 100 / (100 - n);
        }
        // In this form x[1] is the porosity. For 500, 40 and 800 the particles take 300 and the
        // sand 300/0.6 = 500; the slips stop at 300, divide by 0.4 to get 750, or copy the 800.
        if (is("particles")) return x[2] - x[0];  // Vw, n, Vt
        if (is("over n")) return (x[2] - x[0]) * 100 / x[1];
        if (is("reading")) return x[2];
        break;
    case 4:  // gamma in kN/m³, M in kg
        // For gamma = 20 and M = 1000 the weight is 10 kN and the volume 0.5 m³; the slips give
        // 500, 0.05, 50 and 2.
        if (is("in N")) return x[1] * 10 / x[0];
        if (is("mass for weight")) return x[1] / 1000 / x[0];
        if (is("kg over kN")) return x[1] / x[0];
        if (is("inverse")) return x[0] / (x[1] * 10 / 1000);
        break;
    case 5:
        // Two forms share this case, and x[2] and x[3] change meaning between them: level and
        // second mass when the density is asked, density and level when the mass is asked. For
        // 500, 800, 700 and 1330 the density is 530*1000/200 = 2650; dividing by 700 gives 757.
        if (is("whole volume, density")) return (x[3] - x[1]) * 1000 / x[2];  // Vw, M1, Vt, M2
        if (is("whole mass")) return x[3] * 1000 / (x[2] - x[0]);
        if (is("g/cm3")) return (x[3] - x[1]) / (x[2] - x[0]);
        // At 2650 kg/m³ and a rise from 500 to 700 the right mass is 530 gram; the slips give
        // 1855, 0.53 and 530000.
        if (is("whole volume, mass")) return x[2] * x[3] / 1000;  // Vw, M1, rho_s, Vt
        if (is("kg")) return x[2] * (x[3] - x[0]) / 1e6;
        if (is("unconverted")) return x[2] * (x[3] - x[0]);
        break;
    case 6: {  // M1, M2, dish
        // The dish cancels in the first difference and is subtracted in the second. For 150, 130
        // and 30 the water content is 20; the slips give 2000/120 = 16.7, 2000/130 = 15.4 and 500.
        const double water = x[0] - x[1], dry = x[1] - x[2];
        if (is("wet")) return water * 100 / (water + dry);
        if (is("dish")) return water * 100 / x[1];
        if (is("inverse")) return dry * 100 / water;
        break;
    }
    case 7: {  // 1 m, n, S0, then the rain N or the saturation after S1
        // N mm of rain on 1 m is N/10 percent of the volume, so N*10/n percent of the pores: with
        // n = 40, 40 mm raises the saturation by 10.
        const double n = x[1], S0 = x[2];
        if (is("adds mm")) return S0 + x[3];
        if (is("whole volume")) return (S0 + x[3] * 10 / n) * n / 100;
        if (is("increase")) return x[3] * 10 / n;
        // From here x[3] is the saturation after the shower. Going from 50 to 60 with n = 40 takes
        // 40 mm; the slips give 10, 100 and 240.
        if (is("change of S")) return x[3] - S0;
        if (is("whole metre")) return (x[3] - S0) * 10;
        if (is("all water")) return x[3] * n / 10;
        break;
    }
    case 8:
        // Nothing is read from the question here. The square arrangement has 78.54 % rods and
        // 21.46 % pores, the triangular one 9.31 % pores, and 21.46 as a void ratio is 27.32.
        if (is("rods")) return 100 * 3.1415926 / 4;
        if (is("densest")) return 100 * (1 - 3.1415926 / (2 * std::sqrt(3.0)));
        if (is("void ratio")) return 21.46 * 100 / (100 - 21.46);
        break;
    case 9: {  // A, then M, s, w or s, w, d; the particles at 2.65 t/m³
        // The last line tells which quantity is asked, and with it the layout: with the draught
        // asked a mass stands at x[1] and pushes s and w one place on.
        const bool draught = q.last().contains(QLatin1String("draught"));
        const double A = x[0], s = draught ? x[2] : x[1], w = draught ? x[3] : x[2];
        const double mud = s / 100 * 2.65 + w / 100;
        if (is("sand only, draught")) return x[1] * s / 100 / A;
        if (is("mud layer")) return x[1] / mud / A;
        if (is("sand only, mass")) return x[3] * A * s / 100;
        if (is("mud density")) return x[3] * A * mud;
        break;
    }
    case 10: {  // V, ring with wet soil, with dry soil, ring
        // Successive differences remove the ring. For 100, 210, 190 and 30 there is 20 of water
        // and 160 of dry soil; the slips give 20, 12.5 and, with 160/2.65 = 60.4 of particles,
        // 33.1.
        const double V = x[0], water = x[1] - x[2], dry = x[2] - x[3];
        if (is("whole volume")) return water * 100 / V;
        if (is("water content")) return water * 100 / dry;
        if (is("over particles")) return water * 100 / (dry / 2.65);
        break;
    }
    }
    // A slip name that its problem does not know ends here, and the test stops on it before typing
    // anything.
    return NAN;
}

// What the page shows after `answer` is typed and entered.
struct Judged {
    QString verdict;
    QStringList memo;
};

Judged typedInto(int number, quint64 seed, double answer) {
    SeededProblemPage page(1, number, seed);
    // Entering comes first, as the verdict read below is the page's reaction to it. Six decimals
    // are typed, so 200/3 goes in as 66.666667.
    const QStringList memo = page.enter(QString::number(answer, 'f', 6));
    return {page.page->ResponsVraag->text(), memo};
}

}  // namespace

// Qt Test runs the function ending in _data first, then the slot of the same name once for each
// row. A row's slip becomes a number through slipFromQuestion, and typedInto enters that number on
// a fresh page.
class SlipsTest1 : public QObject {
    Q_OBJECT
private slots:
    void slipShowsItsMessageBelowThePageLines_data();
    void slipShowsItsMessageBelowThePageLines();
};

// The seed settles which form of the question is drawn, so a row has to pair its slip with a seed
// whose numbers stand in the order that slip's formula reads them.
void SlipsTest1::slipShowsItsMessageBelowThePageLines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("message");
    auto row = [](int number, quint64 seed, const char* slip, const QString& message) {
        QTest::addRow("problem %d, %s", number, slip) << number << seed << QString::fromLatin1(slip) << message;
    };
    const QString upsideDown = QStringLiteral("This applies the ratio of %1 upside down: a compressed layer becomes "
                                              "thinner, not thicker.");
    const QString wholeGlass = QStringLiteral("This uses the whole volume in the glass; the volume of the particles "
                                              "is the rise of the water level.");
    const QString sandOnly = QStringLiteral("This counts the sand only; the water in the mud is part of the load too.");

    row(1, 1, "porosity", kPorosityForVoidRatio);
    row(1, 1, "1+n", "This divides by 1+n; the void ratio divides by 1-n: e = n/(1-n).");
    row(1, 1, "inverse", "This is the volume of the particles divided by that of the pores; the void ratio is the "
                         "other way round.");
    // Seeds 0 and 4 of problem 2 ask the final thickness, from void ratios and from porosities;
    // seeds 8 and 2 give that thickness and ask the final porosity or void ratio.
    row(2, 0, "settlement", "This is the settlement, the change of thickness; the question asks for the final "
                            "thickness.");
    row(2, 4, "upside down", upsideDown.arg("(1-n)"));
    row(2, 0, "e as n", "This keeps (1-e)*h constant, as if e were the porosity; with the void ratio it is h/(1+e) "
                        "that is constant.");
    row(2, 8, "n*h", "This keeps n*h constant, as if the pores kept their volume; it is the particles that keep "
                     "theirs: (1-n)*h is constant.");
    row(2, 8, "void ratio", kVoidRatioForPorosity);
    row(2, 2, "e*h", "This keeps e*h constant, as if the pores kept their volume; it is the particles that keep "
                     "theirs: h/(1+e) is constant.");
    row(2, 2, "porosity", kPorosityForVoidRatio);
    row(2, 2, "change", "This is the change of the void ratio; the question asks for its final value.");
    row(3, 4, "solid", "This is the part of the volume taken by the particles, (1-n); the porosity is the rest.");
    row(3, 4, "void ratio", kVoidRatioForPorosity);
    row(3, 1, "particles", "This is the volume of the particles only, the rise of the water level; the sand also "
                           "holds its pores: divide by (1-n).");
    row(3, 1, "over n", "This divides by n; the particles take (1-n) of the volume of the sand, so divide by (1-n).");
    row(3, 1, "reading", "This is the reading of the water level, water included; the volume of the sand follows "
                         "from the rise of the level.");
    row(4, 1, "in N", "This divides a weight in N by a volumetric weight in kN/m³: 1 kN is 1000 Newton.");
    row(4, 1, "mass for weight", "This takes the mass for the weight: the weight of 1 kilogram is about 10 N.");
    row(4, 1, "kg over kN", "This divides the mass in kg by the volumetric weight in kN/m³: take the weight first, "
                            "10 N a kilogram, in kN.");
    row(4, 1, "inverse", "This divides the volumetric weight by the weight; the volume is the weight divided by the "
                         "volumetric weight.");
    row(5, 3, "whole volume, density", wholeGlass);
    row(5, 3, "whole mass", "This takes the whole mass on the balance, glass and water included; the mass of the "
                            "particles is the increase of the mass.");
    row(5, 3, "g/cm3", "This is the density in g/cm³; the question asks for kg/m³.");
    row(5, 0, "whole volume, mass", wholeGlass);
    row(5, 0, "kg", "This is the mass in kg; the question asks for gram.");
    row(5, 0, "unconverted", "This multiplies kg/m³ by cm³ without converting: a cm³ is a millionth of a m³.");
    row(6, 1, "wet", "This divides by the mass of the wet soil; the water content divides by the mass of the dry "
                     "material.");
    row(6, 1, "dish", "This divides by the mass of the dish and the dry soil together; subtract the mass of the dish "
                      "first.");
    row(6, 1, "inverse", "This is the mass of the dry material over that of the water; the water content is the "
                         "other way round.");
    row(7, 0, "adds mm", "This adds the rain in mm to the degree of saturation in %; the rain must be taken as a part "
                         "of the volume of the pores.");
    row(7, 0, "whole volume", "This is the water as a part of the whole volume; the degree of saturation is the water "
                              "as a part of the pores.");
    row(7, 0, "increase", "This is only the increase by the rain; the water that was in the soil before counts too.");
    row(7, 2, "change of S", "This is the increase of the degree of saturation in %; the rain depth is that part of "
                             "the volume of the pores, in mm.");
    row(7, 2, "whole metre", "This takes the whole metre of soil as pores; the water fills only the pores, a part n "
                             "of the volume.");
    row(7, 2, "all water", "This is all the water after the shower; the rain is what it added.");
    row(8, 1, "rods", "This is the part taken by the rods, pi/4; the porosity is the rest.");
    row(8, 1, "densest", "This is the densest arrangement, the rods in triangles; the question asks for the loosest, "
                         "the square one.");
    row(8, 1, "void ratio", kVoidRatioForPorosity);
    row(9, 0, "sand only, draught", sandOnly);
    row(9, 0, "mud layer", "This is the thickness of the mud in the ship; the draught follows from the water "
                           "displaced, one ton per m³.");
    row(9, 5, "sand only, mass", sandOnly);
    row(9, 5, "mud density", "This takes the displaced volume as mud; the ship displaces water, one ton per m³.");
    row(10, 1, "whole volume", "This divides the volume of the water by the whole volume; the degree of saturation "
                               "divides it by the volume of the pores.");
    row(10, 1, "water content", "This is the water content w, a ratio of masses; the degree of saturation is a ratio "
                                "of volumes, water over pores.");
    row(10, 1, "over particles", "This divides the volume of the water by that of the particles; the degree of "
                                 "saturation divides it by the volume of the pores.");
}

void SlipsTest1::slipShowsItsMessageBelowThePageLines() {
    QFETCH(int, number);
    QFETCH(quint64, seed);
    QFETCH(QString, slip);
    QFETCH(QString, message);
    Harness h;
    const auto problem = drawnPage(1, number, seed);
    const double slipped = slipFromQuestion(number, slip, problem->question());
    QVERIFY2(std::isfinite(slipped), qPrintable(slip + " has no value in this form: " + joined(problem->question())));

    const Judged wrong = typedInto(number, seed, slipped);
    // Fails when the slip lies so close to the right answer that the page accepts it; the row then
    // needs another seed.
    QCOMPARE(wrong.verdict, problem->wrongVerdict());
    // The whole list is compared: the page's own lines, one empty line, the message. A second slip
    // message would fail too.
    QCOMPARE(wrong.memo, problem->responseTo(slipped) + QStringList({QString(), message}));

    // The right answer is no slip, nor is a wrong answer far from every slip.
    const Judged right = typedInto(number, seed, problem->correctAnswer());
    QCOMPARE(right.verdict, problem->rightVerdict());
    QVERIFY(!right.memo.contains(message));
    const double far = farFromEverySlip(*problem);
    QVERIFY(std::isfinite(far));
    const Judged farOff = typedInto(number, seed, far);
    // Equality also rules out the empty line that goes before a slip message.
    QCOMPARE(farOff.memo, problem->responseTo(far));
}

QTEST_MAIN(SlipsTest1)
#include "test_slips_test1.moc"
