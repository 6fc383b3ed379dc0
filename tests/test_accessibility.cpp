// A screen reader can use every program: every window is a window named by its caption, every control has an
// accessible name, the result marks say which problem they mark and how it went once there is a verdict, and
// a page says its verdict aloud as it judges.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "frame/problempage.h"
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
    void windowsAndPanelsHaveTheirRoles_data();
    void windowsAndPanelsHaveTheirRoles();
    void verdictIsAnnounced_data();
    void verdictIsAnnounced();
};

namespace {

// The alerts raised while one is alive, as a screen reader would hear them.
struct AlertRecorder {
    struct Alert {
        QAccessible::Role role;
        QString text;
    };
    static inline std::vector<Alert> alerts;
    QAccessible::UpdateHandler previous;
    // Events reach a handler only while the platform's accessibility is on, as a screen reader turns it on;
    // the offscreen platform is switched by hand, as Qt's own tests do.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    bool wasActive = platform->isActive();

    AlertRecorder() : previous(QAccessible::installUpdateHandler(&record)) {
        alerts.clear();
        platform->setActive(true);
    }
    ~AlertRecorder() {
        QAccessible::installUpdateHandler(previous);
        platform->setActive(wasActive);
    }
    static void record(QAccessibleEvent* event) {
        if (event->type() != QAccessible::Alert) return;
        QAccessibleInterface* face = event->accessibleInterface();
        alerts.push_back({face->role(), face->text(QAccessible::Name)});
    }
    static QStringList texts() {
        QStringList out;
        for (const Alert& a : alerts) out << a.text;
        return out;
    }
};

QList<Form*> formsOf(Program& program) {
    program.makeAllPages();
    QList<Form*> forms{program.menu.get()};
    for (const auto& page : program.pages) forms << page.get();
    return forms;
}

}  // namespace

void AccessibilityTest::everyControlHasAName_data() {
    QTest::addColumn<QString>("program");
    for (const QString& name : programNames()) QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::everyControlHasAName() {
    QFETCH(QString, program);
    Harness h;
    auto p = buildProgram(program);
    p->makeAllPages();
    std::vector<Form*> forms{p->menu.get()};
    for (const auto& page : p->pages) forms.push_back(page.get());
    for (Form* form : forms) {
        // Pages make their controls when first shown; every one of them is checked.
        form->ensureControls();
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (controlKind(w).isEmpty()) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            // A result mark has no name until its problem is judged (resultMarksSayHowTheProblemWent).
            const bool nameless = controlKind(w) == QLatin1String("label") ||
                                  (controlKind(w) == QLatin1String("mark") && w->isHidden());
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty() || nameless,
                     qPrintable(form->formClass() + QLatin1Char('.') + w->objectName()));
        }
    }
}

void AccessibilityTest::resultMarksSayHowTheProblemWent() {
    Harness h;
    TestMenu menu(testConfig(1));
    auto name = [&](int k) {
        return QAccessible::queryAccessibleInterface(menu.Results[std::size_t(k - 1)])->text(QAccessible::Name);
    };
    menu.open(nullptr);
    menu.ButtonOpenClick();
    // Before any answer the marks are hidden and say nothing: a name would read as a verdict.
    for (int k = 1; k <= 10; ++k) QCOMPARE(name(k), QString());
    menu.problemJudged(3, true);
    menu.problemJudged(4, false);
    QCOMPARE(name(3), QStringLiteral("Problem 3: correct"));
    QCOMPARE(name(4), QStringLiteral("Problem 4: not correct"));
    QCOMPARE(name(5), QString());
    // Hidden again (a test started over), a mark is silent again.
    menu.Results[2]->hide();
    QCOMPARE(name(3), QString());
}

void AccessibilityTest::windowsAndPanelsHaveTheirRoles_data() {
    QTest::addColumn<QString>("program");
    for (const QString& name : programNames()) QTest::newRow(qPrintable(name)) << name;
}

void AccessibilityTest::windowsAndPanelsHaveTheirRoles() {
    QFETCH(QString, program);
    Harness h;
    auto p = buildProgram(program);
    for (Form* form : formsOf(*p)) {
        form->ensureControls();
        const QString where = form->formClass();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
        QVERIFY2(!form->windowTitle().isEmpty(), qPrintable(where));
        for (Panel* panel : form->findChildren<Panel*>()) {
            const QAccessible::Role role = QAccessible::queryAccessibleInterface(panel)->role();
            QVERIFY2(role != QAccessible::Border && role != QAccessible::Client,
                     qPrintable(where + QLatin1Char('.') + panel->objectName()));
            // The caption along the top is the window's heading.
            if (panel->y() == 0) QCOMPARE(role, QAccessible::Heading);
        }
        if (auto* speed = form->findChild<SpeedButton*>(QStringLiteral("ReturnSpeed"))) {
            QCOMPARE(QAccessible::queryAccessibleInterface(speed)->text(QAccessible::Name),
                     QStringLiteral("Back to the menu"));
            QCOMPARE(speed->toolTip(), QStringLiteral("Terug naar Menu "));
        }
        if (auto* page = qobject_cast<ProblemPage*>(form))
            QCOMPARE(QAccessible::queryAccessibleInterface(page->ResponsPanel)->role(), QAccessible::AlertMessage);
    }
}

void AccessibilityTest::verdictIsAnnounced_data() {
    QTest::addColumn<int>("problem");
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << 1 << true;
    QTest::newRow("wrong") << 2 << false;
}

void AccessibilityTest::verdictIsAnnounced() {
    QFETCH(int, problem);
    QFETCH(bool, right);
    Harness h;
    auto program = startedProgram(QStringLiteral("Quarvel1"));
    auto* menu = static_cast<TestMenu*>(program->menu.get());
    for (int k = 1; k < problem; ++k) menu->problemJudged(k, true);
    menu->invalidate();
    menu->grab();
    auto* page = qobject_cast<ProblemPage*>(openFromMenu(*program, QStringLiteral("ButtonVraag%1").arg(problem)));
    QVERIFY(page);
    const double c = page->problem().correctAnswer();
    AlertRecorder recorder;
    // Typing and opening are silent; the verdict alone is announced, then what the right answer was.
    QTest::keyClicks(page->EditVraag, QString::number(right ? c : 3 * c + 1, 'g', 12));
    QVERIFY(AlertRecorder::alerts.empty());
    QTest::keyClick(page->EditVraag, Qt::Key_Return);
    QVERIFY(page->answered());
    const QStringList expected = right ? QStringList{page->problem().rightVerdict()}
                                       : QStringList{page->problem().wrongVerdict(), page->problem().correctAnswerLine()};
    QCOMPARE(AlertRecorder::texts(), expected);
    for (const auto& alert : AlertRecorder::alerts) QCOMPARE(alert.role, QAccessible::AlertMessage);
    QCOMPARE(page->ResponsVraag->text(), expected.front());
    // Leaving the judged page announces nothing more.
    QVERIFY(returnsToMenu(*program, *page, QStringLiteral("ReturnButton")));
    QCOMPARE(AlertRecorder::texts(), expected);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
