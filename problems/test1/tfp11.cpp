// Problem 1: from the porosity of a soil to its void ratio.
#include "problems/test1/porosityslips.h"
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// drawData has to run before question, correctAnswer and slips: n_ starts at 0, and one slip
// divides by it. After that the page only reads the pair, so text, answer and slips agree.
class PorosityToVoidRatio : public Problem {
public:
    void drawData(Rng& rng) override {
        // A draw of 1000 gives n = 10 + 30 = 40 and e = 40 * 100 / 60 = 66.67. Both are
        // percentages, so the 1 of 1-n becomes 100.
        n_ = rng.random(1800) * 0.01 + 30;
        e_ = n_ * 100 / (100 - n_);
    }

    QStringList question() const override {
        return {QStringLiteral("The porosity (n) of a mass of soil is ") + fmt(n_, 5, 2) + QStringLiteral(" %."),
                QStringLiteral(" "),
                QStringLiteral("What is the void ratio (e), expressed as a percentage ?")};
    }

    // This page alone words its positive-number message without a full stop.
    AnswerCheck check() const override {
        return AnswerCheck::percentage(QStringLiteral("A percentage less than 1 is unrealistic. Repeat!"),
                                       QStringLiteral("Please enter a positive number"));
    }
    double correctAnswer() const override { return e_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is: e = ") + fmt(e_, 5, 2) + QStringLiteral(" %.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The porosity is the volume of the pores divided by the total volume.  The void ratio "
                               "is the volume of the pores divided by the volume of the particles."),
                QStringLiteral("The relation is : e=n/(1-n).")};
    }
    QList<Slip> slips() const override {
        // For n = 40 these are 40, 28.57 and 150, against the right 66.67. The range of n has to
        // stay below 50: there the third value would equal the right answer, both being 100.
        return {porosityForVoidRatio(n_),
                {n_ * 100 / (100 + n_),
                 QStringLiteral("This divides by 1+n; the void ratio divides by 1-n: e = n/(1-n).")},
                {(100 - n_) * 100 / n_, QStringLiteral("This is the volume of the particles divided by that of the "
                                                       "pores; the void ratio is the other way round.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A measuring glass with a scale on its wall stands on a table, filled most of the way up "
                              "with yellow soil.");
    }

    // A glass of soil only sets the scene: it is the same whatever n is.
    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int table = H - H / 10, top = H / 10;
        // The margin is rounded the same way on both sides, so the glass stays centred: W = 403
        // gives a = 160 and b = 243, each 160 pixels from its edge.
        const int a = 2 * (W / 5), b = W - 2 * (W / 5);
        const int bottom = table - 3;
        c.setPen(clBlack);
        c.line(W / 8, table, W - W / 8, table);
        c.moveTo(a, table);
        c.lineTo(a + 10, bottom);
        c.lineTo(b - 10, bottom);
        c.lineTo(b, table);
        c.line(a + 10, bottom, a + 10, top);
        c.line(b - 10, bottom, b - 10, top);
        c.setBrush(clYellow);
        // The soil is filled in before the scale marks, which it would otherwise cover.
        c.rectangle(a + 11, top + 50, b - 10, bottom);
        // Both scales end 130 pixels above the bottom, 65 steps of 2 and 13 steps of 10, so every
        // fifth short mark coincides with a long one.
        for (int i = 1; i <= 65; ++i) c.line(b - 15, bottom - 2 * i, b - 10, bottom - 2 * i);
        for (int i = 1; i <= 13; ++i) c.line(b - 20, bottom - 10 * i, b - 10, bottom - 10 * i);
    }

private:
    double n_ = 0;  // porosity, %
    double e_ = 0;  // void ratio, %
};

}  // namespace

std::unique_ptr<Problem> makeTFP11() { return std::make_unique<PorosityToVoidRatio>(); }

}  // namespace qv::test1
