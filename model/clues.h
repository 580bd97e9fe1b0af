// Clues from the picture, their totals, the answer test and the invert command.
#pragma once

#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

// Rebuilds every clue line from the shown layer, growing a frame by 5 whenever a line
// outgrows it. Returns 0 when a frame could not grow (the derivation then stopped).
int DeriveClues(Model& model, int repaintIfGrown);
// Brings every line's total up to date and hands the sums to the host; 1 when the column and
// row grand totals agree.
int ComputeTotals(Model& model);
// The fewest cells the line's runs need: their lengths, and a blank between two neighbours of
// the same colour. A clue that needs more than its line holds has no picture.
int32_t ClueCellsNeeded(const NumLine& line);
// 1 when the shown layer shows every clue run in order (uses the last ComputeTotals).
int CluesSatisfied(const Model& model);
void InvertPicture(Model& model);

}  // namespace vanoria
