// The magnification dialog with one scroll bar ("DRAWSCALE") for the three scales.
#pragma once

#include <QDialog>

class QLineEdit;
class QScrollBar;

namespace vanoria {

struct ScaleChoice {
    int value;
    bool changed;  // value differs from the one the dialog was given
};

class ScaleDialog : public QDialog {
    Q_OBJECT
  public:
    ScaleDialog(QWidget* owner, const QString& caption, int minimum, int maximum, int current);
    // The value the text field holds, or `current` when it holds no number within the range.
    int ChosenValue() const;

  private:
    int minimum_, maximum_, current_;
    QScrollBar* bar_;   // 1028
    QLineEdit* value_;  // 1029
};

// A second call while the dialog is open returns `current`, unchanged.
ScaleChoice ChooseScale(QWidget* owner, const QString& caption, int minimum, int maximum,
                        int current);

}  // namespace vanoria
