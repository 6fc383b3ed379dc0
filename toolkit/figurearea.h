#pragma once
// What a screen reader finds where a page draws its figure. The figures are painted on the form's
// surface, so nothing else there has an accessible object: this one lies over the figure, says in a
// sentence what it shows, and is otherwise not there at all (it paints nothing, takes no clicks and
// no focus, so the page looks and behaves as before).
#include <QWidget>

namespace qv {

class FigureArea : public QWidget {
    Q_OBJECT
public:
    FigureArea(QWidget* parent, const QString& name, const QString& description);

    QString description() const { return accessibleName(); }
};

// Makes the accessibility layer report FigureArea and Picture as graphics; safe to call more than once.
void installGraphicRole();

}  // namespace qv
