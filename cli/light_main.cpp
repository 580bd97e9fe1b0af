// vanoria-cli: the verbs that need no GUI library run here, so that a short run loads none;
// every other command line (the verbs that draw or decode pictures, --help, mistakes) goes to
// vanoria-cli-full beside this binary, which knows every verb.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_main.h"

namespace vanoria::cli {
namespace {

constexpr const char* kFullName = "vanoria-cli-full";

const std::vector<VerbFactory>& LightVerbs() {
    static const std::vector<VerbFactory> verbs = {InfoVerb, ConvertVerb, AnalyseVerb};
    return verbs;
}

bool IsLightVerb(const char* word) {
    for (const char* name : {"info", "convert", "analyse"})
        if (std::strcmp(word, name) == 0) return true;
    return false;
}

// Replaces this process with the full tool, the command line unchanged.
int RunFull(char** argv) {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = kFullName;
    if (length > 0) {
        const std::string exe(self, static_cast<size_t>(length));
        path = exe.substr(0, exe.rfind('/') + 1) + kFullName;
    }
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "vanoria-cli: cannot run %s: %s\n", path.c_str(), std::strerror(errno));
    return kExitFailure;
}

}  // namespace
}  // namespace vanoria::cli

int main(int argc, char** argv) {
    using namespace vanoria::cli;
    if (argc > 1 && IsLightVerb(argv[1])) return RunCli(argc, argv, LightVerbs());
    return RunFull(argv);
}
