// The line solver: deductions on one column or row at a time from its clues and cells.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Results of FindCellOwner.
constexpr int kOwnerSingle = 1;
constexpr int kOwnerShared = 0;
constexpr int kOwnerNone = -2;

// Once per run, after the working layer was cleared: colour masks, first ranges, empty lines.
void PrepareSolver(Model& model, AnalysisState& state);

// One pass over the dirty lines. Returns 1 when a cell changed; 0 when nothing did, on a
// contradiction (then contradiction is 1) and on a stop request (only when abortable).
// The log lengths may be null: nothing is recorded then.
int LineSolvePass(Model& model, AnalysisState& state, int abortable, int* itemLogLength,
                  int* cellLogLength, int& contradiction);

// A narrower range for one item from the cells of its line; the bounds are written back only
// on success (1).
int NarrowItemRange(Model& model, int isXLine, int line, int item, int number, int sumBefore,
                    int sumAfter, int32_t& minStart, int32_t& maxEnd);

// After items first..last changed: pushes the order of runs outward, then narrows what moved.
int PropagateOrder(Model& model, AnalysisState& state, int isXLine, int line, int first, int last,
                   int* itemLogLength);

// Which items can own the coloured, unowned cell at pos: kOwnerSingle, kOwnerShared, kOwnerNone.
int FindCellOwner(Model& model, int isXLine, int line, int pos, int& lo, int& hi, int& firstItem,
                  int& lastItem);

// Deductions for a coloured block [lo, hi] that items first..last may own; 1 when a cell
// changed.
int FillSharedBlock(Model& model, AnalysisState& state, int isXLine, int line, int lo, int hi,
                    int first, int last, int* cellLogLength);

}  // namespace vanoria
