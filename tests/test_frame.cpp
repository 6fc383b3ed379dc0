// The test frame: the menu's states and unlocking, help, exit and end of test,
// and the problem page protocol, on a program of small fixture problems.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support.h"
#include "toolkit/application.h"
#include "toolkit/artwork.h"

// Drives a test menu and its problem pages with simulated clicks and keystrokes, then checks what
// a student would see: visibility, enabled state, colours, texts, focus and geometry. A small
// program of ten identical problems is built on the configuration of a chosen test; Start shows
// the problem buttons, judging a problem marks it and unlocks the next, and after the tenth the
// end message appears and the program ends. Message boxes normally go to the harness's scripted
// boxes, which record each text and give back queued replies. Other tests call the answer reader,
// the tolerance rule, the test configurations and the picture scaling directly, without any page.
Q_DECLARE_METATYPE(qv::AnswerCheck)

using namespace qv;
using namespace qv::testing;

namespace {

// A problem whose correct answer is fixed: 10, judged within 5 %.
class FixtureProblem : public Problem {
public:
    // Nothing is drawn at random, so these tests give the same result whatever the seed.
    void drawData(Rng&) override {}
    // Exactly three lines: emptyAnswerReportsNothing counts them to see that a second visit does
    // not add the question twice.
    QStringList question() const override { return {"What is ten?", " ", "Answer in units."}; }
    double correctAnswer() const override { return 10.0; }
    QString correctAnswerLine() const override { return "The correct answer is 10."; }
    QStringList explanation() const override { return {"Ten is ten."}; }
};

// A menu of test `test` with ten fixture pages, as a program creates them.
struct FixtureProgram {
    std::unique_ptr<TestMenu> menu;
    // Owns the pages; the menu is only handed plain pointers to them through setProblemPage.
    std::vector<std::unique_ptr<ProblemPage>> pages;
    // The menu has to exist first, because each page takes its metrics, its title prefix and a
    // reference to it. Problem numbers run from 1 to 10, and the menu is opened only once all ten
    // pages are registered.
    explicit FixtureProgram(int test = 1) : menu(std::make_unique<TestMenu>(testConfig(test))) {
        for (int k = 1; k <= 10; ++k) {
            pages.push_back(std::make_unique<ProblemPage>(QStringLiteral("TFX%1").arg(k), k,
                                                          std::make_unique<FixtureProblem>(), menu->metrics(),
                                                          menu->titlePrefix(), *menu));
            menu->setProblemPage(k, pages.back().get());
        }
        menu->open(menu->activeControl());
        settle();
    }
    // Pages go before the menu, since each was built with a reference to it. Spelling this out
    // keeps the order right even if the two members are declared the other way round.
    ~FixtureProgram() {
        pages.clear();
        menu.reset();
    }
    // Handling one event may post another, such as a focus change after a window is shown, so the
    // queue is worked through three times rather than once.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Problem numbers count from 1 and the arrays from 0, so problem 10 is element 9; the same
    // holds for mark() and page().
    Button* problemButton(int k) { return menu->ProblemButtons[std::size_t(k - 1)]; }
    ResultMark* mark(int k) { return menu->Results[std::size_t(k - 1)]; }
    ProblemPage& page(int k) { return *pages[std::size_t(k - 1)]; }
    // Returns page k whether or not the click opened it; a test that depends on the page being
    // shown checks isVisible() itself.
    ProblemPage& open(int k) {
        QTest::mouseClick(problemButton(k), Qt::LeftButton);
        settle();
        return page(k);
    }
    // Opens problem k, types the answer, presses Enter and returns to the menu.
    void answer(int k, const QString& text) {
        // Return judges the answer while the page is still up, and only then does the button lead
        // back to the menu. The problem must be unlocked at the time of the call, so callers go
        // through the problems in ascending order.
        ProblemPage& p = open(k);
        QTest::keyClicks(p.EditVraag, text);
        QTest::keyClick(p.EditVraag, Qt::Key_Return);
        QTest::mouseClick(p.ReturnButton, Qt::LeftButton);
        settle();
    }
    void start() {
        QTest::mouseClick(menu->ButtonOpen, Qt::LeftButton);
        settle();
    }
};

// Each comparison adds 1 or 0, so the sum is the number of boxes of that kind shown since the
// harness was made.
int countBoxes(const ScriptedBoxes& boxes, BoxKind kind) {
    int n = 0;
    for (const auto& shown : boxes.shown()) n += shown.kind == kind;
    return n;
}

}  // namespace

