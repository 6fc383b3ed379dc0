#pragma once
// The page every problem is posed on. It carries out the whole protocol (layout,
// question on entering the answer box, reading and judging the answer, verdict,
// result mark, return) and asks its Problem only for what is the problem's own.
#include <memory>

#include "frame/problem.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/figurearea.h"
#include "toolkit/form.h"

namespace qv {

class Announcer;
class Timer;

// What a page reports to the menu that opened it.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual void problemJudged(int number, bool correct) = 0;
    virtual Form* menuForm() = 0;
};

class ProblemPage : public Form, private PageHost {
    Q_OBJECT
public:
    // The data are drawn at once; the controls are made now or when the page is first shown.
    ProblemPage(const QString& pageClass, int number, std::unique_ptr<Problem> problem,
                const LayoutMetrics& metrics, const QString& titlePrefix, ResultSink& menu,
                BuildControls build = BuildControls::Now);
    ~ProblemPage() override;

    int number() const { return number_; }
    Problem& problem() { return *problem_; }
    bool answered() const { return answered_; }
    // The text judged and its verdict, once answered.
    const QString& typedAnswer() const { return typedAnswer_; }
    bool answeredCorrectly() const { return correct_; }
    QWidget* firstControl() override { return EditVraag; }

    // The answer check, as leaving the answer box or pressing Enter runs it.
    void EditVraagExit();
    void EditVraagEnter();
    void ReturnButtonClick();
    void TimerTimer();
    // Draws the figure now, as a repaint would.
    void DrawFigure();

    Panel* PanelVraag = nullptr;
    SpeedButton* ReturnSpeed = nullptr;
    Memo* MemoVraag = nullptr;
    Label* LabelAnswer = nullptr;
    Edit* EditVraag = nullptr;
    Panel* ResponsPanel = nullptr;
    Label* ResponsVraag = nullptr;
    Memo* MemoRespons = nullptr;
    Button* ReturnButton = nullptr;
    // Over the figure, for a screen reader; none on a page without a figure.
    FigureArea* Figure = nullptr;
    Timer* timer = nullptr;

protected:
    void buildControls() override;
    void formPaint() override;
    void formActivate() override;
    void hideEvent(QHideEvent* event) override;
    void controlEnter(QWidget* control) override;
    void controlExit(QWidget* control) override;

private:
    // PageHost
    const LayoutMetrics& metrics() const override { return metrics_; }
    QWidget* pageWidget() override { return this; }
    void redrawFigure() override { DrawFigure(); }
    void setTimerInterval(int ms) override;
    void setTimerEnabled(bool on) override;
    void focusAnswer() override;

    void layOut();
    QRect figureArea() const;
    void describeFigure();
    void judge(double answer);

    LayoutMetrics metrics_;
    int number_;
    std::unique_ptr<Problem> problem_;
    ResultSink& menu_;
    Rng rng_;
    QString titlePrefix_;
    FigureBitmap FigureBitmap_;
    Announcer* announcer_ = nullptr;
    bool answered_ = false;
    bool correct_ = false;
    QString typedAnswer_;
    bool checking_ = false;
};

}  // namespace qv
