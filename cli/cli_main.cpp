// The command line of either binary of the tool.
#include "cli/cli_main.h"

#include <signal.h>

#include "cli/stop_request.h"
#include "files/disk/save_temporaries.h"

namespace vanoria::cli {

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories) {
    // A save cut short by a kill leaves no temporary file behind. Ctrl+C stays a stop request
    // until the verb is known; blocked meanwhile, it never meets the handler in between.
    sigset_t interrupt, before;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &before);
    RemoveTemporaryOnSignals();
    ListenForStops();
    sigprocmask(SIG_SETMASK, &before, nullptr);
    CLI::App app{"vanoria-cli: inspect, convert, analyse and print colour picture-logic puzzles"};
    app.require_subcommand(1);
    std::vector<Verb> verbs;
    for (auto factory : factories) verbs.push_back(factory(app));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        EndOnInterrupt();
        return app.exit(e);
    }
    for (auto& verb : verbs) {
        if (!verb.command->parsed()) continue;
        if (!verb.stops) EndOnInterrupt();
        return verb.run();
    }
    EndOnInterrupt();
    return kExitFailure;
}

}  // namespace vanoria::cli
