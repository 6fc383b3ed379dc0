#pragma once
// What the two problems on the anchored sheet pile wall share: the wall and its groundwater
// levels as the question describes them, and a picture that is the same whatever the numbers.
#include "figures/sheetpilewall.h"
#include "frame/problem.h"
#include "toolkit/notation.h"

namespace qv::test6 {

class SheetPileProblem : public Problem {
public:
    int questionBoxHeight(const LayoutMetrics& m) const override { return int(roundEven(1.2 * m.FigureHeight)); }
    int responseHeight(const LayoutMetrics& m, int responseTop) const override {
        return int(roundEven(2.5 * m.ButtonHeight)) + m.LastRowTop - responseTop;
    }

    Figure figureKind() const override { return Figure::OffScreen; }
    void drawScene(Canvas& c, const LayoutMetrics& m) const override {
        drawSheetPileWall(c, m.FigureWidth, m.FigureHeight);
    }

protected:
    static double radians(double degrees) { return degrees * 3.1415926 / 180; }

    // The wall, the sand and both groundwater levels.
    QString wallLine() const {
        return QStringLiteral("An anchored sheet pile wall supports a level difference of ") + fmt(H0, 2) +
               QStringLiteral(" meter. The soil is homogeneous cohesionless sand, having a ") +
               QStringLiteral("friction angle of ") + fmt(phi, 2) +
               QStringLiteral(" degrees. The volumetric weight of the sand is ") +
               QStringLiteral("16 kN/m³ above water, and 20 kN/m³ under water. To the right of the wall ") +
               QStringLiteral("the groundwater level is at a depth of ") + fmt(dR, 3, 1) +
               QStringLiteral(" m, and on the left side the ") + QStringLiteral("groundwater level is at a depth of ") +
               fmt(dL, 3, 1) + QStringLiteral(" m, measured from the top of ") + QStringLiteral("the wall.");
    }

    // The vertical stresses at the asked depth: the first step of the procedure.
    struct Vertical {
        double szz, p;  // total stress and pore pressure, kPa
    };

    // The slips of the last steps of the procedure, the same on both sides of the wall.
    static Slip coefficientOnTotalStress(double value, const QString& K) {
        return {value, QStringLiteral("This applies %1 to the total stress; it applies to the effective stress "
                                      "Szz', and the pore pressure is added after.").arg(K)};
    }
    static Slip porePressureLeftOut(double value) {
        return {value, QStringLiteral("This is the effective horizontal stress Sxx'; the total stress adds the pore "
                                      "pressure p.")};
    }

    int H0 = 0;                        // level difference, m
    int phi = 0;                       // friction angle, degrees
    double dR = 0, dL = 0;             // groundwater depths right and left, from the top of the wall, m
    double z = 0;                      // depth of the point, m
};

}  // namespace qv::test6
