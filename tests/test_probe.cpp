// What the probe's dump tells a script about a page: a radio group says its caption, as every other
// captioned control does, and a screen reader hears the same caption.
#include <QAccessible>
#include <QJsonArray>
#include <QTest>

#include "tools/probe/probe.h"
#include "toolkit/form.h"

using namespace qv;

namespace {

// The control named `name` in a dump; empty where there is none.
QJsonObject controlIn(const QJsonObject& dump, const QString& name) {
    for (const QJsonValue& c : dump[QStringLiteral("controls")].toArray())
        if (c[QStringLiteral("name")].toString() == name) return c.toObject();
    return {};
}

}  // namespace

class ProbeTest : public QObject {
    Q_OBJECT
private slots:
    void radioGroupCarriesItsCaption_data();
    void radioGroupCarriesItsCaption();
};

void ProbeTest::radioGroupCarriesItsCaption_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    for (const char* program : {"Quarvel4", "QuarvelSummary"}) {
        QTest::addRow("%s TFH41", program)
            << program << "TFH41" << "Graphic Options"
            << QStringList{"Compression test", "Results on linear scale", "Results on logarithmic scale"};
        QTest::addRow("%s TFH42", program)
            << program << "TFH42" << "Graphics Options" << QStringList{"Compression test ", "Test results"};
        QTest::addRow("%s TFH43", program)
            << program << "TFH43" << "Scale" << QStringList{"Linear scale", "Logarithmic scale"};
    }
}

void ProbeTest::radioGroupCarriesItsCaption() {
    QFETCH(QString, program);
    QFETCH(QString, lesson);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    Probe probe(program, 1);
    QVERIFY(probe.ok());
    probe.setQuiet(true);
    // A test menu offers its lessons once the test has started; the summary offers them at once.
    if (program != QLatin1String("QuarvelSummary")) QVERIFY(probe.execute(QStringLiteral("click ButtonOpen")));
    QVERIFY(probe.execute(QStringLiteral("click ButtonLesson") + lesson.mid(3)));
    const QJsonObject dump = probe.dump();
    QCOMPARE(dump[QStringLiteral("class")].toString(), lesson);

    const QJsonObject group = controlIn(dump, QStringLiteral("RadioGroup1"));
    QCOMPARE(group[QStringLiteral("kind")].toString(), QStringLiteral("radiogroup"));
    QCOMPARE(group[QStringLiteral("text")].toString(), caption);
    QCOMPARE(group[QStringLiteral("itemIndex")].toInt(-1), 0);
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(controlIn(dump, QStringLiteral("RadioGroup1Item%1").arg(i))[QStringLiteral("text")].toString(),
                 items[i]);

    auto* widget = probe.visibleWindow()->findChild<QWidget*>(QStringLiteral("RadioGroup1"));
    QVERIFY(widget);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), caption);
}

QTEST_MAIN(ProbeTest)
#include "test_probe.moc"
