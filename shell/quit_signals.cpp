// The self-pipe that carries SIGTERM and SIGHUP into the event loop.
#include "shell/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace vanoria {
namespace {

// Moves a signal out of its handler and into the event loop: the handler writes a byte to a pipe,
// the notifier wakes, and OnSignalByte empties the pipe and calls quit_. The pipe is shared by the
// whole file because a signal handler receives no object. It stays open after the object is gone
// and is used again by the next one.
constexpr int kQuitSignals[] = {SIGTERM, SIGHUP};

int signalPipe[2] = {-1, -1};

void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    (void)!write(signalPipe[1], &byte, 1);
    // The interrupted code may be about to read errno, which write() can change.
    errno = saved;
}

void SetHandler(void (*handler)(int)) {
    for (int signal : kQuitSignals) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
    // If no pipe can be made, no handler is installed and the signals keep their default actions.
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::OnSignalByte);
    SetHandler(OnQuitSignal);
}

QuitSignals::~QuitSignals() {
    SetHandler(SIG_DFL);
}

void QuitSignals::OnSignalByte() {
    char bytes[16];
    // The pipe does not block, so read() fails once it is empty and the loop ends. Several waiting
    // bytes lead to one call of quit_.
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (quit_) quit_();
}

}  // namespace vanoria
