#pragma once
// Reading a typed answer. The grammar is strict and does not depend on the
// locale: optional leading blanks, an optional sign, digits with an optional
// decimal point, an optional exponent, and nothing left over. Anything that
// is not a finite number is not an answer.
#include <QString>
#include <optional>

namespace qv {

std::optional<double> parseNumber(const QString& text);
// A whole number (no point, no exponent) that fits an int.
std::optional<int> parseWholeNumber(const QString& text);
// The number a student wrote with a decimal comma, as it reads with a point ("1,5" -> "1.5", leading
// blanks dropped): one comma with a digit after it, and a number once it is a point. Nothing otherwise.
std::optional<QString> decimalCommaAsPoint(const QString& text);

}  // namespace qv
