// The dialog for the picture size and the clue-frame sizes ("EditSize", "編集サイズ").
#pragma once

#include <QDialog>

#include "model/puzzle_model.h"

class QLineEdit;

namespace vanoria {

struct EditedSizes {
    SizePair drawSize;
    SizePair numberSize;
    bool changed;  // at least one field held an acceptable number
};

class EditSizeDialog : public QDialog {
    Q_OBJECT
  public:
    EditSizeDialog(QWidget* owner, const Model& model);
    // The sizes the four fields ask for, starting from the model's: each field that holds a
    // number 1..320 gives that size rounded up to a multiple of 5; other text leaves it.
    EditedSizes Sizes() const;

  private:
    const Model& model_;
    QLineEdit* edits_[4];  // 1020, 1021 picture x, y; 1024, 1025 clue frames x, y
};

// Shows the dialog; after OK with an acceptable field the model is resized (scroll positions
// reset, no repaint). 1 when the resize succeeded and changed a size (the document is then
// changed): the caller then redoes the main window's layout and redraws its views. A second
// call while the dialog is open returns 0.
int EditSizes(QWidget* owner, Model& model);

}  // namespace vanoria
