// `vanoria-cli convert IN OUT`: reads a puzzle and writes it again; the input's format is what
// its content says, the output's is its extension's, unless --from or --to name them.
#include <memory>
#include <string>

#include "cli/puzzle_files.h"
#include "cli/verbs.h"

namespace vanoria::cli {
namespace {

struct ConvertOptions {
    std::string input;
    std::string output;
    std::string from;
    std::string to;
};

// "the saved progress, the time" for the losses a format would have.
std::string LossText(uint32_t losses) {
    static const struct {
        uint32_t bit;
        const char* text;
    } kLosses[] = {
        {kLoseColors, "the colours (cells become black)"},
        {kLoseComments, "a comment"},
        {kLosePicture, "the picture"},
        {kLoseClues, "clues the picture does not give"},
        {kLoseProgress, "the saved progress and marks"},
        {kLoseTime, "the time"},
    };
    std::string text;
    for (const auto& loss : kLosses)
        if (losses & loss.bit) text += (text.empty() ? "" : ", ") + std::string(loss.text);
    return text;
}

int RunConvert(const ConvertOptions& options) {
    const PuzzleFormat from = PuzzleFormatFromName(options.from);
    const PuzzleFormat to = PuzzleFormatFromName(options.to);
    std::string error;
    // An output that cannot be written is refused before anything is read.
    if (!CanSave(options.output, error, to)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    Model model;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.input, model, loaded, from)) return kExitFileError;
    const PuzzleFormat written =
        to != PuzzleFormat::kUnknown ? to : PuzzleFormatFromExtension(options.output);
    // A puzzle the format cannot hold at all is refused alone, without a word on what it drops.
    std::string bytes;
    if (!WritePuzzleBytes(written, model, bytes, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    if (const uint32_t losses = FormatLosses(written, model))
        ReportFileError(options.output, "this format does not keep " + LossText(losses));
    if (!SavePuzzleBytes(options.output, bytes, error)) {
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
    command->add_option("IN", options->input, "the puzzle to read (any readable format)")
        ->required();
    command->add_option("OUT", options->output, "the file to write (.pzb .xml .non .g .txt)")
        ->required();
    const std::string names = FormatNames();
    auto formats = CLI::IsMember({"pzb", "xml", "non", "g", "txt"});
    command->add_option("--from", options->from, "read IN as this format: " + names)
        ->check(formats);
    command->add_option("--to", options->to, "write OUT in this format: " + names)->check(formats);
    return {command, [options] { return RunConvert(*options); }};
}

}  // namespace vanoria::cli
