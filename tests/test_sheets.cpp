// The problem sheet and the answer key of a test code: what the pages show for that code, read back from
// the PDF; the same sheet for the same code; a different one for another code.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "frame/testcode.h"
#include "frame/testconfig.h"
#include "problems/catalogue.h"
#include "sheets/problemsheet.h"
#include "tests/pdftext.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// What the probe read from the pages of one run on a code: per problem, the lines beside the figure
// (question, and a record where the page has one) and the correct-answer line after a wrong answer.
struct PageTexts {
    // Taken from the dump made before the answer is typed, out of the memos other than
    // MemoRespons.
    QStringList question;
    QString correctAnswerLine;
};

// An answer the page accepts and judges wrong: another option, or a number far from the right one.
QString wrongAnswer(int test, int k, int code) {
    // Drawing the problem needs the given code in use, and the seed is shared by the whole
    // process, so the earlier one is put back as soon as the problem is drawn.
    const std::optional<std::uint64_t> saved = Rng::testSeed();
    useTestCode(code);
    auto problem = firstOpening(test, k);
    Rng::setTestSeed(saved);
    if (problem->check().kind == AnswerCheck::Kind::Choice) return problem->correctAnswer() == 1 ? "2" : "1";
    // The result is at least 100 and more than ten times the size of the right value, so it also
    // differs when that value is zero or negative: 2.5 and -2.5 both give 125.00, and 0 gives
    // 100.00.
    return QString::number(std::abs(problem->correctAnswer()) * 10 + 100, 'f', 2);
}

// Plays the test in a separate process, so the expected texts come from the running pages and not
// from the sheet writer being tested. A run that does not finish in time gives an empty list.
QList<PageTexts> readByProbe(int test, int code) {
    const TestConfig& config = testConfig(test);
    QString script = QStringLiteral("click ButtonOpen\n");
    // Each problem is dumped twice, before and after its answer. The pairing of dumps further down
    // depends on this order.
    for (int k = 1; k <= 10; ++k)
        script += QStringLiteral("click %1\ndump\ntype %2\nkey Enter\ndump\nclick ReturnButton\n")
                      .arg(config.problemButtonName(k), wrongAnswer(test, k, code));
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quarvel-probe"),
                {config.programName, QStringLiteral("--code"), QString::number(code)});
    probe.write(script.toUtf8());
    // Ends the probe's input, so that it does not wait for more commands after the script.
    probe.closeWriteChannel();
    if (!probe.waitForFinished(120000)) return {};
    QList<PageTexts> pages;
    QList<QJsonObject> dumps;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
        if (line.startsWith("dump ")) dumps << QJsonDocument::fromJson(line.mid(5)).object();
    // Dumps i and i + 1 belong to one problem, so 20 dumps make 10 pages. A last dump without its
    // partner is dropped, which shows up as a page too few.
    for (qsizetype i = 0; i + 1 < dumps.size(); i += 2) {
        PageTexts page;
        for (const QJsonValue c : dumps[i]["controls"].toArray())
            if (c["kind"].toString() == QLatin1String("memo") && c["name"].toString() != QLatin1String("MemoRespons"))
                for (const QJsonValue l : c["lines"].toArray()) page.question << l.toString();
        // If the response memo is absent or hidden, the answer line stays empty; the caller
        // reports that as a problem judged right.
        for (const QJsonValue c : dumps[i + 1]["controls"].toArray())
            if (c["name"].toString() == QLatin1String("MemoRespons") && c["visible"].toBool())
                page.correctAnswerLine = c["lines"].toArray().first().toString();
        pages << page;
    }
    return pages;
}

QByteArray withoutTimestamps(QByteArray pdf) {
    // The writer stamps the moment of writing into the document's properties.
    static const QRegularExpression stamp(QStringLiteral("/CreationDate \\(D:[^)]*\\)|<xmp:CreateDate>[^<]*<"));
    // Latin-1 maps every byte to one character and back, so the binary parts of the PDF come
    // through unchanged.
    QString text = QString::fromLatin1(pdf);
    text.replace(stamp, QString());
    return text.toLatin1();
}

QByteArray readAll(const QString& file) {
    QFile f(file);
    // A file that cannot be opened reads as empty. The caller checks for the PDF header first, so
    // two failed writes cannot pass as equal sheets.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class SheetsTest : public QObject {
    Q_OBJECT
private slots:
    void sheetsCarryWhatThePagesShow_data();
    void sheetsCarryWhatThePagesShow();
    void sameCodeSameSheetOtherCodeOtherSheet();
    void keyNotesAPageThatDrawsAnew();
    void codeInUseIsKeptAfterASheet();
};

void SheetsTest::sheetsCarryWhatThePagesShow_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<int>("code");
    // Seven tests with two codes each make 14 rows, and each row starts the probe once.
    for (int t = 1; t <= 7; ++t)
        for (int code : {3, 271828})
            QTest::newRow(qPrintable(QStringLiteral("Quarvel%1 code %2").arg(t).arg(code))) << t << code;
}

