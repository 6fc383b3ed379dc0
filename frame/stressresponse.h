#pragma once
// The response of the problems that ask for a stress in kPa: the same answer line, and for an
// effective stress the same sum, total stress minus pore pressure, in every test that asks for one.
#include <QString>
#include <QStringList>

namespace qv {

// "The correct answer is X kPa.", X `width` characters wide with `decimals` decimals.
QString kPaAnswerLine(double value, int width = 5, int decimals = 2);

// What the effective stress is, then "  total kPa - pore kPa = effective kPa.", each number formatted alike.
QStringList effectiveStressExplanation(double total, double pore, double effective, int width = 5, int decimals = 2);

}  // namespace qv
