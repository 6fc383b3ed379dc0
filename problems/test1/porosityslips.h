#pragma once
// The slip of this test's porosity pages a teacher meets most: the porosity and the void ratio taken
// for each other, named in the same words wherever a page asks for either.
#include "frame/slips.h"

namespace qv::test1 {

// The void ratio e (in %) where the page asks for the porosity.
inline Slip voidRatioForPorosity(double voidRatio) {
    return {voidRatio, QStringLiteral("This is the void ratio e; the question asks for the porosity n = e/(1+e).")};
}

// The porosity n (in %) where the page asks for the void ratio.
inline Slip porosityForVoidRatio(double porosity) {
    return {porosity, QStringLiteral("This is the porosity n; the question asks for the void ratio e = n/(1-n).")};
}

}  // namespace qv::test1