// QTest runs each private slot as a test. A slot with a partner ending in _data runs once for
// every row that partner adds, and its QFETCH names must match the column names there. Where a
// program is used, the Harness is declared before it, so it is also destroyed after it.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void pictureOfEveryTestAtEveryPixelRatio_data();
    void pictureOfEveryTestAtEveryPixelRatio();
    void menuBeforeAndAfterStart();
    void menuPictureComesBackAfterAPage();
    void menuLayoutValues();
    void visitWithoutAnswerLeavesTheSameProblemOpen();
    void wrongAnswerUnlocksLikeARightOne();
    void endOfTestIsShownOnceThenTheProgramEnds();
    void helpTextBeforeAndAfterStart_data();
    void helpTextBeforeAndAfterStart();
    void exitAsksAndNoChangesNothing();
    void pageLayoutValues();
    void questionIsWrittenOnEnteringTheAnswerBox();
    void judgementAtTheToleranceLimit_data();
    void judgementAtTheToleranceLimit();
    void decimalCommaIsRefusedWithHowToWriteIt_data();
    void decimalCommaIsRefusedWithHowToWriteIt();
    void rejectedInputsGetTheErrorBoxAndAClearedBox_data();
    void rejectedInputsGetTheErrorBoxAndAClearedBox();
    void closingARealErrorBoxIsNoNewVisit();
    void leadingBlanksAreAccepted();
    void tabJudgesLikeEnter();
    void returnSpeedJudgesATypedAnswerFirst();
    void emptyAnswerReportsNothing();
    void wrongAnswerShowsTheResponse();
    void strictGrammar_data();
    void strictGrammar();
    void choiceAndPercentageChecks();
    void everyTestIsConfigured_data();
    void everyTestIsConfigured();
};

void FrameTest::menuBeforeAndAfterStart() {
    Harness h;
    FixtureProgram p;
    // In Qt a widget counts as visible only if its window is shown too. Seeing the Start button
    // first proves the menu is open, so the buttons below are hidden by the menu's state and not
    // by an unopened window.
    QVERIFY(p.menu->ButtonOpen->isVisible());
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!p.problemButton(k)->isVisible());
        QVERIFY(!p.mark(k)->isVisible());
    }
    for (Button* lesson : p.menu->LessonButtons) QVERIFY(!lesson->isVisible());
    p.start();
    QVERIFY(!p.menu->ButtonOpen->isVisible());
    QVERIFY(p.problemButton(1)->isEnabled());
    // Locked problems are shown but greyed: after Start it is the enabled state, not visibility,
    // that tells which problem is next.
    for (int k = 2; k <= 10; ++k) {
        QVERIFY(p.problemButton(k)->isVisible());
        QVERIFY(!p.problemButton(k)->isEnabled());
    }
    // The count comes first because the loop below would pass without checking anything if the
    // list were empty.
    QCOMPARE(int(p.menu->LessonButtons.size()), 5);
    for (Button* lesson : p.menu->LessonButtons) QVERIFY(lesson->isVisible() && lesson->isEnabled());
}

// Pins the layout to whole pixels at the metrics the harness provides, first the derived metrics
// and then the controls placed by them, so a failure shows whether the measure or the placing
// changed.
void FrameTest::menuLayoutValues() {
    Harness h;
    FixtureProgram p;
    const LayoutMetrics& m = p.menu->metrics();
    QCOMPARE(m.SpeedHeight, 24);
    QCOMPARE(m.ButtonHeight, 30);
    QCOMPARE(m.ButtonWidth, 109);
    QCOMPARE(m.ProblemColumnLeft, 601);
    QCOMPARE(m.LastRowTop, 472);
    QCOMPARE(m.FigureTop, 49);
    QCOMPARE(m.FigureHeight, 209);
    QCOMPARE(m.FigureWidth, 332);
    // The rows lie 47 pixels apart: 49 + 9 * 47 = 472, which is LastRowTop.
    const int rows[] = {49, 96, 143, 190, 237, 284, 331, 378, 425, 472};
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(p.problemButton(k)->geometry(), QRect(601, rows[k - 1], 109, 30));
        // The mark stands 10 pixels right of its button: 601 + 109 + 10 = 720. Being as wide as
        // the button is high, it ends at 750, level with the exit button in the top bar at 726 +
        // 24.
        QCOMPARE(p.mark(k)->geometry(), QRect(720, rows[k - 1], 30, 30));
    }
    QCOMPARE(p.menu->LessonButtons[0]->geometry(), QRect(472, 49, 109, 30));
    QCOMPARE(p.menu->MemoMain->geometry(), QRect(10, 49, 232, 104));
    QCOMPARE(p.menu->ButtonOpen->geometry(), QRect(10, 170, 109, 30));
    QCOMPARE(p.menu->BitBtnEinde->geometry(), QRect(10, 510, 109, 30));
    QCOMPARE(p.menu->SpeedButtonEinde->geometry(), QRect(726, 4, 24, 24));
    QCOMPARE(p.menu->SpeedButtonHelp->geometry(), QRect(686, 4, 24, 24));
    QCOMPARE(p.menu->Image->geometry(), QRect(222, 60, 315, 428));
    // The label is held by its bottom edge, 5 pixels above the picture's lower edge at 488, so the
    // check does not depend on how high the label itself is.
    QCOMPARE(p.menu->LabelFig->y() + p.menu->LabelFig->height(), 60 + 428 - 5);
    // The first two lines are left out of the comparison; only the rule, the blank line and the
    // two lines that name the test are compared.
    QCOMPARE(p.menu->MemoMain->lines().mid(2),
             (QStringList{"__________________________", " ", "Test 1.", "Porosity and Volumetric Weight."}));
}

