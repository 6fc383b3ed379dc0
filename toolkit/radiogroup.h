#pragma once
// A framed group of radio items, one of them chosen, as the lessons switch between figures.
//
// Every click on an item is reported, the chosen one's included: the lessons repaint their figure on
// each click, as the original group called the page's paint handler. The arrow keys move the choice
// within the group and Space chooses the item that has the focus; each item carries its caption as
// its accessible name, the group its caption.
#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "toolkit/colors.h"

class QButtonGroup;
class QRadioButton;

namespace qv {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items,
               Color color = clBtnFace);

    int itemIndex() const { return itemIndex_; }
    // Chooses an item without reporting a click, as setting the index in code does.
    void setItemIndex(int index);
    int count() const { return int(items_.size()); }
    QRadioButton* item(int index) const { return items_.at(std::size_t(index)); }
    Color color() const { return color_; }

signals:
    // The student clicked item `index` (chosen now, or already before).
    void clicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeItems();

    std::vector<QRadioButton*> items_;
    QButtonGroup* group_;
    Color color_;
    int itemIndex_ = -1;
};

}  // namespace qv
