/*
 * Turns a program's name and arguments into a CommandLine, and builds the help text, version line
 * and man page as strings. Everything branches on testNumberOf: a nonzero number brings in the
 * test options and the test wording, while 0 leaves only help and version. The functions share no
 * state and do not end the process; a bad command line comes back as Mode::Error with its message,
 * and the caller acts on the mode.
 */
#include "programs/commandline.h"

#include <QCommandLineParser>
#include <algorithm>

#include "frame/testcode.h"
#include "frame/testconfig.h"

namespace qv {

namespace {

QString optionLabel(const OptionSpec& o) {
    QStringList forms;
    for (const QString& n : o.names) forms << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    QString label = forms.join(QStringLiteral(", "));
    if (!o.valueName.isEmpty()) label += QStringLiteral(" <%1>").arg(o.valueName);
    return label;
}

// Used in the description of --code and in the error for a bad code, so both quote the same limit.
QString codeRange() { return QStringLiteral("a whole number from 0 to %1").arg(kMaxTestCode); }

}  // namespace

// The match is exact, including case. Callers also use the result as a truth value, so 0 must stay
// reserved for "not a test".
int testNumberOf(const QString& program) {
    for (int test = 1; test <= 7; ++test)
        if (program == testConfig(test).programName) return test;
    return 0;
}

// The order here is the order in the help text and the man page. parseCommandLine looks the
// options up by these same names as literals, so a renamed option must be renamed there too.
std::vector<OptionSpec> programOptions(const QString& program) {
    std::vector<OptionSpec> options;
    if (testNumberOf(program) > 0) {
        options = {
            {{QStringLiteral("code")}, QStringLiteral("code"),
             QStringLiteral("Start the test on this test code (%1): every student who starts on the same code "
                            "gets the same problems. Without it the program draws a code and shows it on the "
                            "menu.")
                 .arg(codeRange())},
            {{QStringLiteral("problem-sheet")}, QStringLiteral("code"),
             QStringLiteral("Write the problem sheet of this test code as a PDF to the file named by --output, "
                            "and exit without opening a window.")},
            {{QStringLiteral("answer-key")}, QStringLiteral("code"),
             QStringLiteral("Write the answer key of this test code as a PDF to the file named by --output, "
                            "and exit without opening a window.")},
            {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("file"),
             QStringLiteral("The PDF file that --problem-sheet or --answer-key writes.")},
            {{QStringLiteral("print-problem-sheet")}, {},
             QStringLiteral("Ask for a test code and a file in a small dialog, and write the problem sheet there.")},
            {{QStringLiteral("print-answer-key")}, {},
             QStringLiteral("Ask for a test code and a file in a small dialog, and write the answer key there.")},
        };
    }
    options.push_back({{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("Show this help and exit.")});
    options.push_back({{QStringLiteral("v"), QStringLiteral("version")}, {}, QStringLiteral("Show the version and exit.")});
    return options;
}

QString programSummary(const QString& program) {
    if (const int test = testNumberOf(program)) {
        QString subject = testConfig(test).subjectLine2.toLower();
        // helpText puts its own full stop after the summary, so one kept here would be doubled.
        if (subject.endsWith(QLatin1Char('.'))) subject.chop(1);
        return QStringLiteral("test %1 of a soil mechanics course: %2").arg(test).arg(subject);
    }
    return QStringLiteral("the lessons of a soil mechanics course");
}

QString versionText(const QString& program) { return QStringLiteral("%1 %2").arg(program, QStringLiteral(QUARVEL_VERSION)); }

CommandLine parseCommandLine(const QString& program, const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes "-code 5" read as "--code 5" rather than as a cluster of one-letter options. It
    // follows that "-hv" is one unknown option, not -h with -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& o : programOptions(program))
        parser.addOption(QCommandLineOption(o.names, o.description, o.valueName));
    CommandLine line;
    // Keeps whatever was already stored in line and returns a copy, so callers must look at the
    // mode before using code or output.
    auto fail = [&](const QString& error) {
        line.mode = CommandLine::Mode::Error;
        line.error = error;
        return line;
    };
    // The parser skips the first entry as the program's name, so an empty list is given one.
    // parse() reports errors back, where process() would print them and exit.
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments)) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    // Help, then version, win over the checks below: "--help --code abc" shows the help and the
    // bad code is not reported. Unknown options and stray arguments have already failed by now.
    if (parser.isSet(QStringLiteral("help"))) {
        line.mode = CommandLine::Mode::Help;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.mode = CommandLine::Mode::Version;
        return line;
    }
    // The options queried below are registered only for test programs.
    if (testNumberOf(program) == 0) return line;

