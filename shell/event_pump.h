// An aid that runs on the user-interface thread lets the windows live between its steps, often
// enough to follow the mouse and seldom enough not to slow it down.
#pragma once

#include <QCoreApplication>
#include <chrono>

namespace vanoria {

class EventPump {
  public:
    static constexpr auto kInterval = std::chrono::milliseconds(16);

    // Handles the waiting events when the last pump is an interval ago.
    void Pump() {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < kInterval) return;
        last_ = now;
        QCoreApplication::processEvents();
    }

  private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace vanoria
