// Deferring the signals that end a process: blocked here, recorded elsewhere, sent again after.
#include "files/disk/deferred_signals.h"

#include <pthread.h>

#include <array>
#include <iterator>
#include <mutex>

namespace vanoria {
namespace {

// Every signal whose default action ends the process and that a program may catch, less the
// ones a fault raises in the faulting thread (those cannot wait).
constexpr int kDeferred[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGUSR1, SIGUSR2, SIGPIPE,
                             SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPWR,  SIGIO};
constexpr std::size_t kCount = std::size(kDeferred);

std::mutex deferring;
std::array<struct sigaction, kCount> kept{};
std::array<bool, kCount> replaced{};
volatile sig_atomic_t arrived[kCount];

void Record(int signal) {
    for (std::size_t i = 0; i < kCount; ++i)
        if (kDeferred[i] == signal) arrived[i] = 1;
}

bool Ignored(const struct sigaction& action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

}  // namespace

DeferredSignals::DeferredSignals() {
    deferring.lock();
    sigset_t block;
    sigemptyset(&block);
    for (int signal : kDeferred) sigaddset(&block, signal);
    pthread_sigmask(SIG_BLOCK, &block, &oldMask_);
    // Another thread does not block them: there they are only noted.
    struct sigaction recorder {};
    recorder.sa_handler = Record;
    recorder.sa_mask = block;
    recorder.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kCount; ++i) {
        arrived[i] = 0;
        replaced[i] = sigaction(kDeferred[i], &recorder, &kept[i]) == 0;
        // What the program ignores it goes on ignoring.
        if (replaced[i] && Ignored(kept[i]))
            replaced[i] = sigaction(kDeferred[i], &kept[i], nullptr) != 0;
    }
}

DeferredSignals::~DeferredSignals() {
    for (std::size_t i = 0; i < kCount; ++i)
        if (replaced[i]) sigaction(kDeferred[i], &kept[i], nullptr);
    // What waited in this thread is delivered here, now that the old actions are back.
    pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    for (std::size_t i = 0; i < kCount; ++i)
        if (arrived[i]) raise(kDeferred[i]);
    deferring.unlock();
}

}  // namespace vanoria
