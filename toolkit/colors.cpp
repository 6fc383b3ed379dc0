/*
 * Names a colour by searching a fixed table, with a hex triple for colours not in it.
 */
#include "toolkit/colors.h"

namespace qv {

QString colorName(Color c) {
    static const struct { Color color; const char* name; } table[] = {
        {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
        {clNavy, "clNavy"},   {clPurple, "clPurple"}, {clTeal, "clTeal"},   {clGray, "clGray"},
        {clSilver, "clSilver"}, {clRed, "clRed"},     {clLime, "clLime"},   {clYellow, "clYellow"},
        {clBlue, "clBlue"},   {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
        {clBtnFace, "clBtnFace"},
    };
    // Alpha is forced to full on both sides, so 0x00FF0000 still matches clRed.
    for (const auto& entry : table)
        if ((entry.color | 0xFF000000u) == (c | 0xFF000000u)) return QString::fromLatin1(entry.name);
    // Zeros pad the number to six digits: 0xFF00000A gives #00000a.
    return QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace qv
