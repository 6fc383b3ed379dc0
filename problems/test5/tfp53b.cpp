// Problem 10: the normal stress on an inclined plane, the transformation asked a second time.
#include "problems/test5/stresstransformation.h"
#include "problems/test5/test5.h"

namespace qv::test5 {

namespace {

class NormalOnInclinedPlane : public StressTransformation {
public:
    double correctAnswer() const override { return Snn_; }

    QString figureDescription() const override {
        return QStringLiteral("A yellow triangular soil element between an x and a y axis, with the stresses Sxx, Sxy, "
                              "Syy and Syx as arrows on its vertical and horizontal faces, and the asked normal stress "
                              "Snn as an arrow pointing onto its slanted face.");
    }

    QString correctAnswerLine() const override {
        return QStringLiteral("The correct answer is : ") + fmt(Snn_, 6, 2) + QStringLiteral(" kPa.");
    }
    QStringList explanation() const override {
        return {QStringLiteral("This is the second time you appear to be unable to apply a transformation of stresses. "
                               "You really have to study the theory.")};
    }
    // The calculator in radians is left out here: for these angles it lands among the other slips in about
    // half the draws.
    QList<Slip> slips() const override {
        return transformationSlips(&Components::nn, QStringLiteral("This is the shear stress Snt on the plane; the "
                                                                   "question asks for the normal stress Snn."));
    }

protected:
    QString askedStress() const override { return QStringLiteral("normal stress (Snn)"); }

    // Along the normal, onto the middle of the slanted face.
    void drawAskedStress(Canvas& c, const StressTriangle& t) const override {
        const int half = t.f / 2;
        const int x0 = t.w + int(roundEven(half * t.s)), y0 = t.v - int(roundEven(half * t.c));
        DrawArrow(c, x0, y0, t.w, t.v);
        c.textOut(x0 + 2, y0 - 4, QStringLiteral("Snn"));
    }
};

}  // namespace

std::unique_ptr<Problem> makeTFP53B() { return std::make_unique<NormalOnInclinedPlane>(); }

}  // namespace qv::test5
