// How the small dialogs and the file commands speak to the user: a message and a question.
#include "dialogs/dialog_messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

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
    QMessageBox::information(owner, QCoreApplication::translate("DialogMessages", "メッセージ"),
                             text);
}

Answer AskQuestion(QWidget* owner, const QString& text, const QString& caption, bool withCancel) {
    if (Questions()) return Questions()(owner, text, caption, withCancel);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("Question"));
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    box.setStandardButtons(buttons);
    // The program's own words whatever Qt's translation says; Escape takes the answer that
    // changes nothing.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("DialogMessages", "はい"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("DialogMessages", "いいえ"));
    if (withCancel)
        box.button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("DialogMessages", "キャンセル"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::No);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return kAnswerYes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return kAnswerNo;
    return withCancel ? kAnswerCancel : kAnswerNo;
}

}  // namespace vanoria
