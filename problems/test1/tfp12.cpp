// Problem 2: a soil layer compressed; its particles keep their volume.
#include "problems/test1/porosityslips.h"
#include "problems/test1/test1.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test1 {

namespace {

// One draw fixes the layer before and after compression; v_ then selects which of these values the
// page gives and which it asks for. drawData must come first, because the slips of forms 2 and 3
// divide by h1_, which starts at 0.
class CompressedLayer : public Problem {
public:
    // Example used below: draws of 200, 4 and 100 give n0 = 40, e0 = 66.67, h0 = 4.5, n1 = 40 - 3
    // - 1 = 36 and e1 = 56.25. Each draw takes the next number of rng, so changing their order
    // changes the problem a given sequence produces.
    void drawData(Rng& rng) override {
        n0_ = rng.random(800) * 0.01 + 38;
        e0_ = n0_ * 100 / (100 - n0_);
        // Dividing by 10.0 keeps the tenths: 45 becomes 4.5 m, where an integer division would
        // give 4.
        h0_ = (rng.random(8) + 41) / 10.0;
        const int A = rng.random(200);
        // The fixed 3 points make the layer compress even when A is 0, so the final state always
        // differs from the initial one.
        n1_ = n0_ - 3 - A * 0.01;
        e1_ = n1_ * 100 / (100 - n1_);
        // The particles' share times the thickness is the same before and after: 60 * 4.5 / 64 =
        // 4.22 m.
        h1_ = (100 - n0_) * h0_ / (100 - n1_);
        v_ = rng.random(4);
    }

    // Forms 0 and 2 speak of porosity, 1 and 3 of void ratio; 0 and 1 ask the thickness, 2 and 3 the state after.
    QStringList question() const override {
        // The parity of v_ settles the quantity for the opening sentence, which all four forms
        // share.
        const bool voidRatio = v_ % 2 == 1;
        const QString initially =
            (voidRatio ? QStringLiteral("The void ratio (e) of a soil layer is initially ") + fmt(e0_, 5, 2)
                       : QStringLiteral("The porosity (n) of a soil layer is initially ") + fmt(n0_, 5, 2)) +
            QStringLiteral(" %.  The thickness of the layer is ") + fmt(h0_, 4, 2) + QStringLiteral(" m.");
        switch (v_) {
        case 0:
            return {initially,
                    QStringLiteral("After compression of the layer its porosity is reduced to ") + fmt(n1_, 5, 2) +
                        QStringLiteral(" %."),
                    QStringLiteral("Calculate the final thickness of the layer, in meter.")};
        case 1:
            return {initially,
                    QStringLiteral("After compression of the layer its void ratio is reduced to ") + fmt(e1_, 5, 2) +
                        QStringLiteral(" %."),
                    QStringLiteral(" "), QStringLiteral("Calculate the final thickness of the layer, in meter.")};
        // Forms 2 and 3 give the same final thickness and differ only in the last sentence.
        default:
            return {initially,
                    QStringLiteral("After compression of the layer its thickness is ") + fmt(h1_, 4, 2) +
                        QStringLiteral(" m."),
                    QStringLiteral(" "),
                    v_ == 2 ? QStringLiteral("Calculate the final porosity, as a percentage.")
                            : QStringLiteral("Calculate the final void ratio, as a percentage.")};
        }
    }

    // Metres for forms 0 and 1, a percentage for 2 and 3. correctAnswerLine makes the same split
    // to choose value and unit, so the two have to change together.
    double correctAnswer() const override { return v_ <= 1 ? h1_ : v_ == 2 ? n1_ : e1_; }

    QString correctAnswerLine() const override {
        if (v_ <= 1) return QStringLiteral("The correct answer is ") + fmt(h1_, 4, 2) + QStringLiteral(" m.");
        return QStringLiteral("The correct answer is ") + fmt(v_ == 2 ? n1_ : e1_, 5, 2) + QStringLiteral(" %.");
    }
    QStringList explanation() const override {
        switch (v_) {
        case 0:
            return {QStringLiteral("Because the volume of the particles remains constant the quantity (1-n)*h is "
                                   "constant. If the new value of n is known, the new value of h can be calculated.")};
        case 1:
            return {QStringLiteral("Because the volume of the particles remains constant the quantity h/(1+e) is "
                                   "constant. If the new value of e is known, the new value of h can be calculated.")};
        case 2:
            return {QStringLiteral("Because the volume of the particles remains constant the quantity (1-n)*h is "
                                   "constant. If the new value of h is known, the new value of n can be calculated.")};
        default:
            return {QStringLiteral("Because the volume of the particles remains constant the quantity h/(1+e) is "
                                   "constant. If the new value of h is known, the new value of e can be calculated.")};
        }
    }

    QString figureDescription() const override {
        return QStringLiteral("Two yellow columns of soil side by side, the layer before compression on the left "
                              "taller than the layer after it on the right; after a wrong answer their lower parts "
                              "turn maroon for the particles, equally high in both, and their upper parts blue for the "
                              "pores.");
    }

