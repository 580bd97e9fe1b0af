// Signals that would end the process wait while a file is between two whole states, then
// arrive as they would have: at the program's handler, with their default action, or not at
// all when ignored; also when another thread is the one that takes them.
#include "files/disk/deferred_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vanoria {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM};

volatile sig_atomic_t handled = 0;

void CountSignal(int) {
    handled = handled + 1;
}

// Runs `work` in a child process; its wait status.
template <typename Work>
int InChild(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(DeferredSignalsTest, ADefaultActionWaitsUntilTheEnd) {
    for (const int signal : kSignals) {
        SCOPED_TRACE(signal);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const int status = InChild([&] {
            struct sigaction standard {};
            standard.sa_handler = SIG_DFL;
            sigaction(signal, &standard, nullptr);
            {
                const DeferredSignals deferred;
                raise(signal);
                (void)!write(pipeEnds[1], "w", 1);  // still running after the signal
            }
            (void)!write(pipeEnds[1], "x", 1);  // never: the signal ends the process here
        });
        close(pipeEnds[1]);
        char got[2] = {};
        EXPECT_EQ(read(pipeEnds[0], got, sizeof got), 1);
        EXPECT_EQ(got[0], 'w');
        close(pipeEnds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
    }
}

TEST(DeferredSignalsTest, AHandlerIsCalledAfterTheEndFromEitherThread) {
    for (const bool otherThread : {false, true}) {
        SCOPED_TRACE(otherThread ? "sent to the process from another thread" : "raised here");
        const int status = InChild([&] {
            struct sigaction counting {};
            counting.sa_handler = CountSignal;
            sigaction(SIGTERM, &counting, nullptr);
            handled = 0;
            {
                const DeferredSignals deferred;
                if (otherThread)
                    std::thread([] { kill(getpid(), SIGTERM); }).join();
                else
                    raise(SIGTERM);
                if (handled != 0) _exit(3);
            }
            _exit(handled == 1 ? 0 : 4);
        });
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

TEST(DeferredSignalsTest, AnIgnoredSignalStaysIgnored) {
    const int status = InChild([] {
        signal(SIGHUP, SIG_IGN);
        {
            const DeferredSignals deferred;
            raise(SIGHUP);
        }
        struct sigaction now {};
        sigaction(SIGHUP, nullptr, &now);
        _exit(now.sa_handler == SIG_IGN ? 0 : 5);
    });
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vanoria
