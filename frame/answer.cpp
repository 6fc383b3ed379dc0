/*
 * Turns typed text into numbers in two stages: wellFormed() checks the whole text against the
 * grammar, and only then does a C library function convert it. Forms that strtod alone would take,
 * such as "inf", hexadecimal or a number with text behind it, therefore never reach it. A refusal
 * at either stage comes back as an empty optional.
 */
#include "frame/answer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace qv {

namespace {

// ASCII digits only; QChar::isDigit would also accept digits of other scripts, which strtod cannot
// read.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Returns the ASCII body of a well-formed answer, or nothing.
std::optional<std::string> wellFormed(const QString& text, bool wholeOnly) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    int digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (!wholeOnly && i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+"
    // fail.
    if (digits == 0) return std::nullopt;
    if (!wholeOnly && i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        int expDigits = 0;
        while (i < n && isDigit(text[i])) ++i, ++expDigits;
        // "1e" is refused outright, not read as 1.
        if (expDigits == 0) return std::nullopt;
    }
    // Trailing blanks count as leftovers, so "12 " is refused.
    if (i != n) return std::nullopt;
    return text.mid(start).toStdString();
}

}  // namespace

std::optional<double> parseNumber(const QString& text) {
    const auto body = wellFormed(text, false);
    if (!body) return std::nullopt;
    // strtod honours the C locale's decimal point, which is "." unless a program changes it;
    // the grammar above has already rejected everything else.
    errno = 0;
    const double value = std::strtod(body->c_str(), nullptr);
    // Overflow such as "1e999" becomes infinity and is refused; "1e-999" underflows to zero or
    // nearly so and is accepted.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(const QString& text) {
    const auto body = wellFormed(text, true);
    if (!body) return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(body->c_str(), nullptr, 10);
    // strtoll saturates beyond its own range and reports that only through errno, hence the reset
    // before the call.
    if (errno == ERANGE || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

std::optional<QString> decimalCommaAsPoint(const QString& text) {
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0 || text.indexOf(QLatin1Char(','), comma + 1) >= 0) return std::nullopt;
    // Needed because "1," would turn into "1.", which parseNumber() accepts.
    if (comma + 1 >= text.size() || !isDigit(text[comma + 1])) return std::nullopt;
    QString asPoint = text;
    asPoint[comma] = QLatin1Char('.');
    // Also refuses a point beside the comma: "1.5,2" becomes "1.5.2".
    if (!parseNumber(asPoint)) return std::nullopt;
    // The blank count needs no bound, as an accepted number contains a character that is not
    // blank.
    qsizetype blanks = 0;
    while (asPoint[blanks] == QLatin1Char(' ')) ++blanks;
    return asPoint.mid(blanks);
}

}  // namespace qv
