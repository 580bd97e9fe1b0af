// `vanoria-cli repair FILE -o OUT`: the nearest picture whose clues have one answer, or that
// line logic alone solves, saved as a puzzle.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "analysis/aids/repair.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/stop_request.h"
#include "cli/verbs.h"
#include "model/clues.h"

namespace vanoria::cli {
namespace {

bool StopAsked(void*) {
    return *StopRequest() != 0;
}

struct RepairVerbOptions {
    std::string path;
    std::string output;
    std::string goal = "unique";
    int maxChanges = -1;
    uint32_t seed = 1;
    long maxDifficulty = -1;  // set: the goal is a difficulty at most this
    bool rate = false;
    bool json = false;
};

const std::map<std::string, RepairGoal>& Goals() {
    static const std::map<std::string, RepairGoal> goals = {
        {"unique", RepairGoal::Unique},
        {"logic", RepairGoal::LogicAlone},
    };
    return goals;
}

// The repaired picture becomes the puzzle's picture, with its clues.
void TakePicture(Model& model, const RepairResult& result) {
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            DrawCell& cell = model.Cell(x, y);
            cell.picture = result.after[size_t(y) * result.width + x];
            cell.shown = cell.picture;
            cell.mark = 0;
        }
    DeriveClues(model, 0);
    ComputeTotals(model);
}

// What keeps the picture from being repaired, for the one error line; empty when it was.
std::string Failure(const RepairResult& result, int limit) {
    switch (result.outcome) {
        case RepairOutcome::Repaired:
        case RepairOutcome::AlreadyMet:
            return {};
        case RepairOutcome::NotReached:
            return "the goal is not reached within " + std::to_string(limit) + " changed cells" +
                   (result.rated
                        ? " (the nearest is rated " + std::to_string(result.difficulty) + ")"
                        : std::string());
        case RepairOutcome::NoAnswer:
            return "the clues have no answer";
        case RepairOutcome::Malformed:
            return "a clue no picture can have";
        case RepairOutcome::Stopped:
            return "stopped";
    }
    return "not repaired";
}

nlohmann::json Report(const RepairResult& result, const std::string& goal, double seconds) {
    nlohmann::json changes = nlohmann::json::array();
    for (const RepairChange& change : result.changes)
        changes.push_back(
            {{"x", change.x}, {"y", change.y}, {"from", change.from}, {"to", change.to}});
    const int cells = result.width * result.height;
    return {{"goal", goal},
            {"changed", result.changes.size()},
            {"changedShare", cells > 0 ? double(result.changes.size()) / cells : 0.0},
            {"changes", changes},
            {"logicAlone", result.logicUndecided == 0},
            {"logicUndecided", result.logicUndecided},
            {"difficulty", result.rated ? nlohmann::json(result.difficulty) : nlohmann::json()},
            {"seconds", seconds}};
}

int RunRepair(const RepairVerbOptions& options) {
    std::string error;
    if (!CanSave(options.output, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    auto model = std::make_unique<Model>();
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.path, *model, loaded)) return kExitFileError;
    ComputeTotals(*model);
    RepairOptions repair;
    repair.goal = Goals().at(options.goal);
    if (options.maxDifficulty >= 0) {
        repair.goal = RepairGoal::AtMostDifficulty;
        repair.maxDifficulty = options.maxDifficulty;
    }
    repair.rateResult = options.rate;
    repair.maxChanges = options.maxChanges;
    repair.seed = options.seed;
    repair.drawing = PictureLayer(*model);
    repair.stop = {&StopAsked, nullptr};
    UnblockStops();
    const auto start = std::chrono::steady_clock::now();
    RepairResult result;
    RepairPicture(*model, repair, result);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int limit = options.maxChanges < 0
                          ? RepairDefaultLimit(repair.goal, result.width, result.height)
                          : options.maxChanges;
    if (const std::string why = Failure(result, limit); !why.empty()) {
        ReportFileError(options.path, why);
        return result.outcome == RepairOutcome::Stopped ? kExitStopped : kExitFileError;
    }
    TakePicture(*model, result);
    if (!SavePuzzle(options.output, *model, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    const nlohmann::json report =
        Report(result, options.maxDifficulty >= 0 ? "difficulty" : options.goal, seconds);
    if (options.json) {
        PrintJsonReport(report, ReportStyle::kJson, options.path);
    } else {
        std::printf("changed:    %zu of %d cells\n", result.changes.size(),
                    result.width * result.height);
        std::printf("logic alone: %s\n", result.logicUndecided == 0 ? "yes" : "no");
        if (result.rated) std::printf("difficulty: %ld\n", result.difficulty);
        std::printf("seconds:    %.3f\n", seconds);
    }
    return kExitOk;
}

}  // namespace

Verb RepairVerb(CLI::App& app) {
    auto options = std::make_shared<RepairVerbOptions>();
    CLI::App* command = app.add_subcommand(
        "repair", "Change as few cells as it can so that the clues have one answer");
    command->add_option("FILE", options->path, "the puzzle file (any readable format)")->required();
    command->add_option("-o,--output", options->output, "the repaired puzzle")->required();
    command
        ->add_option("--goal", options->goal,
                     "unique (one answer) or logic (solved by line logic alone)")
        ->check(CLI::IsMember({"unique", "logic"}));
    command
        ->add_option("--max-changes", options->maxChanges,
                     "most cells changed (default: 5% of the cells, 10% for logic)")
        ->check(CLI::Range(0, 320 * 320));
    command
        ->add_option("--max-difficulty", options->maxDifficulty,
                     "repair until the analysis rates the puzzle at most this difficult")
        ->check(CLI::Range(0L, 1000000000L));
    command->add_flag("--rate", options->rate,
                      "rate the repaired puzzle as the analysis does (difficulty)");
    command->add_option("--seed", options->seed, "the same seed repairs the same way");
    command->add_flag("--json", options->json,
                      "print the changed cells and the result as one JSON object");
    command->footer(
        "A puzzle that does not reach the goal within --max-changes is not written (status 2).\n"
        "Ctrl+C stops the repair and writes nothing (status 3).");
    return {command, [options] { return RunRepair(*options); }, true};
}

}  // namespace vanoria::cli
