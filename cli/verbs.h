// The verbs of vanoria-cli: each adds its subcommand and says how to run it.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <vector>

namespace vanoria::cli {

// Exit codes shared by every verb.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitFileError = 2;
constexpr int kExitStopped = 3;  // Ctrl+C stopped an analysis; what it found is reported

struct Verb {
    CLI::App* command = nullptr;
    std::function<int()> run;
    bool stops = false;  // Ctrl+C asks it to stop (StopRequest) instead of ending the tool
};

using VerbFactory = Verb (*)(CLI::App& app);

// A verb whose options are declared apart from how it runs, so that a binary that cannot run it
// still parses and explains it: `Declare` adds the subcommand, `Run` runs it on what was parsed.
template <typename Options, CLI::App* (*Declare)(CLI::App&, Options&), int (*Run)(const Options&)>
Verb DeclaredVerb(CLI::App& app) {
    auto options = std::make_shared<Options>();
    return {Declare(app, *options), [options] { return Run(*options); }};
}

// Every verb the tool knows, in the order --help lists them.
const std::vector<VerbFactory>& AllVerbs();

Verb InfoVerb(CLI::App& app);      // info_verb.cpp
Verb ConvertVerb(CLI::App& app);   // convert_verb.cpp
Verb AnalyseVerb(CLI::App& app);   // analyse_verb.cpp
Verb PrintVerb(CLI::App& app);     // print_verb.cpp
Verb ImportVerb(CLI::App& app);    // import_verb.cpp
Verb RepairVerb(CLI::App& app);    // repair_verb.cpp
Verb GenerateVerb(CLI::App& app);  // generate_verb.cpp

}  // namespace vanoria::cli
