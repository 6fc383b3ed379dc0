#pragma once
// Message boxes behind one small interface: modal for a student, answered
// without blocking in tests and the probe, which record what was asked.
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace qv {

// Input asks for one line of text; SaveFile for the name of a file to write.
enum class BoxKind { Error, Confirm, Info, Input, SaveFile };
// Save: the "Save results…" button an information box may offer beside OK. Cancel: a text box closed
// without a text.
enum class BoxReply { Ok, Yes, No, Save, Cancel };

QString boxKindName(BoxKind kind);   // "error", "confirm", "info", "input", "savefile"
QString boxReplyName(BoxReply reply);  // "OK", "Yes", "No", "Save", "Cancel"

// Whether a typed text may be accepted; the box's OK stays disabled until it is.
using TextCheck = std::function<bool(const QString&)>;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // `offersSave`: an information box with "Save results…" beside OK.
    virtual BoxReply ask(QWidget* parent, BoxKind kind, const QString& text, bool offersSave = false) = 0;
    // An Input or SaveFile box with the prompt `text`, starting on `suggested`; nothing when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, BoxKind kind, const QString& text,
                                           const QString& suggested, const TextCheck& acceptable) = 0;
};

// The boxes every page uses; modal Qt message boxes unless a test or the probe installs others.
MessageBoxes& boxes();
void setBoxes(MessageBoxes* boxes);  // nullptr restores the modal ones

inline void showError(QWidget* parent, const QString& text) { boxes().ask(parent, BoxKind::Error, text); }
inline void showInfo(QWidget* parent, const QString& text) { boxes().ask(parent, BoxKind::Info, text); }
inline bool confirm(QWidget* parent, const QString& text) {
    return boxes().ask(parent, BoxKind::Confirm, text) == BoxReply::Yes;
}

// The label of the button an information box offers to save the student's results.
QString saveResultsCaption();

class ModalBoxes : public MessageBoxes {
public:
    BoxReply ask(QWidget* parent, BoxKind kind, const QString& text, bool offersSave = false) override;
    std::optional<QString> askText(QWidget* parent, BoxKind kind, const QString& text, const QString& suggested,
                                   const TextCheck& acceptable) override;
};

// Answers from a queue (OK, or No for a Yes/No box, when the queue is empty) and records the boxes shown.
// A text box takes the next queued text; it is cancelled when none is queued or the text is not acceptable,
// as a student cannot press OK on such a text.
// The record keeps only the latest boxes, so a scripted run of any length holds steady memory; `total()`
// counts every box ever shown, and `shownSince(total())` taken before an action gives that action's boxes.
class ScriptedBoxes : public MessageBoxes {
public:
    struct Shown {
        BoxKind kind;
        QString text;
        BoxReply reply;
        QString typed;  // what a text box gave back
    };
    static constexpr std::size_t kDefaultCapacity = 256;

    BoxReply ask(QWidget* parent, BoxKind kind, const QString& text, bool offersSave = false) override;
    std::optional<QString> askText(QWidget* parent, BoxKind kind, const QString& text, const QString& suggested,
                                   const TextCheck& acceptable) override;
    // Replies wait for the boxes to come; only the latest few are kept, like the boxes.
    void queue(BoxReply reply);
    void queueText(const QString& text);
    const std::deque<Shown>& shown() const { return shown_; }
    std::uint64_t total() const { return total_; }
    // The boxes shown after `mark` (a value of total()) that the record still holds.
    std::vector<Shown> shownSince(std::uint64_t mark) const;
    void clear() { shown_.clear(); replies_.clear(); texts_.clear(); }
    // At least 1; the oldest boxes go first.
    void setCapacity(std::size_t capacity);
    std::size_t capacity() const { return capacity_; }
    std::size_t queuedReplies() const { return replies_.size(); }
    // Called for every box, after its reply is chosen.
    std::function<void(const Shown&)> onShown;

private:
    std::deque<BoxReply> replies_;
    std::deque<QString> texts_;
    std::deque<Shown> shown_;
    std::uint64_t total_ = 0;
    std::size_t capacity_ = kDefaultCapacity;
};

}  // namespace qv
