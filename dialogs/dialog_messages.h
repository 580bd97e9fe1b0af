// How the small dialogs and the file commands speak to the user: a message and a question.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vanoria {

enum Answer { kAnswerCancel = -1, kAnswerNo = 0, kAnswerYes = 1 };

using MessageHandler = std::function<void(QWidget* owner, const QString& text)>;
using QuestionHandler = std::function<Answer(QWidget* owner, const QString& text,
                                             const QString& caption, bool withCancel)>;

// The program installs its own message box at start-up; tests install recorders. Without one a
// plain box captioned "メッセージ" is shown. An empty handler restores that default.
void SetMessageHandler(MessageHandler handler);
void SetQuestionHandler(QuestionHandler handler);

void ShowDialogMessage(QWidget* owner, const QString& text);
// A question answered "はい" or "いいえ", and "キャンセル" when asked for; Escape answers
// キャンセル (いいえ without it), and closing the box the same way.
Answer AskQuestion(QWidget* owner, const QString& text, const QString& caption, bool withCancel);

}  // namespace vanoria