void FrameTest::menuPictureComesBackAfterAPage() {
    // A hidden menu gives its picture's pixels back: they must be there again when it returns.
    Harness h;
    FixtureProgram p;
    const QImage first = p.menu->Image->grab().toImage();
    // Two sample points of different colour show that there is a picture at all. Without this, a
    // blank image before and a blank image after would compare as equal.
    QVERIFY(first.pixel(first.width() / 2, first.height() / 2) != first.pixel(first.width() / 3, first.height() / 4));
    p.start();
    ProblemPage& page = p.open(1);
    // The menu really has to be hidden in between, otherwise the comparison at the end would say
    // nothing about restoring the picture.
    QVERIFY(!p.menu->isVisible());
    QTest::mouseClick(page.ReturnButton, Qt::LeftButton);
    p.settle();
    QVERIFY(p.menu->isVisible());
    QCOMPARE(p.menu->Image->grab().toImage(), first);
}

// Only a judged answer counts as an attempt. Opening a page and leaving it with nothing typed must
// neither mark the problem nor unlock the next one.
void FrameTest::visitWithoutAnswerLeavesTheSameProblemOpen() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QVERIFY(page.isVisible());
    QVERIFY(!p.menu->isVisible());
    QTest::mouseClick(page.ReturnButton, Qt::LeftButton);
    p.settle();
    QVERIFY(p.menu->isVisible());
    QVERIFY(p.problemButton(1)->isEnabled());
    QVERIFY(!p.problemButton(2)->isEnabled());
    QVERIFY(!p.mark(1)->isVisible());
}

void FrameTest::wrongAnswerUnlocksLikeARightOne() {
    Harness h;
    FixtureProgram p;
    p.start();
    // 3 is 70 % below the correct 10, a readable number but far outside the 5 % margin, so it is
    // judged wrong rather than refused.
    p.answer(1, "3");
    QVERIFY(p.mark(1)->isVisible());
    QCOMPARE(p.mark(1)->look(), ResultMark::Look::Cancel);
    QVERIFY(p.mark(1)->text().isEmpty());
    // A judged problem is closed for good, right or wrong; only the look of the mark tells the two
    // apart.
    QVERIFY(!p.problemButton(1)->isEnabled());
    QVERIFY(p.problemButton(2)->isEnabled());
    p.answer(2, "10");
    QCOMPARE(p.mark(2)->look(), ResultMark::Look::Ok);
    QVERIFY(p.problemButton(3)->isEnabled());
    // Unlocking goes one step at a time: two answers open problem 3 and leave problem 4 locked.
    QVERIFY(!p.problemButton(4)->isEnabled());
}

void FrameTest::endOfTestIsShownOnceThenTheProgramEnds() {
    Harness h;
    FixtureProgram p(5);
    p.start();
    // Odd problems are answered right and even ones wrong: 1, 3, 5, 7 and 9 give five, and the
    // right answer to problem 10 below makes the 6 in the message.
    for (int k = 1; k <= 9; ++k) p.answer(k, k % 2 ? "10" : "99");
    QVERIFY(!terminated());
    // Nine answers must not be enough to end the test, so no information box may have appeared
    // yet.
    QCOMPARE(countBoxes(h.boxes, BoxKind::Info), 0);
    p.answer(10, "10");
    // Repaints while the message is pending must not show it again.
    for (int i = 0; i < 3; ++i) {
        // Calls the paint handler directly, so that the check does not depend on the window system
        // sending a repaint.
        p.menu->FormPaint();
        p.settle();
    }
    QCOMPARE(countBoxes(h.boxes, BoxKind::Info), 1);
    QCOMPARE(h.boxes.shown().back().text,
             QStringLiteral("End of Test 5. \r\rWhen repeating this test some of the questions will be the same, "
                            "others may be different. All the numerical data will be different.\r\r"
                            "You answered 6 of the 10 problems correctly."));
    QVERIFY(terminated());
}

// The expected sentences are written out per test because they are not uniform: test 2 is named
// with a small letter, and the start sentence of test 7 ends in an extra blank.
void FrameTest::helpTextBeforeAndAfterStart_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("startSentence");
    const QString start = "In order to enter the program click the button \"Start\".";
    QTest::newRow("test 1") << 1 << "This is Test 1, with questions on Porosity and Volumetric Weight." << start;
    QTest::newRow("test 2") << 2 << "This is test 2, with questions on Effective Stress." << start;
    QTest::newRow("test 7 trailing blank") << 7 << "This is Test 7, with questions on Limit Analysis."
                                           << start + " ";
}

