// Every program by name, for the probe and the tests. The programs themselves do not link this: each
// main names its own parts, so that it carries only its own pages.
#include <QApplication>

#include "programs/builders.h"

namespace qv {

namespace {

const std::vector<const ProgramParts*>& everyProgram() {
    static const std::vector<const ProgramParts*> list = {
        &partsQuarvel1, &partsQuarvel2, &partsQuarvel3, &partsQuarvel4,
        &partsQuarvel5, &partsQuarvel6, &partsQuarvel7, &partsQuarvelSummary,
    };
    return list;
}

}  // namespace

QStringList programNames() {
    QStringList names;
    for (const ProgramParts* parts : everyProgram()) names << QString::fromLatin1(parts->name);
    return names;
}

QStringList allProgramNames() {
    return {"Quarvel1", "Quarvel2", "Quarvel3", "Quarvel4", "Quarvel5", "Quarvel6", "Quarvel7", "QuarvelSummary"};
}

std::unique_ptr<Program> buildProgram(const QString& name) {
    for (const ProgramParts* parts : everyProgram())
        if (name == QLatin1String(parts->name)) {
            QApplication::setApplicationName(name);
            return parts->build(*parts);
        }
    return nullptr;
}

}  // namespace qv
