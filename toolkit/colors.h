#pragma once
// The sixteen classic colour constants and the face colour of buttons and pages.
#include <QColor>
#include <QString>

namespace qv {

using Color = QRgb;

inline constexpr Color clBlack = 0xFF000000;
inline constexpr Color clMaroon = 0xFF800000;
inline constexpr Color clGreen = 0xFF008000;
inline constexpr Color clOlive = 0xFF808000;
inline constexpr Color clNavy = 0xFF000080;
inline constexpr Color clPurple = 0xFF800080;
inline constexpr Color clTeal = 0xFF008080;
inline constexpr Color clGray = 0xFF808080;
inline constexpr Color clSilver = 0xFFC0C0C0;
inline constexpr Color clRed = 0xFFFF0000;
inline constexpr Color clLime = 0xFF00FF00;
inline constexpr Color clYellow = 0xFFFFFF00;
inline constexpr Color clBlue = 0xFF0000FF;
inline constexpr Color clFuchsia = 0xFFFF00FF;
inline constexpr Color clAqua = 0xFF00FFFF;
inline constexpr Color clWhite = 0xFFFFFFFF;
// The classic 3-D face colour of dialogs and buttons.
inline constexpr Color clBtnFace = 0xFFD4D0C8;

// "clRed" for clRed; a hex triple for anything else.
QString colorName(Color c);

}  // namespace qv
