// The analyse command with the fast engine: one count of the answers up to calcTurn.
#pragma once

#include "analysis/analysis_state.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Counts the current clues' answers in one run, pumping the host now and then so that the stop
// button (or a second analyse) can end the count; leaves the user's drawing in the picture when
// it is one of the answers, else the first answer, as an analysis leaves it, with the count in
// the result texts and no difficulty figure.
void FastAnalysisCommand(Model& model, AnalysisState& state);

}  // namespace vanoria
