// Greedy repair: line logic is cheap enough to weigh dozens of one-cell edits per step, and
// the cells it leaves open (or where two answers differ) are where an edit can help.
#include "analysis/aids/repair.h"

#include <algorithm>
#include <memory>
#include <random>

#include "analysis/aids/clue_change.h"
#include "analysis/aids/difficulty_rating.h"
#include "analysis/aids/logic_only.h"
#include "analysis/aids/scratch_puzzle.h"
#include "analysis/fast/fast_engine.h"
#include "model/puzzle_model.h"

namespace vanoria {
namespace {

constexpr int kCountLimit = 2;  // one answer or more is all a repair needs to know
// The passes whose cells are weighed first when a picture line logic solves alone is eased.
constexpr int kEasingLatePasses = 2;

struct Edit {
    int x = 0, y = 0, color = 0;
};

// The picture the edits start from: the user's drawing when the clues fit it, else the
// first answer. Anything but Repaired means there is none to start from. `count` is the count
// of the clues, which the first step of the repair takes as its own.
RepairOutcome StartingPicture(const Model& model, const RepairOptions& options, AidPicture& picture,
                              FastResult& count) {
    FastOptions first;
    first.maxAnswers = kCountLimit;
    first.keepAnswers = kCountLimit;
    first.stop = options.stop;
    first.drawing = options.drawing;
    FastAnalyse(model, first, count);
    if (count.malformed) return RepairOutcome::Malformed;
    if (count.stopped) return RepairOutcome::Stopped;
    if (count.answers == 0) return RepairOutcome::NoAnswer;
    picture = PictureFitsClues(model, options.drawing) ? options.drawing : count.answer;
    return RepairOutcome::Repaired;
}

// The colour most cells of the picture have, 1 for a blank picture: what a blank cell with no
// filled neighbour is tried in.
int CommonColor(const AidPicture& picture) {
    int counts[kColorCount] = {};
    for (uint8_t c : picture) ++counts[c];
    int best = 1;
    for (int c = 2; c < kColorCount; ++c)
        if (counts[c] > counts[best]) best = c;
    return best;
}

// The colours a cell is tried in instead of its own: blank, and those of its neighbours.
std::vector<int> Alternatives(const ScratchPuzzle& puzzle, int x, int y, int common) {
    const int own = puzzle.At(x, y);
    std::vector<int> colors;
    if (own != 0) colors.push_back(0);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : steps) {
        const int nx = x + step[0], ny = y + step[1];
        if (nx < 0 || ny < 0 || nx >= puzzle.width || ny >= puzzle.height) continue;
        const int c = puzzle.At(nx, ny);
        if (c != 0 && c != own && std::find(colors.begin(), colors.end(), c) == colors.end())
            colors.push_back(c);
    }
    if (colors.empty() && own != common) colors.push_back(common);
    return colors;
}

// Up to `count` of the cells, the first `kept` of them and the rest drawn by the generator, so
// that a large open region is not weighed from its first rows only.
std::vector<FastCell> Sample(std::vector<FastCell> cells, size_t count, std::mt19937& rng,
                             size_t kept = 0) {
    if (cells.size() <= count) return cells;
    for (size_t i = std::min(kept, count); i < count; ++i) {
        const size_t j = i + rng() % (cells.size() - i);
        std::swap(cells[i], cells[j]);
    }
    cells.resize(count);
    return cells;
}

// How hard a picture line logic alone solves is: its rating, then the cells its last pass
// decides. An edit that leaves the rating but shrinks the last pass is a step towards one that
// needs the pass no more, so the search does not end on a rating that no single edit lowers.
struct Ease {
    long rating = 0;
    int lastPassCells = 0;
    auto operator<=>(const Ease&) const = default;
};

Ease EaseOf(long rating, const std::vector<int>& decidedAt) {
    return {rating, int(std::count(decidedAt.begin(), decidedAt.end(), int(rating)))};
}

class Repairer {
  public:
    Repairer(const RepairOptions& options, RepairResult& result, FastResult firstCount)
        : options_(options),
          result_(result),
          rng_(options.seed),
          firstCount_(std::move(firstCount)) {}

