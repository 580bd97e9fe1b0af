// The SIGINT handler of the tool, in place before main() runs.
#include "cli/stop_request.h"

#include <signal.h>

#include "files/disk/save_temporaries.h"

namespace vanoria::cli {
namespace {

volatile std::sig_atomic_t stopRequest = 0;

void OnInterrupt(int signal) {
    if (!stopRequest) {
        stopRequest = 1;
        return;
    }
    RemovePendingTemporary();
    ::signal(signal, SIG_DFL);
    raise(signal);
}

sigset_t InterruptOnly() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    return set;
}

// Before main(), before the command line is even looked at.
[[gnu::constructor]] void ListenFromTheStart() {
    ListenForStops();
}

}  // namespace

volatile std::sig_atomic_t* StopRequest() {
    return &stopRequest;
}

void ListenForStops() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void CatchSignals() {
    // Blocked meanwhile, a Ctrl+C never meets the disk seam's handler for it.
    const sigset_t interrupt = InterruptOnly();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &interrupt, &before);
    RemoveTemporaryOnSignals();
    ListenForStops();
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void UnblockStops() {
    const sigset_t interrupt = InterruptOnly();
    sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
}

void EndOnInterrupt() {
    RemoveTemporaryOnSignals();
    if (stopRequest) raise(SIGINT);
}

}  // namespace vanoria::cli
