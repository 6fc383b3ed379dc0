#pragma once
// The slips of this test's stress pages, named in the same words on every page: the total stress for
// the effective one and the other way round, the pore water pressure counted from the surface, the load left out.
#include "frame/slips.h"

namespace qv::test2 {

// On a choice page, the number (1, 2, ...) of the option whose text holds `words`: the slip a wrong option
// stands for follows the option wherever the drawn order puts it. 0 where no option does.
template <typename Options>
int optionHolding(const Options& options, const char* words) {
    int number = 0;
    for (const char* option : options) {
        ++number;
        if (QString::fromUtf8(option).contains(QLatin1String(words))) return number;
    }
    return 0;
}

// The total stress where the page asks for the effective stress.
inline Slip totalForEffective(double total) {
    return {total,
            QStringLiteral("This is the total stress; the effective stress subtracts the pore water pressure.")};
}

// The effective stress where the page asks for the total stress.
inline Slip effectiveForTotal(double effective) {
    return {effective,
            QStringLiteral("This is the effective stress; the total stress includes the pore water pressure.")};
}

// The effective stress with the pore water pressure counted from the soil surface down to the point;
// `level` is what the page calls the level it counts from.
inline Slip poreFromSurface(double effective, const QString& level = QStringLiteral("water table")) {
    return {effective, QStringLiteral("This counts the pore water pressure from the soil surface; it counts from the "
                                      "%1 down.")
                           .arg(level)};
}

// The effective stress without the surface load where the load is on.
inline Slip loadLeftOut(double effective) {
    return {effective, QStringLiteral("This leaves out the surface load; it adds to the total stress, while the pore "
                                      "water pressure stays as it was.")};
}

}  // namespace qv::test2
