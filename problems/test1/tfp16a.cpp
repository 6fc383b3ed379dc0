// Problem 6: a dish of moist soil weighed before and after drying in an oven.
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// Draws the masses of a dish, its dry soil and its water, adds them up to the two weighings that
// the question states, and supplies the water content Mw/Ms in percent as the answer. drawData has
// to run first, because the texts, the answer and the slips all read the fields it fills. The
// slips are worked out from those same masses, so they stay in step with the numbers the student
// sees. The drawing depends on the layout alone.
class OvenDrying : public Problem {
public:
    void drawData(Rng& rng) override {
        D = rng.random(8) * 10 + 200;
        Ms = rng.random(40) + 120;
        Mw = rng.random(20) + 60;
        // The weighings are built up from the parts, so M1 > M2 > D holds for each draw. With D =
        // 230, Ms = 140 and Mw = 70 they are 440 and 370 gram.
        M1 = D + Ms + Mw;
        M2 = D + Ms;
        // 100.0 keeps the division out of integers: 70 over 150 gives 46.67 %, not 46. Ms starts
        // at 120, so it is never zero here.
        w = Mw * 100.0 / Ms;
    }

    QStringList question() const override {
        return {QStringLiteral("An amount of soil in a metal dish appears to have a mass of ") + fmt(M1, 3) +
                    QStringLiteral(" gram (including the dish)."),
                QStringLiteral("After drying in an oven the dish with the dry soil has a mass of ") + fmt(M2, 3) +
                    QStringLiteral(" gram. The empty dish is known to have a mass of ") + fmt(D, 3) +
                    QStringLiteral(" gram."),
                QStringLiteral(" "),
                QStringLiteral("Determine the original water content of the soil, expressed as a percentage.")};
    }

    double correctAnswer() const override { return w; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is: w = ") + fmt(w, 5, 2) + QStringLiteral(" %.");
    }
    QStringList explanation() const override {
        return {QStringLiteral(
            "The water content is the ratio of the mass of the water and the mass of the dry material.")};
    }

    QString figureDescription() const override {
        return QStringLiteral("A heap of yellow soil with sloping sides in a grey metal dish on a table, as it goes "
                              "into the oven to dry.");
    }

    // w = Mw/Ms: the slips divide by another of the masses the weighings give, or the wrong way round.
    QList<Slip> slips() const override {
        // For masses of 230, 140 and 70 gram the slips come to 33.33, 18.92 and 200 %, against the
        // right 50 %.
        return {{Mw * 100.0 / (Ms + Mw), QStringLiteral("This divides by the mass of the wet soil; the water content "
                                                        "divides by the mass of the dry material.")},
                {Mw * 100.0 / M2, QStringLiteral("This divides by the mass of the dish and the dry soil together; "
                                                 "subtract the mass of the dish first.")},
                {Ms * 100.0 / Mw, QStringLiteral("This is the mass of the dry material over that of the water; the "
                                                 "water content is the other way round.")}};
    }

    Figure figureKind() const override { return Figure::Direct; }

    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int table = H - idiv(H, 10), rim = H - 2 * idiv(H, 10);
        c.setPen(clBlack);
        c.line(idiv(W, 10), table, W - idiv(W, 10), table);

        c.setBrush(clGray);
        c.rectangle(idiv(W, 5), rim, W - idiv(W, 5), table);

        // A heap at the angle of repose: 45-degree flanks meeting in a narrow flat top.
        const int x1 = idiv(W, 10) + idiv(W, 5), x2 = W - idiv(W, 5) - idiv(W, 10);
        const double xc = W / 2.0, s = 0.02 * (x2 - x1);
        // The heap rises as far as each flank runs inwards, which makes the 45 degrees. With W =
        // 200 the base runs from 60 to 140, s is 1.6 and the rise is 38.4 pixels before rounding.
        const int top = int(roundEven(rim - (xc - s - x1)));
        c.setBrush(clYellow);
        c.polygon({{x1, rim},
                   {int(roundEven(xc - s)), top},
                   {int(roundEven(xc + s)), top},
                   {x2, rim}});
    }

private:
    int D = 0, Ms = 0, Mw = 0, M1 = 0, M2 = 0;
    double w = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP16a() { return std::make_unique<OvenDrying>(); }

}  // namespace qv::test1
