#pragma once
// What each menu picture shows, for a student who cannot see it.
#include <QString>

namespace qv {

// One sentence on picture `stem` (":/pictures/test1-pisa"); empty for a picture the suite does not have.
QString pictureDescription(const QString& stem);

}  // namespace qv
