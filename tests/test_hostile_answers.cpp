// Hostile answers on every problem page of every test program: each gets the page's error box and an empty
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

namespace {

using Kind = AnswerCheck::Kind;
using Kinds = QList<int>;

const Kinds kNone{};
const Kinds kNumbers{int(Kind::Positive), int(Kind::NonNegative), int(Kind::AnyNumber), int(Kind::Percentage)};

// The test programs of this build.
QStringList testPrograms() {
    QStringList out;
    for (const QString& name : programNames())
        if (name != QLatin1String("QuarvelSummary")) out << name;
    return out;
}

}  // namespace

void HostileAnswersTest::hostileAnswers_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kinds>("judgedBy");  // the answer checks that take the text as an answer
    struct Row {
        const char* name;
        QString text;
        Kinds judgedBy;
    };
    const Row rows[] = {
        {"1 MB of digits", QString(1 << 20, QLatin1Char('7')), kNone},
        {"control characters", QStringLiteral("1") + QChar(7) + QChar(27) + QStringLiteral("2"), kNone},
        {"NUL", QStringLiteral("5") + QChar(0), kNone},
        {"Arabic-Indic digits", QString::fromUtf8("\u0661\u0662"), kNone},
        {"full-width digits", QString::fromUtf8("\uFF11\uFF12"), kNone},
        {"+-1", "+-1", kNone},
        {"1e", "1e", kNone},
        {".", ".", kNone},
        {"0x10", "0x10", kNone},
        {"1e999", "1e999", kNone},
        {"nan", "nan", kNone},
        {"inf", "inf", kNone},
        {"1,5", "1,5", kNone},
        {"12 ", "12 ", kNone},
        {"-.5", "-.5", {int(Kind::AnyNumber)}},                   // a number, but not a positive one
        {"0", "0", {int(Kind::AnyNumber), int(Kind::NonNegative)}},
        {"2.5", "2.5", kNumbers},                                 // no option has that number
        {"1e300", "1e300", kNumbers},
    };
    for (const QString& program : testPrograms())
        for (const Row& r : rows)
            QTest::newRow(qPrintable(program + QStringLiteral(": ") + QString::fromLatin1(r.name)))
                << program << r.text << r.judgedBy;
}

void HostileAnswersTest::hostileAnswers() {
    QFETCH(QString, program);
    QFETCH(QString, text);
    QFETCH(Kinds, judgedBy);
    Harness h;
    auto built = buildProgram(program);
    built->makeAllPages();
    auto* menu = static_cast<TestMenu*>(built->menu.get());
    int refused = 0;
    for (const auto& form : built->pages) {
        auto* page = qobject_cast<ProblemPage*>(form.get());
        if (!page) continue;
        page->open(page->openingControl());
        const QStringList question = page->MemoVraag->lines();
        const double answer = page->problem().correctAnswer();
        const bool judged = judgedBy.contains(int(page->problem().check().kind));
        h.boxes.clear();
        page->EditVraag->setText(text);
        QTest::keyClick(page->EditVraag, Qt::Key_Return);
        ResultMark* mark = menu->Results[std::size_t(page->number() - 1)];
        const QString where = page->formClass();
        if (judged) {
            QVERIFY2(page->answered(), qPrintable(where));
            QVERIFY2(mark->isVisibleTo(menu), qPrintable(where));
        } else {
            ++refused;
            QVERIFY2(h.boxes.shown().size() == 1, qPrintable(where));
            QCOMPARE(h.boxes.shown()[0].kind, BoxKind::Error);
            // A decimal comma is told how to write the number, on every page that takes a number.
            const QString shown = h.boxes.shown()[0].text;
            if (text == QLatin1String("1,5") && page->problem().check().kind != Kind::Choice)
                QCOMPARE(shown, kDecimalComma);
            else
                QVERIFY2(shown.startsWith(QStringLiteral("Please enter")) ||
                             shown.startsWith(QStringLiteral("A percentage")),
                         qPrintable(where + QStringLiteral(": ") + shown));
            QVERIFY2(page->EditVraag->text().isEmpty(), qPrintable(where));
            QVERIFY2(page->EditVraag->isEnabled(), qPrintable(where));
            QVERIFY2(!page->answered(), qPrintable(where));
            QVERIFY2(!page->ResponsPanel->isVisibleTo(page), qPrintable(where));
            QVERIFY2(mark->isHidden(), qPrintable(where));
        }
        // Whatever the text, the question and the answer it is judged against stay as they were.
        QCOMPARE(page->MemoVraag->lines(), question);
        QCOMPARE(page->problem().correctAnswer(), answer);
        page->hide();
    }
    // Refused answers unlock nothing.
    if (refused == menu->config().problemPages.size())
        for (int k = 2; k <= 10; ++k) QVERIFY(!menu->ProblemButtons[std::size_t(k - 1)]->isEnabled());
}

QTEST_MAIN(HostileAnswersTest)
#include "test_hostile_answers.moc"
