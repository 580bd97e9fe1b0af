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
    for (auto& verb : verbs) {
        if (!verb.command->parsed()) continue;
        if (!verb.stops) EndOnInterrupt();
        return verb.run();
    }
    EndOnInterrupt();
    return kExitFailure;
}

}  // namespace

int RunCli(int argc, char** argv, const std::vector<VerbFactory>& factories) {
    CatchSignals();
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
        EndOnInterrupt();
        return ExitEscaped(app, e, argc, argv);
    }
    return RunParsed(verbs);
}

}  // namespace vanoria::cli
