// The line solver's rules on one line, for columns (kX) and rows alike.
#pragma once

#include <cstdint>

#include "analysis/analysis_state.h"
#include "analysis/line_access.h"
#include "analysis/line_solver.h"

namespace vanoria {

// Declares the four line deductions as templates over the line's direction and defines the
// wrappers through which they change a line. ColorCell and MarkCell first log the cell as it
// stands, then change it, repaint it and call DirtyCross for its position. That order lets the
// search take every such step back from the logs.
template <bool kX>
int NarrowRange(const LineAccess<kX>& a, int item, int number, int before, int after,
                int32_t& minStart, int32_t& maxEnd);

template <bool kX>
int PropagateRunOrder(const LineAccess<kX>& a, AnalysisState& state, int first, int last,
                      int* itemLog);

template <bool kX>
int FindOwner(const LineAccess<kX>& a, NumItem* scratch, int pos, int& lo, int& hi, int& first,
              int& last);

template <bool kX>
int FillShared(const LineAccess<kX>& a, AnalysisState& state, int lo, int hi, int first, int last,
               int* cellLog);

// Logging wrappers that read the item or cell before it changes.
template <bool kX>
void LogItem(const LineAccess<kX>& a, AnalysisState& state, int* itemLog, int item) {
    // The 1 or 0 tells the undo whether the index names a column or a row.
    LogItemChange(state, itemLog, kX ? 1 : 0, a.index, item, a.Items()[item]);
}

template <bool kX>
void ColorCell(const LineAccess<kX>& a, AnalysisState& state, int* cellLog, int p, int color) {
    DrawCell& cell = a.Cell(p);
    // Logged before the write below, because the undo copies the whole logged cell back.
    LogCellChange(state, cellLog, a.CellX(p), a.CellY(p), cell);
    cell.shown = color & 0xF;
    a.ForgetColored();
    state.host->PaintColoredCell(a.CellX(p), a.CellY(p), 1);
    a.DirtyCross(p);
}

template <bool kX>
void MarkCell(const LineAccess<kX>& a, AnalysisState& state, int* cellLog, int p) {
    DrawCell& cell = a.Cell(p);
    LogCellChange(state, cellLog, a.CellX(p), a.CellY(p), cell);
    cell.mark = 1;
    a.DirtySelf();
    a.DirtyCross(p);
    state.host->PaintMarkedCell(a.CellX(p), a.CellY(p));
}

}  // namespace vanoria
