#include "frame/testcode.h"

#include <random>

#include "toolkit/random.h"

namespace qv {

std::optional<int> parseTestCode(const QString& text) {
    if (text.isEmpty() || text.size() > 6) return std::nullopt;
    int code = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        code = code * 10 + (c.unicode() - '0');
    }
    return code;
}

QString testCodeProblem(const QString& text) {
    if (parseTestCode(text)) return {};
    return QStringLiteral("\"%1\" is not a test code: a test code is a whole number from 0 to %2.")
        .arg(text)
        .arg(kMaxTestCode);
}

int drawTestCode() {
    static std::random_device device;
    return int(device() % (kMaxTestCode + 1u));
}

void useTestCode(int code) { Rng::setTestSeed(std::uint64_t(code)); }

std::optional<int> currentTestCode() {
    const auto seed = Rng::testSeed();
    if (!seed || *seed > std::uint64_t(kMaxTestCode)) return std::nullopt;
    return int(*seed);
}

}  // namespace qv
