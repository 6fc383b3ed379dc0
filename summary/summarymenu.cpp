/*
 * Shows a window with one button per lesson and opens the lesson's page in its place. The table in
 * summaryLessons() drives it: FormCreate makes a button for each entry, and buttons_ and pages_
 * use the same index as the table. The slots start empty and are filled through setLessonPage once
 * the menu exists. A click asks its slot for the page, hides the menu and opens the page.
 * FormCreate also fills the metrics that the lesson pages are given, so they are ready as soon as
 * the constructor returns.
 */
#include "summary/summarymenu.h"

#include <algorithm>

#include "art/pictures.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/messageboxes.h"
#include "toolkit/notation.h"

namespace qv {

// The last two values of an entry are its column and row, both counted from 1. The position of an
// entry is also its index in buttons_ and pages_, so code that fills or reads those must follow
// this order.
const std::vector<SummaryLesson>& summaryLessons() {
    static const std::vector<SummaryLesson> lessons = {
        {"ButtonLesson12", "Porosity", "TFH12", 1, 1},
        {"ButtonLesson13", "Density", "TFH13", 1, 2},
        {"ButtonLesson14", "Particle weight", "TFH14", 1, 3},
        {"ButtonLesson15", "Water content", "TFH15", 1, 4},
        {"ButtonLesson21", "Effective stress", "TFH21", 1, 5},
        {"ButtonLesson22", "Deformations", "TFH22", 1, 6},
        {"ButtonLesson23", "Pore pressures", "TFH23", 1, 7},
        {"ButtonLesson24", "Archimedes", "TFH24", 1, 8},
        {"ButtonLesson25", "Terzaghi", "TFH25", 1, 9},
        {"ButtonLesson31", "Darcy", "TFH31", 1, 10},
        {"ButtonLesson32", "Liquefaction", "TFH32", 1, 11},
        {"ButtonLesson33", "Continuity", "TFH33", 1, 12},
        {"ButtonLesson34", "Flow to a well", "TFH34", 2, 1},
        {"ButtonLesson35", "Leakage", "TFH35", 2, 2},
        {"ButtonLesson41", "Compressibility", "TFH41", 2, 3},
        {"ButtonLesson42", "Compression test", "TFH42", 2, 4},
        {"ButtonLesson43", "Creep", "TFH43", 2, 5},
        {"ButtonLesson44", "Consolidation", "TFH44", 2, 6},
        {"ButtonLesson45", "Numerical solution", "TFH45", 2, 7},
        {"ButtonLesson52", "Stresses", "TFH52", 2, 8},
        {"ButtonLesson51", "Mohr", "TFH51", 2, 9},
        {"ButtonLesson53", "Triaxial test", "TFH53", 2, 10},
        {"ButtonLesson54", "Drained test", "TFH54", 2, 11},
        {"ButtonLesson55", "Undrained test", "TFH55", 2, 12},
        {"ButtonLesson61", "Continua", "TFH61", 3, 1},
        {"ButtonLesson62", "Layered soil", "TFH62", 3, 2},
        {"ButtonLesson63", "Rankine", "TFH63", 3, 3},
        {"ButtonLesson64", "Active state", "TFH64", 3, 4},
        {"ButtonLesson65", "Passive state", "TFH65", 3, 5},
        {"ButtonLesson66", "Sheet pile wall", "TFH66", 3, 6},
        {"ButtonLesson71", "Limit Analysis", "TFH71", 3, 7},
        {"ButtonLesson72", "Bearing Capacity", "TFH72", 3, 8},
        {"ButtonLesson73", "Brinch Hansen", "TFH73", 3, 9},
        {"ButtonLesson74", "CPT", "TFH74", 3, 10},
        {"ButtonLesson75", "Pile Foundation", "TFH75", 3, 11},
        {"ButtonLesson76", "Centrifuge", "TFH76", 3, 12},
    };
    return lessons;
}

// Walks the chapters from 7 down to 1 and sorts the pages by name within each. The result can
// differ from the menu order: the menu lists TFH52 before TFH51, but here TFH51 comes first.
std::vector<QString> summaryCreationOrder() {
    std::vector<QString> order;
    for (int chapter = 7; chapter >= 1; --chapter) {
        std::vector<QString> pages;
        // The chapter is the first digit of the page name, at index 3: TFH45 gives 4. A page name
        // needs at least four characters, with a digit from 1 to 7 there, to be included.
        for (const SummaryLesson& l : summaryLessons())
            if (l.page.at(3).digitValue() == chapter) pages.push_back(l.page);
        std::sort(pages.begin(), pages.end());
        order.insert(order.end(), pages.begin(), pages.end());
    }
    return order;
}

SummaryMenu::SummaryMenu() : Form(QStringLiteral("TFMain"), QStringLiteral("QuarvelSummary"), clLime) { FormCreate(); }

void SummaryMenu::FormCreate() {
    // A reference, so the assignments below fill the member that metrics() returns.
    LayoutMetrics& m = metrics_;
    m.FormHeight = Form::kHeight;
    m.FormWidth = Form::kWidth;
    m.PanelHeight = 32;
    m.SpeedTop = 4;
    m.SpeedHeight = int(roundEven(height() / 25.0));
    m.SpeedWidth = m.SpeedHeight;
    m.Margin = 10;
    // roundEven takes a half to the even neighbour. A form 800 wide gives 800 / 7 = 114.29, so
    // 114.
    m.ButtonWidth = int(roundEven(width() / 7.0));
    m.ButtonHeight = int(roundEven(height() / 20.0));
    m.ProblemColumnLeft = 0;
    m.LastRowTop = 0;

    // The picture and its label lie beneath the buttons.
    const QString picture = QStringLiteral(":/pictures/test1-pisa");
    // Siblings made later are stacked above earlier ones, so the picture comes first, then its
    // label, then the buttons.
    Image = new Picture(this, QStringLiteral("Image"), picture, QSize(315, 428),
                        QStringLiteral("The leaning tower of Pisa, in 1790"));
    Image->setAccessibleDescription(pictureDescription(picture));
    LabelMain = new Label(this, QStringLiteral("LabelMain"), QStringLiteral(" Pisa in 1790 "));
    LabelMain->setBackground(clWhite);

    Panel_ = new Panel(this, QStringLiteral("Panel"), clAqua);
    Panel_->setFont(makeFont(kSansFont, 9, true));
    Panel_->setGeometry(0, 0, width(), m.PanelHeight);
    Panel_->setCaption(QStringLiteral("QuarvelSummary"));

    // Columns are placed from the right edge, 20 pixels apart. With a width of 800 and buttons of
    // 114, x3 is 666, x2 is 532 and x1 is 398.
    const int x3 = width() - m.ButtonWidth - 20, x2 = x3 - m.ButtonWidth - 20, x1 = x2 - m.ButtonWidth - 20;
    const int columns[] = {x1, x2, x3};
    for (const SummaryLesson& l : summaryLessons()) {
        auto* button = new Button(this, l.button, l.caption);
        if (l.button == QLatin1String("ButtonLesson71")) button->setFont(makeFont(kSansFont, 9, true));
        // Column and row become zero-based here. With buttons 30 high, row 1 is at 60, each next
        // row is 40 lower, and row 12 is at 500.
        button->setGeometry(columns[l.column - 1], 2 * m.ButtonHeight + (m.ButtonHeight + 10) * (l.row - 1),
                            m.ButtonWidth, m.ButtonHeight);
        // Taken before the push_back below, so it is the index this button is about to get.
        const std::size_t index = buttons_.size();
        connect(button, &QPushButton::clicked, this, [this, index] {
            // The slot is looked up at the click, not when connecting, so one set later by
            // setLessonPage is found.
            Form* page = pages_[index].open();
            // Checked before hide(), so the menu stays on the screen when there is no page to
            // show.
            if (!page) return;
            hide();
            page->open(page->openingControl());
        });
        buttons_.push_back(button);
    }
    // One empty slot per button, so each index held by a click handler is valid even before
    // setLessonPage has run.
    pages_.assign(buttons_.size(), PageSlot());
    // The keyboard walks the columns top to bottom, as the eye reads them.
    std::vector<Button*> byColumn = buttons_;
    // Compares x first and y second, so the buttons must already have their geometry.
    std::stable_sort(byColumn.begin(), byColumn.end(),
                     [](Button* a, Button* b) { return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y()); });
    for (std::size_t i = 1; i < byColumn.size(); ++i) setTabOrder(byColumn[i - 1], byColumn[i]);

