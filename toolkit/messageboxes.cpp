#include "toolkit/messageboxes.h"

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
    if (onShown) onShown(shown_.back());
    return reply;
}

}  // namespace qv
