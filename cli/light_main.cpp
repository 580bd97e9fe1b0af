// vanoria-cli: the verbs that need no GUI library run here, so that a short run loads none. The
// others are declared here as well, so that --help, a verb's --help and mistakes are answered
// without the GUI library; a command line that would run one goes, unchanged, to
// vanoria-cli-full beside this binary.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_main.h"
#include "cli/escaped_text.h"
#include "cli/import_options.h"
#include "cli/print_options.h"

namespace vanoria::cli {
namespace {

constexpr const char* kFullName = "vanoria-cli-full";

char** commandLine = nullptr;

// Replaces this process with the full tool, the command line unchanged.
int RunFull() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = kFullName;
    if (length > 0) {
        const std::string exe(self, static_cast<size_t>(length));
        path = exe.substr(0, exe.rfind('/') + 1) + kFullName;
    }
    ::execv(path.c_str(), commandLine);
    const int error = errno;
    std::fprintf(stderr, "vanoria-cli: cannot run %s: %s\n", EscapedText(path).c_str(),
                 std::strerror(error));
    return kExitFailure;
}

template <typename Options>
int RunFullWith(const Options&) {
    return RunFull();
}

// The same verbs as AllVerbs(), in the same order.
const std::vector<VerbFactory>& LightVerbs() {
    static const std::vector<VerbFactory> verbs = {
        InfoVerb,
        ConvertVerb,
        AnalyseVerb,
        DeclaredVerb<PrintOptions, DeclarePrint, RunFullWith<PrintOptions>>,
        DeclaredVerb<ImportOptions, DeclareImport, RunFullWith<ImportOptions>>,
        RepairVerb,
        GenerateVerb};
    return verbs;
}

}  // namespace
}  // namespace vanoria::cli

int main(int argc, char** argv) {
    vanoria::cli::commandLine = argv;
    return vanoria::cli::RunCli(argc, argv, vanoria::cli::LightVerbs());
}
