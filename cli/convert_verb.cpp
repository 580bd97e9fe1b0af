// `vanoria-cli convert IN OUT`: reads a puzzle and writes it again, the formats chosen by
// extension.
#include <memory>
#include <string>

#include "cli/puzzle_files.h"
#include "cli/verbs.h"

namespace vanoria::cli {
namespace {

struct ConvertOptions {
    std::string input;
    std::string output;
};

int RunConvert(const ConvertOptions& options) {
    std::string error;
    // An output that cannot be written is refused before anything is read.
    if (!CanSave(options.output, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    Model model;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.input, model, loaded)) return kExitFileError;
    if (!SavePuzzle(options.output, model, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace

Verb ConvertVerb(CLI::App& app) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command =
        app.add_subcommand("convert", "Read a puzzle file and write it in the format of OUT");
    command->add_option("IN", options->input, "the puzzle to read (.pzb)")->required();
    command->add_option("OUT", options->output, "the file to write (.pzb)")->required();
    return {command, [options] { return RunConvert(*options); }};
}

}  // namespace vanoria::cli
