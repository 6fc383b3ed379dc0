// Problem 2: a compressibility constant for decimal logarithms converted to one for natural logarithms.
#include <cmath>

#include "problems/test4/test4.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// One number is drawn and one derived from it; the texts, the answer and the slips read these two,
// while the figure depends on the layout alone.
class NaturalCompressionConstant : public Problem {
public:
    void drawData(Rng& rng) override {
        // A whole number from 30 to 89, so the one decimal shown in the question loses nothing.
        C10_ = rng.random(60) + 30;
        // Equating the two strain formulas gives C = C10 * ln(s/s1) / log(s/s1), and that quotient
        // is ln(10) = 2.3026 for any stress ratio. A C10 of 50 becomes 115.1.
        C_ = std::log(10.0) * C10_;
    }

    QStringList question() const override {
        return {QStringLiteral("In a compression test the compressibility constant of a certain soil has been determined."),
                QStringLiteral("The result is : C10 = ") + fmt(C10_, 4, 1) + QStringLiteral("."),
                QStringLiteral("The test is for a project in a foreign country, where the natural logarithm is "
                               "normally used in the compression formula."),
                QStringLiteral(" "), QStringLiteral("Convert the result into a value for C.")};
    }

    // The unrounded value; the one decimal belongs to the answer line alone.
    double correctAnswer() const override { return C_; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is C = ") + fmt(C_, 5, 1) + QStringLiteral(".");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The strain can be expressed as:"), QStringLiteral("  e=-(1/C)ln(s/s1)"),
                QStringLiteral("or as:"), QStringLiteral("  e=-(1/C10)log(s/s1)."),
                QStringLiteral("This enables to express C into C10, by using the definitions of ln(x) and log(x).")};
    }
    // Since ln(x) = ln(10) log(x), C = ln(10) C10.
    QList<Slip> slips() const override {
        // For C10 = 50 the slips are 21.7 and 50 against a right answer of 115.1, so their
        // proportions to the answer are the same for each draw.
        return {{C10_ / std::log(10.0), QStringLiteral("This divides C10 by ln(10) where it should be multiplied: for "
                                                       "the same strain ln(s/s1) is larger than log(s/s1).")},
                {C10_, QStringLiteral("This is C10 itself; with the natural logarithm the constant changes by a "
                                      "factor ln(10).")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A grey building standing on a thick layer of yellow soil.");
    }

    // A building on the soil, whatever the numbers.
    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        // The height is divided before it is multiplied, so the surface lands on four whole
        // tenths: H = 205 gives 80, not 82.
        const int surface = 4 * idiv(H, 10);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        // One past the width and height, which puts the right and bottom outline outside the
        // figure.
        c.rectangle(0, surface, W + 1, H + 1);
        c.setBrush(clGray);
        // Drawn after the soil so that its foot covers the surface line. Equal margins of a third
        // keep it centred when W is no multiple of 3: W = 100 gives 33 to 67.
        c.rectangle(idiv(W, 3), surface - idiv(H, 5), W - idiv(W, 3), surface + 1);
    }

private:
    double C10_ = 0;
    double C_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP42() { return std::make_unique<NaturalCompressionConstant>(); }

}  // namespace qv::test4
