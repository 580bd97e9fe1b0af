// The repair on the set's puzzles with several answers, to one answer and to line logic alone:
// the cells it changes, the time it takes, and a check of what it made.
//
// repair_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING]
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/aids/logic_only.h"
#include "analysis/aids/repair.h"
#include "analysis/aids/scratch_puzzle.h"
#include "bench_options.h"
#include "child_runner.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "puzzle_set.h"

namespace vanoria {
namespace {

constexpr int kLargestSide = 100;

const char* OutcomeText(RepairOutcome outcome) {
    switch (outcome) {
        case RepairOutcome::Repaired:
            return "repaired";
        case RepairOutcome::AlreadyMet:
            return "met";
        case RepairOutcome::NotReached:
            return "not reached";
        case RepairOutcome::NoAnswer:
            return "no answer";
        case RepairOutcome::Malformed:
            return "malformed";
        case RepairOutcome::Stopped:
            return "timeout";
    }
    return "?";
}

// Whether the repaired picture meets its goal, counted again from scratch.
const char* Check(const Model& model, const RepairResult& result, RepairGoal goal) {
    if (result.outcome != RepairOutcome::Repaired) return "-";
    ScratchPuzzle puzzle;
    if (!puzzle.Make(model, result.after)) return "no model";
    if (goal == RepairGoal::LogicAlone) {
        LogicOnlyResult logic;
        LogicOnly(puzzle.model, FastStop{}, logic);
        return logic.undecided.empty() ? "ok" : "OPEN";
    }
    FastOptions options;
    options.threads = FastDefaultThreads();
    FastResult count;
    FastAnalyse(puzzle.model, options, count);
    return count.answers == 1 && !count.limitReached ? "ok" : "NOT UNIQUE";
}

void Run(const Model& model, RepairGoal goal, double seconds) {
    TimeLimit limit;
    RepairOptions options;
    options.goal = goal;
    options.stop = {&TimeLimit::Poll, &limit};
    options.drawing = PictureLayer(model);
    RepairResult result;
    limit.Start(seconds);
    RepairPicture(model, options, result);
    const double elapsed = limit.Elapsed();
    const int cells = model.DrawSize.x * model.DrawSize.y;
    std::printf(" | %-11s %5zu %5.2f%% %7.3f %6ld %-10s", OutcomeText(result.outcome),
                result.changes.size(), 100.0 * double(result.changes.size()) / cells, elapsed,
                result.evaluations, Check(model, result, goal));
}

void BenchPuzzle(const BenchOptions& options, const PuzzleEntry& entry) {
    Model model;
    if (!LoadSetPuzzle(options, entry, model)) return;
    std::printf("%-44s %3dx%-3d %3d", entry.file.c_str(), entry.width, entry.height, entry.colours);
    Run(model, RepairGoal::Unique, options.seconds);
    Run(model, RepairGoal::LogicAlone, options.seconds);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    BenchOptions options;
    if (!ParseBenchOptions(argc, argv, "repair_bench [--puzzles DIR] [--seconds N] [--only NAME]",
                           options))
        return 2;
    const std::vector<PuzzleEntry> rows = AmbiguousPuzzles(options, kLargestSide);
    if (rows.empty()) return 1;
    std::printf("%-44s %7s %3s | %-11s %5s %6s %7s %6s %-10s | (the same to logic alone)\n",
                "puzzle", "size", "col", "unique", "cells", "share", "seconds", "tried", "check");
    for (const PuzzleEntry& entry : rows) BenchPuzzle(options, entry);
    return 0;
}