void SheetsTest::sheetsCarryWhatThePagesShow() {
    QFETCH(int, test);
    QFETCH(int, code);
    QTemporaryDir dir;
    // A fixed moment, so that the date printed on the sheets is known.
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 30));
    const QString sheetFile = dir.filePath(QStringLiteral("sheet.pdf")), keyFile = dir.filePath(QStringLiteral("key.pdf"));
    // writeSheet returns an empty string on success and otherwise the error, which the comparison
    // then prints.
    QCOMPARE(writeSheet({test, code, SheetKind::ProblemSheet, when, problemFactory(test)}, sheetFile), QString());
    QCOMPARE(writeSheet({test, code, SheetKind::AnswerKey, when, problemFactory(test)}, keyFile), QString());
    const QString sheetText = pdfText(sheetFile), keyText = pdfText(keyFile);
    const QString sheet = squeezed(sheetText), key = squeezed(keyText);

    for (const QString& text : {sheet, key}) {
        QVERIFY(text.contains(squeezed(testConfig(test).panelTitle)));
        QVERIFY(text.contains(QStringLiteral("Testcode%1").arg(code)));
        QVERIFY(text.contains(QStringLiteral("2026-12-13")));
    }
    const QList<PageTexts> pages = readByProbe(test, code);
    // Must hold before the loop, which indexes pages up to 9.
    QCOMPARE(pages.size(), 10);
    for (int k = 1; k <= 10; ++k) {
        const PageTexts& page = pages[k - 1];
        // Without a line to look for, the loop below would pass without checking anything.
        QVERIFY(!page.question.isEmpty());
        for (const QString& line : page.question) {
            QVERIFY2(sheet.contains(squeezed(line)), qPrintable(QStringLiteral("problem %1: %2").arg(k).arg(line)));
            QVERIFY2(key.contains(squeezed(line)), qPrintable(QStringLiteral("problem %1: %2").arg(k).arg(line)));
        }
        // Every text contains the empty string, so an empty answer line has to be ruled out before
        // the key is searched for it.
        QVERIFY2(!page.correctAnswerLine.isEmpty(), qPrintable(QStringLiteral("problem %1 judged right").arg(k)));
        QVERIFY2(key.contains(squeezed(page.correctAnswerLine)), qPrintable(page.correctAnswerLine));
        // The same line that the key must show may not appear on the problem sheet, or it would
        // give the answer away.
        QVERIFY2(!sheet.contains(squeezed(page.correctAnswerLine)), qPrintable(page.correctAnswerLine));
    }
    // Each problem of the key says how it is judged.
    QCOMPARE(keyText.count(QRegularExpression(QStringLiteral("^(Tolerance: [0-9.]+ %|Right option: [1-5])"),
                                              QRegularExpression::MultilineOption)),
             10);
    QVERIFY(!sheetText.contains(QStringLiteral("Tolerance:")));
}

void SheetsTest::sameCodeSameSheetOtherCodeOtherSheet() {
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 30));
    // Gives the path of the written sheet, or an empty string on failure, which readAll turns into
    // empty bytes.
    auto write = [&](int code, SheetKind kind, const QDateTime& at, const QString& name) {
        const QString file = dir.filePath(name);
        const QString error = writeSheet({4, code, kind, at, problemFactory(4)}, file);
        return error.isEmpty() ? file : QString();
    };
    for (SheetKind kind : {SheetKind::ProblemSheet, SheetKind::AnswerKey}) {
        const QByteArray a = readAll(write(777, kind, when, QStringLiteral("a.pdf")));
        const QByteArray b = readAll(write(777, kind, when, QStringLiteral("b.pdf")));
        QVERIFY(a.startsWith("%PDF-"));
        QCOMPARE(withoutTimestamps(a), withoutTimestamps(b));
        // Another day changes the date and nothing else.
        const QString later = pdfText(write(777, kind, when.addDays(40), QStringLiteral("c.pdf")));
        QString earlier = pdfText(dir.filePath(QStringLiteral("a.pdf")));
        // Forty days after 13 December is 22 January: 18 days to the end of the year and 22 more.
        // With the date swapped, the two texts must be equal.
        earlier.replace(QStringLiteral("2026-12-13"), QStringLiteral("2027-01-22"));
        QCOMPARE(later, earlier);
        // The very next code already has to give another text.
        QVERIFY(pdfText(write(778, kind, when, QStringLiteral("d.pdf"))) != pdfText(dir.filePath(QStringLiteral("a.pdf"))));
    }
}

void SheetsTest::keyNotesAPageThatDrawsAnew() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("key.pdf"));
    // One test that must carry the note and one that must not, so neither a missing note nor one
    // printed everywhere passes.
    for (int test : {3, 1}) {
        QCOMPARE(writeSheet({test, 90, SheetKind::AnswerKey, QDateTime::currentDateTime(), problemFactory(test)}, file), QString());
        // simplified turns line breaks into single spaces, so the note is found even where it
        // wraps.
        const QString text = pdfText(file).simplified();
        // Test 3 problem 2 draws a new permeability at each opening; no page of test 1 does.
        QCOMPARE(text.count(QStringLiteral("a later opening differs")), test == 3 ? 1 : 0);
    }
}

void SheetsTest::codeInUseIsKeptAfterASheet() {
    QTemporaryDir dir;
    useTestCode(55);
    QCOMPARE(writeSheet({2, 56, SheetKind::ProblemSheet, QDateTime::currentDateTime(), problemFactory(2)}, dir.filePath(QStringLiteral("s.pdf"))),
             QString());
    // The sheet was drawn on code 56, yet 55 must still be the code in use.
    QCOMPARE(currentTestCode(), std::optional<int>(55));
    // The second half starts with no seed set: writing a sheet must leave it unset and not leave
    // its own behind.
    Rng::setTestSeed(std::nullopt);
    QCOMPARE(writeSheet({2, 56, SheetKind::ProblemSheet, QDateTime::currentDateTime(), problemFactory(2)}, dir.filePath(QStringLiteral("s.pdf"))),
             QString());
    QVERIFY(!Rng::testSeed());
}

// Creates the application object that readByProbe relies on to find the probe beside the test's
// executable.
QTEST_MAIN(SheetsTest)
#include "test_sheets.moc"
