// The transparent-colour picker ("透明色の選択"): the reduced picture magnified; the pixel the
// user clicks gives the colour that becomes the puzzle's blank.
#pragma once

#include <QDialog>
#include <cstdint>

#include "imaging/bmif.h"

namespace vanoria {

class ColorPicker : public QDialog {
  public:
    // `magnified` (24 bits) must outlive the dialog.
    ColorPicker(QWidget* owner, const Bmif* magnified, const QRect& workArea);

    bool Picked() const { return picked_; }
    uint32_t Color() const { return color_; }  // red + green * 256 + blue * 65536

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Where the picture lies in the window: scale s, size dw x dh at (x0, y0).
    struct Layout {
        double s;
        int dw, dh, x0, y0;
    };
    Layout Place() const;

    const Bmif* magnified_;
    bool picked_ = false;
    uint32_t color_ = 0;
};

// 1 and the colour when the user picked one from `picture`; 0 when the window was closed
// otherwise or a copy of the picture could not be made.
int ChooseTransparentColor(QWidget* owner, const Bmif* picture, uint32_t* color);

// Draws the whole picture into `target`; a magnification of 2 or more is made by pixel
// replication first, so that the painter stretches by less than 2.
void DrawPictureStretched(QPainter& painter, const QRect& target, const Bmif* picture);

}  // namespace vanoria