    struct Choice {
        const char* option;
        CommandLine::Mode mode;
    };
    // --code is listed although Run is already the default mode, so that combining it with a sheet
    // or dialog option counts as a conflict.
    static const Choice kModes[] = {{"code", CommandLine::Mode::Run},
                                    {"problem-sheet", CommandLine::Mode::ProblemSheet},
                                    {"answer-key", CommandLine::Mode::AnswerKey},
                                    {"print-problem-sheet", CommandLine::Mode::PrintProblemSheet},
                                    {"print-answer-key", CommandLine::Mode::PrintAnswerKey}};
    QStringList chosen;
    for (const Choice& c : kModes)
        if (parser.isSet(QLatin1String(c.option))) {
            chosen << QStringLiteral("--") + QLatin1String(c.option);
            line.mode = c.mode;
        }
    if (chosen.size() > 1) return fail(QStringLiteral("%1 cannot be used together.").arg(chosen.join(QStringLiteral(" and "))));
    const bool writes = line.mode == CommandLine::Mode::ProblemSheet || line.mode == CommandLine::Mode::AnswerKey;
    if (writes || line.mode == CommandLine::Mode::Run) {
        const QString option = line.mode == CommandLine::Mode::Run ? QStringLiteral("code")
                               : line.mode == CommandLine::Mode::ProblemSheet ? QStringLiteral("problem-sheet")
                                                                               : QStringLiteral("answer-key");
        // Can be false only for a plain run without --code; line.code then stays empty. The two
        // print modes take no code and skip this block.
        if (parser.isSet(option)) {
            const QString value = parser.value(option);
            line.code = parseTestCode(value);
            // Tests whether a code was parsed, not its value, so 0 is accepted. The three texts go
            // into one arg call, so a "%2" typed by the user is not itself replaced.
            if (!line.code)
                return fail(QStringLiteral("Bad test code '%1' for --%2: a test code is %3.").arg(value, option, codeRange()));
        }
    }
    if (parser.isSet(QStringLiteral("output"))) {
        if (!writes) return fail(QStringLiteral("--output goes with --problem-sheet or --answer-key."));
        line.output = parser.value(QStringLiteral("output"));
        // Catches "--output=", which the parser accepts as an empty value.
        if (line.output.isEmpty()) return fail(QStringLiteral("--output needs the name of a file."));
    } else if (writes) {
        // Here writes is true, so chosen holds exactly one option and front() exists.
        return fail(QStringLiteral("%1 needs --output FILE.pdf, the file to write.").arg(chosen.front()));
    }
    return line;
}

