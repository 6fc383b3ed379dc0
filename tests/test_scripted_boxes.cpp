// The scripted message boxes of tests and the probe: answered from a queue, recorded within a bound so
// that a run of any length holds steady memory, and still telling which boxes an action brought up.
#include <QTest>

#include "toolkit/messageboxes.h"

using namespace qv;

class ScriptedBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void recordKeepsTheLatestBoxesWithinItsBound();
    void boxesSinceAMarkSurviveTheRecordWrapping_data();
    void boxesSinceAMarkSurviveTheRecordWrapping();
    void queuedRepliesAreBoundedAndAnswerInOrder();
};

void ScriptedBoxesTest::recordKeepsTheLatestBoxesWithinItsBound() {
    ScriptedBoxes boxes;
    int reported = 0;
    boxes.onShown = [&](const ScriptedBoxes::Shown&) { ++reported; };
    const int many = int(ScriptedBoxes::kDefaultCapacity) * 40;
    for (int i = 0; i < many; ++i) boxes.ask(nullptr, BoxKind::Error, QString::number(i));
    QCOMPARE(boxes.shown().size(), ScriptedBoxes::kDefaultCapacity);
    QCOMPARE(boxes.total(), std::uint64_t(many));
    QCOMPARE(reported, many);  // every box is still reported as it comes
    QCOMPARE(boxes.shown().back().text, QString::number(many - 1));
    QCOMPARE(boxes.shown().front().text, QString::number(many - int(ScriptedBoxes::kDefaultCapacity)));

    boxes.setCapacity(3);
    QCOMPARE(boxes.shown().size(), std::size_t(3));
    QCOMPARE(boxes.shown().front().text, QString::number(many - 3));
    boxes.setCapacity(0);  // a record of nothing would lose the box an action just showed
    boxes.ask(nullptr, BoxKind::Info, QStringLiteral("last"));
    QCOMPARE(boxes.shown().size(), std::size_t(1));
    QCOMPARE(boxes.shown().back().text, QStringLiteral("last"));
}

void ScriptedBoxesTest::boxesSinceAMarkSurviveTheRecordWrapping_data() {
    QTest::addColumn<int>("before");  // boxes shown before the mark
    QTest::addColumn<int>("after");   // boxes shown after it
    QTest::addColumn<int>("expected");
    QTest::newRow("none yet, none after") << 0 << 0 << 0;
    QTest::newRow("none after a full record") << 1000 << 0 << 0;
    QTest::newRow("two after a full record") << 1000 << 2 << 2;
    QTest::newRow("across the wrap") << 250 << 10 << 10;
    QTest::newRow("more than the record holds") << 5 << 300 << 256;
}

void ScriptedBoxesTest::boxesSinceAMarkSurviveTheRecordWrapping() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, expected);
    ScriptedBoxes boxes;
    for (int i = 0; i < before; ++i) boxes.ask(nullptr, BoxKind::Error, QStringLiteral("old"));
    const std::uint64_t mark = boxes.total();
    for (int i = 0; i < after; ++i) boxes.ask(nullptr, BoxKind::Info, QStringLiteral("new %1").arg(i));
    const auto since = boxes.shownSince(mark);
    QCOMPARE(int(since.size()), expected);
    for (std::size_t i = 0; i < since.size(); ++i) {
        QCOMPARE(since[i].kind, BoxKind::Info);
        QCOMPARE(since[i].text, QStringLiteral("new %1").arg(after - expected + int(i)));
    }
    QVERIFY(boxes.shownSince(boxes.total()).empty());
}

void ScriptedBoxesTest::queuedRepliesAreBoundedAndAnswerInOrder() {
    ScriptedBoxes boxes;
    // A script that keeps queueing replies no box asks for must not grow without end.
    for (int i = 0; i < 10000; ++i) boxes.queue(BoxReply::No);
    QCOMPARE(boxes.queuedReplies(), ScriptedBoxes::kDefaultCapacity);
    boxes.clear();
    boxes.queue(BoxReply::Yes);
    boxes.queue(BoxReply::Ok);  // not a button of a Yes/No box
    QCOMPARE(boxes.ask(nullptr, BoxKind::Confirm, QStringLiteral("a")), BoxReply::Yes);
    QCOMPARE(boxes.ask(nullptr, BoxKind::Confirm, QStringLiteral("b")), BoxReply::No);
    QCOMPARE(boxes.ask(nullptr, BoxKind::Error, QStringLiteral("c")), BoxReply::Ok);
    QCOMPARE(boxes.queuedReplies(), std::size_t(0));
}

QTEST_MAIN(ScriptedBoxesTest)
#include "test_scripted_boxes.moc"
