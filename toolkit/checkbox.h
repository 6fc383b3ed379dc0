#pragma once
// A check box of a lesson page: a caption beside a box the student ticks with the mouse, or
// reaches with Tab and toggles with the space bar. Its caption is also its accessible name.
#include <QCheckBox>

namespace qv {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    // Sized to its caption, unchecked until the page checks it.
    CheckBox(QWidget* parent, const QString& name, const QString& caption);
    void setCaption(const QString& caption);
};

}  // namespace qv
