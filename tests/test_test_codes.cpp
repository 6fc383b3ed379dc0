// The test code: reading a typed code, the same data on every page for the same code, a code taken
// before Start, and the menu showing it where nothing else moves.
#include <QAbstractButton>
#include <QTest>

#include "frame/testcode.h"
#include "problems/catalogue.h"
#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/random.h"

using namespace qv;
using namespace qv::testing;

namespace {

// Clears the test code after each test, so no other test inherits one.
struct CodeReset {
    ~CodeReset() { Rng::setTestSeed(std::nullopt); }
};

// What each problem page of a freshly built program shows when first opened: its question lines, and the
// data table beside it.
QList<QStringList> questionsOf(int test) {
    auto started = startedProgram(QStringLiteral("Quarvel%1").arg(test));
    started->makeAllPages();
    QList<QStringList> out;
    for (const auto& form : started->pages) {
        auto* page = qobject_cast<ProblemPage*>(form.get());
        if (!page) continue;
        const QString button = testConfig(test).problemButtonName(page->number());
        // Every problem button is unlocked, as if the ones before had been answered.
        started->menu->findChild<QAbstractButton*>(button)->setEnabled(true);
        if (openFromMenu(*started, button) != page) return {};
        out << page->MemoVraag->lines() + page->problem().dataTable();
        returnsToMenu(*started, *page, QStringLiteral("ReturnButton"));
    }
    return out;
}

}  // namespace

class TestCodesTest : public QObject {
    Q_OBJECT
private slots:
    void readsOnlyWholeNumbersUpToSixDigits_data();
    void readsOnlyWholeNumbersUpToSixDigits();
    void sameCodeSameDataDifferentCodeDifferentData_data();
    void sameCodeSameDataDifferentCodeDifferentData();
    void firstOpeningRecipeIsWhatThePageShows();
    void pageDrawingAnewKeepsFollowingTheCode();
    void codeEnteredBeforeStartRedrawsThePages();
    void codeBoxRefusesWhatIsNoCode();
    void codeLabelAndButtonMoveNothingAndCodeIsFixedAfterStart_data();
    void codeLabelAndButtonMoveNothingAndCodeIsFixedAfterStart();
};

void TestCodesTest::readsOnlyWholeNumbersUpToSixDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: no code
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("five digits") << "48213" << 48213;
    QTest::newRow("largest") << "999999" << 999999;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("plus sign") << "+5" << -1;
    QTest::newRow("seven digits") << "1000000" << -1;
    QTest::newRow("seven digits with zeros") << "0000001" << -1;
    QTest::newRow("letters") << "12a" << -1;
    QTest::newRow("blank before") << " 12" << -1;
    QTest::newRow("decimal") << "1.5" << -1;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << -1;
}

void TestCodesTest::readsOnlyWholeNumbersUpToSixDigits() {
    QFETCH(QString, text);
    QFETCH(int, code);
    const auto read = parseTestCode(text);
    QCOMPARE(read.has_value(), code >= 0);
    if (code >= 0) QCOMPARE(*read, code);
    QCOMPARE(testCodeProblem(text).isEmpty(), code >= 0);
}

void TestCodesTest::sameCodeSameDataDifferentCodeDifferentData_data() {
    QTest::addColumn<int>("test");
    for (int t = 1; t <= 7; ++t) QTest::newRow(qPrintable(QStringLiteral("Quarvel%1").arg(t))) << t;
}

void TestCodesTest::sameCodeSameDataDifferentCodeDifferentData() {
    QFETCH(int, test);
    Harness h;
    CodeReset reset;
    useTestCode(48213);
    const auto first = questionsOf(test);
    QCOMPARE(first.size(), 10);
    useTestCode(48213);
    QCOMPARE(questionsOf(test), first);
    useTestCode(48214);
    const auto other = questionsOf(test);
    QCOMPARE(other.size(), 10);
    int differing = 0;
    for (int k = 0; k < 10; ++k) differing += other[k] != first[k] ? 1 : 0;
    // A page or two may draw few values and agree by chance; most must not.
    QVERIFY2(differing >= 6, qPrintable(QStringLiteral("only %1 pages differ").arg(differing)));
}

void TestCodesTest::firstOpeningRecipeIsWhatThePageShows() {
    // The sheets make each problem themselves, with no page; what they print must be what the page shows.
    Harness h;
    CodeReset reset;
    for (int test = 1; test <= 7; ++test) {
        for (int code : {5, 700001}) {
            useTestCode(code);
            const auto shown = questionsOf(test);
            QCOMPARE(shown.size(), 10);
            // Made in the opposite order to the program's: the order must not matter.
            for (int k = 10; k >= 1; --k) {
                useTestCode(code);
                auto problem = firstOpening(test, k);
                QVERIFY(problem);
                QCOMPARE(problem->question() + problem->dataTable(), shown[k - 1]);
            }
        }
    }
}

