// vanoria-cli: the headless tool; reads, converts, analyses and prints puzzle files without a
// window.
#include "cli/verbs.h"
#include "shell/save_temporaries.h"

int main(int argc, char** argv) {
    // A save cut short by Ctrl+C or a kill leaves no temporary file behind.
    vanoria::RemoveTemporaryOnSignals();
    CLI::App app{"vanoria-cli: inspect, convert, analyse and print colour picture-logic puzzles"};
    app.require_subcommand(1);
    std::vector<vanoria::cli::Verb> verbs;
    for (auto factory : vanoria::cli::AllVerbs()) verbs.push_back(factory(app));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    for (auto& verb : verbs)
        if (verb.command->parsed()) return verb.run();
    return vanoria::cli::kExitFailure;
}