// Help has two forms with a common beginning. Before Start it ends by telling how to enter the
// program, afterwards by explaining how problems are answered, so the same button is clicked in
// both states.
void FrameTest::helpTextBeforeAndAfterStart() {
    QFETCH(int, test);
    QFETCH(QString, subject);
    QFETCH(QString, startSentence);
    Harness h;
    FixtureProgram p(test);
    const QString intro = "QUARVEL\r\rThis is a program to test your knowledge of Soil Mechanics, on the basis of "
                          "questions and problems. There are 7 tests, each with 10 questions or problems. The "
                          "problems are selected from a library of problems, and the data are determined by a "
                          "random number generator. " + subject + "\r\r";
    QTest::mouseClick(p.menu->SpeedButtonHelp, Qt::LeftButton);
    QCOMPARE(h.boxes.shown().back().kind, BoxKind::Info);
    QCOMPARE(h.boxes.shown().back().text, intro + startSentence + "\r\r\r");
    p.start();
    QTest::mouseClick(p.menu->SpeedButtonHelp, Qt::LeftButton);
    QCOMPARE(h.boxes.shown().back().text,
             intro +
                 "A problem can be selected by clicking on its button. The problem will appear, with a question that "
                 "must be answered. Usually the answer is a numerical value. The program compares the answer with "
                 "the correct answer, and prints a response, depending upon the answer, using an error margin of 5 "
                 "%. If the answer is not correct a short explanation is given. \r\rWhen repeating a test some of "
                 "the questions will be the same, others may be different. All the numerical data will be "
                 "different.\r");
}

void FrameTest::exitAsksAndNoChangesNothing() {
    Harness h;
    FixtureProgram p;
    p.start();
    // The reply is queued before the click, because the box is shown and answered while the click
    // is still being handled.
    h.boxes.queue(BoxReply::No);
    QTest::mouseClick(p.menu->BitBtnEinde, Qt::LeftButton);
    QCOMPARE(h.boxes.shown().back().kind, BoxKind::Confirm);
    QCOMPARE(h.boxes.shown().back().text, QStringLiteral("Are you sure you want to exit the program now?"));
    QVERIFY(!terminated());
    QVERIFY(p.menu->isVisible());
    QVERIFY(p.problemButton(1)->isEnabled());
    h.boxes.queue(BoxReply::Yes);
    // The second round uses the small button in the top bar, so both ways out are seen to ask
    // first and to obey the reply.
    QTest::mouseClick(p.menu->SpeedButtonEinde, Qt::LeftButton);
    QVERIFY(terminated());
}

void FrameTest::pageLayoutValues() {
    Harness h;
    FixtureProgram p;
    // This page is never opened, so its title, caption and geometry must already be right once it
    // is constructed.
    ProblemPage& page = p.page(1);
    QCOMPARE(page.windowTitle(), QStringLiteral("Problem 1"));
    QCOMPARE(page.PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES - 1 - Problem 1"));
    QCOMPARE(page.PanelVraag->geometry(), QRect(0, 0, 760, 32));
    QCOMPARE(page.ReturnButton->geometry(), QRect(10, 510, 109, 30));
    QCOMPARE(page.ReturnSpeed->geometry(), QRect(726, 4, 24, 24));
    QCOMPARE(page.MemoVraag->geometry(), QRect(408, 49, 332, 209));
    QCOMPARE(page.LabelAnswer->pos(), QPoint(408, 270));
    // The answer box, the response panel and the explanation follow each other with 3 pixels
    // between them: 294 + 21 + 3 = 318, and 318 + 21 + 3 = 342. The explanation ends at 502, clear
    // of the return button at 510.
    QCOMPARE(page.EditVraag->geometry(), QRect(408, 294, 332, 21));
    QCOMPARE(page.ResponsPanel->geometry(), QRect(408, 318, 332, 21));
    QCOMPARE(page.ResponsVraag->pos(), QPoint(4, 4));
    QCOMPARE(page.MemoRespons->geometry(), QRect(408, 342, 332, 160));
    FixtureProgram two(2);
    // The title prefixes differ between tests: test 1 has a dash before its number and test 2 has
    // none. Problem 10 also checks a number of two digits.
    QCOMPARE(two.page(10).PanelVraag->caption(), QStringLiteral("SOIL MECHANICS EXERCISES 2 - Problem 10"));
}

// Nothing is typed or clicked after opening: the page itself puts the focus in the answer box, and
// it is the arrival of the focus that writes the question.
void FrameTest::questionIsWrittenOnEnteringTheAnswerBox() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QCOMPARE(page.MemoVraag->lines(), (QStringList{"What is ten?", " ", "Answer in units."}));
    QCOMPARE(page.LabelAnswer->text(), QStringLiteral("Please enter your answer."));
    QCOMPARE(QApplication::focusWidget(), page.EditVraag);
}

void FrameTest::judgementAtTheToleranceLimit_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("correct");
    QTest::newRow("exact") << "10" << true;
    QTest::newRow("5 % above, at the limit") << "10.5" << true;
    QTest::newRow("5 % below, at the limit") << "9.5" << true;
    QTest::newRow("just beyond above") << "10.51" << false;
    QTest::newRow("just beyond below") << "9.49" << false;
    QTest::newRow("exponent") << "1.0e1" << true;
}

