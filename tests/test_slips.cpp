// Naming the slip behind a wrong answer: which slips may be named, which one an answer matches,
// and where the page shows it.
#include <QTest>
#include <cmath>

#include "frame/slips.h"
#include "frame/testconfig.h"
#include "problems/catalogue.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Correct answer 10 within 5 %, with the slips it is given.
class SlipFixture : public Problem {
public:
    explicit SlipFixture(QList<Slip> slips = {}, AnswerCheck check = AnswerCheck::positive(), bool absolute = false)
        : slips_(std::move(slips)), check_(std::move(check)), absolute_(absolute) {}
    void drawData(Rng&) override {}
    QStringList question() const override { return {"What is ten?"}; }
    AnswerCheck check() const override { return check_; }
    double correctAnswer() const override { return check_.kind == AnswerCheck::Kind::Choice ? 1 : 10; }
    bool comparesAbsolute() const override { return absolute_; }
    QString correctAnswerLine() const override { return "The correct answer is 10."; }
    QStringList explanation() const override { return {"Ten is ten.", "Twice five is ten."}; }
    QList<Slip> slips() const override { return slips_; }

private:
    QList<Slip> slips_;
    AnswerCheck check_;
    bool absolute_;
};

const QString twice = QStringLiteral("This is twice the answer.");
const QString quarter = QStringLiteral("This is a quarter of the answer.");

SlipFixture twoSlips() { return SlipFixture({{20, twice}, {2.5, quarter}}); }

}  // namespace

class SlipsTest : public QObject {
    Q_OBJECT
private slots:
    void answerMatchesWithinTheToleranceOfTheSlip_data();
    void answerMatchesWithinTheToleranceOfTheSlip();
    void pageSlipsComeBeforeSharedOnes();
    void aPageThatHidesItsAnswerNamesNoSharedSlip();
    void nearMissesAreNeverNamed();
    void coincidingSlipsAreNeitherNamed();
    void powersOfTenAndTheSign_data();
    void powersOfTenAndTheSign();
    void choicePagesNameTheirOptionsOnly();
    void pageShowsTheMessageBelowItsOwnLines();
    void everyPageNamesOnlySlipsThatCanBeToldApart_data();
    void everyPageNamesOnlySlipsThatCanBeToldApart();
};

void SlipsTest::answerMatchesWithinTheToleranceOfTheSlip_data() {
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("the slip itself") << 20.0 << twice;
    QTest::newRow("5 % above the slip") << 21.0 << twice;
    QTest::newRow("5 % below the slip") << 19.0 << twice;
    QTest::newRow("just outside, above") << 21.05 << QString();
    QTest::newRow("just outside, below") << 18.95 << QString();
    QTest::newRow("tolerance of the slip, not of the answer") << 2.625 << quarter;
    QTest::newRow("just outside the small slip") << 2.63 << QString();
    QTest::newRow("a far answer") << 37.0 << QString();
}

void SlipsTest::answerMatchesWithinTheToleranceOfTheSlip() {
    QFETCH(double, answer);
    QFETCH(QString, message);
    QCOMPARE(slipMessage(twoSlips(), answer), message);
}

void SlipsTest::pageSlipsComeBeforeSharedOnes() {
    // 100 is also ten times the answer: the page's own, more specific, sentence wins.
    const QString inCm = QStringLiteral("This is in cm; the question asks for mm.");
    SlipFixture p({{100, inCm}});
    QCOMPARE(slipMessage(p, 100), inCm);
    QVERIFY(slipMessage(SlipFixture(), 100).contains("10 times too large"));
    // The shared slip that could be taken for the page's is left out altogether.
    for (const Slip& s : namedSlips(p)) QVERIFY(s.message == inCm || std::abs(s.value - 100) > 20);
    // Near ten times the answer, not on it: the page's sentence still takes the place of the shared one.
    const QString inMs2 = QStringLiteral("This is in m/s²; the question asks for multiples of g.");
    SlipFixture near({{98.1, inMs2}});
    QCOMPARE(slipMessage(near, 98.1), inMs2);
    QCOMPARE(slipMessage(near, 100), inMs2);
    QVERIFY(slipMessage(near, 1000).contains("100 times too large"));
}

