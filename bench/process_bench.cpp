// Whole runs of a command, start to exit, one at a time: the median, the fastest and the slowest
// wall time. A tiny run's cost is mostly loading and start-up, which no in-process timer sees.
//   process_bench [--runs N] COMMAND [ARGS...]
//   process_bench [--runs N] --each LIST COMMAND [ARGS...]
// With --each, the command runs once per line of LIST (a file name a line), {} in ARGS standing
// for it: the median of each, then the median and the slowest of those medians.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 200;
constexpr const char* kPlaceholder = "{}";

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

// The sorted wall times of runs runs, or none when one did not run to its end.
std::vector<double> TimeRuns(char** command, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = TimeOneRun(command);
        if (ms < 0) {
            std::fprintf(stderr, "process_bench: %s did not run to its end\n", command[0]);
            return {};
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The command once per file of the list, the placeholder standing for it.
int TimeEach(const char* list, char** command, int runs) {
    std::ifstream in(list);
    if (!in) {
        std::fprintf(stderr, "process_bench: cannot read %s\n", list);
        return 1;
    }
    std::vector<double> medians;
    for (std::string file; std::getline(in, file);) {
        if (file.empty()) continue;
        std::vector<char*> args;
        for (char** arg = command; *arg; ++arg)
            args.push_back(std::strcmp(*arg, kPlaceholder) == 0 ? file.data() : *arg);
        args.push_back(nullptr);
        const std::vector<double> times = TimeRuns(args.data(), runs);
        if (times.empty()) return 1;
        medians.push_back(times[times.size() / 2]);
        std::printf("%s: median %.2f ms\n", file.c_str(), medians.back());
    }
    if (medians.empty()) return 1;
    std::sort(medians.begin(), medians.end());
    std::printf("%zu files, %d runs each: median %.2f ms, slowest %.2f ms\n", medians.size(), runs,
                medians[medians.size() / 2], medians.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, runs = kDefaultRuns;
    const char* each = nullptr;
    if (argc > first + 1 && std::strcmp(argv[first], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[first + 1]));
        first += 2;
    }
    if (argc > first + 1 && std::strcmp(argv[first], "--each") == 0) {
        each = argv[first + 1];
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: process_bench [--runs N] [--each LIST] COMMAND [ARGS...]\n");
        return 1;
    }
    if (each) return TimeEach(each, argv + first, runs);
    const std::vector<double> times = TimeRuns(argv + first, runs);
    if (times.empty()) return 1;
    std::printf("%s: median %.2f ms, fastest %.2f ms, slowest %.2f ms over %d runs\n", argv[first],
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