    RepairOutcome Run(const Model& model) {
        if (!puzzle_.Make(model, result_.before)) return RepairOutcome::NotReached;
        changed_.assign(result_.before.size(), 0);
        common_ = CommonColor(result_.before);
        const int cells = puzzle_.width * puzzle_.height;
        candidates_ = std::max<size_t>(kRepairCandidates, kRepairStepCells / std::max(1, cells));
        easingCandidates_ =
            std::max<size_t>(kRepairCandidates, kRepairEasingStepCells / std::max(1, cells));
        const int limit = options_.maxChanges < 0
                              ? RepairDefaultLimit(options_.goal, puzzle_.width, puzzle_.height)
                              : options_.maxChanges;
        for (;;) {
            std::vector<FastCell> focus;
            const RepairOutcome state = Look(focus);
            if (state != RepairOutcome::NotReached) return state;
            if (int(result_.changes.size()) >= std::min(limit, cells))
                return RepairOutcome::NotReached;
            Edit best;
            if (!Choose(focus, best))
                return stopped_ ? RepairOutcome::Stopped : RepairOutcome::NotReached;
            result_.changes.push_back({best.x, best.y, puzzle_.At(best.x, best.y), best.color});
            changed_[size_t(best.y) * puzzle_.width + best.x] = 1;
            puzzle_.Set(best.x, best.y, best.color);
        }
    }

    const AidPicture& Picture() const { return puzzle_.picture; }
    int Undecided() const { return undecided_; }

    // Rates the picture as it stands into the result; false when the rating was stopped.
    bool Rate(std::vector<int>* decidedAt = nullptr) {
        const DifficultyRating rating =
            RateDifficulty(puzzle_.model, puzzle_.picture, options_.stop, decidedAt);
        result_.rated = rating.rated;
        result_.difficulty = rating.difficulty;
        return rating.rated || !options_.stop.Asked();
    }

  private:
    // Whether the goal is met (Repaired), the search was stopped, or neither (NotReached, with
    // the cells to edit near in `focus`; none left to edit when it is empty).
    RepairOutcome Look(std::vector<FastCell>& focus) {
        LogicOnlyResult logic;
        LogicOnly(puzzle_.model, options_.stop, logic);
        if (logic.stopped) return RepairOutcome::Stopped;
        undecided_ = int(logic.undecided.size());
        if (options_.progress.report)
            options_.progress.report(options_.progress.context, int(result_.changes.size()),
                                     undecided_);
        focus = std::move(logic.undecided);
        firstKept_ = 0;
        if (options_.goal == RepairGoal::LogicAlone)
            return focus.empty() ? RepairOutcome::Repaired : RepairOutcome::NotReached;
        if (!focus.empty()) {
            const RepairOutcome counted = CountAnswers(focus);
            if (counted != RepairOutcome::Repaired) return counted;
        }
        if (options_.goal == RepairGoal::Unique) return RepairOutcome::Repaired;
        // One answer, rated too hard: edits where line logic stops make it easier; once it
        // stops nowhere, edits that line logic needs fewer passes for.
        easing_ = focus.empty();
        std::vector<int> decidedAt;
        if (!Rate(easing_ ? &decidedAt : nullptr)) return RepairOutcome::Stopped;
        if (easing_ && options_.progress.rating)
            options_.progress.rating(options_.progress.context, int(result_.changes.size()),
                                     result_.difficulty);
        if (result_.difficulty <= options_.maxDifficulty) return RepairOutcome::Repaired;
        if (easing_) {
            ease_ = EaseOf(result_.difficulty, decidedAt);
            focus = LatestDecided(decidedAt);
        }
        return RepairOutcome::NotReached;
    }

