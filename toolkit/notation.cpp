#include "toolkit/notation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace qv {

static QString padLeft(const QString& s, int w) {
    return s.size() >= w ? s : QString(w - s.size(), QLatin1Char(' ')) + s;
}

QString fmt(double x, int w, int d) {
    if (d < 0) d = 0;
    char buf[512];
    // A value exactly halfway between two d-decimal numbers rounds away from zero, as the course's
    // Pascal formatting did; printf alone would round such a tie to even (5.625 -> "5.62").
    std::snprintf(buf, sizeof buf, "%.*f", d + 40, x);
    const char* point = std::strchr(buf, '.');
    if (point && d < 300 && std::isfinite(x)) {
        const char* rest = point + 1 + d;
        bool tie = *rest == '5';
        for (const char* p = rest + 1; tie && *p; ++p) tie = *p == '0';
        if (tie) x = std::nextafter(x, x > 0 ? HUGE_VAL : -HUGE_VAL);
    }
    std::snprintf(buf, sizeof buf, "%.*f", d, x);
    QString s = QString::fromLatin1(buf);
    // A value that rounds to zero must not print as "-0.00".
    if (s.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (QChar c : s)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) allZero = false;
        if (allZero) s.remove(0, 1);
    }
    return padLeft(s, w);
}

QString fmt(long long n, int w) { return padLeft(QString::number(n), w); }

long long roundEven(double x) { return static_cast<long long>(std::nearbyint(x)); }

}  // namespace qv
