// A row holds the rating before, the one aimed at and the one reached, the cells changed, the
// time and the edits weighed, and a check from scratch: one answer and the rating reached.
#include "easing_rows.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/aids/clue_change.h"
#include "analysis/aids/difficulty_rating.h"
#include "analysis/aids/puzzle_generator.h"
#include "analysis/aids/repair.h"
#include "analysis/aids/scratch_puzzle.h"
#include "analysis/fast/fast_engine.h"
#include "bench_options.h"
#include "child_runner.h"
#include "model/puzzle_model.h"
#include "puzzle_set.h"
#include "repair_outcome_text.h"

namespace vanoria {
namespace {

// Set puzzles line logic alone solves, of a few sizes and colour counts.
const char* const kEasedSet[] = {"webpbn-0006-cat.pzb", "olsak-bicycle.pzb",
                                 "olsak-flintstones.pzb", "izaron-emoji.pzb",
                                 "webpbn-0016-knot.pzb"};

struct EasedCase {
    int side, colors;
};
constexpr EasedCase kEasedGenerated[] = {{30, 1}, {30, 4}, {60, 1}, {60, 4}};
constexpr uint32_t kEasedSeeds[] = {1, 2};

// The ratings aimed at: one pass fewer, and two thirds of the puzzle's own.
std::vector<long> Aims(long rating) {
    std::vector<long> aims = {rating - 1};
    const long third = rating * 2 / 3;
    if (third >= 1 && third < rating - 1) aims.push_back(third);
    return aims;
}

const char* Check(const Model& model, const RepairResult& result, long most) {
    if (result.outcome != RepairOutcome::Repaired) return "-";
    ScratchPuzzle puzzle;
    if (!puzzle.Make(model, result.after)) return "no model";
    FastOptions options;
    options.threads = FastDefaultThreads();
    FastResult count;
    FastAnalyse(puzzle.model, options, count);
    if (count.answers != 1 || count.limitReached) return "NOT UNIQUE";
    const DifficultyRating again = RateDifficulty(model, result.after, FastStop{});
    return again.rated && again.difficulty == result.difficulty && again.difficulty <= most
               ? "ok"
               : "RATING";
}

// The picture drawn, or for a set file (clues only) the answer of its clues.
AidPicture StartingPicture(const Model& model) {
    const AidPicture drawn = PictureLayer(model);
    if (PictureFitsClues(model, drawn)) return drawn;
    FastOptions options;
    options.maxAnswers = 1;
    options.keepAnswers = 1;
    FastResult count;
    FastAnalyse(model, options, count);
    return count.answer;
}

void EaseTo(const Model& model, const AidPicture& picture, long most, double seconds) {
    TimeLimit limit;
    RepairOptions options;
    options.goal = RepairGoal::AtMostDifficulty;
    options.maxDifficulty = most;
    options.stop = {&TimeLimit::Poll, &limit};
    options.drawing = picture;
    RepairResult result;
    limit.Start(seconds);
    RepairPicture(model, options, result);
    std::printf(" %5ld | %-11s %6ld %5zu %8.3f %7ld %-10s\n", most,
                RepairOutcomeText(result.outcome), result.difficulty, result.changes.size(),
                limit.Elapsed(), result.evaluations, Check(model, result, most));
    std::fflush(stdout);
}

void EaseRows(const std::string& name, const Model& model, double seconds) {
    const AidPicture picture = StartingPicture(model);
    const DifficultyRating before = RateDifficulty(model, picture, FastStop{});
    const auto head = [&] {
        std::printf("%-36s %3dx%-3d %6ld", name.c_str(), model.DrawSize.x, model.DrawSize.y,
                    before.difficulty);
    };
    if (!before.rated) {
        head();
        std::printf(" not rated\n");
        return;
    }
    for (long most : Aims(before.difficulty)) {
        head();
        EaseTo(model, picture, most, seconds);
    }
}

void EaseSet(const BenchOptions& options) {
    for (const PuzzleEntry& entry : ReadManifest(options.dir)) {
        bool listed = false;
        for (const char* file : kEasedSet) listed = listed || entry.file == file;
        if (!listed || !Selected(options, entry.file)) continue;
        Model model;
        if (LoadSetPuzzle(options, entry, model)) EaseRows(entry.file, model, options.seconds);
    }
}

void EaseGenerated(const BenchOptions& options) {
    for (const EasedCase& c : kEasedGenerated)
        for (uint32_t seed : kEasedSeeds) {
            GenerateOptions generate;
            generate.width = generate.height = c.side;
            generate.colors = c.colors;
            generate.goal = RepairGoal::LogicAlone;
            generate.seed = seed;
            GenerateResult made;
            auto model = std::make_unique<Model>();
            if (!GeneratePuzzle(generate, made) || !ModelAllocate(*model) ||
                !PutGeneratedPicture(made, *model))
                continue;
            const std::string name =
                "generated " + std::to_string(c.colors) + " col seed " + std::to_string(seed);
            if (Selected(options, name)) EaseRows(name, *model, options.seconds);
        }
}

}  // namespace

void BenchEasing(const BenchOptions& options) {
    std::printf("\n%-36s %7s %6s %5s | %-11s %6s %5s %8s %7s %-10s\n", "logic-alone puzzle", "size",
                "rated", "aim", "outcome", "rated", "cells", "seconds", "weighed", "check");
    if (options.set) EaseSet(options);
    if (options.synthetic) EaseGenerated(options);
}

}  // namespace vanoria
