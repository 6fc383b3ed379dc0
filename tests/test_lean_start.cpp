// Pages are made when first opened: nothing is made before the menu shows, the data a page shows do
// not depend on when or in which order pages are made, and what runs from program start still does.
#include <QFile>
#include <QPixmapCache>
#include <QTest>

#include "programs/program.h"
#include "tests/support.h"
#include "toolkit/radiogroup.h"
#include "toolkit/random.h"
#include "toolkit/timer.h"

using namespace qv;
using namespace qv::testing;

namespace {

// The question of every problem page, made in the order given, at a test seed.
QMap<QString, QStringList> questionsMadeInOrder(const QString& name, quint64 seed, bool reversed) {
    Rng::setTestSeed(seed);
    auto program = buildProgram(name);
    QStringList classes = program->pageClasses();
    if (reversed) std::reverse(classes.begin(), classes.end());
    QMap<QString, QStringList> questions;
    for (const QString& cls : classes)
        if (auto* page = qobject_cast<ProblemPage*>(program->page(cls))) questions[cls] = page->problem().question();
    Rng::setTestSeed(std::nullopt);
    return questions;
}

// The figure a page shows when opened `afterMs` after its program started, made then or at start.
QImage figureOpenedAfter(const QString& name, const QString& cls, qint64 afterMs, bool madeAtStart) {
    Rng::setTestSeed(5);
    auto program = buildProgram(name);
    if (madeAtStart) program->makeAllPages();
    Timer::advanceClock(afterMs);
    Form* page = program->page(cls);
    program->menu->hide();
    page->open(page->openingControl());
    QCoreApplication::processEvents();
    QImage shot = page->grab().toImage();
    page->hide();
    Rng::setTestSeed(std::nullopt);
    return shot;
}

bool imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class LeanStartTest : public QObject {
    Q_OBJECT
private slots:
    // First: it asks whether anything in this process has loaded the image format plugins yet.
    void aRadioGroupFrameLoadsNoImagePlugins();
    void noPageIsMadeBeforeItIsOpened();
    void openingOrderDoesNotChangeTheData_data();
    void openingOrderDoesNotChangeTheData();
    void stateFromProgramStartCountsFromProgramStart_data();
    void stateFromProgramStartCountsFromProgramStart();
    void aPageIsMadeOnceAndOpensAgainAsItWas();
};

void LeanStartTest::aRadioGroupFrameLoadsNoImagePlugins() {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc/self/maps here");
    Harness h;
    QVERIFY(!imagePluginsLoaded());
    QWidget window;
    window.resize(300, 200);
    auto* group = new RadioGroup(&window, QStringLiteral("RadioGroup1"), QStringLiteral("Show"),
                                 {QStringLiteral("Stresses"), QStringLiteral("Strains")});
    group->setGeometry(10, 10, 200, 120);
    window.show();
    const QImage framed = group->grab().toImage();
    QVERIFY(!imagePluginsLoaded());
    // The frame the style draws from its own loading of the picture is the same.
    QPixmapCache::clear();
    QCOMPARE(group->grab().toImage(), framed);
}

void LeanStartTest::noPageIsMadeBeforeItIsOpened() {
    Harness h;
    for (const QString& name : programNames()) {
        auto program = buildProgram(name);
        QVERIFY2(program->pages.empty(), qPrintable(name));
        QVERIFY2(!program->pageClasses().isEmpty(), qPrintable(name));
        program->menu->open(program->menu->activeControl());
        QCoreApplication::processEvents();
        QVERIFY2(program->pages.empty(), qPrintable(name + " made a page when its menu showed"));
    }
}

void LeanStartTest::openingOrderDoesNotChangeTheData_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<quint64>("seed");
    for (int t = 1; t <= 7; ++t)
        for (quint64 seed : {3ull, 41ull})
            QTest::newRow(qPrintable(QStringLiteral("Quarvel%1 seed %2").arg(t).arg(seed)))
                << QStringLiteral("Quarvel%1").arg(t) << seed;
}

void LeanStartTest::openingOrderDoesNotChangeTheData() {
    QFETCH(QString, program);
    QFETCH(quint64, seed);
    Harness h;
    const auto forwards = questionsMadeInOrder(program, seed, false);
    const auto backwards = questionsMadeInOrder(program, seed, true);
    QCOMPARE(forwards.size(), 10);
    QCOMPARE(backwards, forwards);
    // And the seed does matter: another one draws other data.
    QVERIFY(questionsMadeInOrder(program, seed + 1, false) != forwards);
}

void LeanStartTest::stateFromProgramStartCountsFromProgramStart_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    QTest::addColumn<qint64>("afterMs");
    // The water outside the dike rises from program start; the centrifuge's arm turns from it.
    QTest::newRow("rising water") << "Quarvel7" << "TFP74" << qint64(1700);
    QTest::newRow("turning arm, test program") << "Quarvel7" << "TFH76" << qint64(2345);
    QTest::newRow("turning arm, summary") << "QuarvelSummary" << "TFH76" << qint64(2345);
}

void LeanStartTest::stateFromProgramStartCountsFromProgramStart() {
    QFETCH(QString, program);
    QFETCH(QString, page);
    QFETCH(qint64, afterMs);
    Harness h;
    const QImage madeLate = figureOpenedAfter(program, page, afterMs, false);
    const QImage madeAtStart = figureOpenedAfter(program, page, afterMs, true);
    QCOMPARE(madeLate, madeAtStart);
    // Time did go by on the page: opened at once it shows an earlier state.
    QVERIFY(figureOpenedAfter(program, page, 0, false) != madeLate);
}

void LeanStartTest::aPageIsMadeOnceAndOpensAgainAsItWas() {
    Harness h;
    Rng::setTestSeed(9);
    auto program = startedProgram(QStringLiteral("Quarvel3"));
    Form* first = openFromMenu(*program, QStringLiteral("ButtonProblem1"));
    QVERIFY(first);
    QCOMPARE(int(program->pages.size()), 1);
    QVERIFY(returnsToMenu(*program, *first, QStringLiteral("ReturnButton")));
    QCOMPARE(openFromMenu(*program, QStringLiteral("ButtonProblem1")), first);
    QCOMPARE(int(program->pages.size()), 1);
    Rng::setTestSeed(std::nullopt);
}

QTEST_MAIN(LeanStartTest)
#include "test_lean_start.moc"
