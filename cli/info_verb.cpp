// `vanoria-cli info FILE [--json]`: what a puzzle file holds.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/escaped_text.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/verbs.h"
#include "model/clues.h"
#include "model/sjis.h"

namespace vanoria::cli {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

struct InfoOptions {
    std::string path;
    bool json = false;
};

// Colour indices used by the picture, the saved progress or any clue item.
uint32_t ColorsInUse(const Model& model) {
    // One bit per colour index: a cell with picture 3 and progress 1 sets bits 3 and 1, which
    // gives 0xA.
    uint32_t used = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            used |= (1u << model.Cell(x, y).picture) | (1u << model.Cell(x, y).progress);
    // An item whose number is 0 is passed over, so a colour left in such an item does not count as
    // used.
    for (const LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k)
                if (set->lines[i].items[k].number) used |= 1u << set->lines[i].items[k].color;
    // Bit 0 is dropped because the summary lists colours from index 1; if it stayed, a puzzle
    // using index 0 alone would print neither a colour nor "(none)".
    return used & ~1u;
}

std::string TimeText(int32_t seconds) {
    // A negative time is shown raw, as in "-5 s"; split into parts it would read "00:00:-5".
    if (seconds < 0) return std::to_string(seconds) + " s";
    char text[32];
    // 3725 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05". Hours do not wrap at a
    // day, so 90000 gives "25:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / kSecondsPerHour,
                  seconds / kSecondsPerMinute % kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

std::string CommentLine(const char* comment) {
    const std::string text = SjisFieldToUtf8(comment, kCommentBytes);
    return text.empty() ? "(none)" : EscapedText(text);
}

void PrintSummary(const std::string& path, const Model& model, const LoadedPuzzle& loaded) {
    std::printf("file:     %s\n", EscapedText(path).c_str());
    std::printf("format:   %s\n", PuzzleFormatName(loaded.format));
    if (loaded.puzzleCount > 1)
        std::printf("puzzles:  %d in the file; the first was read\n", loaded.puzzleCount);
    std::printf("size:     %d x %d\n", model.DrawSize.x, model.DrawSize.y);
    std::printf("frames:   %d x %d (as stored: %d x %d)\n", model.NumberSize.x, model.NumberSize.y,
                loaded.numberSize.x, loaded.numberSize.y);
    std::printf("colours: ");
    const uint32_t used = ColorsInUse(model);
    for (int c = 1; c < kColorCount; ++c)
        if (used & (1u << c)) std::printf(" %d=%s", c, ColorText(model.ColorTable[c]).c_str());
    std::printf("%s\n", used ? "" : " (none)");
    std::printf("clues:    columns %d, rows %d (%s)\n", model.columnTotal, model.rowTotal,
                model.columnTotal == model.rowTotal ? "balanced" : "NOT balanced");
    std::printf("problem:  %s\n", CommentLine(model.problemComment).c_str());
    std::printf("answer:   %s\n", CommentLine(model.answerComment).c_str());
    std::printf("time:     %s\n", TimeText(model.elapsedSeconds).c_str());
}

int RunInfo(const InfoOptions& options) {
    Model model;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.path, model, loaded)) return kExitFileError;
    ComputeTotals(model);
    if (options.json)
        PrintJson(PuzzleJson(model, loaded.numberSize));
    else
        PrintSummary(options.path, model, loaded);
    return kExitOk;
}

}  // namespace

Verb InfoVerb(CLI::App& app) {
    // The parser keeps references to these fields and fills them after this function has returned.
    // The callback holds a copy of the shared pointer, which keeps them alive until the verb runs.
    auto options = std::make_shared<InfoOptions>();
    CLI::App* command = app.add_subcommand("info", "Show what a puzzle file holds");
    command->add_option("FILE", options->path, "the puzzle file (any readable format)")->required();
    command->add_flag("--json", options->json, "print everything as one JSON object");
    return {command, [options] { return RunInfo(*options); }};
}

}  // namespace vanoria::cli
