#pragma once
// The command line of the programs: one list of options, from which the parser, --help and the man
// page are all made, so the three never disagree.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qv {

struct OptionSpec {
    QStringList names;  // "o", "output": a one-letter name is written -o, a longer one --output
    QString valueName;  // empty for a flag
    QString description;
};

// The options `program` takes: a test program all of them, the others only --help and --version.
std::vector<OptionSpec> programOptions(const QString& program);
// The one line that says what `program` is ("Quarvel1 - ...").
QString programSummary(const QString& program);
QString versionText(const QString& program);

struct CommandLine {
    enum class Mode { Run, Help, Version, ProblemSheet, AnswerKey, PrintProblemSheet, PrintAnswerKey, Error };
    Mode mode = Mode::Run;
    std::optional<int> code;  // --code, or the code of a sheet
    QString output;
    QString error;  // Mode::Error: what is wrong, one line
};

// Reads `arguments` (the program's name first, as in argv) without needing an application object.
CommandLine parseCommandLine(const QString& program, const QStringList& arguments);

// What --help prints.
QString helpText(const QString& program);
// The man page (section 6), in roff.
QString manPage(const QString& program);

// 1 .. 7 for Quarvel1 .. Quarvel7; 0 for any other program.
int testNumberOf(const QString& program);

}  // namespace qv
