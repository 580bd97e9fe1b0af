// The tool's command line: the verbs given add their subcommands, the one chosen runs.
#pragma once

#include <vector>

#include "cli/verbs.h"

namespace vanoria::cli {

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories);

}  // namespace vanoria::cli
