#pragma once
// The slip every page asking for an effective stress names first: the total stress typed for it.
#include "frame/slips.h"

namespace qv::test3 {

inline Slip totalStressSlip(double total) {
    return {total, QStringLiteral("This is the total stress; the effective stress subtracts the pore pressure.")};
}

}  // namespace qv::test3
