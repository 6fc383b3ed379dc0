// Problem 5: a simple shear test on carefully poured sand; failure on vertical planes.
#include <cmath>

#include "problems/test5/test5.h"
#include "toolkit/canvas.h"
#include "toolkit/notation.h"

namespace qv::test5 {

namespace {

constexpr double kPi = 3.1415926;

// Two independent sets of state live here: the drawn values behind question, answer and slips, and
// the step counter n_, which alone decides how far the figure has sheared.
class SimpleShear : public Problem {
public:
    void drawData(Rng& rng) override {
        phi_ = rng.random(14) + 24;
        sv_ = (rng.random(200) + 300) * 0.1;
        const double a = phi_ * kPi / 180, s = std::sin(a);
        // On a circle with centre p and radius p*s that touches the envelope, the vertical plane
        // is the touching point, with normal stress p*(1-s*s), and the horizontal plane lies
        // opposite, with p*(1+s*s). Their ratio turns the vertical stress into the horizontal one.
        // For 30 degrees and 40 kPa the factor is 0.75/1.25 = 0.6, the horizontal stress 24 kPa
        // and the shear stress 13.86 kPa.
        tau_ = std::tan(a) * sv_ * (1 - s * s) / (1 + s * s);
    }

    QStringList question() const override {
        return {QStringLiteral("On a dry sand a simple shear test is performed. In a previous triaxial test it has "
                               "been found that the friction angle of this sand is ") +
                    fmt(phi_, 2) + QStringLiteral(" degrees."),
                QStringLiteral("The sand is poured very carefully in the shear box, in order to ensure that the "
                               "horizontal stress is as small as possible."),
                QStringLiteral("The vertical normal stress on the sample is ") + fmt(sv_, 4, 1) +
                    QStringLiteral(" kPa. "),
                QStringLiteral(" "), QStringLiteral("What is the maximum shear stress, in kPa ?")};
    }
    double correctAnswer() const override { return tau_; }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is ") + fmt(tau_, 5, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("Failure will occur along vertical planes because the horizontal normal stress is "
                               "smaller than the vertical normal stress, by a factor (1-s*s)/(1+s*s), where "
                               "s=sin(phi). The maximum shear stress is tan(phi) times the horizontal normal "
                               "stress.")};
    }
    QList<Slip> slips() const override {
        const double a = phi_ * kPi / 180, s = std::sin(a);
        // The horizontal stress is worked out again because drawData keeps only the shear stress;
        // the factor must stay the same in both places. For 30 degrees and 40 kPa the first three
        // slips are 23.09, 24 and 7.70, against 13.86.
        const double sh = sv_ * (1 - s * s) / (1 + s * s);
        return {{std::tan(a) * sv_,
                 QStringLiteral("This is tan(phi) times the vertical stress; failure occurs on vertical planes, where "
                                "the normal stress is the smaller horizontal one.")},
                {sh, QStringLiteral("This is the horizontal normal stress; the maximum shear stress is tan(phi) times "
                                    "it.")},
                {std::tan(a) * sv_ * (1 - s) / (1 + s),
                 QStringLiteral("This uses Ka=(1-s)/(1+s) for the horizontal stress; in this test the factor is "
                                "(1-s*s)/(1+s*s).")},
                {(sv_ - sh) / 2,
                 QStringLiteral("This is the radius of the Mohr circle; the shear stress on the vertical failure "
                                "planes is tan(phi) times the horizontal stress.")}};
    }

    QString figureDescription() const override {
        return QStringLiteral("A simple shear box: a yellow sample between two hinged silver walls under a loaded cap; "
                              "the cap is pushed sideways, the walls tilt and the sample shears into a parallelogram.");
    }

    // The box shears as its side walls turn about their hinges, carrying the top plate along.
    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        const int W = m.FigureWidth, H = m.FigureHeight, n = n_;
        const int yB = H - H / 20 - 14, hh = H / 2;
        // The tilt of the walls as a small angle: sideways movement n over wall height hh. The
        // cast matters, since integer division would give 0 while n is less than hh.
        const double l = double(n) / hh;
        // Vertical shifts that make the walls look turned and not just slanted. u and six tilt the
        // ends of a 6 pixel thick wall, and mm, close to hh*(1-cos), lowers its top. With n = 30
        // and hh = 120 they are 1, 2 and 4; at n = 0 all are zero and the walls stand upright.
        const int u = int(roundEven(3 * l)), mm = int(roundEven(l * n / 2)), six = int(roundEven(6 * l));
        const int xL = W / 6, xR = W - W / 6;

        c.setPen(clBlack);
        c.setBrush(clSilver);
        c.rectangle(W / 20, H - H / 20 - 10, W - W / 20, H - H / 20);
        c.ellipse(xL, yB, xL + 4, yB + 4);
        c.ellipse(xR - 4, yB, xR, yB + 4);

        c.polygon({{xL - 1, yB - u}, {xL + n - 1, yB - u - hh + mm}, {xL + n + 5, yB - u - hh + mm + six},
                   {xL + 5, yB + u}});
        // The right wall mirrors the left in its thickness but leans the same way, so the signs of
        // u and six are the other way round.
        c.polygon({{xR + 1, yB + u}, {xR + n + 1, yB + u - hh + mm}, {xR + n - 5, yB + u - hh + mm - six},
                   {xR - 5, yB - u}});

        // The top of the sample lies 10 pixels below the top of the walls, so it moves by
        // (hh-10)*l, a little less than n: about 28 when n is 30 and hh is 120.
        const int o = int(roundEven((hh - 10) * l));
        // k equals x0 + o + 1 below, the sample's upper left corner, so the cap stays on the
        // sample as it moves. A change to one offset needs the same change in the other.
        const int k = o + W / 6 + 7, kr = 2 * (W / 3) + k - 12, kc = (k + kr) / 2;
        c.polygon({{k, yB - hh + 10}, {k + 12, yB - hh + 4}, {kr - 12, yB - hh + 4}, {kr, yB - hh + 10}});
        DrawArrow(c, kc, yB - hh - 46, kc, yB - hh + 4);
        // The shear arrow is n pixels long and grows with the movement. Adding n to the already
        // halved start keeps that length exact for odd n too.
        DrawArrow(c, kc - n / 2, yB - hh + 2, kc - n / 2 + n, yB - hh + 2);

        const int x0 = W / 6 + 6, x1 = 2 * (W / 3) + x0 - 12;
        // Pen and brush are both yellow so that the sample has no black outline against the walls;
        // the pen goes back to black afterwards.
        c.setPen(clYellow);
        c.setBrush(clYellow);
        c.polygon({{x0, yB + 3}, {x0 + o + 1, yB - hh + 11}, {x1 + o, yB - hh + 11}, {x1 - 1, yB + 3}});
        c.setPen(clBlack);
    }

    // Nine seconds of shearing, from the start of the program and again from each question.
    int timerInterval() const override { return 300; }
    void restartAnimation() override { n_ = 0; }
    // Moves one step on and returns true, or returns false with nothing changed once the last step
    // is reached. The stop also limits the tilt, on which the small angle approximation in
    // drawScene depends.
    bool tick() override {
        if (n_ >= kTicks) return false;
        ++n_;
        return true;
    }

private:
    // At the timer interval of 300 ms, 30 steps make the nine seconds; changing either one changes
    // the duration, and this one also changes the final tilt.
    static constexpr int kTicks = 30;

    int phi_ = 0;      // friction angle, degrees
    double sv_ = 0;    // vertical stress, kPa
    double tau_ = 0;   // shear stress at failure on a vertical plane, kPa
    // Steps done so far, from 0 to kTicks, and at the same time the sideways movement of the wall
    // tops in pixels.
    int n_ = 0;
};

}  // namespace

std::unique_ptr<Problem> makeTFP55() { return std::make_unique<SimpleShear>(); }

}  // namespace qv::test5
