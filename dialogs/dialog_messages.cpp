// How the small dialogs and the file commands speak to the user: a message and a question.
#include "dialogs/dialog_messages.h"

#include <QMessageBox>

namespace vanoria {
namespace {

// Sends each message or question to the installed handler if there is one, and to a Qt message box
// otherwise. The two handlers are function-local statics that start empty, so they exist from
// their first use, whichever of the set and show functions is called first.
MessageHandler& Messages() {
    static MessageHandler handler;
    return handler;
}

QuestionHandler& Questions() {
    static QuestionHandler handler;
    return handler;
}

}  // namespace

void SetMessageHandler(MessageHandler handler) {
    Messages() = std::move(handler);
}

void SetQuestionHandler(QuestionHandler handler) {
    Questions() = std::move(handler);
}

void ShowDialogMessage(QWidget* owner, const QString& text) {
    if (Messages()) {
        Messages()(owner, text);
        return;
    }
    QMessageBox::information(owner, QStringLiteral("メッセージ"), text);
}

Answer AskQuestion(QWidget* owner, const QString& text, const QString& caption, bool withCancel) {
    if (Questions()) return Questions()(owner, text, caption, withCancel);
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(owner, caption, text, buttons, QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return kAnswerYes;
        case QMessageBox::No:
            return kAnswerNo;
        default:
            // Closing the box without Yes or No ends here; it counts as No when no Cancel was
            // offered, so such callers need no third case.
            return withCancel ? kAnswerCancel : kAnswerNo;
    }
}

}  // namespace vanoria