void SlipsTest::aPageThatHidesItsAnswerNamesNoSharedSlip() {
    struct Hidden : SlipFixture {
        bool namesSharedSlips() const override { return false; }
    } hidden;
    QCOMPARE(slipMessage(hidden, 100), QString());
    QCOMPARE(slipMessage(hidden, 0.01), QString());
    QVERIFY(namedSlips(hidden).isEmpty());
}

void SlipsTest::nearMissesAreNeverNamed() {
    // Within twice the 5 % of 10 a slip cannot be told from a near miss of the answer.
    const QString near = QStringLiteral("Near.");
    QCOMPARE(slipMessage(SlipFixture({{10.95, near}}), 10.95), QString());
    QCOMPARE(slipMessage(SlipFixture({{9.05, near}}), 9.05), QString());
    QCOMPARE(slipMessage(SlipFixture({{11.2, near}}), 11.2), near);
    QCOMPARE(slipMessage(SlipFixture({{8.8, near}}), 8.8), near);
}

void SlipsTest::coincidingSlipsAreNeitherNamed() {
    const QString a = QStringLiteral("Slip a."), b = QStringLiteral("Slip b."), c = QStringLiteral("Slip c.");
    // 20 and 21.5: an answer of 20.7 is within 5 % of both.
    SlipFixture p({{20, a}, {21.5, b}, {40, c}});
    QCOMPARE(slipMessage(p, 20), QString());
    QCOMPARE(slipMessage(p, 21.5), QString());
    QCOMPARE(slipMessage(p, 20.7), QString());
    QCOMPARE(slipMessage(p, 40), c);
    // Far enough apart that no answer matches both: each is named.
    SlipFixture q({{20, a}, {22.5, b}});
    QCOMPARE(slipMessage(q, 20), a);
    QCOMPARE(slipMessage(q, 22.5), b);
}

void SlipsTest::powersOfTenAndTheSign_data() {
    QTest::addColumn<bool>("anyNumber");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("message");
    const QString sign = QStringLiteral("The sign is reversed");
    QTest::newRow("ten times") << false << false << 100.0 << "10 times too large";
    QTest::newRow("a tenth") << false << false << 1.0 << "10 times too small";
    QTest::newRow("a hundred times") << false << false << 1020.0 << "100 times too large";
    QTest::newRow("a hundredth") << false << false << 0.1 << "100 times too small";
    QTest::newRow("a thousand times") << false << false << 9600.0 << "1000 times too large";
    QTest::newRow("a thousandth") << false << false << 0.01 << "1000 times too small";
    QTest::newRow("three times: nothing") << false << false << 30.0 << "";
    QTest::newRow("sign reversed where judged") << true << false << -10.0 << sign;
    QTest::newRow("a negative power of ten") << true << false << -100.0 << "";
    QTest::newRow("sign not judged") << true << true << -10.0 << "";
    QTest::newRow("absolute page, unit slip of either sign") << true << true << -1000.0 << "100 times too large";
}

void SlipsTest::powersOfTenAndTheSign() {
    QFETCH(bool, anyNumber);
    QFETCH(bool, absolute);
    QFETCH(double, answer);
    QFETCH(QString, message);
    SlipFixture p({}, anyNumber ? AnswerCheck::anyNumber() : AnswerCheck::positive(), absolute);
    const QString named = slipMessage(p, answer);
    if (message.isEmpty())
        QCOMPARE(named, QString());
    else
        QVERIFY2(named.startsWith(message) || named.contains(message), qPrintable(named));
}

