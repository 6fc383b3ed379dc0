#include "frame/problempage.h"

#include <QApplication>
#include <algorithm>

#include "toolkit/accessibility.h"
#include "toolkit/messageboxes.h"
#include "toolkit/timer.h"

namespace qv {

ProblemPage::ProblemPage(const QString& pageClass, int number, std::unique_ptr<Problem> problem,
                         const LayoutMetrics& metrics, const QString& titlePrefix, ResultSink& menu,
                         BuildControls build)
    : Form(pageClass, QStringLiteral("Problem %1").arg(number), clBtnFace),
      metrics_(metrics),
      number_(number),
      problem_(std::move(problem)),
      menu_(menu),
      rng_(pageClass.toStdString()),
      titlePrefix_(titlePrefix) {
    drawProblemData(*problem_, rng_);

    if (problem_->timerInterval() > 0)
        timer = new Timer(this, QStringLiteral("Timer"), [this] { TimerTimer(); }, problem_->timerInterval());
    if (build == BuildControls::Now) ensureControls();
}

void ProblemPage::buildControls() {
    PanelVraag = new Panel(this, QStringLiteral("PanelVraag"), clAqua);
    PanelVraag->setCaption(titlePrefix_ + QStringLiteral("- Problem %1").arg(number_));
    ReturnSpeed = new SpeedButton(PanelVraag, QStringLiteral("ReturnSpeed"), QStringLiteral("return"),
                                  QStringLiteral("Terug naar Menu "), QStringLiteral("Back to the menu"));
    MemoVraag = new Memo(this, QStringLiteral("MemoVraag"));
    LabelAnswer = new Label(this, QStringLiteral("LabelAnswer"), QStringLiteral("Your answer :"));
    QFont promptFont = LabelAnswer->font();
    promptFont.setPixelSize(12);
    LabelAnswer->setFont(promptFont);
    EditVraag = new Edit(this, QStringLiteral("EditVraag"));
    EditVraag->setAccessibleName(QStringLiteral("Answer"));
    ResponsPanel = new Panel(this, QStringLiteral("ResponsPanel"), clBtnFace);
    ResponsPanel->setLowered(true);
    ResponsPanel->setAccessibleName(QStringLiteral("Verdict"));
    ResponsPanel->setAccessibleRole(QAccessible::AlertMessage);
    ResponsVraag = new Label(ResponsPanel, QStringLiteral("ResponsVraag"));
    MemoRespons = new Memo(this, QStringLiteral("MemoRespons"));
    MemoRespons->setColor(clAqua);
    MemoRespons->setAccessibleName(QStringLiteral("Correct answer and explanation"));
    ReturnButton = new Button(this, QStringLiteral("ReturnButton"), QStringLiteral("Menu"), QStringLiteral("return"));
    MemoVraag->setAccessibleName(QStringLiteral("Question"));
    announcer_ = new Announcer(this);

    connect(ReturnSpeed, &QToolButton::clicked, this, &ProblemPage::ReturnButtonClick);
    connect(ReturnButton, &QPushButton::clicked, this, &ProblemPage::ReturnButtonClick);
    connect(EditVraag, &Edit::enterPressed, this, &ProblemPage::EditVraagExit);

    layOut();
    describeFigure();
    ResponsPanel->hide();
    MemoRespons->hide();
    setTabOrder(EditVraag, ReturnButton);
    problem_->attach(*this);
}

ProblemPage::~ProblemPage() = default;

void ProblemPage::layOut() {
    const LayoutMetrics& m = metrics_;
    const int L = m.FormWidth - (m.FigureWidth + 2 * m.FigureLeft);
    const int r = m.FigureTop / 2, s = r / 2;
    PanelVraag->setGeometry(0, 0, width(), m.PanelHeight);
    ReturnButton->setGeometry(m.Margin, height() - 3 * m.ButtonHeight, m.ButtonWidth, m.ButtonHeight);
    ReturnSpeed->setGeometry(PanelVraag->width() - m.SpeedWidth - m.Margin, m.SpeedTop, m.SpeedWidth, m.SpeedHeight);
    const int questionHeight = problem_->questionBoxHeight(m);
    MemoVraag->setGeometry(L, m.FigureTop, m.FigureWidth, questionHeight);
    const int y1 = m.FigureTop + questionHeight + s;
    LabelAnswer->move(L, y1);
    EditVraag->setGeometry(L, y1 + r, m.FigureWidth, 21);
    const int y2 = y1 + 2 * r;
    ResponsPanel->setGeometry(L, y2, m.FigureWidth, 21);
    ResponsVraag->move(4, 4);
    const int responseTop = y2 + r;
    int responseHeight = problem_->responseHeight(m, responseTop);
    if (responseHeight < 0) responseHeight = m.LastRowTop + m.ButtonHeight - responseTop;
    MemoRespons->setGeometry(L, responseTop, m.FigureWidth, responseHeight);
}

void ProblemPage::EditVraagEnter() {
    if (timer) {
        problem_->restartAnimation();
        timer->setInterval(problem_->timerInterval());
        timer->setEnabled(true);
    }
    MemoVraag->clearLines();
    for (const QString& line : problem_->question()) MemoVraag->addLine(line);
    MemoVraag->moveCursor(QTextCursor::Start);
    LabelAnswer->setCaption(QStringLiteral("Please enter your answer."));
    problem_->entered(*this);
}

void ProblemPage::EditVraagExit() {
    // The check shows a box and moves the focus; it must not run again from inside itself.
    if (answered_ || checking_) return;
    checking_ = true;
    const auto reading = readAnswer(EditVraag->text(), problem_->check());
    if (reading && !reading->value) {
        EditVraag->clear();
        setActiveControlQuietly(EditVraag);
        showError(this, reading->error);
        // Back from the box, the student types again where the answer goes.
        if (isVisible()) {
            activateWindow();
            setActiveControlQuietly(EditVraag);
        }
    } else if (reading) {
        typedAnswer_ = EditVraag->text();
        judge(*reading->value);
    }
    checking_ = false;
}

void ProblemPage::judge(double answer) {
    const bool correct = problem_->isCorrect(answer);
    answered_ = true;
    correct_ = correct;
    ResponsPanel->setColor(correct ? clLime : clRed);
    ResponsVraag->setCaption(correct ? problem_->rightVerdict() : problem_->wrongVerdict());
    ResponsPanel->setAccessibleName(ResponsVraag->text());
    ResponsPanel->show();
    // Heard at once: the focus moves on to the Menu button, away from where the verdict is written.
    announcer_->say(ResponsVraag->text());
    if (!correct) {
        MemoRespons->clearLines();
        for (const QString& line : problem_->responseTo(answer)) MemoRespons->addLine(line);
        const QString slip = slipMessage(*problem_, answer);
        if (!slip.isEmpty()) {
            MemoRespons->addLine(QString());
            MemoRespons->addLine(slip);
        }
        MemoRespons->moveCursor(QTextCursor::Start);
        MemoRespons->show();
        announcer_->say(problem_->correctAnswerLine());
        if (problem_->figureKind() != Problem::Figure::None) {
            Canvas canvas(surface());
            canvas.setOrigin(metrics_.FigureLeft, metrics_.FigureTop);
            problem_->explainWrong(canvas, metrics_);
            refresh(figureArea());
        }
    }
    menu_.problemJudged(number_, correct);
    setActiveControlQuietly(ReturnButton);
    EditVraag->setEnabled(false);
    ReturnButton->setFocus(Qt::OtherFocusReason);
}

void ProblemPage::ReturnButtonClick() {
    // Taking the focus out of the answer box judges an answer typed but not yet judged.
    setActiveControl(MemoVraag);
    setActiveControlQuietly(MemoVraag);
    hide();
    // The menu puts the focus on the next open problem.
    if (Form* menu = menu_.menuForm()) menu->open(nullptr);
}

void ProblemPage::controlEnter(QWidget* control) {
    if (control == EditVraag) EditVraagEnter();
}

void ProblemPage::controlExit(QWidget* control) {
    if (control == EditVraag) EditVraagExit();
}

void ProblemPage::formActivate() {
    problem_->opened();
    problem_->activated(*this);
}

void ProblemPage::formPaint() {
    problem_->painting(*this);
    DrawFigure();
    problem_->painted(*this);
}

void ProblemPage::hideEvent(QHideEvent* event) {
    // Entering the answer box restarts the animation anyway: a hidden page need not tick.
    if (timer) timer->setEnabled(false);
    // Every drawing paints the whole bitmap anew, so a hidden page needs to keep none.
    FigureBitmap_.release();
    Form::hideEvent(event);
}

void ProblemPage::DrawFigure() {
    if (problem_->figureKind() == Problem::Figure::None) return;
    drawFigure(surface(), QPoint(metrics_.FigureLeft, metrics_.FigureTop), *problem_, metrics_, FigureBitmap_);
    // Only the figure changed: the question and the controls need no repaint at every frame.
    refresh(figureArea());
}

void ProblemPage::describeFigure() {
    const QString description = problem_->figureDescription();
    if (problem_->figureKind() == Problem::Figure::None || description.isEmpty()) return;
    Figure = new FigureArea(this, QStringLiteral("Figure"), description);
    // Over what is drawn: a frame on the page reaches one pixel further than a bitmap of the same size.
    const LayoutMetrics& m = metrics_;
    const QSize drawn = problem_->figureKind() == Problem::Figure::Direct
                            ? QSize(m.FigureWidth + 1, m.FigureHeight + 1)
                            : problem_->figureSize(m);
    Figure->setGeometry(QRect(QPoint(m.FigureLeft, m.FigureTop), drawn));
}

QRect ProblemPage::figureArea() const {
    const QSize size = problem_->figureSize(metrics_);
    return QRect(metrics_.FigureLeft, metrics_.FigureTop, std::max(size.width(), metrics_.FigureWidth) + 1,
                 std::max(size.height(), metrics_.FigureHeight) + 1);
}

void ProblemPage::TimerTimer() {
    // A hidden page keeps its animation state; its pixels are drawn when it is shown again.
    if (problem_->tick() && isVisible()) DrawFigure();
}

void ProblemPage::setTimerInterval(int ms) {
    if (timer) timer->setInterval(ms);
}

void ProblemPage::setTimerEnabled(bool on) {
    if (timer) timer->setEnabled(on);
}

void ProblemPage::focusAnswer() {
    // A paint or a button may hand the focus back, but never to a page the student cannot type on:
    // taking it behind an error box would leave the box and judge the answer again, and on a hidden
    // page it would keep the answer box active, so the next opening would not write the question.
    if (!isVisible() || !isActiveWindow() || QApplication::activeModalWidget()) return;
    if (!EditVraag || !EditVraag->isEnabled()) return;
    setActiveControl(EditVraag);
}

}  // namespace qv
