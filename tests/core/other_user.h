// Work done as another user, for the cases where who owns a file or a folder matters.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace vanoria::test {

constexpr uid_t kNobody = 65534;

// Runs `work` in a child process as `uid` (and the group of the same number); true when it
// returned true there. Needs root.
inline bool RunAs(uid_t uid, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(uid) != 0 || setuid(uid) != 0) _exit(2);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

}  // namespace vanoria::test
