// How long the desktop program takes from its launch until the splash picture is painted
// (the aim is well under half a second). Starts the program several times on the offscreen
// platform, or on the display when one is set, with a throw-away settings folder.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultLaunches = 7;
constexpr double kAimMilliseconds = 500.0;

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One launch: the program prints "splash-shown <ns>" when it paints the splash; -1 on failure.
double LaunchOnce(const char* program, const std::string& settingsFolder) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "windir=", 7) != 0) env.emplace_back(*e);
    }
    env.push_back("windir=" + settingsFolder);
    env.push_back("VANORIA_SPLASH_PROBE=1");
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        env.push_back("QT_QPA_PLATFORM=offscreen");
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    long long start = NowNanoseconds();
    pid_t child = 0;
    int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    FILE* out = fdopen(pipeFds[0], "r");
    char line[128] = {};
    double result = -1;
    long long shown = 0;
    while (out && std::fgets(line, sizeof line, out)) {
        if (std::sscanf(line, "splash-shown %lld", &shown) == 1) {
            result = double(shown - start) / 1e6;
            break;
        }
    }
    // The program waits in its splash and mode dialog: it is ended here, settings unwritten.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (out) std::fclose(out);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 1 ? argv[1] : VANORIA_PROGRAM;
    int launches = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultLaunches;
    char folderTemplate[] = "/tmp/vanoria-splash-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) return 2;
    std::vector<double> times;
    for (int i = 0; i < launches; ++i) {
        double ms = LaunchOnce(program, folder);
        if (ms < 0) {
            std::fprintf(stderr, "launch %d: the splash was not reported\n", i + 1);
            return 2;
        }
        times.push_back(ms);
    }
    rmdir(folder);
    std::sort(times.begin(), times.end());
    double median = times[times.size() / 2];
    std::printf(
        "splash on screen after launch: median %.1f ms, best %.1f ms, worst %.1f ms "
        "(%d launches; aim < %.0f ms): %s\n",
        median, times.front(), times.back(), launches, kAimMilliseconds,
        median < kAimMilliseconds ? "ok" : "TOO SLOW");
    return median < kAimMilliseconds ? 0 : 1;
}
