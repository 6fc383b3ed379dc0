#pragma once
// Problem 6: the cone resistance to expect where the cone enters a sand layer below clay; its figure
// is the cone penetration rig at work.
#include "figures/cptrig.h"
#include "frame/problem.h"

namespace qv::test7 {

class TFP76 : public Problem {
public:
    void drawData(Rng& rng) override;

    QStringList question() const override;
    double correctAnswer() const override;
    double tolerancePercent() const override { return 10.0; }
    QString rightVerdict() const override { return QStringLiteral("That is correct."); }
    QString wrongVerdict() const override { return QStringLiteral("That is not correct."); }
    QString correctAnswerLine() const override;
    QStringList explanation() const override;
    QList<Slip> slips() const override;

    int questionBoxHeight(const LayoutMetrics& m) const override;

    QString figureDescription() const override {
        return QStringLiteral("A cone penetration rig on clay over sand: a jack pushes a string of rods with a cone "
                              "into the ground one stroke at a time while a worker fetches the next rod from the "
                              "stack, until the cone reaches the sand.");
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override;

    int timerInterval() const override { return interval_; }
    void restartAnimation() override;
    bool tick() override;
    void attach(PageHost& host) override { host_ = &host; }
    void painting(PageHost& host) override;

    const CptRig& rig() const { return rig_; }

private:
    void setInterval(int ms);

    double d_ = 0;      // depth of the sand, m
    double gamma_ = 0;  // volumetric weight of the saturated clay, kN/m³
    double phi_ = 0;    // friction angle of the sand, degrees

    CptRig rig_;
    int interval_ = 100;  // the page's timer is made with this, until the push sets its own
    PageHost* host_ = nullptr;
};

}  // namespace qv::test7
