#pragma once
// The menu of a test program: Start, the ten problem buttons unlocked one after
// the other, the result marks, the lesson buttons, help, exit and end of test.
#include <array>
#include <functional>
#include <vector>

#include "frame/problempage.h"
#include "frame/testconfig.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/pageslot.h"

namespace qv {

class TestMenu : public Form, public ResultSink {
    Q_OBJECT
public:
    explicit TestMenu(const TestConfig& config);

    const TestConfig& config() const { return config_; }
    const LayoutMetrics& metrics() const { return metrics_; }
    const QString& titlePrefix() const { return TitlePrefix; }
    bool testStarted() const { return TestStarted; }

    // The page problem button k opens, and the page lesson button k opens (made when first opened).
    void setProblemPage(int k, PageSlot page);
    void setLessonPage(int k, PageSlot page);
    void setProblemPage(int k, Form* page) { setProblemPage(k, existingPage(page)); }
    void setLessonPage(int k, Form* page) { setLessonPage(k, existingPage(page)); }

    // The first problem still open after Start; Start before.
    QWidget* firstControl() override;

    // ResultSink
    void problemJudged(int number, bool correct) override;
    Form* menuForm() override { return this; }

    void ButtonOpenClick();
    void ProblemButtonClick(int k);
    void LessonButtonClick(int k);
    void SpeedButtonHelpClick();
    void BitBtnEindeClick();
    // Before Start: asks for the code a teacher gave (Ctrl+K or the button beside the code).
    void ButtonCodeClick();
    QString helpText() const;
    QString endOfTestText() const;
    // "You answered 7 of the 10 problems correctly."
    QString scoreLine() const;
    // The result sheet of the answers so far, to `file`; why not, where it could not be written.
    QString saveResults(const QString& file) const;
    // After a new code is taken, the pages' data must follow it: the program makes them anew.
    std::function<void()> pagesFollowCode;
    // The unlocking and end-of-test check of every repaint.
    void FormPaint();

    Panel* Panel_;
    SpeedButton* SpeedButtonHelp;
    SpeedButton* SpeedButtonEinde;
    Memo* MemoMain;
    Button* ButtonOpen;
    std::array<Button*, 10> ProblemButtons{};
    std::array<ResultMark*, 10> Results{};
    std::vector<Button*> LessonButtons;
    Button* BitBtnEinde;
    Picture* Image;
    Label* LabelFig;
    Label* LabelCode;
    Button* ButtonCode;

protected:
    void formPaint() override { FormPaint(); }
    // Unlocks before the focus is placed, so a keyboard user lands on the next open problem.
    void formActivate() override { FormPaint(); }

private:
    void FormCreate();
    void Opentest();
    void showCode();
    // The end-of-test message until the student ends, saving the results on the way if asked.
    void endOfTest();

    const TestConfig& config_;
    QString TitlePrefix;
    LayoutMetrics metrics_;
    bool TestStarted = false;
    bool endOfTestShown_ = false;
    std::array<PageSlot, 10> problemPages_{};
    std::vector<PageSlot> lessonPages_;
};

}  // namespace qv
