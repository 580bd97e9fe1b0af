// Times the fix search on the set's puzzles with several answers: the time to the first
// proposal (or to "none found") and to the full list.
//
// fix_bench [--puzzles DIR] [--seconds N] [--only SUBSTRING]
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/aids/fix_search.h"
#include "bench_options.h"
#include "child_runner.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "model/puzzle_model.h"
#include "puzzle_set.h"

namespace vanoria {
namespace {

// Benchmarks the fix search over the manifest's rows marked "multiple", one table line per puzzle.
// Each puzzle is loaded into its own model and its totals computed, and then that model is
// searched twice, once for a single fix and once for the default number. Each search runs under a
// time limit of its own, so the second gets the full allowance however long the first took.
constexpr int kLargestSide = 100;

struct Timed {
    FixResult result;
    double seconds = 0;
};

Timed Search(const Model& model, int maxFixes, double seconds) {
    TimeLimit limit;
    FixOptions options;
    options.maxFixes = maxFixes;
    options.stop = {&TimeLimit::Poll, &limit};
    options.drawing = PictureLayer(model);
    Timed timed;
    limit.Start(seconds);
    FixSearch(model, options, timed.result);
    timed.seconds = limit.Elapsed();
    return timed;
}

const char* OutcomeText(FixOutcome outcome) {
    switch (outcome) {
        case FixOutcome::Found:
            return "found";
        case FixOutcome::NoneFound:
            return "none found";
        case FixOutcome::AlreadyUnique:
            return "unique";
        case FixOutcome::NoAnswer:
            return "no answer";
        case FixOutcome::Malformed:
            return "malformed";
        case FixOutcome::Stopped:
            return "timeout";
    }
    // Reached only by a value outside the cases above. The switch has no default, which lets a
    // compiler warn when an outcome is added without a text.
    return "?";
}

void BenchPuzzle(const BenchOptions& options, const PuzzleEntry& entry) {
    Model model;
    if (!LoadSetPuzzle(options, entry, model)) return;
    const Timed first = Search(model, 1, options.seconds);
    const Timed all = Search(model, kFixDefaultCount, options.seconds);
    std::printf("%-44s %3dx%-3d %3d %-10s %8.3f %6d %6d %-10s %8.3f %3zu\n", entry.file.c_str(),
                entry.width, entry.height, entry.colours, OutcomeText(first.result.outcome),
                first.seconds, first.result.tried, all.result.candidates,
                OutcomeText(all.result.outcome), all.seconds, all.result.fixes.size());
    std::fflush(stdout);
}

}  // namespace
}  // namespace vanoria

int main(int argc, char** argv) {
    using namespace vanoria;
    BenchOptions options;
    if (!ParseBenchOptions(argc, argv, "fix_bench [--puzzles DIR] [--seconds N] [--only NAME]",
                           options))
        return 2;
    const std::vector<PuzzleEntry> rows = AmbiguousPuzzles(options, kLargestSide);
    if (rows.empty()) return 1;
    std::printf("%-44s %7s %3s %-10s %8s %6s %6s %-10s %8s %3s\n", "puzzle", "size", "col", "first",
                "seconds", "tried", "cands", "all", "seconds", "fix");
    for (const PuzzleEntry& entry : rows) BenchPuzzle(options, entry);
    return 0;
}
