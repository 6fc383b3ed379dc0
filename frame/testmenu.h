#pragma once
// The menu of a test program: Start, the ten problem buttons unlocked one after
// the other, the result marks, the lesson buttons, help, exit and end of test.
#include <array>
#include <vector>

#include "frame/problempage.h"
#include "frame/testconfig.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"

namespace qv {

class TestMenu : public Form, public ResultSink {
    Q_OBJECT
public:
    explicit TestMenu(const TestConfig& config);

    const TestConfig& config() const { return config_; }
    const LayoutMetrics& metrics() const { return metrics_; }
    const QString& titlePrefix() const { return TitlePrefix; }
    bool testStarted() const { return TestStarted; }

    // The page problem button k opens, and the page lesson button k opens.
    void setProblemPage(int k, Form* page);
    void setLessonPage(int k, Form* page);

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
    QString helpText() const;
    QString endOfTestText() const;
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

protected:
    void formPaint() override { FormPaint(); }
    // Unlocks before the focus is placed, so a keyboard user lands on the next open problem.
    void formActivate() override { FormPaint(); }

private:
    void FormCreate();
    void Opentest();

    const TestConfig& config_;
    QString TitlePrefix;
    LayoutMetrics metrics_;
    bool TestStarted = false;
    bool endOfTestShown_ = false;
    std::array<Form*, 10> problemPages_{};
    std::vector<Form*> lessonPages_;
};

}  // namespace qv
