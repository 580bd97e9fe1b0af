// How the small dialogs and the file commands speak to the user: a message and a yes/no question.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vanoria {

using MessageHandler = std::function<void(QWidget* owner, const QString& text)>;
using YesNoHandler =
    std::function<bool(QWidget* owner, const QString& text, const QString& caption)>;

// The program installs its own message box at start-up; tests install recorders. Without one a
// plain box captioned "メッセージ" is shown. An empty handler restores that default.
void SetMessageHandler(MessageHandler handler);
void SetYesNoHandler(YesNoHandler handler);

void ShowDialogMessage(QWidget* owner, const QString& text);
// A system question with Yes and No; true for Yes.
bool AskYesNo(QWidget* owner, const QString& text, const QString& caption);

}  // namespace vanoria
