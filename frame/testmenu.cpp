#include "frame/testmenu.h"

#include <QTimer>

#include "art/pictures.h"
#include "toolkit/application.h"
#include "toolkit/messageboxes.h"
#include "toolkit/notation.h"

namespace qv {

TestMenu::TestMenu(const TestConfig& config)
    : Form(QStringLiteral("TFMain%1").arg(config.test), config.programName, clLime), config_(config) {
    FormCreate();
}

void TestMenu::FormCreate() {
    TitlePrefix = config_.titlePrefix;
    LayoutMetrics& m = metrics_;
    m.FormHeight = Form::kHeight;
    m.FormWidth = Form::kWidth;
    m.PanelHeight = 32;
    m.SpeedTop = 4;
    m.SpeedHeight = int(roundEven(m.FormHeight / 25.0));
    m.SpeedWidth = m.SpeedHeight;
    m.Margin = 10;
    m.ButtonWidth = int(roundEven(m.FormWidth / 7.0));
    m.ButtonHeight = int(roundEven(m.FormHeight / 20.0));
    m.ProblemColumnLeft = m.FormWidth - m.ButtonWidth - m.ButtonHeight - 2 * m.Margin;

    // The picture and its caption lie beneath every button.
    Image = new Picture(this, QStringLiteral("Image"), config_.picture, config_.pictureSize,
                        config_.pictureCaption);
    Image->setAccessibleDescription(pictureDescription(config_.picture));
    LabelFig = new Label(this, QStringLiteral("LabelFig"), config_.pictureCaption);
    LabelFig->setBackground(clWhite);

    Panel_ = new Panel(this, QStringLiteral("Panel"), clAqua);
    Panel_->setGeometry(0, 0, width(), m.PanelHeight);
    Panel_->setCaption(config_.panelTitle);
    SpeedButtonHelp = new SpeedButton(Panel_, QStringLiteral("SpeedButtonHelp"), QStringLiteral("help"),
                                      QStringLiteral("Help"));
    SpeedButtonEinde = new SpeedButton(Panel_, QStringLiteral("SpeedButtonEinde"), QStringLiteral("exit"),
                                       QStringLiteral("Exit Program"));

    MemoMain = new Memo(this, QStringLiteral("MemoMain"));
    MemoMain->setFocusPolicy(Qt::NoFocus);
    MemoMain->setAccessibleName(QStringLiteral("Title"));
    ButtonOpen = new Button(this, QStringLiteral("ButtonOpen"), QStringLiteral("Start"));
    ButtonOpen->setToolTip(QStringLiteral("Open Program"));

    const int gap = (m.FormHeight - Panel_->height()) / 32;
    auto rowTop = [&](int k) { return Panel_->height() + gap + (k - 1) * (m.ButtonHeight + gap); };
    for (int k = 1; k <= 10; ++k) {
        if (k <= config_.lessonCaptions.size()) {
            auto* lesson = new Button(this, config_.lessonButtonName(k), config_.lessonCaptions[k - 1]);
            lesson->setGeometry(m.ProblemColumnLeft - m.ButtonWidth - 2 * m.Margin, rowTop(k), m.ButtonWidth,
                                m.ButtonHeight);
            connect(lesson, &QPushButton::clicked, this, [this, k] { LessonButtonClick(k); });
            LessonButtons.push_back(lesson);
        }
    }
    for (int k = 1; k <= 10; ++k) {
        auto* button = new Button(this, config_.problemButtonName(k), QStringLiteral("Problem %1").arg(k));
        button->setGeometry(m.ProblemColumnLeft, rowTop(k), m.ButtonWidth, m.ButtonHeight);
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, [this, k] { ProblemButtonClick(k); });
        ProblemButtons[k - 1] = button;
        auto* mark = new ResultMark(this, config_.resultMarkName(k), k);
        mark->setGeometry(m.ProblemColumnLeft + m.ButtonWidth + m.Margin, rowTop(k), m.ButtonHeight, m.ButtonHeight);
        mark->hide();
        Results[k - 1] = mark;
    }
    lessonPages_.assign(LessonButtons.size(), nullptr);

    m.LastRowTop = rowTop(10);
    m.FigureTop = Panel_->height() + gap;
    m.FigureHeight = int(roundEven((m.FormHeight - m.PanelHeight) / 2.2)) - m.FigureTop;
    m.FigureLeft = m.Margin;
    m.FigureWidth = int(roundEven(m.FormWidth / 2.1)) - 3 * m.FigureLeft;

    MemoMain->setGeometry(m.FigureLeft, m.FigureTop, int(roundEven(0.7 * m.FigureWidth)),
                          int(roundEven(0.5 * m.FigureHeight)));
    MemoMain->clearLines();
    for (const QString& line : {QStringLiteral("SOIL MECHANICS"),
                                QStringLiteral("Interactive course in soil mechanics"),
                                QStringLiteral("__________________________"), QStringLiteral(" "),
                                config_.subjectLine1, config_.subjectLine2})
        MemoMain->addLine(line);
    MemoMain->moveCursor(QTextCursor::Start);
    ButtonOpen->setGeometry(MemoMain->x(), MemoMain->y() + MemoMain->height() + gap, m.ButtonWidth, m.ButtonHeight);

    Image->move((width() - Image->width()) / 2, config_.pictureTop);
    LabelFig->move((width() - LabelFig->width()) / 2,
                   Image->y() + Image->height() - LabelFig->height() - 5);

