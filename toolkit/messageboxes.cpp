#include "toolkit/messageboxes.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>

namespace qv {

namespace {
MessageBoxes* installed = nullptr;
}

QString boxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Error: return QStringLiteral("error");
    case BoxKind::Confirm: return QStringLiteral("confirm");
    case BoxKind::Info: return QStringLiteral("info");
    }
    return {};
}

QString boxReplyName(BoxReply reply) {
    switch (reply) {
    case BoxReply::Ok: return QStringLiteral("OK");
    case BoxReply::Yes: return QStringLiteral("Yes");
    case BoxReply::No: return QStringLiteral("No");
    }
    return {};
}

MessageBoxes& boxes() {
    static ModalBoxes modal;
    return installed ? *installed : modal;
}

void setBoxes(MessageBoxes* b) { installed = b; }

BoxReply ModalBoxes::ask(QWidget* parent, BoxKind kind, const QString& text) {
    QMessageBox box(parent);
    // The texts separate their paragraphs with carriage returns.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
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
        box.setDefaultButton(QMessageBox::No);
        break;
    case BoxKind::Info:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QApplication::applicationName());
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    const int result = box.exec();
    if (kind != BoxKind::Confirm) return BoxReply::Ok;
    return result == QMessageBox::Yes ? BoxReply::Yes : BoxReply::No;
}

BoxReply ScriptedBoxes::ask(QWidget*, BoxKind kind, const QString& text) {
    BoxReply reply = kind == BoxKind::Confirm ? BoxReply::No : BoxReply::Ok;
    if (!replies_.empty()) {
        reply = replies_.front();
        replies_.pop_front();
        // A box answers only with its own buttons.
        if (kind == BoxKind::Confirm && reply == BoxReply::Ok) reply = BoxReply::No;
        if (kind != BoxKind::Confirm) reply = BoxReply::Ok;
    }
    shown_.push_back({kind, text, reply});
    ++total_;
    if (onShown) onShown(shown_.back());
    while (shown_.size() > capacity_) shown_.pop_front();
    return reply;
}

void ScriptedBoxes::queue(BoxReply reply) {
    replies_.push_back(reply);
    while (replies_.size() > capacity_) replies_.pop_front();
}

std::vector<ScriptedBoxes::Shown> ScriptedBoxes::shownSince(std::uint64_t mark) const {
    const std::uint64_t fresh = total_ > mark ? total_ - mark : 0;
    const std::size_t kept = std::size_t(std::min<std::uint64_t>(fresh, shown_.size()));
    return {shown_.end() - std::ptrdiff_t(kept), shown_.end()};
}

void ScriptedBoxes::setCapacity(std::size_t capacity) {
    capacity_ = std::max<std::size_t>(capacity, 1);
    while (shown_.size() > capacity_) shown_.pop_front();
    while (replies_.size() > capacity_) replies_.pop_front();
}

}  // namespace qv
