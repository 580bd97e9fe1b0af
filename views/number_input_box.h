// The input window of the number input: edit field "1000" with its key filter, and the buttons
// "1019" 前, "1018" 後 and "1" 終.
#pragma once

#include <QSize>
#include <QWidget>

class QLineEdit;

namespace vanoria {

class NumberInputBox : public QWidget {
    Q_OBJECT
  public:
    explicit NumberInputBox(QWidget* toolbox);
    ~NumberInputBox() override;
    QLineEdit* Edit() const { return edit_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* edit_;
};

// The window's size in the application's font: the edit field and buttons as large as their
// captions need.
QSize NumberInputBoxSize();

// A command of the input window (its buttons and Enter); unknown ids are ignored.
void NumberInputCommand(int id);
// The window goes away with the toolbox: the input is closed from then on.
void NumberInputBoxGone(NumberInputBox* box);

}  // namespace vanoria
