#pragma once
// Problem 8: the largest force on a pile, read from a cone penetration record; the jump of the record
// where the sand begins is shown only in the figure.
#include "figures/conerecord.h"
#include "frame/problem.h"

namespace qv::test7 {

class TFP78 : public Problem {
public:
    void drawData(Rng& rng) override;

    QStringList question() const override;
    AnswerCheck check() const override;
    double correctAnswer() const override;
    double tolerancePercent() const override { return 10.0; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override;
    QStringList explanation() const override;
    QList<Slip> slips() const override;

    int questionBoxHeight(const LayoutMetrics& m) const override;

    QString figureDescription() const override {
        return QStringLiteral("A cone penetration record: the cone resistance, 0 to 20 MPa across, against depth, 0 to "
                              "20 m down, rising slowly through soft soil and jumping where the sand begins.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    QSize figureSize(const LayoutMetrics& m) const override { return {m.FigureWidth, 2 * m.FigureHeight}; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override;

    int pileDepth() const { return D_; }
    int pileSide() const { return s_; }
    int sandJump() const { return k_; }
    // The cone resistance at the pile point, MPa.
    double coneResistance() const { return 5.0 * D_ / 20 + k_; }

private:
    int D_ = 0;  // m
    int s_ = 0;  // cm
    int k_ = 0;  // MPa
    // The scatter goes on from the data's draws: every drawing of the record is a new one.
    mutable Rng scatter_{"TFP78"};
};

}  // namespace qv::test7
