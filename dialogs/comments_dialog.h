// The dialog for the puzzle's problem and answer comments ("コメントの設定").
#pragma once

#include <QDialog>

#include "model/puzzle_model.h"

class QLineEdit;

namespace vanoria {

// Longest comment in Shift-JIS bytes; the buffer keeps one byte for the terminating NUL.
constexpr int kCommentTextBytes = kCommentBytes - 1;

class CommentsDialog : public QDialog {
    Q_OBJECT
  public:
    CommentsDialog(QWidget* owner, Model& model);
    // OK writes both comments into the model and closes; when one of them holds a character
    // Shift-JIS cannot write, the user is told, the model is untouched and the dialog stays.
    void accept() override;

  private:
    bool Store();

    Model& model_;
    QLineEdit* problem_;  // 1039
    QLineEdit* answer_;   // 1040
};

// Shows the dialog; 1 when OK changed a comment (the document is then marked changed), else 0.
// A second call while the dialog is open returns 0 at once.
int EditComments(QWidget* owner, Model& model);

}  // namespace vanoria
