// Problem 1: an oedometer test on dry sand, asked for the compression or for the compressibility constant.
#include <cmath>

#include "figures/oedometer.h"
#include "problems/test4/test4.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test4 {

namespace {

// All values are fixed in drawData; the question, the answer, the slips and the answer line read
// them afterwards. Before that call C10_ is 0 and the divisions by it have no meaning, so the draw
// has to come first.
class OedometerTest : public Problem {
public:
    void drawData(Rng& rng) override {
        // random(n) yields 0 to n - 1, so v_ is 0 or 1 and selects the variant that the question,
        // the answer and the slips all follow.
        v_ = rng.random(2);
        // Thickness from 18.0 to 23.9 mm in steps of 0.1; the next line draws a compression from
        // 0.035 to 0.064 mm, never zero, so it can serve as a divisor below.
        h_ = (rng.random(60) + 180) * 0.1;
        dh_ = (rng.random(30) + 35) * 0.001;
        s1_ = 10.0 * (rng.random(3) + 1);
        // The increase is 20 or 30 kPa on a start of 10, 20 or 30, so the final stress exceeds the
        // initial one and the logarithm of their ratio stays positive.
        s2_ = s1_ + 10.0 * (rng.random(2) + 2);
        // The constant follows from the drawn compression, so both variants rest on one consistent
        // set of numbers. With h = 20, dh = 0.05 and stresses 10 and 30: log 3 = 0.477, times 20 /
        // 0.05 gives 190.8.
        C10_ = std::log10(s2_ / s1_) * h_ / dh_;
    }

    // v = 1 gives C10 and asks the compression; v = 0 gives the compression and asks C10.
    QStringList question() const override {
        return {QStringLiteral("In an oedometer a sample of dry sand of ") + fmt(h_, 4, 1) +
                    QStringLiteral(" mm thickness is being compressed. The stress acting ") +
                    QStringLiteral("on the sample is increased from ") + fmt(s1_, 4, 1) + QStringLiteral(" kPa to ") +
                    fmt(s2_, 4, 1) + QStringLiteral(" kPa. "),
                v_ == 1 ? QStringLiteral("The compressibility constant (C10) is ") + fmt(C10_, 6, 2) + QStringLiteral(".")
                        : QStringLiteral("This leads to a reduction of the thickness by ") + fmt(dh_, 5, 3) +
                              QStringLiteral(" mm."),
                QStringLiteral("  "),
                v_ == 1 ? QStringLiteral("What will be the compression of the sample, in mm?")
                        : QStringLiteral("Determine the compressibility constant (C10) of this sand.")};
    }

    AnswerCheck check() const override {
        AnswerCheck c = AnswerCheck::positive();
        c.notANumberMessage = QStringLiteral("Please enter a number.");
        return c;
    }
    // C10 as computed, not as shown with two decimals.
    double correctAnswer() const override { return v_ == 1 ? dh_ : C10_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        // The compression is drawn in whole thousandths of a millimetre, so three decimals show it
        // in full; the constant below is rounded to two.
        if (v_ == 1) return QStringLiteral("The correct answer is ") + fmt(dh_, 5, 3) + QStringLiteral(" mm.");
        return QStringLiteral("The correct answer is ") + fmt(C10_, 6, 2) + QStringLiteral(".");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The formula to be used is:"), QStringLiteral("  e=dh/h=-(1/C10)log(s/s1)."),
                QStringLiteral("  ")};
    }
    // dh = h log(s2/s1) / C10 where the compression is asked, C10 = h log(s2/s1) / dh where the constant is.
    QList<Slip> slips() const override {
        // The increase is 20 or 30, so its logarithm is 1.30 or 1.48 and the slip values stay
        // positive.
        const double logRatio = std::log10(s2_ / s1_), logIncrease = std::log10(s2_ - s1_);
        const QString ln = QStringLiteral("This uses ln where the formula has log: a factor 2.3.");
        const QString increase = QStringLiteral("This takes the log of the stress increase; the formula has the log of "
                                                "the ratio of the final and the initial stress.");
        if (v_ == 1) {
            // Given the proper logarithm this returns dh_ itself; each slip feeds it a wrong
            // logarithm or spoils the result. Dividing by h_ turns 0.05 mm on 20 mm into the
            // strain 0.0025.
            const auto compression = [this](double logarithm) { return h_ * logarithm / C10_; };
            return {{compression(std::log(s2_ / s1_)), ln},
                    {compression(logRatio) / h_, QStringLiteral("This is the strain dh/h; the question asks for the "
                                                                "compression, the strain times the thickness.")},
                    {compression(logIncrease), increase}};
        }
        // C10 is proportional to the logarithm used, so a slip in the logarithm is a plain factor
        // on it. For 190.8 with stresses 10 and 30, ln gives 439.4, and the log of the increase
        // gives 190.8 * 1.301 / 0.477 = 520.4.
        return {{C10_ * std::log(10.0), ln},
                {1 / C10_, QStringLiteral("This is 1/C10, the strain per unit of log(s/s1); the constant is its "
                                          "inverse.")},
                {C10_ * logIncrease / logRatio, increase}};
    }

    QString figureDescription() const override {
        return QStringLiteral("An oedometer standing in a water bath: a yellow sand sample in a ring between porous "
                              "stones, pressed down by a loading rod.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        drawOedometer(c, m.FigureWidth, m.FigureHeight);
    }

private:
    int v_ = 0;
    double h_ = 0;    // sample thickness, mm
    double dh_ = 0;   // compression, mm
    double s1_ = 0;   // initial stress, kPa
    double s2_ = 0;   // final stress, kPa
    // Dimensionless, since both lengths are in mm; derived from the four values above and kept
    // unrounded.
    double C10_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP41() { return std::make_unique<OedometerTest>(); }

}  // namespace qv::test4
