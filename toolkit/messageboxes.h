#pragma once
// Message boxes behind one small interface: modal for a student, answered
// without blocking in tests and the probe, which record what was asked.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace qv {

enum class BoxKind { Error, Confirm, Info };
enum class BoxReply { Ok, Yes, No };

QString boxKindName(BoxKind kind);   // "error", "confirm", "info"
QString boxReplyName(BoxReply reply);  // "OK", "Yes", "No"

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual BoxReply ask(QWidget* parent, BoxKind kind, const QString& text) = 0;
};

// The boxes every page uses; modal Qt message boxes unless a test or the probe installs others.
MessageBoxes& boxes();
void setBoxes(MessageBoxes* boxes);  // nullptr restores the modal ones

inline void showError(QWidget* parent, const QString& text) { boxes().ask(parent, BoxKind::Error, text); }
inline void showInfo(QWidget* parent, const QString& text) { boxes().ask(parent, BoxKind::Info, text); }
inline bool confirm(QWidget* parent, const QString& text) {
    return boxes().ask(parent, BoxKind::Confirm, text) == BoxReply::Yes;
}

class ModalBoxes : public MessageBoxes {
public:
    BoxReply ask(QWidget* parent, BoxKind kind, const QString& text) override;
};

// Answers from a queue (OK, or No for a Yes/No box, when the queue is empty) and records every box.
class ScriptedBoxes : public MessageBoxes {
public:
    struct Shown {
        BoxKind kind;
        QString text;
        BoxReply reply;
    };
    BoxReply ask(QWidget* parent, BoxKind kind, const QString& text) override;
    void queue(BoxReply reply) { replies_.push_back(reply); }
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); replies_.clear(); }
    // Called for every box, after its reply is chosen.
    std::function<void(const Shown&)> onShown;

private:
    std::deque<BoxReply> replies_;
    std::vector<Shown> shown_;
};

}  // namespace qv
