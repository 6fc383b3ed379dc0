// Problem 6: a friction angle from the p and q of two triaxial tests, sent without saying
// which definition of p and q the laboratory used.
#include <cmath>

#include "problems/test5/test5.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

constexpr double kPi = 3.1415926;
// The cell pressures of the two tests, kPa.
constexpr int kCell1 = 20, kCell2 = 60;

class StressPaths : public Problem {
public:
    void drawData(Rng& rng) override {
        c_ = (rng.random(160) + 40) * 0.1;
        phi_ = (rng.random(120) + 250) * 0.1;
        const double a = phi_ * kPi / 180, ccos = c_ * std::cos(a), s = std::sin(a);
        p1_ = (3 * kCell1 + ccos) / (3 - s);
        q1_ = 3 * (p1_ - kCell1);
        p2_ = (3 * kCell2 + ccos) / (3 - s);
        q2_ = 3 * (p2_ - kCell2);
    }

    QStringList question() const override {
        return {QStringLiteral("In Sydney (Australia) some triaxial tests have been performed. You receive the "
                               "results by fax, giving the graph at the left, and the folllowing text :"),
                QStringLiteral("  "), QStringLiteral("Critical effective stresses test 1 : "),
                QStringLiteral("   p = ") + fmt(p1_, 5, 2) + QStringLiteral(" kPa, q = ") + fmt(q1_, 5, 2) +
                    QStringLiteral(" kPa."),
                QStringLiteral("Critical effective stresses test 2 : "),
                QStringLiteral("   p = ") + fmt(p2_, 5, 2) + QStringLiteral(" kPa, q = ") + fmt(q2_, 5, 2) +
                    QStringLiteral(" kPa."),
                QStringLiteral("  "),
                QStringLiteral("Determine the friction angle of the soil from these data, in degrees.")};
    }
    double correctAnswer() const override { return phi_; }
    // The graph draws the tests as stress paths of slope 3, that is p = (s1+s2+s3)/3 and q = s1-s3; a
    // student who reads the numbers that way, as the response invites, is right as well.
    bool isCorrect(double answer) const override {
        const double other = stressPathAngle();
        return Problem::isCorrect(answer) || withinTolerance(answer, other, other, tolerancePercent());
    }
    QStringList response() const override {
        QStringList lines = Problem::response();
        lines << QStringLiteral("Read with p=(s1+s2+s3)/3 and q=s1-s3, as the stress paths of slope 3 in the graph "
                                "suggest, the friction angle is ") +
                     fmt(stressPathAngle(), 4, 1) + QStringLiteral(" degrees.");
        return lines;
    }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(phi_, 4, 1) + QStringLiteral(" degrees.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("The notation with p and q usually means that p=(s1+s3)/2 and q=(s1-s3)/2. From the "
                               "data two critical Mohr circles can be determined and drawn. The slope of the "
                               "envelope touching the two circles is the friction angle."),
                QStringLiteral("Note that some laboratories use the definitions p=(s1+s2+s3)/3 and q=(s1-s3). It "
                               "may be worthwhile to check.")};
    }
    // The reading with p=(s1+s2+s3)/3 and q=s1-s3 is no slip: the response itself asks the student to check it.
    QList<Slip> slips() const override {
        const double slope = (q2_ - q1_) / (p2_ - p1_);
        return {{toDegrees(std::atan(slope)),
                 QStringLiteral("This takes the slope of the line through the two points as tan(phi); with p and q "
                                "the centres and radii of the circles, it is sin(phi).")},
                envelopeThroughOrigin(p1_ + q1_, p1_ - q1_), envelopeThroughOrigin(p2_ + q2_, p2_ - q2_),
                angleInRadians(phi_)};
    }

    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.1 * m.FigureHeight)); }
    int responseHeight(const LayoutMetrics& m, int top) const override {
        return int(roundEven(2.5 * m.ButtonHeight)) + m.LastRowTop - top;
    }

    QString figureDescription() const override {
        return QStringLiteral("A p–q diagram with two stress paths drawn as thick lines, rising from cell pressures of "
                              "20 and 60 kPa on the p axis.");
    }

    // The fax: the two stress paths, read as p = (s1+s2+s3)/3 and q = s1-s3, 1 kPa to the pixel.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight;
        const int y0 = H - H / 20, x0 = W / 5;
        c.setPen(clBlack);
        c.setBrush(clWhite);
        DrawArrow(c, W / 10, y0, W - W / 10, y0);
        c.textOut(W - W / 10 + 5, y0 - 8, QStringLiteral("p"));
        DrawArrow(c, x0, y0, x0, H / 10);
        c.textOut(x0 + 5, H / 10 - 4, QStringLiteral("q"));
        c.setPen(clBlack, 2);
        c.line(x0 + kCell1, y0, x0 + int(roundEven(p1_)), y0 - int(roundEven(q1_)));
        c.line(x0 + kCell2, y0, x0 + int(roundEven(p2_)), y0 - int(roundEven(q2_)));
        c.setPen(clBlack, 1);
    }

private:
    // Read as p = (s1+s2+s3)/3 and q = s1-s3, the two critical states lie on a line of slope M, and in
    // triaxial compression M = 6 sin(phi) / (3 - sin(phi)).
    double stressPathAngle() const {
        const double M = (q2_ - q1_) / (p2_ - p1_);
        return std::asin(3 * M / (6 + M)) * 180 / kPi;
    }

    double c_ = 0;    // cohesion, kPa
    double phi_ = 0;  // friction angle, degrees
    double p1_ = 0, q1_ = 0, p2_ = 0, q2_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP56() { return std::make_unique<StressPaths>(); }

}  // namespace qv::test5