void SlipsTest::choicePagesNameTheirOptionsOnly() {
    const QString misconception = QStringLiteral("Option 3 takes the total stress for the effective stress.");
    SlipFixture p({{3, misconception}, {1, QStringLiteral("The right option is no slip.")}}, AnswerCheck::choice(4));
    QCOMPARE(slipMessage(p, 3), misconception);
    QCOMPARE(slipMessage(p, 2), QString());
    QCOMPARE(slipMessage(p, 4), QString());
    // No unit or sign slips among options.
    QCOMPARE(namedSlips(p).size(), 1);
}

void SlipsTest::pageShowsTheMessageBelowItsOwnLines() {
    Harness h;
    auto fixture = std::make_unique<SlipFixture>(QList<Slip>{{20, twice}, {2.5, quarter}});
    const QStringList own = fixture->response();
    PageOnMenu slipped(1, 1, QStringLiteral("TFX1"), std::move(fixture));
    slipped.page->EditVraagEnter();
    QTest::keyClicks(slipped.page->EditVraag, "20.4");
    QTest::keyClick(slipped.page->EditVraag, Qt::Key_Return);
    QCOMPARE(slipped.page->MemoRespons->lines(), (own + QStringList{QString(), twice}));
    QCOMPARE(slipped.page->ResponsVraag->text(), QStringLiteral("Your answer is not correct."));

    // A wrong answer that is no slip leaves the page's lines alone.
    PageOnMenu plain(1, 1, QStringLiteral("TFX1"), std::make_unique<SlipFixture>(QList<Slip>{{20, twice}}));
    plain.page->EditVraagEnter();
    QTest::keyClicks(plain.page->EditVraag, "33");
    QTest::keyClick(plain.page->EditVraag, Qt::Key_Return);
    QCOMPARE(plain.page->MemoRespons->lines(), own);
}

void SlipsTest::everyPageNamesOnlySlipsThatCanBeToldApart_data() {
    QTest::addColumn<int>("test");
    for (int t = 1; t <= 7; ++t) QTest::newRow(qPrintable(QStringLiteral("test %1").arg(t))) << t;
}

// Over many draws of every page: a named slip is never an answer the page would judge right, nor one
// within twice the tolerance of it, and no answer can match two named slips at once.
void SlipsTest::everyPageNamesOnlySlipsThatCanBeToldApart() {
    QFETCH(int, test);
    const TestConfig& config = testConfig(test);
    for (int k = 1; k <= 10; ++k) {
        const std::string key = config.problemPages[k - 1].toStdString();
        for (quint64 seed = 1; seed <= 500; ++seed) {
            // As the student first sees the page: some pages work out their answer only when opened.
            Rng::setTestSeed(seed);
            const auto p = firstOpening(test, k);
            Rng::setTestSeed(std::nullopt);
            const QList<Slip> named = namedSlips(*p);
            const double tol = p->tolerancePercent();
            const bool choice = p->check().kind == AnswerCheck::Kind::Choice;
            auto as = [&](double x) { return p->comparesAbsolute() ? std::abs(x) : x; };
            for (qsizetype i = 0; i < named.size(); ++i) {
                const double s = as(named[i].value);
                const QString where = QStringLiteral("%1 seed %2: \"%3\" at %4")
                                          .arg(QString::fromStdString(key)).arg(seed).arg(named[i].message).arg(s);
                QVERIFY2(!p->isCorrect(named[i].value), qPrintable(where + " is judged right"));
                if (choice) continue;
                const double c = as(p->correctAnswer());
                QVERIFY2(std::abs(s - c) > 2 * tol / 100 * p->divisor(), qPrintable(where + " is a near miss"));
                // Slip values meet where s(1 + tol) = t(1 - tol): no answer lies within tol of both.
                for (qsizetype j = i + 1; j < named.size(); ++j) {
                    const double t = as(named[j].value);
                    const double small = std::min(std::abs(s), std::abs(t)), big = std::max(std::abs(s), std::abs(t));
                    QVERIFY2((s < 0) != (t < 0) || small * (1 + tol / 100) < big * (1 - tol / 100),
                             qPrintable(where + " coincides with \"" + named[j].message + "\""));
                }
            }
        }
    }
}

QTEST_MAIN(SlipsTest)
#include "test_slips.moc"
