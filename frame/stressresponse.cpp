#include "frame/stressresponse.h"

#include "toolkit/notation.h"

namespace qv {

QString kPaAnswerLine(double value, int width, int decimals) {
    return QStringLiteral("The correct answer is ") + fmt(value, width, decimals) + QStringLiteral(" kPa.");
}

QStringList effectiveStressExplanation(double total, double pore, double effective, int width, int decimals) {
    return {QStringLiteral("The effective stress is the difference of the total stress and the pore water "
                           "pressure. In this case:"),
            QStringLiteral("  ") + fmt(total, width, decimals) + QStringLiteral(" kPa - ") + fmt(pore, width, decimals) +
                QStringLiteral(" kPa = ") + fmt(effective, width, decimals) + QStringLiteral(" kPa.")};
}

}  // namespace qv
