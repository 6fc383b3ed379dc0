/*
 * Draws the spacing, load position and load for a rigid beam on piles, and works out how the load
 * divides over them. The free functions hold the draw and the formulas; the problem class stores
 * one draw with its right-hand force, and makes the question, answer, slips and figure from these.
 * drawData must run first, because force_ is computed there and merely read afterwards. Lengths
 * stay whole tenths of a metre until s() and x() convert them.
 */
#include "problems/test7/pileforces.h"

#include "figures/beamonpiles.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test7 {

PileBeamData drawPileBeamData(int piles, const std::function<int(int)>& random) {
    PileBeamData d;
    // The four-pile force 0.3·x/s - 0.2 is zero when 3x = 2s, for instance with spacing 30 and
    // position 20. A rejected draw replaces the load as well. Three piles need no such test: their
    // force would vanish at x/s = 1/3, below the smallest possible ratio 16/39.
    do {
        d.spacing = random(15) + 25;
        d.position = random(19) + 16;
        d.load = random(400) + 1100;
        // Decided on the whole tenths: in floating point the force would come out near 1e-14, not 0.
    } while (piles == 4 && 3 * d.position == 2 * d.spacing);
    return d;
}

// The share is the mean 1/n plus a part from the beam's rotation, linear in the load's distance
// from the centre. With s = 3.0, x = 1.5 and F = 1200, three piles give 100 kN and four give -60
// kN. A count other than 3 takes the four-pile formula.
double rightPileForce(int piles, const PileBeamData& d) {
    const double ratio = d.x() / d.s();
    if (piles == 3) return (ratio / 2 - 1.0 / 6) * d.load;
    return (0.3 * ratio - 0.2) * d.load;
}

// The shares add up to F and their moments about the left pile to F·x: on four piles the same data
// give 660, 420, 180 and -60 kN. The last entry comes from rightPileForce, so the list agrees with
// the judged answer.
QList<double> pileForces(int piles, const PileBeamData& d) {
    const double ratio = d.x() / d.s(), F = d.load;
    if (piles == 3) return {(5.0 / 6 - ratio / 2) * F, F / 3, rightPileForce(3, d)};
    return {(0.7 - 0.3 * ratio) * F, (0.4 - 0.1 * ratio) * F, (0.1 + 0.1 * ratio) * F, rightPileForce(4, d)};
}

namespace {

class BeamOnPiles : public Problem {
public:
    explicit BeamOnPiles(int piles) : piles_(piles) {}

    void drawData(Rng& rng) override {
        data_ = drawPileBeamData(piles_, [&rng](int n) { return rng.random(n); });
        force_ = rightPileForce(piles_, data_);
    }

    QStringList question() const override {
        return {QStringLiteral("A pile foundation consists of a rigid beam on %1 identical vertical piles. The piles "
                               "are placed at a mutual distance of ")
                        .arg(piles_) +
                    fmt(data_.s(), 3, 1) + QStringLiteral(" meter."),
                QStringLiteral("The foundation is loaded by a vertical force of magnitude ") + fmt(data_.load, 4) +
                    QStringLiteral(" kN, acting at a distance of ") + fmt(data_.x(), 3, 1) +
                    QStringLiteral(" meter to the right of the pile at the left end."),
                QStringLiteral("  "),
                QStringLiteral("Determine the force in the first pile from the right, in kN.")};
    }

    // A pile in tension is answered by the size of its force, with or without its sign.
    AnswerCheck check() const override {
        AnswerCheck check;
        check.kind = AnswerCheck::Kind::AnyNumber;
        check.message = QStringLiteral("Please enter a number.");
        return check;
    }
    bool comparesAbsolute() const override { return true; }
    double correctAnswer() const override { return force_; }

    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(force_, 5, 1) + QStringLiteral(" kN.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This can be calculated using the displacement method, using the vertical "
                               "displacement and the rotation as parameters.")};
    }
    QList<Slip> slips() const override {
        // The list runs from left to right, so on four piles index 2 is the second from the right.
        const QList<double> forces = pileForces(piles_, data_);
        QList<Slip> slips{
            {forces.first(), QStringLiteral("This is the force in the left-hand pile; the question asks for the "
                                            "first pile from the right.")},
            {double(data_.load) / piles_,
             QStringLiteral("This shares the load equally among the piles; a load off the centre also turns the "
                            "beam, so the piles carry different forces.")}};
        // On three piles the second from the right is the centre pile, whose share is the equal one.
        if (piles_ == 4)
            slips.append({forces[2], QStringLiteral("This is the force in the second pile from the right; the "
                                                    "question asks for the first.")});
        return slips;
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }

    QString figureDescription() const override {
        return QStringLiteral("A grey rigid beam on %1 equally spaced grey piles that stand through an olive clay "
                              "layer into yellow sand, loaded by a vertical force pressing down on the beam.")
            .arg(piles_ == 3 ? QStringLiteral("three") : QStringLiteral("four"));
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        drawBeamOnPiles(c, m.FigureWidth, m.FigureHeight, piles_, data_.x(), data_.s());
    }

private:
    int piles_;
    PileBeamData data_;
    double force_ = 0;  // in the right-hand pile, kN
};

}  // namespace

std::unique_ptr<Problem> makeBeamOnPiles(int piles) { return std::make_unique<BeamOnPiles>(piles); }

}  // namespace qv::test7
