// `TFH43` "Creep": deformation that goes on under a constant load, on a linear and on a logarithmic
// time scale.
#include <cmath>

#include "figures/logtimegrid.h"
#include "lessons/radiolesson.h"
#include "toolkit/notation.h"

namespace qv {

namespace {

// Draws one creep law on two time axes, picked by the radio group: item 1 is logarithmic, anything
// else linear. Both branches of drawItem() share the margins and the downward strain axis, so the
// strain labels are drawn once after them. The curves are computed here from fixed fractions of
// the plot height, not from soil data, and figureDescription() repeats the axis ranges in words.
class TFH43 : public RadioLesson {
public:
    explicit TFH43(const LessonContext& context)
        : RadioLesson({QStringLiteral("TFH43"), QStringLiteral("Creep"), QStringLiteral("Creep"), QStringLiteral("Creep"),
                       TextBoxHeight::twiceFigure(), TextBoxHeight::belowLastRow(0.9)},
                      context,
                      {QStringLiteral("Scale"), {QStringLiteral("Linear scale"), QStringLiteral("Logarithmic scale")},
                       8}) {}

    QString figureDescription() const override {
        if (RadioGroup1 && RadioGroup1->itemIndex() == 1)
            return QStringLiteral("Creep on a logarithmic time scale, from 1 to 1000 days: after the immediate "
                                  "strain the red creep curve is a straight line.");
        return QStringLiteral("Creep on a linear time scale, from 0 to 40 days: an immediate strain, then a red "
                              "curve that goes on growing ever more slowly under the constant load.");
    }

protected:
    void drawItem(Canvas& c, int item) const override {
        const int W = metrics().FigureWidth, H = metrics().FigureHeight;
        // The plot starts at (d, e) and is h high, with equal margins above and below. For H =
        // 300, e = 50 and h = 200.
        const int d = idiv(W, 8), e = idiv(H, 6), h = H - 2 * e;
        if (item == 1) {
            // Each decade is a quarter of the width, so the three decades from 1 to 1000 days end
            // at d + 3q.
            const int q = idiv(W, 4);
            const LogTimeGrid grid{d, e, q, h};
            grid.draw(c);
            c.setPen(clRed, 2);
            // Logarithmic creep is a straight line here. With h = 200 it starts 40 pixels down,
            // the immediate strain, and ends 100 * 1.2 = 120 down, which is 0.006 on the axis that
            // reaches 0.01 at the bottom.
            c.line(d, e + idiv(h, 5), d + 3 * q, e + int(roundEven(idiv(h, 2) * 1.2)));
            c.setPen(clBlack);
            c.setBrush(clWhite);
            // The shift to the left grows by 2 pixels with each extra digit, to keep the number
            // near its grid line: 4, 6 and 8. The 1000 below follows the same rule with 10.
            for (int k = 0; k < 3; ++k)
                c.textOut(d + k * q - 2 * k - 4, e - 15, QString::number(int(std::pow(10, k))));
            c.textOut(d + 3 * q - 10, e - 15, QStringLiteral("1000"));
            c.textOut(idiv(4 * q + 3 * d, 3) - 10, e - 32, QStringLiteral("time (days)"));
        } else {
            // Four times the rounded fifth, not four fifths rounded once, so that the labels at
            // multiples of a fifth fall exactly on the lines for 10, 20, 30 and 40 days.
            const int span = 4 * idiv(W, 5);
            c.setPen(clBlack);
            c.line(d, e, d + span + 1, e);
            for (int i = 0; i <= 40; ++i) {
                // Each position is computed from the whole span, so rounding errors do not add up
                // from one day to the next.
                const int x = d + int(roundEven(i * span / 40.0));
                c.line(x, e, x, H - e);
            }
            for (int i = 0; i <= 10; ++i) {
                const int y = e + int(roundEven(i * h / 10.0));
                c.line(d, y, d + span + 1, y);
            }
            // An immediate strain, then creep growing with the logarithm of time.
            c.setPen(clRed, 2);
            // The curve starts at zero strain on day 0 and the loop at day 1, because log10(0) has
            // no finite value. As log10(1) = 0, the first segment is the immediate strain alone.
            // With h = 200 the depth is 40 at day 1, 40 + 25 = 65 at day 10 and 40 + 40 = 80 at
            // day 40.
            c.moveTo(d, e);
            for (int i = 1; i <= 40; ++i)
                c.lineTo(d + int(roundEven(i * span / 40.0)),
                         e + idiv(h, 5) + int(roundEven(std::log10(double(i)) * idiv(h, 8))));
            c.setPen(clBlack);
            c.setBrush(clWhite);
            const int fifth = idiv(W, 5);
            c.textOut(d - 4, e - 15, QStringLiteral("0"));
            for (int k = 1; k <= 4; ++k) c.textOut(d + k * fifth - 10, e - 15, QString::number(10 * k));
            c.textOut(idiv(5 * fifth + 3 * d, 3) - 10, e - 32, QStringLiteral("time (days)"));
        }
        // The strain axis, downwards.
        c.fontName = QStringLiteral("Symbol");
        // In the Symbol font the "e" shows as ε. The font is set back before the numbers, as it
        // stays in force for the text that follows.
        c.textOut(d - 18, idiv(H, 2) - 8, QStringLiteral("-e"));
        c.fontName = QStringLiteral("MS Sans Serif");
        c.textOut(d - 10, e - 6, QStringLiteral("0"));
        c.textOut(d - 24, H - e - 6, QStringLiteral("0.01"));
    }

    LessonText text() const override {
        LessonText t;
        t.line(QStringLiteral("Creep."));
        t.line(QStringLiteral(
            "Under a constant load the deformation of a soil may continue to grow with time. This is called creep, "
            "and it is caused by small displacements at the contacts of the particles, on a microscale. In sands "
            "creep is small, but in clays it may be considerable, and it is the main cause of the continuing "
            "subsidence of soft soils."));
        t.line(QStringLiteral(
            "Experiments show that creep is approximately a logarithmic function of time,"));
        // Each factor 10 in time adds one more εs: at t = 100 t0 the logarithm is 2 and the strain
        // is -εp - 2εs.
        t.line(QStringLiteral("   ")).greek("e").add(" = - ").greek("e").index("p").add("-").greek("e").index("s");
        t.add(" log(t/t").index("o").add(").");
        t.line(QStringLiteral("Here t")).index("o").add(QStringLiteral(
            " is a reference time, usually 1 day, and the formula holds only for times t larger than t"));
        t.index("o").add(QStringLiteral(". After 1 day there is a deformation ")).greek("e").index("p");
        t.add(QStringLiteral(", and after 10 days, 100 days, 1000 days, and so on, an additional deformation "));
        t.greek("e").index("s").add(QStringLiteral(
            " occurs each time. This cannot go on forever, but on a human time scale, say up to 1000 years, the "
            "formula is a good approximation. In saturated soils the deformation is retarded by consolidation, "
            "especially at small times, so that the creep formula then applies only later."));
        return t;
    }
};

}  // namespace

std::unique_ptr<Form> makeTFH43(const LessonContext& context) { return std::make_unique<TFH43>(context); }

}  // namespace qv
