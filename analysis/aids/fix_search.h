// Proposals of one-cell edits that give a puzzle with several answers exactly one.
#pragma once

#include <vector>

#include "analysis/aids/answer_cells.h"

namespace vanoria {

struct Model;

constexpr int kFixDefaultCount = 10;

struct FixProgress {
    void (*report)(void* context, int done, int total) = nullptr;
    void* context = nullptr;
};

struct FixOptions {
    int maxFixes = kFixDefaultCount;
    FastStop stop;
    FixProgress progress;
    // The user's picture (row-major); when it is no answer of the clues (or empty), the first
    // answer found is the picture the edits start from.
    AidPicture drawing;
};

struct FixProposal {
    int x = 0;
    int y = 0;
    int color = 0;        // the cell's new colour, 0 blank
    int clueChanges = 0;  // clue numbers of its column and row that change
};

enum class FixOutcome { Found, NoneFound, AlreadyUnique, NoAnswer, Malformed, Stopped };

struct FixResult {
    FixOutcome outcome = FixOutcome::NoneFound;
    std::vector<FixProposal> fixes;  // best first: fewest changed clue numbers
    AidPicture base;                 // the picture the edits apply to
    int candidates = 0;
    int tried = 0;
};

// Tries blanking a filled cell or filling a blank one, in the colours the answers disagree
// on, at and beside the cells where they differ, the edits that change the fewest clue
// numbers first, and keeps those whose clues have exactly one answer. Returns how many it
// kept; a stop keeps what was found (outcome Stopped).
int FixSearch(const Model& model, const FixOptions& options, FixResult& result);

}  // namespace vanoria
