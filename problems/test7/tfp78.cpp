// Problem 8: a pile point in the sand takes the cone resistance over its cross section.
#include "problems/test7/tfp78.h"

#include "problems/test7/test7.h"
#include "toolkit/notation.h"

namespace qv::test7 {

void TFP78::drawData(Rng& rng) {
    D_ = rng.random(10) + 9;
    s_ = 5 * rng.random(5) + 25;
    k_ = rng.random(4) + 8;
    scatter_ = rng;
}

QStringList TFP78::question() const {
    return {QStringLiteral("The results of a cone penetration test (CPT) are given in the figure. It has been decided "
                           "to use a pile foundation at a depth of ") +
                fmt(D_, 2) + QStringLiteral(" meter, with piles of cross section ") + fmt(s_, 2) +
                QStringLiteral(" cm x ") + fmt(s_, 2) + QStringLiteral(" cm."),
            QStringLiteral(" "), QStringLiteral("What is the maximum possible force on a pile, in kN?")};
}

AnswerCheck TFP78::check() const {
    return {AnswerCheck::Kind::NonNegative, QStringLiteral("Please enter a positive number."), std::nullopt, {}, 0};
}

// The cross section in cm² times the resistance in MPa (100 N/cm²), in kN.
double TFP78::correctAnswer() const { return double(s_) * s_ * coneResistance() / 10; }

QString TFP78::correctAnswerLine() const {
    return QStringLiteral("The correct answer is ") + fmt(correctAnswer(), 5, 1) + QStringLiteral(" kN.");
}

QStringList TFP78::explanation() const {
    return {QStringLiteral("This is the cone resistance multiplied by the area of the pile (using the correct units)."),
            QStringLiteral("  ")};
}

// The record read at the wrong place: just above the jump, or the jump alone.
QList<Slip> TFP78::slips() const {
    const double area = double(s_) * s_;  // cm²
    return {{area * (5.0 * D_ / 20) / 10,
             QStringLiteral("This is the cone resistance just above the jump of the record, in the clay; the pile "
                            "point stands in the sand below it.")},
            {area * k_ / 10, QStringLiteral("This takes only the jump of the record; the cone resistance at the pile "
                                            "point is the whole value the record shows there.")}};
}

int TFP78::questionBoxHeight(const LayoutMetrics& m) const { return int(roundEven(1.2 * m.FigureHeight)); }

void TFP78::drawScene(Canvas& c, const LayoutMetrics& m) const {
    // The record rises by 5 MPa over its 20 m and jumps where the sand begins, at the pile's depth.
    drawConeRecord(c, m.FigureWidth, 2 * m.FigureHeight, ConeRecord{5, D_, k_}, scatter_);
}

std::unique_ptr<Problem> makeTFP78() { return std::make_unique<TFP78>(); }

}  // namespace qv::test7
