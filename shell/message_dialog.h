// The modal message box through which the program shows its messages ("メッセージ").
#pragma once

#include <QString>

class QWidget;

namespace vanoria {

// Shows `text` owned by `owner` until OK, Enter or Escape; always 1.
int ShowMessage(QWidget* owner, const QString& text);
// The same for UTF-8 text, owned by the active window.
int ShowMessage(const char* utf8Text);

}  // namespace vanoria
