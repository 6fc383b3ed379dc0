#pragma once
// Fonts bundled with the programs, so what a student sees does not depend on the host.
//
// The course was written for three fonts: "MS Sans Serif" (all interface text),
// "Symbol" (Greek letters typed as Latin ones) and "Garamond" (indices). Each is
// drawn in a bundled stand-in; Greek text is converted to real Unicode Greek, so
// a screen reader or a copy gets σ, not s.
#include <QFont>
#include <QString>

namespace qv {

inline const QString kSansFont = QStringLiteral("MS Sans Serif");
inline const QString kSymbolFont = QStringLiteral("Symbol");
inline const QString kGaramondFont = QStringLiteral("Garamond");

// Starts reading the system's font configuration in the background; call first thing in main,
// before the application object exists. installFonts() waits for it.
void prepareFonts();

// Registers the bundled fonts and the substitutions; call once after the application object exists.
void installFonts();

// The family that actually draws a logical font name.
QString actualFamily(const QString& logicalName);
bool isSymbolFont(const QString& logicalName);

// A font by its logical name and point size.
QFont makeFont(const QString& logicalName, int pointSize, bool bold = false);

// Maps text typed for the Symbol font to the characters it shows (s -> σ, D -> Δ, @ -> ≅ ...).
QString symbolToUnicode(const QString& typed);

}  // namespace qv
