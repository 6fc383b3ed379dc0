// The command line of the programs: bad options refused with a message and nothing written, --help and
// --version, the man page made from the same options, and a sheet written with no display.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QRegularExpression>

#include "frame/testcode.h"
#include "programs/commandline.h"
#include "problems/catalogue.h"
#include "programs/printdialog.h"
#include "toolkit/messageboxes.h"

using namespace qv;

namespace {

// An exitCode of -1 stands for a program that gave none, because it crashed or did not end in
// time. Checks for 0 and checks for more than 0 both fail on it.
struct Run {
    int exitCode = -1;
    QString out, err;
};

// Starts the program that lies beside the tests, waits up to 60 seconds for its end and then reads
// its two output channels. A caller may give another environment; otherwise the program gets that
// of the tests.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
    Run r;
    // On a timeout the Run goes back with its defaults, and QProcess kills the process when p is
    // destroyed.
    if (!p.waitForFinished(60000)) return r;
    // After a crash exitCode() means nothing, hence the look at exitStatus() first.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

}  // namespace

// Four of the slots start programs and judge them by their output and what they write. The man
// page and the print dialog are tried inside this process.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void badOptionsSayWhyAndWriteNothing_data();
    void badOptionsSayWhyAndWriteNothing();
    void helpAndVersionOfEveryProgram();
    void manPageAndHelpComeFromOneList();
    void sheetIsWrittenWithoutAnyDisplay();
    void runWithoutCodeShowsItsCodeAndThatCodeReproducesIt();
    void printDialogWritesTheSheetOrSaysWhy();
};

// The message is part of what standard error must say, so a row cannot pass because the program
// failed for some other reason.
void CommandLineTest::badOptionsSayWhyAndWriteNothing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");  // OUT: a file in a fresh folder; DIR: that folder
    QTest::addColumn<QString>("message");
    const QString p = QStringLiteral("Quarvel3");
    QTest::newRow("letters as code") << p << QStringList{"--problem-sheet", "abc", "--output", "OUT"} << "Bad test code 'abc'";
    // The -5 has to be taken as the value of --answer-key and refused as a code, not read as an
    // option of its own.
    QTest::newRow("negative code") << p << QStringList{"--answer-key", "-5", "--output", "OUT"} << "Bad test code '-5'";
    // Digits alone are not enough: a number this long is refused as well.
    QTest::newRow("seven digits") << p << QStringList{"--answer-key", "1234567", "--output", "OUT"} << "Bad test code '1234567'";
    QTest::newRow("decimal code") << p << QStringList{"--problem-sheet", "12.5", "--output", "OUT"} << "Bad test code '12.5'";
    QTest::newRow("missing output") << p << QStringList{"--problem-sheet", "12"} << "needs --output";
    // Here the option is given with an empty name, while in the row before it is absent. The two
    // cases have messages of their own.
    QTest::newRow("empty output") << p << QStringList{"--problem-sheet", "12", "--output", ""} << "needs the name of a file";
    QTest::newRow("folder as output") << p << QStringList{"--problem-sheet", "12", "--output", "DIR"} << "is a folder";
    QTest::newRow("output in a missing folder") << p << QStringList{"--answer-key", "12", "--output", "DIR/none/key.pdf"}
                                                << "cannot write";
    QTest::newRow("unknown option") << p << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'";
    QTest::newRow("output without a sheet") << p << QStringList{"--output", "OUT"} << "--output goes with";
    QTest::newRow("two sheets at once") << p << QStringList{"--problem-sheet", "1", "--answer-key", "2", "--output", "OUT"}
                                        << "cannot be used together";
    QTest::newRow("bad code to start on") << p << QStringList{"--code", "x1"} << "Bad test code 'x1'";
    QTest::newRow("code without a value") << p << QStringList{"--code"} << "Missing value after '--code'";
    QTest::newRow("stray argument") << p << QStringList{"sheet.pdf"} << "Unexpected argument 'sheet.pdf'";
    // The summary does not offer --code, so a value that could be a code elsewhere ends in the
    // message for unknown options.
    QTest::newRow("summary takes no code") << "QuarvelSummary" << QStringList{"--code", "5"} << "Unknown option 'code'";
}

