// A program's windows take turns in one place: the first opens centred, every later page and the menu where
// the window shown before it stood, wherever the student moved that one.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "programs/program.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void eachWindowOpensWhereTheOneBeforeStood_data();
    void eachWindowOpensWhereTheOneBeforeStood();
};

namespace {

QPoint centred() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.center() - QPoint(Form::kWidth / 2, Form::kHeight / 2);
}

}  // namespace

void WindowPlacementTest::eachWindowOpensWhereTheOneBeforeStood_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("first");   // a button of the menu and the page it opens
    QTest::addColumn<QString>("second");  // another one
    QTest::newRow("a problem, then a lesson") << "Quarvel1" << "ButtonVraag1" << "ButtonLesson1";
    QTest::newRow("two lessons of the summary") << "QuarvelSummary" << "ButtonLesson31" << "ButtonLesson12";
}

void WindowPlacementTest::eachWindowOpensWhereTheOneBeforeStood() {
    QFETCH(QString, program);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Harness h;
    for (int run = 0; run < 2; ++run) {
        // A program started after another was closed opens centred again, not where the other was left.
        auto started = startedProgram(program);
        QVERIFY(started);
        Form& menu = *started->menu;
        QCOMPARE(menu.pos(), centred());

        const QPoint moved(37 + run, 61), movedAgain(120, 90 + run), third(5, 7);
        menu.move(moved);
        Form* page = openFromMenu(*started, first);
        QVERIFY(page);
        QCOMPARE(page->pos(), moved);

        page->move(movedAgain);
        QVERIFY(returnsToMenu(*started, *page, QStringLiteral("ReturnButton")));
        QCOMPARE(menu.pos(), movedAgain);

        // A page opened before opens at the menu's place, not where it stood itself.
        Form* other = openFromMenu(*started, second);
        QVERIFY(other && other != page);
        QCOMPARE(other->pos(), movedAgain);
        other->move(third);
        QVERIFY(returnsToMenu(*started, *other, QStringLiteral("ReturnSpeed")));
        QCOMPARE(menu.pos(), third);
        QCOMPARE(openFromMenu(*started, first), page);
        QCOMPARE(page->pos(), third);
        QVERIFY(returnsToMenu(*started, *page, QStringLiteral("ReturnButton")));
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "test_window_placement.moc"
