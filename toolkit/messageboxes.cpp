/*
 * Puts every question to the user through whichever box object is current: the modal Qt one by
 * default, or one handed to setBoxes(). The modal versions block in exec() and turn the button
 * pressed into a BoxReply or a text. The scripted versions return at once with the next queued
 * answer, cut down to what the box could really give, and log each box. Queues and log are trimmed
 * from the front, so answers must be queued before the action that asks for them.
 */
#include "toolkit/messageboxes.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// Not owned: whoever installs a box object keeps it alive until setBoxes() replaces it or gets
// nullptr.
MessageBoxes* installed = nullptr;
}

QString boxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Error: return QStringLiteral("error");
    case BoxKind::Confirm: return QStringLiteral("confirm");
    case BoxKind::Info: return QStringLiteral("info");
    case BoxKind::Input: return QStringLiteral("input");
    case BoxKind::SaveFile: return QStringLiteral("savefile");
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // when a new kind has no case.
    return {};
}

QString boxReplyName(BoxReply reply) {
    switch (reply) {
    case BoxReply::Ok: return QStringLiteral("OK");
    case BoxReply::Yes: return QStringLiteral("Yes");
    case BoxReply::No: return QStringLiteral("No");
    case BoxReply::Save: return QStringLiteral("Save");
    case BoxReply::Cancel: return QStringLiteral("Cancel");
    }
    return {};
}

MessageBoxes& boxes() {
    static ModalBoxes modal;
    return installed ? *installed : modal;
}

void setBoxes(MessageBoxes* b) { installed = b; }

QString saveResultsCaption() { return QStringLiteral("Save results\u2026"); }

BoxReply ModalBoxes::ask(QWidget* parent, BoxKind kind, const QString& text, bool offersSave) {
    QMessageBox box(parent);
    // The texts separate their paragraphs with carriage returns.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    // Plain text keeps a "<" in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    switch (kind) {
    case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxKind::Confirm:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirm"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter pressed without thinking must not confirm.
        box.setDefaultButton(QMessageBox::No);
        break;
    case BoxKind::Info:
    case BoxKind::Input:
    case BoxKind::SaveFile:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QApplication::applicationName());
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // The offer counts for Info only; other kinds ignore offersSave.
    QPushButton* save = offersSave && kind == BoxKind::Info
                            ? box.addButton(saveResultsCaption(), QMessageBox::ActionRole)
                            : nullptr;
    if (save) box.setDefaultButton(QMessageBox::Ok);
    const int result = box.exec();
    // A button added by label has no StandardButton value, so it is recognised by pointer and not
    // by the result of exec().
    if (save && box.clickedButton() == save) return BoxReply::Save;
    if (kind != BoxKind::Confirm) return BoxReply::Ok;
    return result == QMessageBox::Yes ? BoxReply::Yes : BoxReply::No;
}

std::optional<QString> ModalBoxes::askText(QWidget* parent, BoxKind kind, const QString& text,
                                           const QString& suggested, const TextCheck& acceptable) {
    if (kind == BoxKind::SaveFile) {
        const QString file = QFileDialog::getSaveFileName(parent, text, suggested, QStringLiteral("PDF (*.pdf)"));
        // The file dialog reports cancelling as an empty name.
        if (file.isEmpty()) return std::nullopt;
        return file;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QApplication::applicationName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    auto* edit = new QLineEdit(suggested, &dialog);
    edit->setObjectName(QStringLiteral("EditText"));
    edit->setAccessibleName(text);
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // An empty check accepts every text. Capturing locals by reference works because exec() keeps
    // this function on the stack while the dialog runs.
    auto judge = [&] { ok->setEnabled(!acceptable || acceptable(edit->text())); };
    QObject::connect(edit, &QLineEdit::textChanged, &dialog, judge);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The suggested text was set before the connection, so no signal has judged it yet.
    judge();
    edit->selectAll();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return edit->text();
}

BoxReply ScriptedBoxes::ask(QWidget*, BoxKind kind, const QString& text, bool offersSave) {
    BoxReply reply = kind == BoxKind::Confirm ? BoxReply::No : BoxReply::Ok;
    if (!replies_.empty()) {
        reply = replies_.front();
        replies_.pop_front();
        // A box answers only with its own buttons.
        if (kind == BoxKind::Confirm && reply != BoxReply::Yes) reply = BoxReply::No;
        // A queued Yes for an Info box becomes OK, while Save survives only where it was offered.
        // The queued reply is used up either way.
        if (kind != BoxKind::Confirm && !(offersSave && reply == BoxReply::Save)) reply = BoxReply::Ok;
    }
    shown_.push_back({kind, text, reply, {}});
    ++total_;
    // Runs after counting but before trimming, so the callback sees a total() that includes this
    // box.
    if (onShown) onShown(shown_.back());
    while (shown_.size() > capacity_) shown_.pop_front();
    return reply;
}

std::optional<QString> ScriptedBoxes::askText(QWidget*, BoxKind kind, const QString& text, const QString&,
                                              const TextCheck& acceptable) {
    std::optional<QString> typed;
    if (!texts_.empty()) {
        typed = texts_.front();
        texts_.pop_front();
        // A refused text is still taken off the queue; the next box gets the following one.
        if (acceptable && !acceptable(*typed)) typed.reset();
    }
    shown_.push_back({kind, text, typed ? BoxReply::Ok : BoxReply::Cancel, typed.value_or(QString())});
    ++total_;
    if (onShown) onShown(shown_.back());
    while (shown_.size() > capacity_) shown_.pop_front();
    return typed;
}

void ScriptedBoxes::queueText(const QString& text) {
    texts_.push_back(text);
    while (texts_.size() > capacity_) texts_.pop_front();
}

void ScriptedBoxes::queue(BoxReply reply) {
    replies_.push_back(reply);
    while (replies_.size() > capacity_) replies_.pop_front();
}

std::vector<ScriptedBoxes::Shown> ScriptedBoxes::shownSince(std::uint64_t mark) const {
    // A mark beyond the total gives 0 instead of wrapping around. With total 300, mark 20 and 256
    // boxes held, 280 are fresh but 256 are returned; with mark 290, the last 10.
    const std::uint64_t fresh = total_ > mark ? total_ - mark : 0;
    const std::size_t kept = std::size_t(std::min<std::uint64_t>(fresh, shown_.size()));
    return {shown_.end() - std::ptrdiff_t(kept), shown_.end()};
}

void ScriptedBoxes::setCapacity(std::size_t capacity) {
    // At least one place, so the latest box stays on record.
    capacity_ = std::max<std::size_t>(capacity, 1);
    while (shown_.size() > capacity_) shown_.pop_front();
    while (replies_.size() > capacity_) replies_.pop_front();
}

}  // namespace qv
