// The mode dialog: four picture buttons, the chosen one gives the program's mode.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>

namespace vanoria {

constexpr int kModeButtonCount = 4;

class ModeTile;

class ModeDialog : public QDialog {
    Q_OBJECT
  public:
    // `place`: where the dialog goes (the main window's stored corner); centred without it.
    ModeDialog(QWidget* owner, int initialMode, std::optional<QPoint> place);

    // Image rectangle of button i (0..3) in client coordinates; the layout places it, so it
    // moves with the size of the captions.
    QRect ButtonRect(int i) const;
    static int ButtonResult(int i);
    static QString ButtonCaption(int i);
    int PressedButton() const { return pressed_; }
    // The button Enter chooses; Tab and the arrow keys move it.
    int FocusedButton() const { return focused_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool focusNextPrevChild(bool next) override;

  private:
    void BuildLayout();
    void LoadFaces();
    void Place(std::optional<QPoint> place);
    int ButtonAt(QPoint point) const;
    void MoveFocus(int step);
    void SetPressed(int i);

    int initialMode_;
    int pressed_ = -1;
    int focused_ = 0;
    ModeTile* tiles_[kModeButtonCount] = {};
};

// Modal; 1 number input, 2 picture making, 3 solving, 0 cancelled (or `initialMode` for Escape).
int ChooseMode(QWidget* owner, int initialMode, std::optional<QPoint> place = std::nullopt);

}  // namespace vanoria
