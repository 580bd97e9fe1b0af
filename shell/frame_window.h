// The owner of every window: shows the splash, asks for the mode, and runs the close sequence.
#pragma once

#include <QObject>

namespace vanoria {

class FrameWindow : public QObject {
    Q_OBJECT
  public:
    // `splashMilliseconds`: how long the start-up picture stays.
    explicit FrameWindow(int splashMilliseconds, QObject* parent = nullptr);

    // The frame's creation: the splash (modal), then the mode dialog 50 ms later.
    void Start();
    // The close message: asks to save a changed puzzle, destroys the main window and ends the
    // event loop with 0. A cancelled question (or a save that failed) keeps everything open.
    void Close();
    // The close of a program told to end (SIGTERM, SIGHUP): no question; dialogs that are up
    // are dismissed first, a running analysis is stopped, and the changes are not saved.
    void CloseWithoutAsking();

  private:
    void OnStartTimer();

    int splashMilliseconds_;
};

constexpr int kModeDialogDelayMs = 50;
constexpr int kCloseRetryMs = 20;

}  // namespace vanoria