    SpeedButtonEinde->setGeometry(Panel_->width() - m.SpeedWidth - m.Margin, m.SpeedTop, m.SpeedWidth,
                                  m.SpeedHeight);
    SpeedButtonHelp->setGeometry(SpeedButtonEinde->x() - 40, m.SpeedTop, m.SpeedWidth, m.SpeedHeight);

    BitBtnEinde = new Button(this, QStringLiteral("BitBtnEinde"), QStringLiteral("End"), QStringLiteral("exit"));
    BitBtnEinde->setToolTip(QStringLiteral("Exit Program"));
    BitBtnEinde->setGeometry(m.Margin, height() - 3 * m.ButtonHeight, m.ButtonWidth, m.ButtonHeight);

    connect(ButtonOpen, &QPushButton::clicked, this, &TestMenu::ButtonOpenClick);
    connect(SpeedButtonHelp, &QToolButton::clicked, this, &TestMenu::SpeedButtonHelpClick);
    connect(SpeedButtonEinde, &QToolButton::clicked, this, &TestMenu::BitBtnEindeClick);
    connect(BitBtnEinde, &QPushButton::clicked, this, &TestMenu::BitBtnEindeClick);

    // Natural keyboard order: Start, the problems top to bottom, the lessons, End.
    QWidget* previous = ButtonOpen;
    for (Button* b : ProblemButtons) setTabOrder(previous, b), previous = b;
    for (Button* b : LessonButtons) setTabOrder(previous, b), previous = b;
    setTabOrder(previous, BitBtnEinde);

    TestStarted = false;
    Opentest();
    setActiveControlQuietly(ButtonOpen);
}

QWidget* TestMenu::firstControl() {
    if (!TestStarted) return ButtonOpen;
    for (Button* b : ProblemButtons)
        if (b->isEnabled()) return b;
    return BitBtnEinde;
}

void TestMenu::Opentest() {
    if (TestStarted) {
        ProblemButtons[0]->setEnabled(true);
        for (Button* b : LessonButtons) b->setEnabled(true), b->show();
        for (Button* b : ProblemButtons) b->show();
        ButtonOpen->hide();
    } else {
        for (Button* b : ProblemButtons) b->setEnabled(false), b->hide();
        for (Button* b : LessonButtons) b->setEnabled(false), b->hide();
        for (ResultMark* r : Results) r->hide();
        ButtonOpen->show();
    }
}

void TestMenu::setProblemPage(int k, Form* page) { problemPages_.at(std::size_t(k - 1)) = page; }
void TestMenu::setLessonPage(int k, Form* page) { lessonPages_.at(std::size_t(k - 1)) = page; }

void TestMenu::ButtonOpenClick() {
    TestStarted = true;
    Opentest();
    setActiveControl(ProblemButtons[0]);
    invalidate();
}

void TestMenu::ProblemButtonClick(int k) {
    Form* page = problemPages_.at(std::size_t(k - 1));
    if (!page) return;
    hide();
    page->open(page->openingControl());
}

void TestMenu::LessonButtonClick(int k) {
    Form* page = lessonPages_.at(std::size_t(k - 1));
    if (!page) return;
    hide();
    page->open(page->openingControl());
}

void TestMenu::problemJudged(int number, bool correct) {
    ResultMark* mark = Results.at(std::size_t(number - 1));
    mark->setLook(correct ? ResultMark::Look::Ok : ResultMark::Look::Cancel);
    mark->setText(QString());
    mark->show();
    ProblemButtons.at(std::size_t(number - 1))->setEnabled(false);
}

void TestMenu::FormPaint() {
    int count = 0;
    for (ResultMark* r : Results) count += r->isHidden() ? 0 : 1;
    if (count < 10) {
        ProblemButtons[std::size_t(count)]->setEnabled(true);
        return;
    }
    // However often the menu repaints while the message is up, it is shown once.
    if (endOfTestShown_) return;
    endOfTestShown_ = true;
    QTimer::singleShot(0, this, [this] {
        showInfo(this, endOfTestText());
        terminateApplication(0);
    });
}

QString TestMenu::endOfTestText() const {
    return config_.endWords + QStringLiteral("\r\r") +
           QStringLiteral("When repeating this test some of the questions will be the same, ") +
           QStringLiteral("others may be different. All the numerical data will be different.") + QStringLiteral("\r\r");
}

QString TestMenu::helpText() const {
    QString text = QStringLiteral("QUARVEL\r\r") +
                   QStringLiteral("This is a program to test your knowledge of Soil Mechanics, on the basis of "
                                  "questions and problems. There are 7 tests, each with 10 questions or problems. "
                                  "The problems are selected from a library of problems, and the data are determined "
                                  "by a random number generator. ") +
                   config_.helpSubject + QStringLiteral("\r\r");
    if (TestStarted) {
        text += QStringLiteral("A problem can be selected by clicking on its button. "
                               "The problem will appear, with a question that must be "
                               "answered. Usually the answer is a numerical value. "
                               "The program compares the answer with the correct answer, and "
                               "prints a response, depending upon the answer, using an "
                               "error margin of 5 %. "
                               "If the answer is not correct a short explanation is given. ") +
                QStringLiteral("\r\r") +
                QStringLiteral("When repeating a test some of the questions will be the same, "
                               "others may be different. All the numerical data will be different.") +
                QStringLiteral("\r");
    } else {
        text += config_.startSentence + QStringLiteral("\r\r\r");
    }
    return text;
}

void TestMenu::SpeedButtonHelpClick() { showInfo(this, helpText()); }

void TestMenu::BitBtnEindeClick() {
    if (confirm(this, QStringLiteral("Are you sure you want to exit the program now?"))) terminateApplication(0);
}

}  // namespace qv
