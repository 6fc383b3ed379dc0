#include "frame/testmenu.h"

#include <QDateTime>
#include <QDir>
#include <QKeySequence>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include "art/pictures.h"
#include "frame/resultsheet.h"
#include "frame/testcode.h"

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
    lessonPages_.assign(LessonButtons.size(), PageSlot());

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

    // The code sits right of End, where no control of any test lies, so nothing else moves for it.
    LabelCode = new Label(this, QStringLiteral("LabelCode"));
    ButtonCode = new Button(this, QStringLiteral("ButtonCode"), QStringLiteral("Enter code\u2026"));
    ButtonCode->setToolTip(QStringLiteral("Enter the test code your teacher gave (Ctrl+K)"));
    ButtonCode->setAccessibleName(QStringLiteral("Enter test code"));
    showCode();
    connect(ButtonCode, &QPushButton::clicked, this, &TestMenu::ButtonCodeClick);
    auto* codeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(codeShortcut, &QShortcut::activated, this, &TestMenu::ButtonCodeClick);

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
        // The data are drawn: the code can no longer change.
        ButtonCode->hide();
    } else {
        for (Button* b : ProblemButtons) b->setEnabled(false), b->hide();
        for (Button* b : LessonButtons) b->setEnabled(false), b->hide();
        for (ResultMark* r : Results) r->hide();
        ButtonOpen->show();
        ButtonCode->show();
    }
}

void TestMenu::setProblemPage(int k, PageSlot page) { problemPages_.at(std::size_t(k - 1)) = std::move(page); }
void TestMenu::setLessonPage(int k, PageSlot page) { lessonPages_.at(std::size_t(k - 1)) = std::move(page); }

void TestMenu::ButtonOpenClick() {
    TestStarted = true;
    Opentest();
    setActiveControl(ProblemButtons[0]);
    invalidate();
}

void TestMenu::ProblemButtonClick(int k) {
    Form* page = problemPages_.at(std::size_t(k - 1)).open();
    if (!page) return;
    hide();
    page->open(page->openingControl());
}

void TestMenu::LessonButtonClick(int k) {
    Form* page = lessonPages_.at(std::size_t(k - 1)).open();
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
    QTimer::singleShot(0, this, [this] { endOfTest(); });
}

void TestMenu::endOfTest() {
    const auto code = currentTestCode();
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("%1-results%2.pdf")
                          .arg(config_.programName, code ? QStringLiteral("-%1").arg(*code) : QString()));
    // OK ends; a save that fails says why and comes back here, so the student may try again or end.
    while (boxes().ask(this, BoxKind::Info, endOfTestText(), true) == BoxReply::Save) {
        const auto file = boxes().askText(this, BoxKind::SaveFile, QStringLiteral("Save results"), suggested, {});
        if (!file) continue;
        const QString error = saveResults(*file);
        if (error.isEmpty()) break;
        showError(this, QStringLiteral("The results could not be saved: %1").arg(error));
    }
    terminateApplication(0);
}

QString TestMenu::endOfTestText() const {
    return config_.endWords + QStringLiteral("\r\r") +
           QStringLiteral("When repeating this test some of the questions will be the same, ") +
           QStringLiteral("others may be different. All the numerical data will be different.") + QStringLiteral("\r\r") +
           scoreLine();
}

QString TestMenu::scoreLine() const {
    int right = 0;
    for (ResultMark* r : Results) right += !r->isHidden() && r->look() == ResultMark::Look::Ok ? 1 : 0;
    return QStringLiteral("You answered %1 of the 10 problems correctly.").arg(right);
}

QString TestMenu::saveResults(const QString& file) const {
    ResultSheet sheet;
    sheet.program = config_.programName;
    sheet.title = config_.panelTitle;
    sheet.code = currentTestCode();
    sheet.when = QDateTime::currentDateTime();
    sheet.score = scoreLine();
    for (int k = 1; k <= 10; ++k) {
        ResultSheet::Row row{k, {}, {}, {}};
        if (auto* page = qobject_cast<ProblemPage*>(problemPages_.at(std::size_t(k - 1)).made()); page && page->answered()) {
            row.typed = page->typedAnswer();
            row.verdict = page->answeredCorrectly() ? page->problem().rightVerdict() : page->problem().wrongVerdict();
            row.correctAnswerLine = page->problem().correctAnswerLine();
        }
        sheet.rows.push_back(row);
    }
    return writeResultSheet(sheet, file);
}

void TestMenu::showCode() {
    const auto code = currentTestCode();
    LabelCode->setCaption(code ? QStringLiteral("Test code %1").arg(*code) : QString());
    LabelCode->setAccessibleName(LabelCode->text());
    LabelCode->setVisible(code.has_value());
    const LayoutMetrics& m = metrics_;
    const int left = m.Margin + m.ButtonWidth + m.Margin, top = height() - 3 * m.ButtonHeight;
    LabelCode->move(left, top + (m.ButtonHeight - LabelCode->height()) / 2);
    // Fixed, wide enough for six digits: a new code moves nothing.
    ButtonCode->setGeometry(left + 120, top, m.ButtonWidth, m.ButtonHeight);
}

void TestMenu::ButtonCodeClick() {
    if (TestStarted) return;
    const auto code = currentTestCode();
    const auto typed = boxes().askText(this, BoxKind::Input, QStringLiteral("Test code (0 to 999999):"),
                                       code ? QString::number(*code) : QString(),
                                       [](const QString& text) { return parseTestCode(text).has_value(); });
    if (!typed) return;
    useTestCode(*parseTestCode(*typed));
    showCode();
    if (pagesFollowCode) pagesFollowCode();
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