    // The particles keep their volume: (1-n)*h and h/(1+e) stay constant. The slips keep the pores'
    // volume instead, apply the ratio the wrong way up, or stop at the change.
    QList<Slip> slips() const override {
        // The %1 is filled in by arg below, with (1-n) in form 0 and (1+e) in form 1.
        const QString upsideDown = QStringLiteral("This applies the ratio of %1 upside down: a compressed layer "
                                                  "becomes thinner, not thicker.");
        const QString settlement =
            QStringLiteral("This is the settlement, the change of thickness; the question asks for the final "
                           "thickness.");
        switch (v_) {
        // In the example the settlement is 4.5 - 4.22 = 0.28 m, and the inverted ratio gives 4.5 *
        // 64 / 60 = 4.80 m, more than the layer had at first.
        case 0:
            return {{h0_ - h1_, settlement},
                    {h0_ * (100 - n1_) / (100 - n0_), upsideDown.arg(QStringLiteral("(1-n)"))}};
        // The inverted ratio again gives 4.80 m, since 1+e equals 1/(1-n). The last slip divides
        // by 100 - e0, so e0 must stay below 100, which means n0 below 50; drawData keeps n0 under
        // 46.
        case 1:
            return {{h0_ - h1_, settlement},
                    {h0_ * (100 + e0_) / (100 + e1_), upsideDown.arg(QStringLiteral("(1+e)"))},
                    {h0_ * (100 - e1_) / (100 - e0_),
                     QStringLiteral("This keeps (1-e)*h constant, as if e were the porosity; with the void ratio it "
                                    "is h/(1+e) that is constant.")}};
        // Keeping n*h constant gives 40 * 4.5 / 4.22 = 42.67 %, a porosity that rises under
        // compression; the other slip is e1 = 56.25 %.
        case 2:
            // The change n0 - n1 is left out: it is near a tenth of n1, which the frame names already.
            return {{n0_ * h0_ / h1_, QStringLiteral("This keeps n*h constant, as if the pores kept their volume; it "
                                                     "is the particles that keep theirs: (1-n)*h is constant.")},
                    voidRatioForPorosity(e1_)};
        // Form 3: in the example the slips are 71.11, 36 and 10.42 against the right 56.25. The
        // change can be listed here, being nearly a fifth of e1 rather than about a tenth.
        default:
            return {{e0_ * h0_ / h1_, QStringLiteral("This keeps e*h constant, as if the pores kept their volume; it "
                                                     "is the particles that keep theirs: h/(1+e) is constant.")},
                    porosityForVoidRatio(n1_),
                    {e0_ - e1_,
                     QStringLiteral("This is the change of the void ratio; the question asks for its final value.")}};
        }
    }

    // The columns are not to scale: they show the idea, not the numbers.
    Figure figureKind() const override { return Figure::Direct; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const Columns k(m);
        c.setPen(clBlack);
        c.setBrush(clYellow);
        c.rectangle(k.beforeLeft, k.beforeTop, k.beforeRight, k.bottom);
        c.rectangle(k.afterLeft, k.afterTop, k.afterRight, k.bottom);
    }

    // A wrong answer splits both columns into particles (equally high before and after) and pores.
    // Only this once: the next repaint shows the plain columns again.
    void explainWrong(Canvas& c, const LayoutMetrics& m) override {
        // Built from the same metrics as in drawScene, so the colours land exactly on the columns
        // already drawn there.
        const Columns k(m);
        c.setBrush(clMaroon);
        // The inset of one pixel leaves the black outline of the columns standing.
        c.fillRect(k.beforeLeft + 1, k.particlesTop, k.beforeRight - 1, k.bottom - 1);
        c.fillRect(k.afterLeft + 1, k.particlesTop, k.afterRight - 1, k.bottom - 1);
        c.setBrush(clBlue);
        // The pores fill the rest, from the column's top down to the shared particle level, so
        // only this part differs in height between the two.
        c.fillRect(k.beforeLeft + 1, k.beforeTop + 1, k.beforeRight - 1, k.particlesTop);
        c.fillRect(k.afterLeft + 1, k.afterTop + 1, k.afterRight - 1, k.particlesTop);
    }

private:
    // Shared by drawScene and explainWrong, so a change of layout here moves the outlines and the
    // colours together.
    struct Columns {
        int beforeLeft, beforeRight, beforeTop, afterLeft, afterRight, afterTop, bottom, particlesTop;
        explicit Columns(const LayoutMetrics& m) {
            const int W = m.FigureWidth, H = m.FigureHeight;
            beforeLeft = W / 10;
            beforeRight = 4 * (W / 10);
            beforeTop = H / 5;
            // Mirrors the left column. With W = 405 they span 40 to 160 and 245 to 365, equally
            // wide, so equal heights also mean equal areas.
            afterLeft = W - 4 * (W / 10);
            afterRight = W - W / 10;
            afterTop = H / 4;
            bottom = H - H / 10;
            // One level serves both columns, which is how the picture shows the constant particle
            // volume. It has to lie below both tops: H = 300 gives tops at 60 and 75 and this
            // level at 150.
            particlesTop = H / 2;
        }
    };

    double n0_ = 0, e0_ = 0, h0_ = 0;  // before: porosity and void ratio in %, thickness in m
    double n1_ = 0, e1_ = 0, h1_ = 0;  // after compression
    // Form of the question, 0 to 3, drawn last in drawData.
    int v_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP12() { return std::make_unique<CompressedLayer>(); }

}  // namespace qv::test1
