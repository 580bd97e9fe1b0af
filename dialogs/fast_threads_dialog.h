// The dialog for the fast engine's thread count ("高速解析のスレッド数").
#pragma once

#include <QDialog>
#include <optional>

class QSpinBox;

namespace vanoria {

class FastThreadsDialog : public QDialog {
    Q_OBJECT
  public:
    // `current` is the settings value: 0 (the machine's cores) to kFastMaxThreads.
    FastThreadsDialog(QWidget* owner, int current);
    // The count the spin box holds; a half-typed text is taken as it stands or dropped.
    int ChosenValue() const;

  private:
    QSpinBox* threads_;
};

// The count chosen with OK, nothing after Cancel. A second call while the dialog is open
// returns nothing.
std::optional<int> ChooseFastThreads(QWidget* owner, int current);

}  // namespace vanoria
