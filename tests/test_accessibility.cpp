// A screen reader can use every program: every control has an accessible name, and the result marks
// say which problem they mark and how it went.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "frame/testmenu.h"
#include "programs/program.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data();
    void everyControlHasAName();
    void resultMarksSayHowTheProblemWent();
};

void AccessibilityTest::everyControlHasAName_data() {
    QTest::addColumn<QString>("program");
    for (const QString& name : programNames()) QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::everyControlHasAName() {
    QFETCH(QString, program);
    Harness h;
    auto p = buildProgram(program);
    std::vector<Form*> forms{p->menu.get()};
    for (const auto& page : p->pages) forms.push_back(page.get());
    for (Form* form : forms) {
        // Pages make their controls when first shown; every one of them is checked.
        form->ensureControls();
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (controlKind(w).isEmpty()) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty() || controlKind(w) == QLatin1String("label"),
                     qPrintable(form->formClass() + QLatin1Char('.') + w->objectName()));
        }
    }
}

void AccessibilityTest::resultMarksSayHowTheProblemWent() {
    Harness h;
    TestMenu menu(testConfig(1));
    menu.problemJudged(3, true);
    menu.problemJudged(4, false);
    QCOMPARE(QAccessible::queryAccessibleInterface(menu.Results[2])->text(QAccessible::Name),
             QStringLiteral("Problem 3: correct"));
    QCOMPARE(QAccessible::queryAccessibleInterface(menu.Results[3])->text(QAccessible::Name),
             QStringLiteral("Problem 4: not correct"));
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
