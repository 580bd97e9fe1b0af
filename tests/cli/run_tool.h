// Runs the built vanoria-cli as a process and collects what it printed and its exit status.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vanoria::test {

struct ToolResult {
    int status = -1;  // the exit status, -1 when the tool did not exit normally
    std::string out;
};

// Runs `command` through the shell and collects its standard output.
inline ToolResult RunCommand(const std::string& command) {
    ToolResult result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// `args` are passed to the shell as they stand (quote paths); `redirect` is appended, e.g.
// "2>&1" or "2>'file'".
inline ToolResult RunTool(const std::string& args, const std::string& redirect = "2>&1") {
    return RunCommand(std::string("'") + VANORIA_CLI + "' " + args + " " + redirect);
}

}  // namespace vanoria::test
