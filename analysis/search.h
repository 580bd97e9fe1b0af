// The contradiction search: trial placements of one open run at a time, depth first.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"
#include "model/puzzle_model.h"

namespace vanoria {

// Picks an open item (one that is not fixed); 0 when none is left.
using Chooser = int (*)(Model& model, int& isXLine, int& line, int& item);

int ChooseSequential(Model& model, int& isXLine, int& line, int& item);
int ChooseExtended(Model& model, int& isXLine, int& line, int& item);
// By the algorithm setting; for automatic, by how many border lines are settled.
Chooser SelectChooser(Model& model, const AnalysisState& state);

// One level of the search, kept on an explicit stack instead of the machine's.
struct SearchFrame {
    int entryItemLen = 0;
    int entryCellLen = 0;
    int itemLen0 = 0;
    int cellLen0 = 0;
    int32_t difficulty0 = 0;
    int isXLine = 0;
    int line = 0;
    int item = 0;
    int start = 0;
};

// 1 when an answer was found (the grid shows it and beforeCalc holds it); 0 when there is no
// (further) answer or a stop was requested (the grid is as it was on entry).
int SearchAnswer(Model& model, AnalysisState& state, int findOther, int itemLogLength,
                 int cellLogLength, Chooser chooser);

// 1 when beforeCalc equals shown in every cell in use.
int IsStoredAnswer(const Model& model);

// Each pops one entry (if any) and restores what it recorded.
void UndoItems(Model& model, AnalysisState& state, int& itemLogLength);
void UndoCells(Model& model, AnalysisState& state, int& cellLogLength);

}  // namespace vanoria
