#include "toolkit/notation.h"

#include <cmath>
#include <cstdio>

namespace qv {

static QString padLeft(const QString& s, int w) {
    return s.size() >= w ? s : QString(w - s.size(), QLatin1Char(' ')) + s;
}

QString fmt(double x, int w, int d) {
    if (d < 0) d = 0;
    char buf[512];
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
