// The command line of either binary of the tool.
#include "cli/cli_main.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "cli/escaped_text.h"
#include "cli/puzzle_files.h"
#include "cli/stop_request.h"
#include "files/disk/private_folder.h"

namespace vanoria::cli {
namespace {

void TellRefusedFolder(const std::string& path, FolderRefusal why) {
    ReportFileError(path, std::string("folder not used (") + FolderRefusalText(why) + ")");
}

// The parser quotes words of the command line in its messages: each is replaced by its escaped
// form before the lines are escaped, so that a line break in a word splits no line.
void PrintEscaped(std::FILE* stream, std::string text, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i], shown = EscapedText(word);
        if (word == shown || word.empty()) continue;
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + shown.size()))
            text.replace(at, word.size(), shown);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::fprintf(stream, "%s\n", EscapedText(line).c_str());
}

// The parser's answer to help or a mistake, printed as it would print it, but escaped.
int ExitEscaped(CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
    std::ostringstream out, err;
    const int code = app.exit(error, out, err);
    PrintEscaped(stdout, out.str(), argc, argv);
    PrintEscaped(stderr, err.str(), argc, argv);
    return code;
}

}  // namespace

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories) {
    CatchSignals();
    SetFolderRefusalReporter(TellRefusedFolder);
    CLI::App app{"vanoria-cli: inspect, convert, analyse and print colour picture-logic puzzles"};
    app.require_subcommand(1);
    std::vector<Verb> verbs;
    for (auto factory : factories) verbs.push_back(factory(app));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        EndOnInterrupt();
        return ExitEscaped(app, e, argc, argv);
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