QString helpText(const QString& program) {
    QString text = QStringLiteral("Usage: %1 [options]\n%1 - %2.\n\nOptions:\n").arg(program, programSummary(program));
    const auto options = programOptions(program);
    int width = 0;
    for (const OptionSpec& o : options) width = std::max(width, int(optionLabel(o).size()));
    for (const OptionSpec& o : options) {
        // Wrapped to fit a terminal of 80 columns beside the option column.
        const int column = width + 4, room = std::max(30, 79 - column);
        // For a test program the longest label is "--problem-sheet <code>", 22 characters: column
        // is 26 and room 53, together 79.
        QStringList rows;
        QString row;
        for (const QString& word : o.description.split(QLatin1Char(' '))) {
            // The added 1 is the space before the word. A word longer than room is not split; it
            // gets a row of its own and runs over.
            if (!row.isEmpty() && row.size() + 1 + word.size() > room) rows << row, row.clear();
            row += (row.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        // The last row is added even when empty, so rows.front() below exists for an empty
        // description as well.
        rows << row;
        // Two spaces plus the label padded to width + 2 make width + 4, the column where the
        // continuation rows start.
        text += QStringLiteral("  ") + optionLabel(o).leftJustified(width + 2) + rows.front() + QLatin1Char('\n');
        for (qsizetype i = 1; i < rows.size(); ++i) text += QString(column, QLatin1Char(' ')) + rows[i] + QLatin1Char('\n');
    }
    return text;
}

namespace {

// Text as roff reads it: a backslash or a minus sign written out, no line taken for a request.
QString roff(QString text) {
    // Backslashes must go first: otherwise the one written for a minus sign would itself be
    // escaped, and "-" would end up as "\e-".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // Only the start of the text is checked, so the text must be a single line. The prefix is
    // added after the escaping, which would otherwise spoil it.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) text.prepend(QStringLiteral("\\&"));
    return text;
}

}  // namespace

QString manPage(const QString& program) {
    const bool test = testNumberOf(program) > 0;
    QString page;
    page += QStringLiteral(".TH %1 6 \"\" \"Quarvel %2\" \"Quarvel\"\n").arg(program.toUpper(), QStringLiteral(QUARVEL_VERSION));
    page += QStringLiteral(".SH NAME\n%1 \\- %2\n").arg(program, roff(programSummary(program)));
    page += QStringLiteral(".SH SYNOPSIS\n.B %1\n[\\fIoptions\\fR]\n").arg(program);
    page += QStringLiteral(".SH DESCRIPTION\n");
    if (test) {
        // The subject keeps its full stop here, unlike in programSummary, because it ends the
        // sentence before "It judges". roff runs after the values are filled in, so minus signs in
        // them are escaped too.
        page += roff(QStringLiteral("%1 poses ten numerical problems on %2 It judges each typed answer within a "
                                    "tolerance and explains a wrong one, and offers the lessons of the chapter.")
                         .arg(program, testConfig(testNumberOf(program)).subjectLine2.toLower())) +
                QLatin1Char('\n');
        page += QStringLiteral(".PP\n") +
                roff(QStringLiteral("The data of the ten problems follow from the test code shown on the menu. "
                                    "A teacher can print a problem sheet and its answer key for any code, and "
                                    "students who start on that code see exactly those problems.")) +
                QLatin1Char('\n');
    } else {
        page += roff(QStringLiteral("%1 offers the lessons of all chapters of the course from one menu.").arg(program)) +
                QLatin1Char('\n');
    }
    page += QStringLiteral(".SH OPTIONS\n");
    for (const OptionSpec& o : programOptions(program)) {
        QStringList forms;
        // The name "problem-sheet" becomes \fB\-\-problem\-sheet\fR. Only the bare name passes
        // through roff, which would turn the font codes into visible text.
        for (const QString& n : o.names)
            forms << QStringLiteral("\\fB%1%2\\fR").arg(n.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-"), roff(n));
        QString label = forms.join(QStringLiteral(", "));
        if (!o.valueName.isEmpty()) label += QStringLiteral(" \\fI%1\\fR").arg(o.valueName);
        // .TP takes the next line as the tag and what follows as the indented body, so the label
        // needs a line to itself.
        page += QStringLiteral(".TP\n") + label + QLatin1Char('\n') + roff(o.description) + QLatin1Char('\n');
    }
    if (test) {
        // .nf turns filling off so that each command keeps its own line, until .fi. The minus
        // signs are already escaped in the literal, so this text must not go through roff.
        page += QStringLiteral(".SH EXAMPLES\n.nf\n%1 \\-\\-problem\\-sheet 48213 \\-\\-output sheet.pdf\n"
                               "%1 \\-\\-answer\\-key 48213 \\-\\-output key.pdf\n%1 \\-\\-code 48213\n.fi\n")
                    .arg(program);
        page += QStringLiteral(".SH EXIT STATUS\n") +
                roff(QStringLiteral("0 when the program ended normally or the sheet was written; 2 for a bad option "
                                    "or test code; 1 when the sheet could not be written.")) +
                QLatin1Char('\n');
    }
    return page;
}

}  // namespace qv
