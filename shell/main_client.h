// The main window's client area: background, the two draggable bars and their markers.
#pragma once

#include <QWidget>

#include "shell/main_layout.h"

namespace vanoria {

enum class SplitterDrag { None, TopBar, LeftBar };

class DragLineOverlay;

class MainClient : public QWidget {
    Q_OBJECT
  public:
    explicit MainClient(QWidget* parent);

    MainLayout& Layout() { return layout_; }
    const MarkerPair& Markers() const { return markers_; }
    // Markers for cursorCell; repaints where they were and where they are.
    void UpdateMarkers();
    void HideMarkers();
    SplitterDrag Dragging() const { return drag_; }
    // Keeps the drag line above the child views.
    void RaiseOverlay();

  signals:
    // A bar was dropped somewhere else: the child views are to be placed again.
    void LayoutChanged();
    void ClientResized();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int Clamped(QPoint p) const;
    void SetDragLine(int position);

    MainLayout layout_;
    MarkerPair markers_;
    SplitterDrag drag_ = SplitterDrag::None;
    int dragPosition_ = 0;
    DragLineOverlay* overlay_;
};

}  // namespace vanoria
