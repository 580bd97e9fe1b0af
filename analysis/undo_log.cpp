// Growing and filling the undo logs.
#include "analysis/undo_log.h"

#include "analysis/analysis_state.h"
#include "analysis/search.h"
#include "imaging/ras_memory.h"
#include "model/model_host.h"

namespace vanoria {

namespace {

// Makes room for one more entry; 0 when memory ran out (the message has been shown).
template <typename Entry>
int EnsureRoom(AnalysisState& state, UndoLog<Entry>& log, int length) {
    // The length belongs to the caller; the log itself knows only its capacity, which goes 0,
    // 1024, 2048 and so on.
    if (length < log.capacity) return 1;
    const int capacity = log.capacity == 0 ? kLogFirstCapacity : log.capacity * 2;
    auto* grown = static_cast<Entry*>(RasMalloc(sizeof(Entry) * std::size_t(capacity)));
    // The old block and capacity are still untouched here, so entries logged earlier can be undone
    // after a failure.
    if (!grown) {
        state.host->ShowMessage(kOutOfMemoryText);
        return 0;
    }
    if (log.entries) {
        // Growth happens only once the length has reached the capacity, so every old slot is in
        // use and the whole block is copied.
        RasMemcpy(grown, log.entries, sizeof(Entry) * std::size_t(log.capacity));
        RasFree(log.entries);
    }
    log.entries = grown;
    log.capacity = capacity;
    return 1;
}

}  // namespace

void LogItemChange(AnalysisState& state, int* itemLogLength, int isXLine, int line, int item,
                   const NumItem& before) {
    if (!itemLogLength || !EnsureRoom(state, state.itemLog, *itemLogLength)) return;
    ItemLogEntry& entry = state.itemLog.entries[*itemLogLength];
    entry.key =
        static_cast<uint16_t>((isXLine ? kItemKeyXLine : 0) | (before.fixed ? kItemKeyFixed : 0) |
                              (line << kItemKeyLineShift));
    entry.item = static_cast<int16_t>(item);
    entry.minStart = before.minStart;
    entry.maxEnd = before.maxEnd;
    // Advanced last, so a failed append leaves the length as it was.
    ++*itemLogLength;
}

void LogCellChange(AnalysisState& state, int* cellLogLength, int x, int y, const DrawCell& before) {
    if (!cellLogLength || !EnsureRoom(state, state.cellLog, *cellLogLength)) return;
    CellLogEntry& entry = state.cellLog.entries[*cellLogLength];
    entry.x = static_cast<int16_t>(x);
    entry.y = static_cast<int16_t>(y);
    entry.cell = before;
    ++*cellLogLength;
}

void UndoLogFree(AnalysisState& state) {
    RasFree(state.itemLog.entries);
    RasFree(state.cellLog.entries);
    // Clearing pointer and capacity together makes a later append allocate afresh instead of
    // writing to a freed block.
    state.itemLog = {};
    state.cellLog = {};
}

// Only the address is kept, so the host must outlive this state.
AnalysisState::AnalysisState(AnalysisHost& h) : host(&h) {}

AnalysisState::~AnalysisState() {
    UndoLogFree(*this);
}

}  // namespace vanoria
