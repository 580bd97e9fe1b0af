// How the small dialogs and the file commands speak to the user: a message and a yes/no question.
#include "dialogs/dialog_messages.h"

#include <QMessageBox>

namespace vanoria {
namespace {

MessageHandler& Messages() {
    static MessageHandler handler;
    return handler;
}

YesNoHandler& Questions() {
    static YesNoHandler handler;
    return handler;
}

}  // namespace

void SetMessageHandler(MessageHandler handler) {
    Messages() = std::move(handler);
}

void SetYesNoHandler(YesNoHandler handler) {
    Questions() = std::move(handler);
}

void ShowDialogMessage(QWidget* owner, const QString& text) {
    if (Messages()) {
        Messages()(owner, text);
        return;
    }
    QMessageBox::information(owner, QStringLiteral("メッセージ"), text);
}

bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) {
    if (Questions()) return Questions()(owner, text, caption);
    return QMessageBox::question(owner, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace vanoria
