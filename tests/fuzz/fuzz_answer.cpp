// libFuzzer target: the answer reader against a small independent reading of the same grammar.
//
// The grammar: optional leading blanks, an optional sign, digits with an optional decimal point (at least
// one digit), an optional exponent (e or E, optional sign, at least one digit), nothing left over. A text
// whose value is not finite is not a number. A whole number has no point and no exponent and fits an int.
// A number written with a decimal comma has one comma, a digit after it, and reads as a number with a point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "frame/answer.h"

namespace {

std::optional<double> reference(const std::string& s, bool whole) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    auto digit = [&](std::size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    while (digit(i)) ++i, ++digits;
    if (!whole && i < s.size() && s[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (!whole && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (!digit(j)) return std::nullopt;
        while (digit(j)) ++j;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    const std::string body = s.substr(start);
    if (whole) {
        errno = 0;
        const long long v = std::strtoll(body.c_str(), nullptr, 10);
        if (errno == ERANGE || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
            return std::nullopt;
        return double(v);
    }
    const double v = std::strtod(body.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> referenceComma(const std::string& s) {
    if (std::count(s.begin(), s.end(), ',') != 1) return std::nullopt;
    const std::size_t comma = s.find(',');
    if (comma + 1 >= s.size() || s[comma + 1] < '0' || s[comma + 1] > '9') return std::nullopt;
    std::string asPoint = s;
    asPoint[comma] = '.';
    if (!reference(asPoint, false)) return std::nullopt;
    return asPoint.substr(asPoint.find_first_not_of(' '));
}

[[noreturn]] void mismatch(const char* what, const std::string& s) {
    std::fprintf(stderr, "%s disagree on %zu bytes\n", what, s.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Only ASCII can be well formed; other bytes must be rejected by both, whatever the decoding does to them.
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    bool ascii = true;
    for (unsigned char c : bytes) ascii = ascii && c < 0x80;

    const auto got = qv::parseNumber(text);
    const auto want = ascii ? reference(bytes, false) : std::nullopt;
    if (got.has_value() != want.has_value()) mismatch("numbers", bytes);
    if (got && !(std::isfinite(*got) && *got == *want)) mismatch("values", bytes);

    const auto gotWhole = qv::parseWholeNumber(text);
    const auto wantWhole = ascii ? reference(bytes, true) : std::nullopt;
    if (gotWhole.has_value() != wantWhole.has_value()) mismatch("whole numbers", bytes);
    if (gotWhole && double(*gotWhole) != *wantWhole) mismatch("whole values", bytes);

    const auto gotComma = qv::decimalCommaAsPoint(text);
    const auto wantComma = ascii ? referenceComma(bytes) : std::nullopt;
    if (gotComma.has_value() != wantComma.has_value()) mismatch("decimal commas", bytes);
    if (gotComma && gotComma->toStdString() != *wantComma) mismatch("decimal comma readings", bytes);
    return 0;
}