    // Every cell, those the last passes decided first (latest first), the number of them in
    // firstKept_: a line decided late waits for its crossing lines, and a cell of it changed
    // changes the clues of both.
    std::vector<FastCell> LatestDecided(const std::vector<int>& decidedAt) {
        const int from = int(result_.difficulty) - kEasingLatePasses + 1;
        std::vector<std::pair<int, FastCell>> late;
        std::vector<FastCell> rest;
        for (int y = 0; y < puzzle_.height; ++y)
            for (int x = 0; x < puzzle_.width; ++x) {
                const int pass = decidedAt[size_t(y) * puzzle_.width + x];
                if (pass >= from)
                    late.push_back({pass, {x, y}});
                else
                    rest.push_back({x, y});
            }
        std::stable_sort(late.begin(), late.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<FastCell> cells;
        for (const auto& entry : late) cells.push_back(entry.second);
        firstKept_ = std::min(cells.size(), easingCandidates_ / 2);
        cells.insert(cells.end(), rest.begin(), rest.end());
        return cells;
    }

    // Repaired for one answer; else NotReached with the differing cells put first in the focus,
    // or Stopped.
    RepairOutcome CountAnswers(std::vector<FastCell>& focus) {
        FastOptions again;
        again.maxAnswers = kCountLimit;
        again.keepAnswers = kCountLimit;
        again.stop = options_.stop;
        again.drawing = puzzle_.picture;
        // Before the first edit the clues are those the starting count counted.
        FastResult count;
        if (result_.changes.empty() && firstCountFresh_) {
            count = std::move(firstCount_);
            firstCountFresh_ = false;
        } else {
            FastAnalyse(puzzle_.model, again, count);
        }
        if (count.stopped) return RepairOutcome::Stopped;
        if (count.answers == 1) return RepairOutcome::Repaired;
        // Where two answers differ is where the ambiguity is; where line logic stops, what an
        // edit there can decide. Half the cells weighed are the differing ones followed by the
        // first open ones in row order, the other half drawn from the rest (measured: drawing the
        // open cells alone left pynogram-lalafrogkk short of one answer within its 31 cells).
        std::vector<FastCell> differing =
            Sample(std::move(count.differingCells), candidates_ / 2, rng_);
        differing.insert(differing.end(), focus.begin(), focus.end());
        firstKept_ = std::min<size_t>(differing.size(), candidates_ / 2);
        focus = std::move(differing);
        return RepairOutcome::NotReached;
    }

    // The edit near the focus after which line logic leaves the fewest cells open, fewer clue
    // numbers changed breaking ties; false when there is none to try or the search stopped.
    bool Choose(const std::vector<FastCell>& focus, Edit& best) {
        return easing_ ? ChooseEasier(focus, best) : ChooseLessOpen(focus, best);
    }

    bool ChooseLessOpen(const std::vector<FastCell>& focus, Edit& best) {
        int bestOpen = -1, bestChanges = 0;
        for (const FastCell& cell : Sample(focus, candidates_, rng_, firstKept_)) {
            if (changed_[size_t(cell.y) * puzzle_.width + cell.x]) continue;
            for (int color : Alternatives(puzzle_, cell.x, cell.y, common_)) {
                if (options_.stop.Asked()) {
                    stopped_ = true;
                    return false;
                }
                const int open = OpenAfter({cell.x, cell.y, color});
                if (open < 0) continue;
                const int changes = puzzle_.ClueChanges(cell.x, cell.y, color);
                if (bestOpen < 0 || open < bestOpen ||
                    (open == bestOpen && changes < bestChanges)) {
                    best = {cell.x, cell.y, color};
                    bestOpen = open;
                    bestChanges = changes;
                }
            }
        }
        return bestOpen >= 0;
    }

    // The edit near the focus that line logic still solves alone and that is easiest, if it is
    // easier than the picture as it stands (fewer clue numbers changed breaking ties); false
    // when none is or the search stopped.
    bool ChooseEasier(const std::vector<FastCell>& focus, Edit& best) {
        Ease bestEase = ease_;
        int bestChanges = 0;
        bool found = false;
        for (const FastCell& cell : Sample(focus, easingCandidates_, rng_, firstKept_)) {
            if (changed_[size_t(cell.y) * puzzle_.width + cell.x]) continue;
            for (int color : Alternatives(puzzle_, cell.x, cell.y, common_)) {
                Ease ease;
                if (!EaseAfter({cell.x, cell.y, color}, ease)) {
                    if (!options_.stop.Asked()) continue;
                    stopped_ = true;
                    return false;
                }
                const int changes = puzzle_.ClueChanges(cell.x, cell.y, color);
                if (ease < bestEase || (found && ease == bestEase && changes < bestChanges)) {
                    best = {cell.x, cell.y, color};
                    bestEase = ease;
                    bestChanges = changes;
                    found = true;
                }
            }
        }
        return found;
    }

    // How easy the picture is once the edit is made, when line logic alone still solves it;
    // false when it does not, the analysis cannot rate it, or the search was stopped.
    bool EaseAfter(const Edit& edit, Ease& ease) {
        if (options_.stop.Asked()) return false;
        const int old = puzzle_.At(edit.x, edit.y);
        puzzle_.Set(edit.x, edit.y, edit.color);
        LogicOnlyResult logic;
        const bool alone = LogicOnly(puzzle_.model, FastStop{}, logic) && logic.undecided.empty();
        DifficultyRating rated;
        std::vector<int> decidedAt;
        if (alone)
            rated = RateDifficulty(puzzle_.model, puzzle_.picture, options_.stop, &decidedAt);
        puzzle_.Set(edit.x, edit.y, old);
        ++result_.evaluations;
        if (rated.rated) ease = EaseOf(rated.difficulty, decidedAt);
        return rated.rated;
    }

    // The cells line logic leaves open once the edit is made; -1 when it cannot tell.
    int OpenAfter(const Edit& edit) {
        const int old = puzzle_.At(edit.x, edit.y);
        puzzle_.Set(edit.x, edit.y, edit.color);
        LogicOnlyResult logic;
        const int ran = LogicOnly(puzzle_.model, FastStop{}, logic);
        puzzle_.Set(edit.x, edit.y, old);
        ++result_.evaluations;
        return ran ? int(logic.undecided.size()) : -1;
    }

    const RepairOptions& options_;
    RepairResult& result_;
    std::mt19937 rng_;
    ScratchPuzzle puzzle_;
    std::vector<uint8_t> changed_;
    int common_ = 1;
    int undecided_ = 0;
    FastResult firstCount_;
    bool firstCountFresh_ = true;
    size_t candidates_ = kRepairCandidates;        // cells weighed a step
    size_t easingCandidates_ = kRepairCandidates;  // ...and while easing
    size_t firstKept_ = 0;                         // focus cells that are weighed whatever the draw
    bool stopped_ = false;
    bool easing_ = false;  // line logic alone solves the picture; edits are weighed by rating
    Ease ease_;            // of the picture as it stands, while easing
};

}  // namespace

int RepairDefaultLimit(RepairGoal goal, int width, int height) {
    const int permille = goal == RepairGoal::Unique ? kRepairUniquePermille : kRepairLogicPermille;
    return std::max(kRepairMinChanges, int(int64_t(width) * height * permille / 1000));
}

int RepairPicture(const Model& model, const RepairOptions& options, RepairResult& result) {
    result = RepairResult{};
    result.width = model.DrawSize.x;
    result.height = model.DrawSize.y;
    FastResult count;
    result.outcome = StartingPicture(model, options, result.before, count);
    if (result.outcome != RepairOutcome::Repaired) return 0;
    auto repairer = std::make_unique<Repairer>(options, result, std::move(count));
    result.outcome = repairer->Run(model);
    result.logicUndecided = repairer->Undecided();
    if (result.outcome != RepairOutcome::Repaired) {
        result.changes.clear();
        result.after = result.before;
        return 0;
    }
    if (result.changes.empty()) result.outcome = RepairOutcome::AlreadyMet;
    result.after = repairer->Picture();
    if (options.rateResult && options.goal != RepairGoal::AtMostDifficulty) repairer->Rate();
    return 1;
}

}  // namespace vanoria
