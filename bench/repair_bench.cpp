// The repair on the set's puzzles with several answers, to one answer and to line logic alone:
// the cells it changes, the time it takes, and a check of what it made.
//
// Then pictures of the generator's kind at the import's largest sizes, repaired to one answer,
// the generator itself at a few sizes, and puzzles line logic alone solves repaired to a lower
// rating.
//
// repair_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING] [--no-set] [--no-synthetic]
// [--easing-only]
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/aids/logic_only.h"
#include "analysis/aids/puzzle_generator.h"
#include "analysis/aids/repair.h"
#include "analysis/aids/scratch_puzzle.h"
#include "bench_options.h"
#include "child_runner.h"
#include "easing_rows.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "puzzle_set.h"
#include "repair_outcome_text.h"

namespace vanoria {
namespace {

constexpr int kLargestSide = 100;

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
    std::printf(" | %-11s %5zu %5.2f%% %7.3f %6ld %-10s", RepairOutcomeText(result.outcome),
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

struct DrawnCase {
    int width, height, colors;
};

// Photo-like pictures as the import makes them: large, about half filled, in small clusters.
constexpr DrawnCase kDrawn[] = {{320, 240, 1}, {320, 240, 4}, {200, 200, 1}, {160, 160, 1}};
constexpr uint32_t kDrawnSeeds[] = {1, 2, 3};

void BenchDrawn(const BenchOptions& options) {
    std::printf("\n%-44s %7s %3s | %-11s %5s %6s %7s %6s %-10s\n", "drawn picture", "size", "col",
                "unique", "cells", "share", "seconds", "tried", "check");
    for (const DrawnCase& c : kDrawn)
        for (uint32_t seed : kDrawnSeeds) {
            auto clues = std::make_unique<Model>();
            if (!ModelAllocate(*clues)) return;
            GenerateResult drawn;
            drawn.width = c.width;
            drawn.height = c.height;
            drawn.picture = DrawRandomPicture(c.width, c.height, c.colors, seed);
            if (!PutGeneratedPicture(drawn, *clues)) return;
            std::printf("%-44s %3dx%-3d %3d", ("drawn seed " + std::to_string(seed)).c_str(),
                        c.width, c.height, c.colors);
            Run(*clues, RepairGoal::Unique, options.seconds);
            std::printf("\n");
            std::fflush(stdout);
        }
}

struct GeneratedCase {
    int side, colors;
    RepairGoal goal;
};

constexpr GeneratedCase kGenerated[] = {{30, 1, RepairGoal::Unique},
                                        {30, 4, RepairGoal::Unique},
                                        {100, 1, RepairGoal::LogicAlone},
                                        {100, 6, RepairGoal::LogicAlone}};

void BenchGenerator() {
    std::printf("\n%-20s %3s %-6s %6s %8s %8s %8s\n", "generated", "col", "goal", "seeds",
                "median s", "worst s", "attempts");
    for (const GeneratedCase& c : kGenerated) {
        std::vector<double> times;
        int attempts = 0, made = 0;
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            GenerateOptions options;
            options.width = options.height = c.side;
            options.colors = c.colors;
            options.goal = c.goal;
            options.seed = seed;
            TimeLimit limit;
            limit.Start(600);
            GenerateResult result;
            made += GeneratePuzzle(options, result);
            times.push_back(limit.Elapsed());
            attempts += result.attempts;
        }
        std::sort(times.begin(), times.end());
        std::printf("%3dx%-16d %3d %-6s %3d/%-2zu %8.3f %8.3f %8d\n", c.side, c.side, c.colors,
                    c.goal == RepairGoal::Unique ? "unique" : "logic", made, times.size(),
                    times[times.size() / 2], times.back(), attempts);
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    BenchOptions options;
    bool easingOnly = false;
    const auto easing = [&easingOnly](int, char** argv, int& i) {
        if (std::string(argv[i]) != "--easing-only") return false;
        easingOnly = true;
        return true;
    };
    if (!ParseBenchOptions(argc, argv,
                           "repair_bench [--puzzles DIR] [--seconds N] [--only NAME] [--no-set] "
                           "[--no-synthetic] [--easing-only]",
                           options, easing))
        return 2;
    if (easingOnly) {
        BenchEasing(options);
        return 0;
    }
    if (options.synthetic) {
        BenchDrawn(options);
        BenchGenerator();
    }
    if (!options.set) {
        BenchEasing(options);
        return 0;
    }
    const std::vector<PuzzleEntry> rows = AmbiguousPuzzles(options, kLargestSide);
    if (rows.empty()) return 1;
    std::printf("%-44s %7s %3s | %-11s %5s %6s %7s %6s %-10s | (the same to logic alone)\n",
                "puzzle", "size", "col", "unique", "cells", "share", "seconds", "tried", "check");
    for (const PuzzleEntry& entry : rows) BenchPuzzle(options, entry);
    BenchEasing(options);
    return 0;
}
