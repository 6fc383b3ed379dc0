#pragma once
// Naming the slip behind a wrong answer. A problem lists the values a student gets by the slips a
// teacher sees every year on its formula; the frame adds the unit and sign slips every numeric page
// shares, keeps only the slips that can be told apart for the drawn data, and names the first one a
// wrong answer matches.
#include <QList>
#include <QString>

namespace qv {

class Problem;

struct Slip {
    double value = 0;  // what the slip gives for the drawn data
    QString message;   // one sentence that names it
};

// The slips that may be named for the problem's drawn data, in the order they are tried: the page's
// own first, then the shared ones. Left out: a slip the answer could not be told from a near miss of the
// correct answer (within twice the tolerance), two page slips one answer could match at once, and a
// shared slip that could be mistaken for one of the page's (the page's more specific sentence is named).
QList<Slip> namedSlips(const Problem& problem);

// The message of the first named slip `answer` matches within the page's tolerance, taken relative to
// the slip's value; empty when none does. Only meaningful for an answer judged wrong.
QString slipMessage(const Problem& problem, double answer);

}  // namespace qv
