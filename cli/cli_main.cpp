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

}  // namespace

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories) {
    // A save cut short by Ctrl+C or a kill leaves no temporary file behind.
    RemoveTemporaryOnSignals();
    SetFolderRefusalReporter(TellRefusedFolder);
    CLI::App app{"vanoria-cli: inspect, convert, analyse and print colour picture-logic puzzles"};
    app.require_subcommand(1);
    std::vector<Verb> verbs;
    for (auto factory : factories) verbs.push_back(factory(app));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    for (auto& verb : verbs)
        if (verb.command->parsed()) return verb.run();
    return kExitFailure;
}

}  // namespace vanoria::cli
