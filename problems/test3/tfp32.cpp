// Problem 2: a permeability converted from m/s into m/d; a new one each time the page is opened.
#include "problems/test3/test3.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test3 {

namespace {

class PermeabilityUnits : public Problem {
public:
    void drawData(Rng& rng) override { drawK(rng); }

    // A new k when the student comes from the menu, and only then: the answer box also regains the
    // focus after an error box or a click elsewhere on the page, and the question must not change
    // under the student, who is judged against the k shown.
    void opened() override {
        opening_.randomize();
        drawK(opening_);
    }
    bool drawsAnewAtEachOpening() const override { return true; }

    QStringList question() const override {
        return {QStringLiteral("In Soil Mechanics the usual unit for permeability is the SI-unit m/s. In Hydrology "
                               "the unit m/d (meter per day) is often used, to avoid very small numbers. In the USA "
                               "the unit gpd/sqft (gallon per day, per square foot) is sometimes used, where one (US) "
                               "gallon is 3.785 liters, and one foot is 30 cm. "),
                QStringLiteral("  "),
                QStringLiteral("Convert a permeability of ") + fmt(k_, 7, 5) + QStringLiteral(" m/s into ") +
                    QStringLiteral("m/d.")};
    }
    double correctAnswer() const override { return k_ * 86400; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 5, 2) + QStringLiteral(" m/d.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("One (US) gallon is 3.785 liters."), QStringLiteral("One day is 24*3600 seconds."),
                QStringLiteral("One foot is 30 cm.")};
    }
    QList<Slip> slips() const override {
        // One (US) gallon is 3.785 litres and one foot 30 cm: 1 m/d is 1000 / 3.785 * 0.09 gpd/sqft.
        const double gpdPerSqftPerMetrePerDay = 1000 / 3.785 * 0.3 * 0.3;
        return {{k_ * 3600, QStringLiteral("This is k in m per hour; the question asks for m per day.")},
                {k_ * 24 * 60, QStringLiteral("This multiplies by the minutes of a day; k is given per second, so "
                                              "multiply by the seconds of a day.")},
                {k_ / 86400, QStringLiteral("This divides by the seconds of a day; a permeability per day is larger "
                                            "than per second, so multiply.")},
                {k_ * 86400 * gpdPerSqftPerMetrePerDay,
                 QStringLiteral("This is the permeability in gpd/sqft; the question asks for m/d.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A layer of yellow soil with a dotted blue water table sloping gently down to the "
                              "right.");
    }

    // Soil with a water table sloping gently to the right.
    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int surface = 3 * (H / 10), table = surface + H / 5;
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(0, surface, W + 1, H + 1);
        c.setPen(clBlue, 1, PenStyle::Dot);
        c.line(0, table, W, table + 10);
    }

private:
    void drawK(Rng& rng) { k_ = (rng.random(8) + 2) * 0.00001; }

    Rng opening_{"TFP32 opening"};
    double k_ = 0;  // m/s
};

}  // namespace

std::unique_ptr<Problem> makeTFP32() { return std::make_unique<PermeabilityUnits>(); }

}  // namespace qv::test3
