#pragma once
// The slips named alike on the pages of test 5 that work with Mohr's circles: its radius from the
// stresses on two planes, the friction angle read from the envelope, and the area of the sample.
#include <QString>
#include <cmath>

#include "frame/slips.h"

namespace qv::test5 {

// Degrees from radians, with the course's π.
inline double toDegrees(double radians) { return radians * 180 / 3.1415926; }

// The friction angle, in degrees, of the envelope through the origin that touches the circle of the
// principal stresses s1 and s3.
inline double angleThroughOrigin(double s1, double s3) { return toDegrees(std::asin((s1 - s3) / (s1 + s3))); }

// The friction angle, in degrees, of the envelope that touches the circles of two tests (principal
// stresses s1 and s3 of each).
inline double angleTouching(double s1a, double s3a, double s1b, double s3b) {
    return toDegrees(std::asin(((s1b - s3b) - (s1a - s3a)) / ((s1b + s3b) - (s1a + s3a))));
}

inline Slip angleInRadians(double degrees) {
    return {degrees * 3.1415926 / 180,
            QStringLiteral("This is the friction angle in radians; the question asks for degrees.")};
}

// `value` is what follows from Pythagoras' theorem with the whole of Syy-Sxx as one side.
inline Slip radiusWithWholeDifference(double value) {
    return {value, QStringLiteral("This uses the whole difference Syy-Sxx in Pythagoras' theorem; the radius of "
                                  "Mohr's circle takes half of it.")};
}

// The envelope of a soil with cohesion drawn through the origin and the circle of s1 and s3 alone.
inline Slip envelopeThroughOrigin(double s1, double s3) {
    return {angleThroughOrigin(s1, s3),
            QStringLiteral("This draws the envelope through the origin and one circle; the soil has cohesion, so "
                           "the envelope must touch both circles.")};
}

// `value` is what follows from a sample area four times too large.
inline Slip sampleDiameterAsRadius(double value) {
    return {value, QStringLiteral("This takes the diameter for the radius in the area of the sample: the area is "
                                  "pi*D*D/4.")};
}

}  // namespace qv::test5
