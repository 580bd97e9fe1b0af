// Holding back the signals that would end the process while a file is between two whole states.
#pragma once

#include <signal.h>

namespace vanoria {

// While one lives, the catchable signals that end a process (Ctrl+C, SIGTERM, SIGHUP, SIGQUIT,
// the timers and user signals...) wait: they are blocked in this thread and, should another
// thread take one, recorded. When it ends, each signal that came is delivered as it would have
// been without it: to the handler the program had installed, or with its default action. A
// signal the program ignores stays ignored. One at a time: a second, from another thread, waits
// for the first to end; never nest two in one thread.
class DeferredSignals {
  public:
    DeferredSignals();
    ~DeferredSignals();
    DeferredSignals(const DeferredSignals&) = delete;
    DeferredSignals& operator=(const DeferredSignals&) = delete;

  private:
    sigset_t oldMask_;
};

}  // namespace vanoria