void FrameTest::judgementAtTheToleranceLimit() {
    QFETCH(QString, answer);
    QFETCH(bool, correct);
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, answer);
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    QVERIFY(page.answered());
    QVERIFY(page.ResponsPanel->isVisible());
    QCOMPARE(page.ResponsPanel->color(), correct ? clLime : clRed);
    QCOMPARE(page.ResponsVraag->text(),
             correct ? QStringLiteral("Your answer is correct.") : QStringLiteral("Your answer is not correct."));
    // The explanation is kept for wrong answers; a right one shows only the coloured panel.
    QCOMPARE(page.MemoRespons->isVisible(), !correct);
    QVERIFY(!page.EditVraag->isEnabled());
    // The answer box is disabled once judged and can no longer hold the focus, so the focus is
    // expected on the button back to the menu.
    QCOMPARE(QApplication::focusWidget(), page.ReturnButton);
    QCOMPARE(p.mark(1)->look(), correct ? ResultMark::Look::Ok : ResultMark::Look::Cancel);
    QVERIFY(!p.problemButton(1)->isEnabled());
}

void FrameTest::rejectedInputsGetTheErrorBoxAndAClearedBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // Each text is also its row's name. They fail for different reasons: 0 and -3 are numbers but
    // not positive, 1e999 is too large for a double, and "12 " fails on its trailing blank
    // although leading blanks are accepted.
    for (const char* text : {"0", "-3", "abc", "12 ", "nan", "inf", "1e999", "+-1", "1e", ".", "0x10"})
        QTest::newRow(text) << QString::fromLatin1(text) << QStringLiteral("Please enter a positive number.");
    // A decimal comma is refused too (1,500 may be fifteen hundred), with how to write the number instead.
    QTest::newRow("1,5") << "1,5" << kDecimalComma;
    // Two digits after the comma cannot be a group of thousands, so the message can repeat the
    // student's own number with a point.
    QTest::newRow("0,25") << "0,25" << "Please use a decimal point: 0.25 rather than 0,25.";
    QTest::newRow("1,500") << "1,500" << kDecimalComma;
}

void FrameTest::rejectedInputsGetTheErrorBoxAndAClearedBox() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, answer);
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    // Exactly one box: leaving the answer box judges as well, so a refusal that also moved the
    // focus could otherwise be reported twice.
    QCOMPARE(int(h.boxes.shown().size()), 1);
    QCOMPARE(h.boxes.shown().back().kind, BoxKind::Error);
    QCOMPARE(h.boxes.shown().back().text, message);
    QVERIFY(page.EditVraag->text().isEmpty());
    QVERIFY(page.EditVraag->isEnabled());
    // A refused input is no attempt. The page stays unanswered, the problem unmarked, and the
    // student can type again at once.
    QVERIFY(!page.answered());
    QVERIFY(!page.ResponsPanel->isVisible());
    QVERIFY(!p.mark(1)->isVisible());
    QCOMPARE(QApplication::focusWidget(), page.EditVraag);
    // The error box closing is no new visit: the question is not written again.
    page.MemoVraag->clearLines();
    // Lets any focus event still waiting arrive; if it counted as a new visit, it would fill the
    // emptied memo.
    p.settle();
    QVERIFY(page.MemoVraag->lines().isEmpty());
}

// The scripted boxes never take the focus, so they cannot show what happens when a real modal box
// takes it from the answer box and gives it back. This test uses a real QMessageBox for that
// reason.
void FrameTest::closingARealErrorBoxIsNoNewVisit() {
    Harness h;
    setBoxes(nullptr);  // the modal boxes a student gets
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    page.MemoVraag->clearLines();
    // Answers the box as a student would, once it is up.
    QString shownText;
    // A modal box runs its own event loop inside the key click below, so the test cannot go on
    // until the box is closed. A timer still fires in that loop and can press OK from there.
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Looks through the top-level windows every 5 ms until the box is visible. The text is
        // read before the click, because the box may be gone afterwards, and the timer is stopped
        // so that it answers only once.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                shownText = box->text();
                closer.stop();
                box->button(QMessageBox::Ok)->click();
            }
    });
    closer.start();
    QTest::keyClicks(page.EditVraag, "abc");
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    p.settle();
    // Guards the test itself: had the harness's boxes answered, no real box would have taken the
    // focus and the checks below would prove nothing.
    QVERIFY2(h.boxes.shown().empty(), "the scripted boxes answered instead");
    QCOMPARE(shownText, QStringLiteral("Please enter a positive number."));
    // The focus came back from the box: no question written anew, no judgement, an empty box to type in.
    QVERIFY(page.MemoVraag->lines().isEmpty());
    QVERIFY(page.EditVraag->text().isEmpty());
    QVERIFY(!page.answered());
    QCOMPARE(QApplication::focusWidget(), page.EditVraag);
    setBoxes(&h.boxes);
}