void CommandLineTest::badOptionsSayWhyAndWriteNothing() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (QString& a : arguments) {
        // OUT is replaced when it is the whole argument, DIR anywhere within one, as in
        // DIR/none/key.pdf. QFETCH made a local copy, so the table keeps its placeholders.
        if (a == QLatin1String("OUT")) a = dir.filePath(QStringLiteral("sheet.pdf"));
        a.replace(QLatin1String("DIR"), dir.path());
    }
    const Run r = run(program, arguments);
    // More than 0 rules out success as well as the -1 of a crash or a timeout.
    QVERIFY2(r.exitCode > 0, qPrintable(QStringLiteral("exit %1").arg(r.exitCode)));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(r.err.startsWith(program + QStringLiteral(": ")), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    // Not the sheet, nor a temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void CommandLineTest::helpAndVersionOfEveryProgram() {
    for (const QString program : {"Quarvel1", "Quarvel4", "Quarvel7", "QuarvelSummary"}) {
        const Run help = run(program, {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.err.isEmpty());
        QVERIFY(help.out.startsWith(QStringLiteral("Usage: %1 [options]\n").arg(program)));
        const auto options = programOptions(program);
        // The summary has two options and the other programs eight, so adding an option means
        // changing these counts.
        QCOMPARE(options.size(), program == QLatin1String("QuarvelSummary") ? std::size_t(2) : std::size_t(8));
        // The last of an option's names is the long one, the one that goes with two dashes.
        for (const OptionSpec& o : options) QVERIFY2(help.out.contains(QStringLiteral("--") + o.names.last()), qPrintable(o.names.last()));
        for (const QString& line : help.out.split(QLatin1Char('\n'))) QVERIFY2(line.size() <= 80, qPrintable(line));
        QCOMPARE(run(program, {QStringLiteral("-h")}).out, help.out);

        const Run version = run(program, {QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(QUARVEL_VERSION)));
    }
}

void CommandLineTest::manPageAndHelpComeFromOneList() {
    // Undoes the roff markup: "\-" becomes "-", the font changes \fB, \fI and \fR go, and
    // simplified() folds line breaks and runs of blanks. So \fB\-\-code\fR reads --code, and a
    // description matches however it was wrapped.
    auto words = [](QString text) {
        text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        text.replace(QStringLiteral("\\fB"), QString()).replace(QStringLiteral("\\fI"), QString()).replace(QStringLiteral("\\fR"), QString());
        return text.simplified();
    };
    for (const QString program : {"Quarvel2", "QuarvelSummary"}) {
        const QString page = manPage(program), help = helpText(program).simplified(), manText = words(page);
        // The title line has the program's name in capitals: .TH QUARVEL2 6 for Quarvel2.
        QVERIFY(page.startsWith(QStringLiteral(".TH %1 6 ").arg(program.toUpper())));
        QVERIFY(page.contains(QStringLiteral(".SH OPTIONS\n")));
        for (const OptionSpec& o : programOptions(program)) {
            QVERIFY2(help.contains(o.description.simplified()), qPrintable(o.description));
            QVERIFY2(manText.contains(o.description.simplified()), qPrintable(o.description));
            QVERIFY2(manText.contains(QStringLiteral("--") + o.names.last()), qPrintable(o.names.last()));
        }
        // No text line that roff would take for a request.
        for (const QString& line : page.split(QLatin1Char('\n')))
            QVERIFY2(!line.startsWith(QLatin1Char('\'')), qPrintable(line));
    }
}

void CommandLineTest::sheetIsWrittenWithoutAnyDisplay() {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these three variables the environment names neither a Qt platform nor a display, so
    // the program has to write the sheet without being told how to do without a screen.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString file = dir.filePath(QStringLiteral("key.pdf"));
    const Run r = run(QStringLiteral("Quarvel5"), {QStringLiteral("--answer-key"), QStringLiteral("42"), QStringLiteral("-o"), file}, env);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The list must match exactly, hidden files included, so a temporary file left beside the
    // sheet would fail here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("key.pdf")});
}

void CommandLineTest::runWithoutCodeShowsItsCodeAndThatCodeReproducesIt() {
    // What the menu shows and what problem 1 asks, in a run of the probe as the program starts.
    auto play = [](const QStringList& code) {
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quarvel-probe"),
                    QStringList{QStringLiteral("Quarvel6")} + code);
        // The first dump is made on the menu, which shows the code, the second on the page of
        // problem 1, which shows the question. Both patterns then search the whole output.
        probe.write("dump\nclick ButtonOpen\nclick ButtonProblem1\ndump\n");
        probe.closeWriteChannel();
        probe.waitForFinished(60000);
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        // The patterns depend on the order of the keys in the dump: name before text, and lines
        // before name. In the second, [^}]* keeps the match within one control. Without a match
        // captured(1) is empty, which the checks on the first run below refuse.
        static const QRegularExpression shown(QStringLiteral("\"name\":\"LabelCode\",\"text\":\"Test code (\\d+)\""));
        static const QRegularExpression question(QStringLiteral("\"lines\":(\\[[^]]*\\]),[^}]*\"name\":\"MemoVraag\""));
        return std::pair(shown.match(out).captured(1), question.match(out).captured(1));
    };
    const auto [code, question] = play({});
    QVERIFY2(parseTestCode(code).has_value(), qPrintable(code));
    // An empty text or an empty list "[]" would compare equal on the second run too, so the
    // question must have some length before the comparison means anything.
    QVERIFY(question.size() > 20);
    const auto [again, sameQuestion] = play({QStringLiteral("--code"), code});
    QCOMPARE(again, code);
    QCOMPARE(sameQuestion, question);
    // Another run draws another code (one in a million would repeat it) and so other data.
    const auto [other, otherQuestion] = play({});
    QVERIFY(other != code);
    QVERIFY(otherQuestion != question);
}

