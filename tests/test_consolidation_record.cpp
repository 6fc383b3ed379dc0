// The consolidation coefficient read from a test record (test 4, problem 9): Casagrande's construction
// on a record worked out by hand and on records that do not allow it, and the page judging both the
// drawn coefficient and the one the construction gives on the record as the student reads it.
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <vector>

#include "problems/test4/casagrande.h"
#include "problems/test4/test4.h"
#include "tests/support.h"
#include "toolkit/controls.h"
#include "toolkit/notation.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;
using qv::test4::RecordRow;

namespace {

constexpr double kTolerance = 10;  // percent

// The page on a menu of its own, drawn from a seed, its question asked so that the record stands beside it.
struct RecordPage : PageOnMenu {
    explicit RecordPage(quint64 seed) : PageOnMenu(4, 9, QStringLiteral("TFP49"), seeded(seed)) {
        Rng::setTestSeed(std::nullopt);
        page->EditVraagEnter();
    }
    static std::unique_ptr<Problem> seeded(quint64 seed) {
        Rng::setTestSeed(seed);
        return test4::makeTFP49();
    }
    Problem& problem() { return page->problem(); }
    double thickness() {
        const auto m = QRegularExpression(QStringLiteral("sample of (\\d\\.\\d) mm")).match(problem().question()[0]);
        return m.captured(1).toDouble();
    }
    // The rows of the table as they read, below its two heading lines.
    std::vector<RecordRow> rows() {
        std::vector<RecordRow> rows;
        const QStringList lines = page->findChild<Memo*>(QStringLiteral("MemoList"))->lines();
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            rows.push_back({f[0].toDouble(), f[1].toDouble()});
        }
        return rows;
    }
};

// Just inside (0.999) or just outside (1.001) the tolerance of `value`, above or below it.
double edge(double value, double side, double factor) { return value * (1 + side * factor * kTolerance / 100); }

}  // namespace

class ConsolidationRecordTest : public QObject {
    Q_OBJECT
    Harness harness;

private slots:
    void constructionOnARecordWorkedOutByHand();
    void noConstructionWhereTheRecordDoesNotAllowIt_data();
    void noConstructionWhereTheRecordDoesNotAllowIt();
    void drawnAndConstructedCoefficientsBothRight();
    void constructedValueTypedFromTheResponseIsJudgedRight();
};

void ConsolidationRecordTest::constructionOnARecordWorkedOutByHand() {
    // A sample 20 mm thick, so (h/2)² = 100 mm². Start: 2 * 0.10 - 0.15 = 0.05 mm. The steepest segment,
    // 100 to 1000 s, rises 0.5 mm a decade; the creep line through the last two rows 0.1 mm a decade.
    // They meet at log t = 3.5, at 0.30 + 1.5 * 0.5 = 1.05 mm. Half-way, 0.55 mm, is reached at
    // log t = 2 + 0.25 / 0.5 = 2.5, so t50 = 10^2.5 s and cv = 0.197 * 100 / 10^2.5 mm²/s.
    const std::vector<RecordRow> rows = {{10, 0.10},   {40, 0.15},    {100, 0.30},
                                         {1000, 0.80}, {10000, 1.10}, {100000, 1.20}};
    const auto c = test4::casagrande(20.0, rows);
    QVERIFY(c);
    QVERIFY(std::abs(c->d0 - 0.05) < 1e-12);
    QVERIFY(std::abs(c->d100 - 1.05) < 1e-12);
    QVERIFY(std::abs(c->t50 - std::pow(10.0, 2.5)) < 1e-9);
    QVERIFY(std::abs(c->cv - 19.7 / std::pow(10.0, 2.5)) < 1e-12);
}

void ConsolidationRecordTest::noConstructionWhereTheRecordDoesNotAllowIt_data() {
    QTest::addColumn<std::vector<RecordRow>>("rows");
    QTest::newRow("two rows") << std::vector<RecordRow>{{10, 0.1}, {40, 0.2}};
    QTest::newRow("no reading at four times the first")
        << std::vector<RecordRow>{{10, 0.10}, {30, 0.15}, {100, 0.30}, {1000, 0.80}, {10000, 1.10}};
    QTest::newRow("times out of order")
        << std::vector<RecordRow>{{10, 0.10}, {40, 0.15}, {1000, 0.80}, {100, 0.30}, {10000, 1.10}};
    // Still speeding up at the end: the steepest tangent is the creep line itself, and nothing meets it.
    QTest::newRow("steepest at the end")
        << std::vector<RecordRow>{{10, 0.10}, {40, 0.12}, {100, 0.20}, {1000, 0.50}, {10000, 1.50}};
    // A sample that swells back: half-way lies below the first reading.
    QTest::newRow("half-way never reached")
        << std::vector<RecordRow>{{10, 0.0}, {40, 1.0}, {100, 1.0}, {1000, 0.5}, {10000, 0.4}};
}

