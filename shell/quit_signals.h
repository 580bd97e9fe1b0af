// SIGTERM and SIGHUP end the desktop program the way a close does, without the save question.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vanoria {

// While it lives, the two signals are turned into a call of `quit` from the event loop (a
// handler may do almost nothing itself: it writes one byte to a pipe that the loop watches).
class QuitSignals : public QObject {
  public:
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    // The signals get their default actions back.
    ~QuitSignals() override;

  private:
    void OnSignalByte();

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vanoria
