// The colour dialog with three scroll bars for red, green and blue ("LogicChangeColor").
#pragma once

#include <QDialog>
#include <cstdint>

#include "dialogs/confusable_warning.h"

class QLabel;
class QScrollBar;

namespace vanoria {

class ColorSwatch;

class ChangeColorDialog : public QDialog {
    Q_OBJECT
  public:
    // `color` has red in the low byte. With a palette the dialog warns while the colour runs
    // together with another of it for colour-blind eyes.
    ChangeColorDialog(QWidget* owner, const QString& caption, uint32_t color,
                      const PaletteContext& palette = {});
    uint32_t WorkingColor() const { return working_; }

  private:
    void BarMoved();
    void ShowWarning();

    uint32_t working_;
    QScrollBar* bars_[3];  // 1035 red, 1036 green, 1037 blue
    QLabel* values_[3];    // 1032, 1033, 1034
    ColorSwatch* swatch_;
    PaletteContext palette_;
    QLabel* warning_;  // "confusableWarning"
};

// The chosen colour after OK, `color` itself after Cancel.
uint32_t ChangeColor(QWidget* owner, const QString& caption, uint32_t color,
                     const PaletteContext& palette = {});

}  // namespace vanoria