void CommandLineTest::printDialogWritesTheSheetOrSaysWhy() {
    ScriptedBoxes boxes;
    // The message boxes go to the script, which records them, so none has to be clicked away by
    // hand.
    setBoxes(&boxes);
    QTemporaryDir dir;
    PrintDialog dialog(7, problemFactory(7), SheetKind::AnswerKey);
    // A code and a file are needed before anything can be written.
    dialog.EditCode->setText(QStringLiteral("12x"));
    QVERIFY(!dialog.ButtonWrite->isEnabled());
    dialog.EditCode->setText(QStringLiteral("2718"));
    dialog.EditFile->setText(QString());
    QVERIFY(!dialog.ButtonWrite->isEnabled());
    // A folder that is not there: the dialog says why and stays for another try.
    dialog.EditFile->setText(dir.filePath(QStringLiteral("none/key.pdf")));
    // The button asks for a code that can be read and a name that is not empty. Whether the file
    // can be written comes out at the click.
    QVERIFY(dialog.ButtonWrite->isEnabled());
    dialog.ButtonWrite->click();
    QCOMPARE(boxes.total(), std::uint64_t(1));
    QVERIFY(boxes.shown().back().text.startsWith(QStringLiteral("The answer key could not be written: cannot write")));
    // Rejected is 0, the result a QDialog has from the start, so this says that the failed click
    // has not accepted the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    dialog.EditFile->setText(dir.filePath(QStringLiteral("key.pdf")));
    dialog.ButtonWrite->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QFile pdf(dir.filePath(QStringLiteral("key.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
    // The boxes are a local variable, so the pointer to them is withdrawn before they go out of
    // scope.
    setBoxes(nullptr);
}

QTEST_MAIN(CommandLineTest)
#include "test_command_line.moc"
