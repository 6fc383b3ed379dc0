#pragma once
// What a screen reader is told of the suite's own widgets: a form is a window named by its caption, a
// panel a heading or a label, and a page can announce a line (a verdict) the moment it appears.
#include <QObject>
#include <QString>

namespace qv {

// Teaches the accessibility layer the suite's widget roles; once per process, before the first form.
void installAccessibleRoles();

// Speaks a line to whoever listens (an accessibility alert), without showing anything: a verdict
// should not wait for the reader to come across the place it is written.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QObject* owner);
    void say(const QString& text);
    QString lastSaid() const { return text_; }

private:
    QString text_;
};

}  // namespace qv
