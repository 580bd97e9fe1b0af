// Each edit changes one column and one row; only those two clue lines of a scratch model are
// rewritten before the fast engine counts again, up to two answers.
#include "analysis/aids/fix_search.h"

#include <algorithm>
#include <memory>

#include "analysis/aids/clue_change.h"
#include "analysis/aids/scratch_puzzle.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr int kCountLimit = 2;  // one answer or more is all a fix needs to know

struct Candidate {
    int x, y, color, clueChanges;
};

// The colours some answer has where they differ; every answer has as many cells of each
// colour as the clues give it, so one answer's colours there are all the others' too.
std::vector<int> DisagreeingColors(const AidPicture& base, int width,
                                   const std::vector<FastCell>& cells) {
    bool seen[kColorCount] = {};
    for (const FastCell& cell : cells) seen[base[size_t(cell.y) * width + cell.x]] = true;
    std::vector<int> colors;
    for (int c = 1; c < kColorCount; ++c)
        if (seen[c]) colors.push_back(c);
    return colors;
}

std::vector<Candidate> Candidates(ScratchPuzzle& puzzle, const std::vector<FastCell>& cells) {
    const int width = puzzle.width, height = puzzle.height;
    const std::vector<int> colors = DisagreeingColors(puzzle.picture, width, cells);
    std::vector<uint8_t> seen(size_t(width) * height, 0);
    std::vector<Candidate> candidates;
    const int steps[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const FastCell& cell : cells)
        for (const auto& step : steps) {
            const int x = cell.x + step[0], y = cell.y + step[1];
            if (x < 0 || y < 0 || x >= width || y >= height || seen[size_t(y) * width + x])
                continue;
            seen[size_t(y) * width + x] = 1;
            if (puzzle.picture[size_t(y) * width + x] != 0) {
                candidates.push_back({x, y, 0, puzzle.ClueChanges(x, y, 0)});
                continue;
            }
            for (int color : colors)
                candidates.push_back({x, y, color, puzzle.ClueChanges(x, y, color)});
        }
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.clueChanges < b.clueChanges; });
    return candidates;
}

// The count of the clues as they are: where the answers differ and which picture to edit.
// The user's drawing, when the clues fit it, is edited even if the count met other answers
// first; where it differs from them counts among the differing cells.
FixOutcome FirstCount(const Model& model, const FixOptions& options, FastResult& count) {
    FastOptions first;
    first.maxAnswers = kCountLimit;
    first.keepAnswers = kCountLimit;
    first.stop = options.stop;
    first.drawing = options.drawing;
    FastAnalyse(model, first, count);
    if (count.answers > 1 && !count.drawingFound && PictureFitsClues(model, options.drawing)) {
        count.keptAnswers.push_back(options.drawing);
        count.differingCells = DifferingCells(count.keptAnswers, count.width, count.height);
        count.answer = options.drawing;
    }
    if (count.malformed) return FixOutcome::Malformed;
    if (count.stopped) return FixOutcome::Stopped;
    if (count.answers == 0) return FixOutcome::NoAnswer;
    if (count.answers == 1) return FixOutcome::AlreadyUnique;
    return FixOutcome::Found;
}

}  // namespace

int FixSearch(const Model& model, const FixOptions& options, FixResult& result) {
    result = FixResult{};
    FastResult count;
    result.outcome = FirstCount(model, options, count);
    if (result.outcome != FixOutcome::Found) return 0;
    auto puzzle = std::make_unique<ScratchPuzzle>();
    if (!puzzle->Make(model, count.answer)) {
        result.outcome = FixOutcome::NoneFound;
        return 0;
    }
    result.base = count.answer;
    const std::vector<Candidate> candidates = Candidates(*puzzle, count.differingCells);
    result.candidates = int(candidates.size());
    result.outcome = FixOutcome::NoneFound;
    for (const Candidate& candidate : candidates) {
        if (int(result.fixes.size()) >= options.maxFixes) break;
        if (options.progress.report)
            options.progress.report(options.progress.context, result.tried, result.candidates);
        if (options.stop.Asked()) {
            result.outcome = FixOutcome::Stopped;
            break;
        }
        const int old = puzzle->picture[size_t(candidate.y) * puzzle->width + candidate.x];
        puzzle->Set(candidate.x, candidate.y, candidate.color);
        FastOptions again;
        again.maxAnswers = kCountLimit;
        again.stop = options.stop;
        FastResult recount;
        FastAnalyse(puzzle->model, again, recount);
        puzzle->Set(candidate.x, candidate.y, old);
        ++result.tried;
        if (recount.stopped) {
            result.outcome = FixOutcome::Stopped;
            break;
        }
        if (recount.answers == 1)
            result.fixes.push_back(
                {candidate.x, candidate.y, candidate.color, candidate.clueChanges});
    }
    if (result.outcome == FixOutcome::NoneFound && !result.fixes.empty())
        result.outcome = FixOutcome::Found;
    return int(result.fixes.size());
}

}  // namespace vanoria
