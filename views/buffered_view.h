// A scroll area whose viewport shows a back buffer that is never erased: a scroll is recorded
// as a pending shift, and the next paint moves the still-valid pixels and repaints the rest.
// The buffer holds the viewport's device pixels (Editor().pixelRatio per logical pixel), and the
// views draw into it at the device cell size, so nothing is scaled on the way to the screen.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>

#include "views/pending_repaint.h"

namespace vanoria {

class BufferedView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit BufferedView(QWidget* parent);

    // Records a shift in cells along the view's two axes for the next paint ((0, 0): repaint
    // everything).
    void Invalidate(int shiftA, int shiftB);
    // The buffer brought up to date (tests and benchmarks look at it), in device pixels.
    const QImage& BackBuffer();
    // The viewport's position under a logical one, in the buffer's pixels.
    QPoint ToDevice(QPointF logical) const;

  protected:
    // What the view would paint now.
    virtual PaintedGeometry CurrentGeometry() const = 0;
    // Repaints the buffer, moving its pixels by the shift first; calls MarkPainted.
    virtual void Repaint(int shiftA, int shiftB) = 0;

    // Takes the ratio of the screen the view is on now (views/pixel_ratio.h).
    void FollowScreenRatio();
    void EnsureBufferSize();
    // Asks the viewport to show a rectangle of the buffer again.
    void UpdateDevice(const QRect& device);
    // A painter on the viewport that draws in the buffer's pixels.
    void UseDevicePixels(QPainter& painter) const;
    // Runs the pending repaint, or a full one when the geometry moved behind the view's back.
    void EnsureBufferCurrent();
    void DropPending() { pending_.Clear(); }
    void MarkPainted() { painted_ = CurrentGeometry(); }

    void paintEvent(QPaintEvent* event) override;
    // A window moved to a screen of another pixel ratio is drawn again for it.
    bool event(QEvent* event) override;
    // Scrolling goes through the pending shift, never by moving the viewport.
    void scrollContentsBy(int, int) override {}

    QImage buffer_;

  private:
    PendingRepaint pending_;
    PaintedGeometry painted_;
};

}  // namespace vanoria
