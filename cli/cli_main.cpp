// The command line of either binary of the tool.
#include "cli/cli_main.h"

#include "cli/puzzle_files.h"
#include "files/disk/private_folder.h"
#include "files/disk/save_temporaries.h"

namespace vanoria::cli {
namespace {

void TellRefusedFolder(const std::string& path, FolderRefusal why) {
    ReportFileError(path, std::string("folder not used (") + FolderRefusalText(why) + ")");
}

constexpr const char* kAbout =
    "vanoria-cli: inspect, convert, analyse and print colour picture-logic puzzles";

// Declares the verbs in turn, up to the one named (all of them when none has that name).
std::vector<Verb> DeclareVerbs(CLI::App& app, const std::vector<VerbFactory>& factories,
                               const char* named) {
    std::vector<Verb> verbs;
    for (auto factory : factories) {
        verbs.push_back(factory(app));
        if (named && verbs.back().command->get_name() == named) break;
    }
    return verbs;
}

int RunParsed(std::vector<Verb>& verbs) {
    for (auto& verb : verbs)
        if (verb.command->parsed()) return verb.run();
    return kExitFailure;
}

}  // namespace

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories) {
    // A save cut short by Ctrl+C or a kill leaves no temporary file behind.
    RemoveTemporaryOnSignals();
    SetFolderRefusalReporter(TellRefusedFolder);
    // Setting up every verb's options is a third of a short run. One verb a command line takes
    // every word after it, so a command line that names a verb first parses alike with the verbs
    // after it left out; help and mistakes are still answered with every verb declared.
    if (argc > 1) {
        CLI::App first{kAbout};
        first.require_subcommand(1);
        std::vector<Verb> verbs = DeclareVerbs(first, factories, argv[1]);
        if (!verbs.empty() && verbs.back().command->get_name() == argv[1]) {
            bool parsed = true;
            try {
                first.parse(argc, argv);
            } catch (const CLI::ParseError&) {
                parsed = false;
            }
            if (parsed) return RunParsed(verbs);
        }
    }
    CLI::App app{kAbout};
    app.require_subcommand(1);
    std::vector<Verb> verbs = DeclareVerbs(app, factories, nullptr);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return RunParsed(verbs);
}

}  // namespace vanoria::cli
