// `vanoria-cli generate -o OUT --size WxH`: a random puzzle, made from a seed, whose clues have
// one answer (or that line logic alone solves).
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "analysis/aids/puzzle_generator.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/size_text.h"
#include "cli/stop_request.h"
#include "cli/verbs.h"
#include "model/generated_comment.h"
#include "model/puzzle_model.h"

namespace vanoria::cli {
namespace {

bool StopAsked(void*) {
    return *StopRequest() != 0;
}

struct GenerateVerbOptions {
    std::string output;
    std::string size;
    int colors = 1;
    std::string goal = "unique";
    uint32_t seed = 0;
    bool seedGiven = false;
    bool json = false;
};

int UsageError(const std::string& what) {
    return ReportUsageError("generate", what);
}

int RunGenerate(const GenerateVerbOptions& options) {
    GenerateOptions generate;
    if (!ParseCellSize(options.size, kGenerateMaxSide, generate.width, generate.height) ||
        generate.width < kGenerateMinSide || generate.height < kGenerateMinSide)
        return UsageError("--size wants WxH with sides from 5 to 100, not \"" + options.size +
                          "\"");
    std::string error;
    if (!CanSave(options.output, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    generate.colors = options.colors;
    generate.goal = options.goal == "logic" ? RepairGoal::LogicAlone : RepairGoal::Unique;
    generate.seed = options.seedGiven ? options.seed : std::random_device{}();
    generate.stop = {&StopAsked, nullptr};
    UnblockStops();
    GenerateResult made;
    GeneratePuzzle(generate, made);
    if (made.outcome == GenerateOutcome::Stopped) return kExitStopped;
    if (made.outcome != GenerateOutcome::Made)
        return UsageError("no puzzle reached the goal from seed " + std::to_string(generate.seed));
    auto model = std::make_unique<Model>();
    if (!ModelAllocate(*model) || !PutGeneratedPicture(made, *model))
        return UsageError("not enough memory");
    SetGeneratedComment(*model, generate.seed);
    if (!SavePuzzle(options.output, *model, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    if (options.json) {
        PrintJsonReport({{"seed", generate.seed},
                         {"width", made.width},
                         {"height", made.height},
                         {"colors", options.colors},
                         {"goal", options.goal},
                         {"logicAlone", made.logicUndecided == 0},
                         {"attempts", made.attempts}},
                        ReportStyle::kJson, options.output);
    } else {
        std::printf("seed:       %u\n", generate.seed);
        std::printf("size:       %dx%d\n", made.width, made.height);
        std::printf("logic alone: %s\n", made.logicUndecided == 0 ? "yes" : "no");
    }
    return kExitOk;
}

}  // namespace

Verb GenerateVerb(CLI::App& app) {
    auto options = std::make_shared<GenerateVerbOptions>();
    CLI::App* command =
        app.add_subcommand("generate", "Make a random puzzle whose clues have one answer");
    command->add_option("-o,--output", options->output, "the new puzzle")->required();
    command->add_option("--size", options->size, "WxH in cells, 5..100 (rounded up to 5)")
        ->required();
    command->add_option("--colors", options->colors, "colours besides the blank (1..15)")
        ->check(CLI::Range(1, kGenerateMaxColors));
    command
        ->add_option("--goal", options->goal,
                     "unique (one answer) or logic (solved by line logic alone)")
        ->check(CLI::IsMember({"unique", "logic"}));
    command->add_option("--seed", options->seed, "the same seed makes the same puzzle")
        ->each([options](const std::string&) { options->seedGiven = true; });
    command->add_flag("--json", options->json, "print the seed and the size as one JSON object");
    command->footer("The seed is printed and kept in the puzzle's comment.");
    return {command, [options] { return RunGenerate(*options); }, true};
}

}  // namespace vanoria::cli