void FrameTest::leadingBlanksAreAccepted() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, " 12");
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    // A wrong but readable answer brings up no error box; that is kept for input that cannot be
    // accepted as a number.
    QVERIFY(h.boxes.shown().empty());
    QVERIFY(page.answered());
    QCOMPARE(p.mark(1)->look(), ResultMark::Look::Cancel);  // 12 is 20 % off
}

// No Return is pressed here: moving the focus out of the answer box is enough to have the answer
// judged. 10.2 is 2 % off and therefore right.
void FrameTest::tabJudgesLikeEnter() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, "10.2");
    QTest::keyClick(page.EditVraag, Qt::Key_Tab);
    p.settle();
    QVERIFY(page.answered());
    QCOMPARE(p.mark(1)->look(), ResultMark::Look::Ok);
}

// The student types and goes straight for the small return button. The answer must be judged
// before the page closes, which the mark and the unlocked problem 2 show; otherwise it would be
// lost.
void FrameTest::returnSpeedJudgesATypedAnswerFirst() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, "10");
    QTest::mouseClick(page.ReturnSpeed, Qt::LeftButton);
    p.settle();
    QVERIFY(p.menu->isVisible());
    QVERIFY(!page.isVisible());
    QVERIFY(p.mark(1)->isVisible());
    QVERIFY(!p.problemButton(1)->isEnabled());
    QVERIFY(p.problemButton(2)->isEnabled());
}

// Neither Return nor leaving the page treats an empty box as an answer: there is no error box, no
// mark, and the problem stays open. It rests on readAnswer giving no reading at all for empty
// text.
void FrameTest::emptyAnswerReportsNothing() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    QTest::mouseClick(page.ReturnSpeed, Qt::LeftButton);
    p.settle();
    QVERIFY(h.boxes.shown().empty());
    QVERIFY(!p.mark(1)->isVisible());
    QVERIFY(p.problemButton(1)->isEnabled());
    // The next visit writes the question again into a fresh answer box.
    ProblemPage& again = p.open(1);
    // Still three lines: the second visit replaces the question written by the first, where
    // appending would give six.
    QCOMPARE(again.MemoVraag->lines().size(), 3);
    QCOMPARE(QApplication::focusWidget(), again.EditVraag);
}

void FrameTest::wrongAnswerShowsTheResponse() {
    Harness h;
    FixtureProgram p;
    p.start();
    ProblemPage& page = p.open(1);
    QTest::keyClicks(page.EditVraag, "20");
    QTest::keyClick(page.EditVraag, Qt::Key_Return);
    // The response is the line with the correct answer, a spacer of two blanks, and then the
    // explanation.
    QCOMPARE(page.MemoRespons->lines(), (QStringList{"The correct answer is 10.", "  ", "Ten is ten."}));
    QCOMPARE(page.MemoRespons->color(), clAqua);
    // Judging cannot be repeated: the box is disabled and a second Enter changes nothing.
    page.EditVraagExit();
    QCOMPARE(page.MemoRespons->lines().size(), 3);
}

// Rows that are not numbers carry 0.0 only to fill the column; strictGrammar does not look at it.
// Of all white space just the blank is allowed, and only in front, so a leading tab is refused.
void FrameTest::strictGrammar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << true << 12.0;
    QTest::newRow("blanks before") << "   7.5" << true << 7.5;
    QTest::newRow("sign and point") << "-.5" << true << -0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "2.5E-3" << true << 0.0025;
    QTest::newRow("plus") << "+4" << true << 4.0;
    QTest::newRow("trailing blank") << "12 " << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("two signs") << "+-1" << false << 0.0;
    QTest::newRow("bare exponent") << "1e" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("overflow") << "1e999" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("tab before") << "\t1" << false << 0.0;
    // Put together from pieces because a plain C string would end at the NUL. Reading must not
    // stop there either and take the text for 1.
    QTest::newRow("NUL inside") << (QStringLiteral("1") + QChar(0) + QStringLiteral("2")) << false << 0.0;
    // Unicode counts this character and the next as digits, but the grammar takes only the ASCII
    // digits 0 to 9.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0661") << false << 0.0;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uFF11") << false << 0.0;
}

void FrameTest::strictGrammar() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    AnswerCheck anyNumber;
    // Any number will do here, negative ones included, so a refusal can only come from the way the
    // text is written.
    anyNumber.kind = AnswerCheck::Kind::AnyNumber;
    anyNumber.message = QStringLiteral("Please enter a number.");
    const auto reading = readAnswer(text, anyNumber);
    // There are two levels: the outer optional is empty only when there is nothing to judge, while
    // a refused text gives a reading that has an error and no value.
    QVERIFY(reading.has_value());
    QCOMPARE(reading->value.has_value(), isNumber);
    if (isNumber) QCOMPARE(*reading->value, value);
    else if (text.contains(QLatin1Char(','))) QCOMPARE(reading->error, kDecimalComma);
    else QCOMPARE(reading->error, QStringLiteral("Please enter a number."));
}

