#pragma once
// A lesson whose figure the student switches with a radio group: each item is a figure of its own,
// drawn off-screen at every paint, and every click on an item (the chosen one too) paints again.
// The choice stays when the student leaves the page.
#include <QStringList>

#include "lessons/lessonpage.h"
#include "toolkit/radiogroup.h"

namespace qv {

class RadioLesson : public LessonPage {
public:
    struct Choices {
        QString caption;
        QStringList items;
        int leftDivisor;  // the group's left edge is the page width divided by this
    };

    RadioLesson(const LessonInfo& info, const LessonContext& context, Choices choices)
        : LessonPage(info, context), choices_(std::move(choices)) {}

    void FormPaint() {
        const int item = RadioGroup1 ? RadioGroup1->itemIndex() : 0;
        drawOffScreen([&](Canvas& c) { drawItem(c, item); });
    }

    RadioGroup* RadioGroup1 = nullptr;

protected:
    // The figure of radio item `item`, on a white bitmap framed in black.
    virtual void drawItem(Canvas& c, int item) const = 0;

    void buildLesson() override {
        const LayoutMetrics& m = metrics();
        RadioGroup1 = new RadioGroup(this, QStringLiteral("RadioGroup1"), choices_.caption, choices_.items, clYellow);
        RadioGroup1->setGeometry(m.FormWidth / choices_.leftDivisor, m.FormHeight / 2, kWidth,
                                 kCaptionRoom + kItemRoom * int(choices_.items.size()));
        connect(RadioGroup1, &RadioGroup::clicked, this, [this] { FormPaint(); });
    }
    void formPaint() override { FormPaint(); }

private:
    static constexpr int kWidth = 185, kCaptionRoom = 25, kItemRoom = 24;
    Choices choices_;
};

}  // namespace qv
