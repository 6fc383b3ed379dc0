#pragma once
// The lesson menu of the summary program: every lesson of the course from one window.
#include <QString>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/pageslot.h"

namespace qv {

struct SummaryLesson {
    QString button;   // ButtonLesson12
    QString caption;  // "Porosity"
    QString page;     // TFH12
    int column, row;  // 1..3, 1..12
};

// The 36 lessons in menu order; the pages are created in the order of summaryCreationOrder().
const std::vector<SummaryLesson>& summaryLessons();
// Chapter 7 first, chapter 1 last: the order the program creates the pages in.
std::vector<QString> summaryCreationOrder();

class SummaryMenu : public Form {
    Q_OBJECT
public:
    SummaryMenu();

    const LayoutMetrics& metrics() const { return metrics_; }
    // The page a lesson button opens, made when first asked for; a button whose slot gives no page does nothing.
    void setLessonPage(const QString& page, PageSlot form);

    Button* lessonButton(const QString& page) const;
    QString helpText() const;
    void SpeedButtonHelpClick();
    void SpeedButtonEindeClick();

    Panel* Panel_;
    SpeedButton* SpeedButtonEinde;
    SpeedButton* SpeedButtonHelp;
    Picture* Image;
    Label* LabelMain;

private:
    void FormCreate();

    LayoutMetrics metrics_;
    std::vector<Button*> buttons_;
    std::vector<PageSlot> pages_;
};

}  // namespace qv
