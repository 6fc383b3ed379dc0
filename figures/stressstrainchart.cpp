/*
 * Draws one compression test against a linear or a logarithmic stress scale. Each entry point
 * builds its own StressStrainChart from W and H, so nothing carries over between calls. The grid
 * is painted first, the curve over it and the labels last.
 */
#include "figures/stressstrainchart.h"

#include <cmath>

#include "toolkit/notation.h"

namespace qv {

StressStrainChart::StressStrainChart(int W, int H)
    : d(idiv(W, 8)), e(idiv(H, 6)), yB(H - idiv(H, 6)), F(4 * idiv(W, 5)), g(idiv(W, 5)), yM(idiv(H, 2)) {}

QPoint StressStrainChart::curvePoint(int i) const {
    if (i == 0) return {d, yB};
    // Stress is linear in i, strain follows log10(i + 1). With g = 80, i = 9 lies 80 pixels right
    // of the axis at 9/40 of the height, and i = 40 lies 129 right at full height.
    return {d + int(roundEven(std::log10(i + 1.0) * g)), yB - int(roundEven((yB - e) * i / 40.0))};
}

namespace {

// The axis names in Greek (σ' up, -ε along) and the strain scale; the stress scale is the chart's own.
void drawAxisNames(Canvas& c, const StressStrainChart& k, int H) {
    c.setBrush(clWhite);
    // In the Symbol font "s" shows as σ and "e" as ε. The prime and the digits need the ordinary
    // font, which is left selected for the scale labels the callers write afterwards.
    c.fontName = QStringLiteral("Symbol");
    c.textOut(k.d - 32, idiv(H, 2) - 8, QStringLiteral("s"));
    c.textOut(2 * k.g + k.d - 4, k.yB + 10, QStringLiteral("-e"));
    c.fontName = QStringLiteral("MS Sans Serif");
    c.textOut(k.d - 24, idiv(H, 2) - 8, QStringLiteral("'"));
    c.textOut(k.d - 4, k.yB + 4, QStringLiteral("0"));
    c.textOut(k.d + k.F - 12, k.yB + 4, QStringLiteral("0.01"));
}

}  // namespace

void drawLinearStressStrain(Canvas& c, int W, int H, bool chords) {
    const StressStrainChart k(W, H);
    c.setPen(clBlack);
    c.line(k.d, k.e, k.d + k.F + 1, k.e);
    for (int i = 0; i <= 20; ++i) {
        // Each line is rounded from its own multiple of F, so errors do not add up: F = 328 puts
        // lines at 16, 33 and so on, and the twentieth exactly at 328.
        const int x = k.d + int(roundEven(i * k.F / 20.0));
        c.line(x, k.e, x, k.yB);
        const int y = k.e + int(roundEven(i * (k.yB - k.e) / 20.0));
        c.line(k.d, y, k.d + k.F + 1, y);
    }

    if (chords) c.setPen(clBlack);
    else c.setPen(clRed, 2);
    c.moveTo(k.d, k.yB);
    for (int i = 1; i <= 40; ++i) {
        const QPoint p = k.curvePoint(i);
        c.lineTo(p.x(), p.y());
    }
    if (chords) {
        c.setPen(clRed, 2);
        // With g = 80 the first chord runs 16 pixels across for 3/40 of the height, the second 5
        // pixels for 5/40, hence much steeper.
        for (const auto& [from, to] : {std::pair{4, 7}, std::pair{27, 32}}) {
            const QPoint a = k.curvePoint(from), b = k.curvePoint(to);
            c.line(a.x(), a.y(), b.x(), b.y());
        }
    }

    c.setPen(clBlack);
    drawAxisNames(c, k, H);
    c.textOut(k.d - 10, k.yB - 6, QStringLiteral("0"));
    c.textOut(k.d - 16, idiv(H, 2) - 6, QStringLiteral("10"));
    c.textOut(k.d - 16, k.e - 6, QStringLiteral("20"));
}

void drawLogStressStrain(Canvas& c, int W, int H) {
    const StressStrainChart k(W, H);
    const int right = k.d + 4 * k.g + 1;
    c.setPen(clBlack);
    c.line(k.d, k.e, right, k.e);
    c.line(k.d, k.e, k.d, k.yB);
    for (int i = 1; i <= 20; ++i) {
        const int x = k.d + int(roundEven(i * 4 * k.g / 20.0));
        c.line(x, k.e, x, k.yB);
    }
    // Two decades of stress, 1 .. 10 below the middle and 10 .. 100 above it.
    for (int i = 1; i <= 10; ++i) {
        const double l = std::log10(double(i));
        // i = 1 and i = 10 give the ends of a decade. With e = 50, yM = 150 and yB = 250, i = 2
        // gives lines at 120 and 220.
        const int upper = k.yM - int(roundEven(l * (k.yM - k.e)));
        const int lower = k.yB - int(roundEven(l * (k.yB - k.yM)));
        c.line(k.d, upper, right, upper);
        c.line(k.d, lower, right, lower);
    }
    c.setPen(clRed, 2);
    // Ends one and a half g right of the axis, halved in a single division: d = 50 and g = 80 give
    // 170.
    c.line(k.d, k.yB, idiv(3 * k.g + 2 * k.d, 2), k.e);

    c.setPen(clBlack);
    drawAxisNames(c, k, H);
    c.textOut(k.d - 10, k.yB - 6, QStringLiteral("1"));
    c.textOut(k.d - 16, k.yM - 6, QStringLiteral("10"));
    c.textOut(k.d - 24, k.e - 6, QStringLiteral("100"));
}

}  // namespace qv