void FrameTest::decimalCommaIsRefusedWithHowToWriteIt_data() {
    QTest::addColumn<QString>("text");
    // The check itself is a column, so each row can choose its own rules and messages. Test data
    // travels through Qt's metatype system, hence the declaration after the includes.
    QTest::addColumn<AnswerCheck>("check");
    QTest::addColumn<QString>("error");
    const AnswerCheck positive = AnswerCheck::positive();
    const AnswerCheck any = AnswerCheck::anyNumber();
    AnswerCheck ownWords = AnswerCheck::positive();
    ownWords.notANumberMessage = QStringLiteral("Please enter a number.");
    // Builds the hint from both spellings. Passing them to one arg() call fills %1 and %2 in a
    // single pass, so the inserted text is not searched for place markers again.
    auto use = [](const char* point, const char* comma) {
        return QStringLiteral("Please use a decimal point: %1 rather than %2.")
            .arg(QLatin1String(point), QLatin1String(comma));
    };
    // The student's own digits, with a point.
    QTest::newRow("0,25") << "0,25" << positive << use("0.25", "0,25");
    // The leading blanks are dropped, while the sign and the exponent are kept as typed.
    QTest::newRow("blanks, sign and exponent") << "  -2,5e3" << any << use("-2.5e3", "-2,5e3");
    // The hint on the comma comes before the check on the sign: the student first hears how to
    // write the number, not that it must be positive.
    QTest::newRow("negative where only positive will do") << "-1,5" << positive << use("-1.5", "-1,5");
    QTest::newRow("page with words of its own") << "3,75" << ownWords << use("3.75", "3,75");
    QTest::newRow("percentage") << "0,5" << AnswerCheck::percentage("Too small.") << use("0.5", "0,5");
    // Three digits after the comma may group thousands; a long text would not read at a glance.
    QTest::newRow("1,500") << "1,500" << positive << kDecimalComma;
    // The sign does not count as a digit: -12,750 is as ambiguous as 12,750 and gets the fixed
    // text.
    QTest::newRow("-12,750") << "-12,750" << any << kDecimalComma;
    QTest::newRow("many digits") << "3,14159265358979323" << positive << kDecimalComma;
    // Not a number written with a decimal comma: the check's own words.
    QTest::newRow("two commas") << "1,500,000" << positive << "Please enter a positive number.";
    // With a point instead of the comma this would be "1.", which strictGrammar accepts as a
    // number. The hint is still withheld, because it needs a digit after the comma.
    QTest::newRow("nothing after the comma") << "1," << positive << "Please enter a positive number.";
    QTest::newRow("point and comma") << "1.2,5" << positive << "Please enter a positive number.";
    QTest::newRow("comma before the exponent") << "1,e5" << positive << "Please enter a positive number.";
    QTest::newRow("letters") << "a,5" << any << "Please enter a number.";
    // The trailing blank spoils the number with or without the comma, so the check's own message
    // for unreadable text is used.
    QTest::newRow("blank after") << "1,5 " << ownWords << "Please enter a number.";
    // A choice is a whole number, so advice on decimal points would mislead; the range message is
    // given instead, its upper limit taken from the argument 3.
    QTest::newRow("a choice") << "1,5" << AnswerCheck::choice(3) << "Please enter a number between 1 and 3.";
}

void FrameTest::decimalCommaIsRefusedWithHowToWriteIt() {
    QFETCH(QString, text);
    QFETCH(AnswerCheck, check);
    QFETCH(QString, error);
    const auto reading = readAnswer(text, check);
    QVERIFY(reading.has_value());
    QVERIFY(!reading->value.has_value());
    QCOMPARE(reading->error, error);
}

void FrameTest::choiceAndPercentageChecks() {
    AnswerCheck choice;
    choice.kind = AnswerCheck::Kind::Choice;
    choice.message = QStringLiteral("Please enter a number between 1 and 4.");
    choice.choices = 4;
    QCOMPARE(readAnswer("3", choice)->value, std::optional<double>(3.0));
    // A choice must be written as a plain whole number, so 2.0 is refused although it equals 2.
    // The twenty-digit number does not fit in 64 bits and must be refused rather than wrap round
    // into the range 1 to 4.
    for (const char* bad : {"0", "5", "2.0", "99999999999999999999", "x"})
        QCOMPARE(readAnswer(QString::fromLatin1(bad), choice)->error,
                 QStringLiteral("Please enter a number between 1 and 4."));
    // A percentage passes two limits in turn: 0 fails as not positive and gets the general
    // message, 0.5 is positive but below 1 and gets the message passed in, and 1.5 is accepted.
    const AnswerCheck percent = AnswerCheck::percentage("A percentage less than 1 is unrealistic. Repeat!");
    QCOMPARE(readAnswer("0.5", percent)->error, QStringLiteral("A percentage less than 1 is unrealistic. Repeat!"));
    QCOMPARE(readAnswer("0", percent)->error, QStringLiteral("Please enter a positive number."));
    QCOMPARE(readAnswer("1.5", percent)->value, std::optional<double>(1.5));
    // With both messages set, unreadable text gets notANumberMessage, and a number that reads well
    // but is not positive gets the general one.
    AnswerCheck twoMessages = AnswerCheck::positive();
    twoMessages.notANumberMessage = QStringLiteral("Please enter a number.");
    QCOMPARE(readAnswer("abc", twoMessages)->error, QStringLiteral("Please enter a number."));
    QCOMPARE(readAnswer("-1", twoMessages)->error, QStringLiteral("Please enter a positive number."));
    QVERIFY(!readAnswer("", twoMessages).has_value());
    // No positive divisor: only the exact value is right, and nothing is divided.
    QVERIFY(withinTolerance(0.0, 0.0, 0.0, 5.0));
    QVERIFY(!withinTolerance(0.01, 0.0, 0.0, 5.0));
}