void TestCodesTest::pageDrawingAnewKeepsFollowingTheCode() {
    // Test 3 problem 2 draws a new permeability at every opening; the code still fixes the sequence.
    Harness h;
    CodeReset reset;
    auto openings = [] {
        auto started = startedProgram(QStringLiteral("Quarvel3"));
        QStringList seen;
        started->menu->findChild<QAbstractButton*>(QStringLiteral("ButtonProblem2"))->setEnabled(true);
        for (int i = 0; i < 4; ++i) {
            Form* page = openFromMenu(*started, QStringLiteral("ButtonProblem2"));
            if (!page) return QStringList();
            seen << static_cast<ProblemPage*>(page)->MemoVraag->lines().last();
            returnsToMenu(*started, *page, QStringLiteral("ReturnButton"));
        }
        return seen;
    };
    useTestCode(321);
    const QStringList first = openings();
    QCOMPARE(first.size(), 4);
    useTestCode(321);
    QCOMPARE(openings(), first);
    useTestCode(321);
    QCOMPARE(firstOpening(3, 2)->question().last(), first.front());
    QVERIFY(firstOpening(3, 2)->drawsAnewAtEachOpening());
    QVERIFY(!firstOpening(3, 1)->drawsAnewAtEachOpening());
}

void TestCodesTest::codeEnteredBeforeStartRedrawsThePages() {
    Harness h;
    CodeReset reset;
    useTestCode(11);
    auto program = buildProgram(QStringLiteral("Quarvel4"));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    // Pages made before the code is entered are made anew on it, as are those made after.
    program->page(testConfig(4).problemPages[0]);
    program->page(testConfig(4).problemPages[6]);
    menu->open(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->LabelCode->text(), QStringLiteral("Test code 11"));
    h.boxes.queueText(QStringLiteral("4711"));
    QTest::keyClick(menu, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(h.boxes.total(), std::uint64_t(1));
    QCOMPARE(h.boxes.shown().back().kind, BoxKind::Input);
    QCOMPARE(menu->LabelCode->text(), QStringLiteral("Test code 4711"));
    QCOMPARE(menu->LabelCode->accessibleName(), QStringLiteral("Test code 4711"));
    QCOMPARE(currentTestCode(), std::optional<int>(4711));
    // Every page now shows what a program started on 4711 shows.
    program->makeAllPages();
    for (const auto& form : program->pages)
        if (auto* page = qobject_cast<ProblemPage*>(form.get())) {
            useTestCode(4711);
            auto expected = firstOpening(4, page->number());
            page->problem().opened();
            QCOMPARE(page->problem().question(), expected->question());
        }
}

void TestCodesTest::codeBoxRefusesWhatIsNoCode() {
    Harness h;
    CodeReset reset;
    useTestCode(11);
    auto program = buildProgram(QStringLiteral("Quarvel1"));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    menu->open(nullptr);
    auto* first = static_cast<ProblemPage*>(program->page(testConfig(1).problemPages[0]));
    const QStringList before = first->problem().question();
    for (const char* typed : {"1234567", "-3", "12x"}) {
        h.boxes.queueText(QString::fromLatin1(typed));
        QTest::mouseClick(menu->ButtonCode, Qt::LeftButton);
        QCOMPARE(h.boxes.shown().back().reply, BoxReply::Cancel);
    }
    QCOMPARE(menu->LabelCode->text(), QStringLiteral("Test code 11"));
    QCOMPARE(currentTestCode(), std::optional<int>(11));
    QCOMPARE(static_cast<ProblemPage*>(program->page(testConfig(1).problemPages[0]))->problem().question(), before);
}

void TestCodesTest::codeLabelAndButtonMoveNothingAndCodeIsFixedAfterStart_data() {
    QTest::addColumn<int>("test");
    for (int t = 1; t <= 7; ++t) QTest::newRow(qPrintable(QStringLiteral("test %1").arg(t))) << t;
}

void TestCodesTest::codeLabelAndButtonMoveNothingAndCodeIsFixedAfterStart() {
    QFETCH(int, test);
    Harness h;
    CodeReset reset;
    useTestCode(999999);
    auto program = buildProgram(QStringLiteral("Quarvel%1").arg(test));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    menu->open(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QVERIFY(menu->LabelCode->isVisible());
    QVERIFY(menu->ButtonCode->isVisible());
    const QRect label = menu->LabelCode->geometry(), button = menu->ButtonCode->geometry();
    QVERIFY(menu->rect().contains(label) && menu->rect().contains(button));
    QVERIFY(!label.intersects(button));
    // No other control of the menu, in either state, lies under them, the picture included.
    for (bool started : {false, true}) {
        if (started) QTest::mouseClick(menu->ButtonOpen, Qt::LeftButton);
        for (QWidget* w : menu->findChildren<QWidget*>()) {
            if (w == menu->LabelCode || w == menu->ButtonCode || w->parentWidget() != menu || w->isHidden()) continue;
            QVERIFY2(!w->geometry().intersects(label) && !w->geometry().intersects(button), qPrintable(w->objectName()));
        }
    }
    // After Start the data are fixed: the button is gone and Ctrl+K asks nothing.
    QVERIFY(menu->LabelCode->isVisible());
    QVERIFY(!menu->ButtonCode->isVisible());
    const auto boxes = h.boxes.total();
    h.boxes.queueText(QStringLiteral("5"));
    QTest::keyClick(menu, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(h.boxes.total(), boxes);
    QCOMPARE(currentTestCode(), std::optional<int>(999999));
}

QTEST_MAIN(TestCodesTest)
#include "test_test_codes.moc"
