// Repair: a picture near the user's whose clues have exactly one answer, or that line logic
// alone solves, found by editing as few cells as it can.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/aids/answer_cells.h"

namespace vanoria {

struct Model;

// One answer; one that line logic alone finds; one the analysis rates at most maxDifficulty.
enum class RepairGoal { Unique, LogicAlone, AtMostDifficulty };

// Without a limit of its own a repair may change this share of the cells, in thousandths: a
// picture that line logic alone solves, or one rated easy, needs more edits than one with one
// answer.
constexpr int kRepairUniquePermille = 50;
constexpr int kRepairLogicPermille = 100;
// ...and never fewer than this many, which the smallest pictures need.
constexpr int kRepairMinChanges = 3;
// Cells weighed before each edit that is kept: at least the first, more on small pictures,
// as many as keep the work of a step to about the second figure's cells of line logic.
constexpr int kRepairCandidates = 40;
constexpr long kRepairStepCells = 250000;
// Most one-cell edits of a picture line logic alone solves leave it so, and weighing one takes
// about two runs of line logic (does it still solve alone, and its rating): easing weighs more
// cells a step, every cell up to about 2,000 cells (44 x 44).
constexpr long kRepairEasingStepCells = 4000000;

struct RepairProgress {
    // Called before each edit is chosen: the edits kept so far, and the cells line logic
    // leaves open.
    void (*report)(void* context, int changes, int undecided) = nullptr;
    void* context = nullptr;
    // Called as a picture line logic alone solves is made easier: the edits kept so far and
    // the rating they have reached.
    void (*rating)(void* context, int changes, long difficulty) = nullptr;
};

struct RepairOptions {
    RepairGoal goal = RepairGoal::Unique;
    int maxChanges = -1;      // below 0: RepairDefaultLimit
    uint32_t seed = 1;        // the same seed repairs the same picture the same way
    long maxDifficulty = 0;   // for AtMostDifficulty
    bool rateResult = false;  // rate what a repair to another goal makes (RepairResult)
    FastStop stop;
    RepairProgress progress;
    // The user's picture (row-major); when it is no answer of the clues (or empty), the first
    // answer found is the picture the repair starts from.
    AidPicture drawing;
};

struct RepairChange {
    int x = 0;
    int y = 0;
    int from = 0;  // colour indices, 0 blank
    int to = 0;
    bool operator==(const RepairChange&) const = default;
};

enum class RepairOutcome { Repaired, AlreadyMet, NotReached, NoAnswer, Malformed, Stopped };

struct RepairResult {
    RepairOutcome outcome = RepairOutcome::NotReached;
    int width = 0;
    int height = 0;
    AidPicture before;                  // the picture the edits start from
    AidPicture after;                   // before with every change made; before when none is kept
    std::vector<RepairChange> changes;  // in the order they were made, each cell at most once
    int logicUndecided = 0;             // cells line logic leaves open in `after`
    bool rated = false;                 // the analysis rated `after` (difficulty)
    long difficulty = 0;
    long evaluations = 0;  // edits weighed
};

// Edits the picture one cell at a time, each time keeping the edit, near where the answers
// differ or line logic stops, after which line logic leaves the fewest cells open, until the
// goal is met. A picture line logic alone solves that is rated above maxDifficulty is then
// edited where the last passes decide, each time keeping the edit that line logic still solves
// alone with the lowest rating, as long as the rating goes down. A picture that does not reach it
// within the limit, or a stop, changes nothing: `after` is then `before` and `changes` is empty.
// Returns 1 when the goal is met.
int RepairPicture(const Model& model, const RepairOptions& options, RepairResult& result);

// The cells a repair may change when options.maxChanges is below 0.
int RepairDefaultLimit(RepairGoal goal, int width, int height);

}  // namespace vanoria
