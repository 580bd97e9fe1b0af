// Whole runs of a command, start to exit, one at a time: the median, the fastest and the slowest
// wall time. A tiny run's cost is mostly loading and start-up, which no in-process timer sees.
//   process_bench [--runs N] COMMAND [ARGS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 200;

// One run with its output thrown away; the wall time in milliseconds, or -1 when it did not run
// or did not exit normally.
double TimeOneRun(char** command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, command[0], &actions, nullptr, command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, runs = kDefaultRuns;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: process_bench [--runs N] COMMAND [ARGS...]\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = TimeOneRun(argv + first);
        if (ms < 0) {
            std::fprintf(stderr, "process_bench: %s did not run to its end\n", argv[first]);
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d runs\n", argv[first],
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
