#include "frame/slips.h"

#include <algorithm>
#include <cmath>

#include "frame/problem.h"

namespace qv {

namespace {

bool isChoice(const Problem& p) { return p.check().kind == AnswerCheck::Kind::Choice; }

// The value as the page compares it.
double compared(const Problem& p, double x) { return p.comparesAbsolute() ? std::abs(x) : x; }

// Whether `answer` counts as the slip: within the tolerance of the slip's own value.
bool matches(const Problem& p, double answer, double slip) {
    if (isChoice(p)) return answer == slip;
    const double a = compared(p, answer), s = compared(p, slip);
    return std::abs(a - s) * 100.0 <= p.tolerancePercent() * std::abs(s) || a == s;
}

// Whether some answer would match both slips, so that naming either could be wrong. A hair of margin:
// values that meet exactly at the tolerance must not be told apart by the rounding of one product.
bool coincide(const Problem& p, double x, double y) {
    if (isChoice(p)) return x == y;
    const double a = compared(p, x), b = compared(p, y);
    return std::abs(a - b) * 100.0 <= p.tolerancePercent() * (std::abs(a) + std::abs(b)) * (1 + 1e-9);
}

// Too close to the correct answer to be told from a near miss of it.
bool nearMiss(const Problem& p, double slip) {
    const double c = p.correctAnswer();
    if (isChoice(p)) return slip == c;
    const double s = compared(p, slip), cc = compared(p, c);
    const double d = p.divisor();
    if (!(d > 0)) return s == cc;
    return std::abs(s - cc) * 100.0 <= 2 * p.tolerancePercent() * d;
}

QString factorMessage(int factor, bool tooLarge) {
    const QString size = tooLarge ? QStringLiteral("large") : QStringLiteral("small");
    QString units;
    switch (factor) {
    case 10: units = QStringLiteral("a slip of one decimal place"); break;
    case 100: units = QStringLiteral("a percentage for a fraction, or cm for m"); break;
    default: units = QStringLiteral("kPa for Pa, kN for N, or mm for m"); break;
    }
    return QStringLiteral("Your answer is %1 times too %2: check the unit the question asks for (%3?).")
        .arg(factor)
        .arg(size, units);
}

// The slips every numeric page shares: a power of ten from a unit, and a reversed sign where the sign is judged.
QList<Slip> sharedSlips(const Problem& p) {
    QList<Slip> slips;
    if (isChoice(p) || !p.namesSharedSlips()) return slips;
    const double c = p.correctAnswer();
    for (int factor : {10, 100, 1000}) {
        slips.append({c * factor, factorMessage(factor, true)});
        slips.append({c / factor, factorMessage(factor, false)});
    }
    if (p.check().kind == AnswerCheck::Kind::AnyNumber && !p.comparesAbsolute())
        slips.append({-c, QStringLiteral("The sign is reversed: check which direction the question counts as positive.")});
    return slips;
}

}  // namespace

QList<Slip> namedSlips(const Problem& problem) {
    QList<Slip> own;
    for (const Slip& s : problem.slips())
        if (std::isfinite(s.value) && !s.message.isEmpty() && !nearMiss(problem, s.value)) own.append(s);

    QList<Slip> shared;
    for (const Slip& s : sharedSlips(problem))
        if (std::isfinite(s.value) && s.value != 0 && !nearMiss(problem, s.value)) shared.append(s);

    // Two of the page's slips one answer could match are both left out. A shared slip one answer could
    // match with a page slip gives way to it: the page knows its formula, and its sentence is the more
    // specific name (the answer in m/s² where g is asked is also "ten times too large").
    QList<bool> ownAlone(own.size(), true), sharedAlone(shared.size(), true);
    for (qsizetype i = 0; i < own.size(); ++i) {
        for (qsizetype j = i + 1; j < own.size(); ++j)
            if (coincide(problem, own[i].value, own[j].value)) ownAlone[i] = ownAlone[j] = false;
        for (qsizetype j = 0; j < shared.size(); ++j)
            if (coincide(problem, own[i].value, shared[j].value)) sharedAlone[j] = false;
    }
    QList<Slip> named;
    for (qsizetype i = 0; i < own.size(); ++i)
        if (ownAlone[i]) named.append(own[i]);
    for (qsizetype j = 0; j < shared.size(); ++j)
        if (sharedAlone[j]) named.append(shared[j]);
    return named;
}

QString slipMessage(const Problem& problem, double answer) {
    for (const Slip& s : namedSlips(problem))
        if (matches(problem, answer, s.value)) return s.message;
    return {};
}

}  // namespace qv