void ConsolidationRecordTest::noConstructionWhereTheRecordDoesNotAllowIt() {
    QFETCH(std::vector<RecordRow>, rows);
    QVERIFY(!test4::casagrande(4.0, rows));
}

void ConsolidationRecordTest::drawnAndConstructedCoefficientsBothRight() {
    bool gapSeen = false;
    for (quint64 seed = 1; seed <= 40; ++seed) {
        RecordPage s(seed);
        const Problem& p = s.problem();
        const QString where = QStringLiteral("seed %1").arg(seed);
        const double cv = p.correctAnswer();
        const auto c = test4::casagrande(s.thickness(), s.rows());
        QVERIFY2(c, qPrintable(where));
        const double built = c->cv;
        // The creep in the record lifts both ends of the construction; it lands above the drawn value.
        QVERIFY2(built > cv && built < 1.4 * cv, qPrintable(where + QStringLiteral(": %1 vs %2").arg(built).arg(cv)));

        for (double side : {1.0, -1.0}) {
            QVERIFY2(p.isCorrect(edge(cv, side, 0.999)), qPrintable(where));
            QVERIFY2(p.isCorrect(edge(built, side, 0.999)), qPrintable(where));
        }
        // Just outside both: below the drawn value, above the constructed one, and between them where
        // their tolerances leave a gap.
        QVERIFY2(!p.isCorrect(edge(cv, -1, 1.001)), qPrintable(where));
        QVERIFY2(!p.isCorrect(edge(built, 1, 1.001)), qPrintable(where));
        if (edge(cv, 1, 1) < edge(built, -1, 1)) {
            gapSeen = true;
            QVERIFY2(!p.isCorrect(edge(cv, 1, 1.001)), qPrintable(where));
            QVERIFY2(!p.isCorrect(edge(built, -1, 1.001)), qPrintable(where));
        }

        // The page's own answer first, as it was; the constructed value right below it.
        const QStringList r = p.response();
        QCOMPARE(r.size(), 4);
        QCOMPARE(r[0], QStringLiteral("The correct answer is ") + fmt(cv, 5, 3) + QStringLiteral(" mm²/s."));
        QCOMPARE(r[1], QStringLiteral("Casagrande's construction on this record gives about ") + fmt(built, 5, 3) +
                           QStringLiteral(" mm²/s."));
        QCOMPARE(r[2], QStringLiteral("  "));
        QCOMPARE(r[3], QStringLiteral(
                           "This requires a careful graphical analyis, using Casagrande's procedure (the log(t)-method)."));
    }
    QVERIFY(gapSeen);
}

void ConsolidationRecordTest::constructedValueTypedFromTheResponseIsJudgedRight() {
    // Wrong answers reveal the response; the value its second line gives is then right on a fresh page.
    for (quint64 seed : {3, 17, 29}) {
        QString shown;
        {
            RecordPage s(seed);
            s.page->EditVraag->setText(QStringLiteral("1"));
            QTest::keyClick(s.page->EditVraag, Qt::Key_Return);
            QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("Your answer is not correct."));
            const auto m = QRegularExpression(QStringLiteral("gives about (\\d\\.\\d{3}) mm²/s\\.$"))
                               .match(s.page->MemoRespons->lines().value(1));
            QVERIFY2(m.hasMatch(), qPrintable(s.page->MemoRespons->lines().join('\n')));
            shown = m.captured(1);
        }
        RecordPage s(seed);
        s.page->EditVraag->setText(shown);
        QTest::keyClick(s.page->EditVraag, Qt::Key_Return);
        QCOMPARE(s.page->ResponsVraag->text(), QStringLiteral("Your answer is correct."));
        QVERIFY(!s.page->MemoRespons->isVisibleTo(s.page.get()));
    }
}

QTEST_MAIN(ConsolidationRecordTest)
#include "test_consolidation_record.moc"
