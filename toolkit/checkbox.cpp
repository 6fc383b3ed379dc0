#include "toolkit/checkbox.h"

#include "toolkit/controls.h"
#include "toolkit/fonts.h"

namespace qv {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(parent) {
    setObjectName(name);
    setControlKind(this, "checkbox");
    setFont(makeFont(kSansFont, 8, true));
    // A tab stop, as every control the student works with from the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    setCaption(caption);
}

void CheckBox::setCaption(const QString& caption) {
    setText(caption);
    setAccessibleName(caption);
    resize(sizeHint());
}

}  // namespace qv
