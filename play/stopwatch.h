// The stopwatch of solving by hand: a small captionless window whose STOP button checks the answer.
#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace vanoria {

class DragOutline;

class StopwatchWindow : public QWidget {
    Q_OBJECT
  public:
    // The STOP button, both ends included.
    static constexpr QRect kStopButton{QPoint(25, 40), QPoint(85, 50)};
    static constexpr QPoint kTimeOrigin{30, 25};
    static constexpr int kTickMs = 1000;

    explicit StopwatchWindow(QWidget* owner);
    ~StopwatchWindow() override;
    bool StopPressed() const { return stopPressed_; }
    // How much larger than its pictures the window is drawn: as much as the application's font
    // is larger than the usual 12 pixels, never smaller. kStopButton and kTimeOrigin are in
    // the pictures' pixels.
    double Scale() const { return scale_; }
    // The STOP button in the window's pixels, at the window's scale.
    QRect StopRect() const;
    bool Moving() const { return moving_; }
    int TimerId() const { return timer_.timerId(); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QRect OutlineAt(QPoint point) const;
    bool OverStop(QPoint point) const;
    void FollowFont();
    // The pictures drawn for the screen's ratio times the font's scale.
    void FollowDeviceRatio();

    // The pictures' own size is the window's at scale 1.
    QImage up_;
    QImage down_;
    QImage upDevice_;
    QImage downDevice_;
    double pictureRatio_ = 0;
    QFont font_;
    double scale_ = 1;
    QBasicTimer timer_;
    bool stopPressed_ = false;
    bool moving_ = false;
    QPoint grab_;
    DragOutline* outline_ = nullptr;
};

// Opens the stopwatch owned by the main window unless it is open; the clock goes on from the
// puzzle's elapsedSeconds.
void ShowStopwatch(QWidget* owner);
// The stopwatch's size with the application's font, before it opens.
QSize StopwatchSize();
void CloseStopwatch();
// Null while closed.
StopwatchWindow* TheStopwatch();
// Shows the time again (after a reset or a newly read puzzle).
void RepaintStopwatch();
// While paused the clock does not count and STOP checks nothing: the time is the time played.
void PauseStopwatch(bool paused);
bool StopwatchPaused();

}  // namespace vanoria