    m.FigureTop = m.PanelHeight + 10;
    // Needs FigureTop from the line above. For a form height of 600, 568 / 2.2 rounds to 258, and
    // less the top of 42 that leaves 216.
    m.FigureHeight = int(roundEven((m.FormHeight - m.PanelHeight) / 2.2)) - m.FigureTop;
    m.FigureLeft = m.Margin;
    m.FigureWidth = int(roundEven(m.FormWidth / 2.1)) - 3 * m.FigureLeft;

    Image->move(40, 80);
    LabelMain->move(150, 490);

    SpeedButtonEinde = new SpeedButton(Panel_, QStringLiteral("SpeedButtonEinde"), QStringLiteral("exit"),
                                       QStringLiteral("Exit Program"));
    SpeedButtonEinde->setGeometry(Panel_->width() - m.SpeedWidth - m.Margin, m.SpeedTop, m.SpeedWidth, m.SpeedHeight);
    SpeedButtonHelp = new SpeedButton(Panel_, QStringLiteral("SpeedButtonHelp"), QStringLiteral("help"),
                                      QStringLiteral("Help"));
    // Placed relative to the exit button, whose geometry must therefore be set first.
    SpeedButtonHelp->setGeometry(SpeedButtonEinde->x() - 40, m.SpeedTop, m.SpeedWidth, m.SpeedHeight);
    connect(SpeedButtonHelp, &QToolButton::clicked, this, &SummaryMenu::SpeedButtonHelpClick);
    connect(SpeedButtonEinde, &QToolButton::clicked, this, &SummaryMenu::SpeedButtonEindeClick);
}

// Stores the slot under the index of the matching lesson. A page name not in the table changes
// nothing.
void SummaryMenu::setLessonPage(const QString& page, PageSlot form) {
    const auto& lessons = summaryLessons();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        if (lessons[i].page != page) continue;
        pages_[i] = form;
    }
}

Button* SummaryMenu::lessonButton(const QString& page) const {
    const auto& lessons = summaryLessons();
    // buttons_ follows the table, so the index of the lesson is also that of its button; an
    // unknown page gives nullptr.
    for (std::size_t i = 0; i < lessons.size(); ++i)
        if (lessons[i].page == page) return buttons_[i];
    return nullptr;
}

QString SummaryMenu::helpText() const {
    return QStringLiteral("QuarvelSummary\r\r"
                          "This program presents a summary of the main principles and methods of Soil Mechanics.\r\r");
}

void SummaryMenu::SpeedButtonHelpClick() { showInfo(this, helpText()); }

void SummaryMenu::SpeedButtonEindeClick() { terminateApplication(0); }

}  // namespace qv
