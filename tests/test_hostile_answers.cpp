// Hostile answers on every real problem page of Quarvel1: each gets the page's error box and an empty
// answer box, or a judgement where the grammar allows it; nothing else on the page or the menu changes.
#include <QApplication>
#include <QTest>

#include "frame/problempage.h"
#include "frame/testmenu.h"
#include "programs/program.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

class HostileAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void hostileAnswers_data();
    void hostileAnswers();
};

void HostileAnswersTest::hostileAnswers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("judged");
    QTest::newRow("1 MB of digits") << QString(1 << 20, QLatin1Char('7')) << false;
    QTest::newRow("control characters") << (QStringLiteral("1") + QChar(7) + QChar(27) + QStringLiteral("2")) << false;
    QTest::newRow("NUL") << (QStringLiteral("5") + QChar(0)) << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF12") << false;
    QTest::newRow("+-1") << "+-1" << false;
    QTest::newRow("1e") << "1e" << false;
    QTest::newRow(".") << "." << false;
    QTest::newRow("-.5") << "-.5" << false;  // a number, but not a positive one
    QTest::newRow("0x10") << "0x10" << false;
    QTest::newRow("1e999") << "1e999" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("1,5") << "1,5" << false;
    QTest::newRow("12 ") << "12 " << false;
    QTest::newRow("1e300 is a number") << "1e300" << true;
}

void HostileAnswersTest::hostileAnswers() {
    QFETCH(QString, text);
    QFETCH(bool, judged);
    Harness h;
    auto program = buildProgram(QStringLiteral("Quarvel1"));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    for (const auto& form : program->pages) {
        auto* page = qobject_cast<ProblemPage*>(form.get());
        if (!page) continue;
        page->open(page->openingControl());
        const QStringList question = page->MemoVraag->lines();
        const double answer = page->problem().correctAnswer();
        h.boxes.clear();
        page->EditVraag->setText(text);
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
        ResultMark* mark = menu->Results[std::size_t(page->number() - 1)];
        if (judged) {
            QVERIFY(page->answered());
            QVERIFY(mark->isVisibleTo(menu));
        } else {
            QCOMPARE(int(h.boxes.shown().size()), 1);
            QCOMPARE(h.boxes.shown()[0].kind, BoxKind::Error);
            QVERIFY2(h.boxes.shown()[0].text.startsWith(QStringLiteral("Please enter")) ||
                         h.boxes.shown()[0].text.startsWith(QStringLiteral("A percentage")),
                     qPrintable(h.boxes.shown()[0].text));
            QVERIFY(page->EditVraag->text().isEmpty());
            QVERIFY(page->EditVraag->isEnabled());
            QVERIFY(!page->answered());
            QVERIFY(!page->ResponsPanel->isVisibleTo(page));
            QVERIFY(mark->isHidden());
        }
        QCOMPARE(page->MemoVraag->lines(), question);
        QCOMPARE(page->problem().correctAnswer(), answer);
        page->hide();
    }
    for (int k = 2; k <= 10; ++k)
        if (!judged) QVERIFY(!menu->ProblemButtons[std::size_t(k - 1)]->isEnabled());
}

QTEST_MAIN(HostileAnswersTest)
#include "test_hostile_answers.moc"
