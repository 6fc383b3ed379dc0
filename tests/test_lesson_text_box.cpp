// The course text of a lesson in its box: where it does not fit, a vertical scroll bar shows (and only there),
// the keyboard reaches the text and scrolls it, and the box keeps its size and place on the page.
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include "lessons/lessonpage.h"
#include "programs/program.h"
#include "tests/support.h"

using namespace qv;
using namespace qv::testing;

class LessonTextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void barShowsExactlyWhereTheTextOverflows_data();
    void barShowsExactlyWhereTheTextOverflows();
    void lessonsThatOverflowAndLessonsThatFit_data();
    void lessonsThatOverflowAndLessonsThatFit();
    void keyboardReachesScrollsAndLeavesTheText();
};

namespace {

// A lesson page shown as its program shows it, painted once.
RichEdit* shownTextBox(Form& page) {
    page.open(page.openingControl());
    page.grab();
    QCoreApplication::processEvents();
    return page.findChild<RichEdit*>(QStringLiteral("RichEdit"));
}

bool barShown(RichEdit* box) { return box->verticalScrollBar()->isVisibleTo(box); }

// A lesson of as many numbered lines as it is asked for, in the box every lesson has.
class LinesLesson : public LessonPage {
public:
    LinesLesson(int lines, const LessonContext& context)
        : LessonPage({QStringLiteral("TFHXX"), QStringLiteral("Lines"), QStringLiteral("Lines"), QStringLiteral("Lines")},
                     context),
          lines_(lines) {
        ensureControls();
    }

protected:
    LessonText text() const override {
        LessonText t;
        for (int k = 1; k <= lines_; ++k) t.line(QStringLiteral("Line %1 of the lesson.").arg(k));
        return t;
    }

private:
    int lines_;
};

}  // namespace

void LessonTextBoxTest::barShowsExactlyWhereTheTextOverflows_data() {
    QTest::addColumn<QString>("program");
    for (const QString& name : programNames()) QTest::newRow(qPrintable(name)) << name;
}

void LessonTextBoxTest::barShowsExactlyWhereTheTextOverflows() {
    QFETCH(QString, program);
    Harness h;
    auto p = buildProgram(program);
    p->makeAllPages();
    QStringList overflowing;
    int lessons = 0;
    for (const auto& form : p->pages) {
        auto* page = qobject_cast<LessonPage*>(form.get());
        if (!page) continue;
        ++lessons;
        page->ensureControls();
        const QRect place = page->RichEdit->geometry();
        RichEdit* box = shownTextBox(*page);
        const QString where = page->formClass();
        QCOMPARE(box->geometry(), place);
        // Laid out at the width the bar leaves, the text is taller than the box exactly where the bar shows.
        const qreal textHeight = box->document()->size().height();
        const int room = box->viewport()->height();
        if (barShown(box)) {
            overflowing << where;
            QVERIFY2(textHeight > room, qPrintable(where));
            QVERIFY2(box->verticalScrollBar()->maximum() > 0, qPrintable(where));
        } else {
            QVERIFY2(textHeight <= room, qPrintable(where + QStringLiteral(": text cut off without a bar")));
        }
        page->hide();
    }
    QVERIFY(lessons > 0);
    qInfo("%s: %s", qPrintable(program),
          overflowing.isEmpty() ? "every lesson fits" : qPrintable(overflowing.join(QLatin1Char(' '))));
}

void LessonTextBoxTest::lessonsThatOverflowAndLessonsThatFit_data() {
    QTest::addColumn<QString>("cls");      // a lesson of the course, or "" for a lesson of `lines` lines
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("inTestProgram");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("summary: Darcy's law") << "TFH31" << 0 << false << true;
    QTest::newRow("summary: porosity") << "TFH12" << 0 << false << false;
    // Every lesson of the test programs fits its box there: a lesson of our own shows both sides.
    QTest::newRow("test program: Darcy's law fits") << "TFH31" << 0 << true << false;
    QTest::newRow("test program: 60 lines") << "" << 60 << true << true;
    QTest::newRow("test program: 10 lines") << "" << 10 << true << false;
    QTest::newRow("summary: 60 lines") << "" << 60 << false << true;
    QTest::newRow("summary: 10 lines") << "" << 10 << false << false;
}

void LessonTextBoxTest::lessonsThatOverflowAndLessonsThatFit() {
    QFETCH(QString, cls);
    QFETCH(int, lines);
    QFETCH(bool, inTestProgram);
    QFETCH(bool, overflows);
    Harness h;
    LessonOnMenu lesson(cls.isEmpty() ? QStringLiteral("TFH12") : cls, inTestProgram, QStringLiteral("Quarvel - "));
    if (cls.isEmpty())
        lesson.page = std::make_unique<LinesLesson>(lines, LessonContext{lesson.metrics, inTestProgram,
                                                                          QStringLiteral("Quarvel - "), &lesson.menu});
    lesson.open();
    auto* box = lesson.control<RichEdit>("RichEdit");
    QCOMPARE(barShown(box), overflows);
    QCOMPARE(box->width(), 332);
}

void LessonTextBoxTest::keyboardReachesScrollsAndLeavesTheText() {
    Harness h;
    LessonOnMenu lesson(QStringLiteral("TFH31"), false, QString());
    lesson.open();
    QVERIFY(QTest::qWaitForWindowActive(lesson.page.get()));
    auto* box = lesson.control<RichEdit>("RichEdit");
    QScrollBar* bar = box->verticalScrollBar();
    QVERIFY(barShown(box));
    const QString text = box->toPlainText();
    QCOMPARE(QApplication::focusWidget(), lesson.control("ReturnButton"));
    for (int i = 0; i < 8 && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    // Tab leaves the text as it found it.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != box);
    QCOMPARE(box->toPlainText(), text);
}

QTEST_MAIN(LessonTextBoxTest)
#include "test_lesson_text_box.moc"