// Control and page names follow no single pattern across the tests, so they are written out here
// instead of being built from the test number.
void FrameTest::everyTestIsConfigured_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<QString>("problemButton");
    QTest::addColumn<QString>("lessonButton");
    QTest::addColumn<int>("lessons");
    QTest::addColumn<QString>("tenthPage");
    QTest::newRow("1") << 1 << "ButtonVraagA" << "ButtonLesson1" << 5 << "TFP1A";
    QTest::newRow("2") << 2 << "ButtonVraagA" << "ButtonLesson1" << 5 << "TFP2A";
    QTest::newRow("3") << 3 << "ButtonProblemA" << "ButtonLesson1" << 5 << "TFP3A";
    QTest::newRow("4") << 4 << "ButtonProblemA" << "ButtonLesson41" << 5 << "TFP4A";
    QTest::newRow("5") << 5 << "ButtonProblemA" << "ButtonLesson1" << 5 << "TFP53B";
    QTest::newRow("6") << 6 << "ButtonProblemA" << "ButtonLesson61" << 6 << "TFP69B";
    QTest::newRow("7") << 7 << "ButtonProblemA" << "ButtonLesson1" << 6 << "TFP79B";
}

void FrameTest::everyTestIsConfigured() {
    QFETCH(int, test);
    QFETCH(QString, problemButton);
    QFETCH(QString, lessonButton);
    QFETCH(int, lessons);
    QFETCH(QString, tenthPage);
    Harness h;
    // A bare menu is enough: no pages are registered and it is never opened, so everything checked
    // here must be in place after construction.
    TestMenu menu(testConfig(test));
    QCOMPARE(menu.windowTitle(), QStringLiteral("Quarvel%1").arg(test));
    QCOMPARE(menu.objectName(), QStringLiteral("TFMain%1").arg(test));
    QVERIFY(menu.findChild<Button*>(problemButton));
    QVERIFY(menu.findChild<Button*>(lessonButton));
    QCOMPARE(int(menu.LessonButtons.size()), lessons);
    QCOMPARE(testConfig(test).problemPages.at(9), tenthPage);
    QCOMPARE(menu.Image->size(), testConfig(test).pictureSize);
    QCOMPARE(menu.Image->y(), testConfig(test).pictureTop);
    // The prefix ends in exactly one blank because a page's caption sets "Problem 1" straight
    // behind it.
    QVERIFY(menu.titlePrefix().endsWith(QLatin1Char(' ')));
    QVERIFY(!menu.titlePrefix().endsWith(QStringLiteral("  ")));
}

// Seven tests at five ratios give 35 rows, named for instance "test 3 at 1.25". The fractional
// ratios matter most, as the scaled size must then be rounded.
void FrameTest::pictureOfEveryTestAtEveryPixelRatio_data() {
    QTest::addColumn<int>("test");
    QTest::addColumn<double>("ratio");
    for (int t = 1; t <= 7; ++t)
        for (double r : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::addRow("test %d at %g", t, r) << t << r;
}

void FrameTest::pictureOfEveryTestAtEveryPixelRatio() {
    QFETCH(int, test);
    QFETCH(double, ratio);
    const TestConfig& config = testConfig(test);
    const QImage image = pictureBitmap(config.picture, config.pictureSize, ratio);
    // Each side is rounded by itself: the 315 by 428 picture of test 1 at ratio 1.25 gives 393.75
    // by 535, so 394 by 535 pixels.
    QCOMPARE(image.size(), QSize(qRound(config.pictureSize.width() * ratio), qRound(config.pictureSize.height() * ratio)));
    // The picture fills its frame: no transparent margin where the menu's colour would show through
    // (scaling may soften the outermost pixel a little).
    QVERIFY(qAlpha(image.pixel(0, 0)) > 240);
    // Together with the first pixel this covers two opposite corners, so a margin along any of the
    // four sides would be noticed. 255 is fully opaque; the limit of 240 leaves room for the
    // softened edge.
    QVERIFY(qAlpha(image.pixel(image.width() - 1, image.height() - 1)) > 240);
}

// Supplies main() with a QApplication, which the widgets need. The moc file included after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrameTest)
#include "test_frame.moc"
