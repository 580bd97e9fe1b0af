// The red frame that follows the mouse while a small window is dragged to a new place.
#pragma once

#include <QWidget>

namespace vanoria {

// A frameless see-through window over everything; it never takes the mouse, so the dragged
// window keeps receiving the moves.
class DragOutline : public QWidget {
  public:
    explicit DragOutline(const QString& name);
    // The frame at this screen rectangle, shown.
    void ShowAt(const QRect& screenRect);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace vanoria
