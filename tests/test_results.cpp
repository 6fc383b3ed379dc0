// The end of a test: the score beside the closing words, and the result sheet a student may save,
// with every answer typed and its verdict; a save that fails says why and the program still ends.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "frame/testcode.h"
#include "programs/program.h"
#include "tests/pdftext.h"
#include "tests/support.h"
#include "toolkit/application.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

struct Answered {
    QString typed, verdict, correctAnswerLine;
};

// Plays Quarvel1 on code 2024 to the end: the problems in `right` answered with their correct value, the
// others with a value far off. Returns what each page judged; the end-of-test message comes up meanwhile.
QList<Answered> playTest(Program& program, const QSet<int>& right) {
    QList<Answered> answers;
    const TestConfig& config = testConfig(1);
    for (int k = 1; k <= 10; ++k) {
        auto* page = qobject_cast<ProblemPage*>(openFromMenu(program, config.problemButtonName(k)));
        if (!page) return {};
        const Problem& problem = page->problem();
        double value = problem.correctAnswer();
        if (problem.comparesAbsolute()) value = std::abs(value);
        QString typed = problem.check().kind == AnswerCheck::Kind::Choice
                            ? QString::number(right.contains(k) ? int(value) : int(value) % 2 + 1)
                            : QString::number(right.contains(k) ? value : std::abs(value) * 10 + 100, 'g', 12);
        QTest::keyClicks(page->EditVraag, typed);
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
        answers << Answered{typed, page->answeredCorrectly() ? problem.rightVerdict() : problem.wrongVerdict(),
                            problem.correctAnswerLine()};
        // Back from the tenth, the end of the test comes at once and the program ends.
        if (!returnsToMenu(program, *page, QStringLiteral("ReturnButton")) && k < 10) return {};
    }
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return answers;
}

struct Run {
    Harness harness;
    std::unique_ptr<Program> program;
    Run() {
        resetTermination();
        useTestCode(2024);
        program = startedProgram(QStringLiteral("Quarvel1"));
    }
    ~Run() {
        program.reset();
        resetTermination();
        Rng::setTestSeed(std::nullopt);
    }
    int marks(ResultMark::Look look) const {
        int n = 0;
        for (ResultMark* r : static_cast<TestMenu*>(program->menu.get())->Results) n += !r->isHidden() && r->look() == look;
        return n;
    }
};

}  // namespace

class ResultsTest : public QObject {
    Q_OBJECT
private slots:
    void scoreLineMatchesTheMarks_data();
    void scoreLineMatchesTheMarks();
    void savedSheetCarriesEveryAnswerAndVerdict();
    void failedSaveSaysWhyAndTheProgramStillEnds();
};

void ResultsTest::scoreLineMatchesTheMarks_data() {
    QTest::addColumn<QList<int>>("right");
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("seven") << QList<int>{1, 2, 3, 5, 6, 8, 10};
    QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void ResultsTest::scoreLineMatchesTheMarks() {
    QFETCH(QList<int>, right);
    Run run;
    const auto answers = playTest(*run.program, QSet<int>(right.begin(), right.end()));
    QCOMPARE(answers.size(), 10);
    QCOMPARE(run.marks(ResultMark::Look::Ok), right.size());
    QCOMPARE(run.marks(ResultMark::Look::Cancel), 10 - right.size());
    const auto& shown = run.harness.boxes.shown();
    QCOMPARE(shown.back().kind, BoxKind::Info);
    QVERIFY(shown.back().text.startsWith(QStringLiteral("End of test. \r\rWhen repeating this test")));
    QVERIFY(shown.back().text.endsWith(
        QStringLiteral("different.\r\rYou answered %1 of the 10 problems correctly.").arg(right.size())));
    // OK alone writes nothing and ends.
    QCOMPARE(shown.back().reply, BoxReply::Ok);
    QVERIFY(terminated());
}

void ResultsTest::savedSheetCarriesEveryAnswerAndVerdict() {
    Run run;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("results.pdf"));
    run.harness.boxes.queue(BoxReply::Save);
    run.harness.boxes.queueText(file);
    const auto answers = playTest(*run.program, {2, 3, 5, 9});
    QCOMPARE(answers.size(), 10);
    QVERIFY(terminated());
    const QString text = pdfText(file);
    const QString all = squeezed(text);
    QVERIFY(all.contains(QStringLiteral("Quarvel1")));
    QVERIFY(all.contains(QStringLiteral("Testcode2024")));
    QVERIFY(all.contains(squeezed(QStringLiteral("You answered 4 of the 10 problems correctly."))));
    // In order: each problem, what was typed, its verdict and the right answer.
    qsizetype at = 0;
    for (int k = 1; k <= 10; ++k) {
        const Answered& a = answers[k - 1];
        for (const QString& part : {QStringLiteral("Problem %1").arg(k), QStringLiteral("Answer typed: ") + a.typed, a.verdict,
                                    a.correctAnswerLine}) {
            const qsizetype found = all.indexOf(squeezed(part), at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("problem %1: %2").arg(k).arg(part)));
            at = found;
        }
    }
    QCOMPARE(text.count(QStringLiteral("Your answer is correct.")) + text.count(QStringLiteral("That is correct.")), 4);
}

void ResultsTest::failedSaveSaysWhyAndTheProgramStillEnds() {
    Run run;
    QTemporaryDir dir;
    const QString nowhere = dir.filePath(QStringLiteral("missing/results.pdf"));
    const QString folder = dir.path();
    // Twice wrong (a missing folder, a folder), then the student gives up and ends.
    run.harness.boxes.queue(BoxReply::Save);
    run.harness.boxes.queueText(nowhere);
    run.harness.boxes.queue(BoxReply::Ok);  // the error box
    run.harness.boxes.queue(BoxReply::Save);
    run.harness.boxes.queueText(folder);
    run.harness.boxes.queue(BoxReply::Ok);  // the error box
    run.harness.boxes.queue(BoxReply::Ok);  // the end-of-test message: end
    const auto before = run.harness.boxes.total();
    QCOMPARE(playTest(*run.program, {1}).size(), 10);
    QVERIFY(terminated());
    const auto shown = run.harness.boxes.shownSince(before);
    const QList<BoxKind> kinds{BoxKind::Info, BoxKind::SaveFile, BoxKind::Error, BoxKind::Info,
                               BoxKind::SaveFile, BoxKind::Error, BoxKind::Info};
    QCOMPARE(qsizetype(shown.size()), kinds.size());
    for (qsizetype i = 0; i < kinds.size(); ++i) QCOMPARE(shown[std::size_t(i)].kind, kinds[i]);
    QVERIFY(shown[2].text.startsWith(QStringLiteral("The results could not be saved: cannot write ")));
    QVERIFY(shown[5].text.contains(QStringLiteral("is a folder")));
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

QTEST_MAIN(ResultsTest)
#include "test_results.moc"
