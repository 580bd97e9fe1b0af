// Forks one child per benchmark puzzle, so that its peak memory is its own and a crash or a
// timeout costs only that puzzle.
#include "child_runner.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanoria {
namespace {

constexpr int kReportUnsent = 5;  // the child's exit code when its report did not go through

[[noreturn]] void ChildMain(int fd, void* report, std::size_t size,
                            const std::function<int(void*)>& work, unsigned hardLimitSeconds) {
    if (hardLimitSeconds > 0) alarm(hardLimitSeconds);
    const int code = work(report);
    if (code != 0) _exit(code);
    if (write(fd, report, size) != static_cast<ssize_t>(size)) _exit(kReportUnsent);
    _exit(0);
}

}  // namespace

void TimeLimit::Start(double seconds) {
    start_ = std::chrono::steady_clock::now();
    end_ = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
}

double TimeLimit::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ChildRun RunInChild(void* report, std::size_t size, const std::function<int(void*)>& work,
                    unsigned hardLimitSeconds) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return run;
    }
    if (pid == 0) {
        close(fds[0]);
        ChildMain(fds[1], report, size, work, hardLimitSeconds);
    }
    close(fds[1]);
    run.reported = read(fds[0], report, size) == static_cast<ssize_t>(size);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

}  // namespace vanoria
