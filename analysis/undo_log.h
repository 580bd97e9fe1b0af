// The undo logs of the search: items and cells as they were before the line solver changed them.
#pragma once

#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

// Key bits of an item entry.
constexpr uint16_t kItemKeyXLine = 0x1;
constexpr uint16_t kItemKeyFixed = 0x2;
constexpr int kItemKeyLineShift = 2;

struct ItemLogEntry {
    uint16_t key = 0;  // line set, fixed bit, line index
    int16_t item = 0;
    int32_t minStart = 0;
    int32_t maxEnd = 0;
};

struct CellLogEntry {
    int16_t x = 0;
    int16_t y = 0;
    DrawCell cell;
};

constexpr int kLogFirstCapacity = 1024;

// A block from RasMalloc that doubles when full; it lives until UndoLogFree.
template <typename Entry>
struct UndoLog {
    Entry* entries = nullptr;
    int capacity = 0;
};

struct AnalysisState;

// Append one entry if the length pointer is not null; out of memory shows the message and
// records nothing (the caller goes on with its change).
void LogItemChange(AnalysisState& state, int* itemLogLength, int isXLine, int line, int item,
                   const NumItem& before);
void LogCellChange(AnalysisState& state, int* cellLogLength, int x, int y, const DrawCell& before);

void UndoLogFree(AnalysisState& state);

}  // namespace vanoria
