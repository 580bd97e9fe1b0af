// The scale dialog's preview: the picture at the chosen size, fitted into the window.
#pragma once

#include <QWidget>

#include "imaging/bmif.h"

class QScrollBar;

namespace vanoria {

class ResizePreview : public QWidget {
  public:
    // The chosen size is read from the two bars on every paint.
    ResizePreview(QWidget* parent, const Bmif* picture, const QScrollBar* widthBar,
                  const QScrollBar* heightBar);
    ~ResizePreview() override;
    ResizePreview(const ResizePreview&) = delete;
    ResizePreview& operator=(const ResizePreview&) = delete;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture at the chosen size, drawn unstretched at (2, 2) as dw x dh; false when a
    // resampling failed.
    bool DrawPicture(QPainter& painter, int dw, int dh);

    const Bmif* picture_;
    const QScrollBar* widthBar_;
    const QScrollBar* heightBar_;
    Bmif* previewBuffer_;  // 24 bits, 320 x 320
};

}  // namespace vanoria
