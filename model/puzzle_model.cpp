// Allocation, resizing and clearing of the puzzle model.
#include "model/puzzle_model.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "analysis/answer_store.h"
#include "imaging/ras_memory.h"
#include "model/clues.h"

namespace vanoria {

// Creates, resizes, empties and frees the storage of one puzzle. The grid always has its full
// fixed extent, so DrawSize only says how much of it is in use, while the clue lines follow
// DrawSize and the solver's working room follows NumberSize. New blocks are built in locals and
// handed to the model once complete. ModelAllocate has to succeed before anything touches cells or
// lines, because those calls use the blocks without testing them.
const uint32_t kStartColors[kColorCount] = {
    0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0x808080, 0xC0C0C0,
};

namespace {

constexpr std::size_t kGridCells = std::size_t{kGridExtent} * kGridExtent;

// The block comes back raw, so the elements are constructed here to give the member defaults
// effect; without that a NumLine would not start with count 1. Returns null when memory runs out,
// and the caller tests for it.
template <typename T>
T* AllocateArray(std::size_t count) {
    T* block = static_cast<T*>(RasMalloc(count * sizeof(T)));
    if (block) std::uninitialized_value_construct_n(block, count);
    return block;
}

// A cell of all zero bytes is a fresh cell; the system's zeroed pages spare clearing the grid,
// of which a small puzzle touches only a few columns.
static_assert(std::is_aggregate_v<DrawCell> && std::is_trivially_copyable_v<DrawCell>);
// 320 x 320 cells of 8 bytes make 819,200 bytes, whatever the puzzle's size. Null on failure.
DrawCell* AllocateGrid() {
    return static_cast<DrawCell*>(RasCalloc(kGridCells * sizeof(DrawCell)));
}

// Resetting the set leaves null pointers and lineCount 0, so loops over the lines find nothing and
// a later free meets no stale block.
void FreeLineSet(LineSet& set) {
    RasFree(set.itemBlock);
    RasFree(set.lines);
    set = LineSet{};
}

// An item of all zero bytes is a fresh item, as a cell is: the items of a set's lines come
// zeroed from the system, and a small puzzle touches only the first few of each line.
static_assert(std::is_aggregate_v<NumItem> && std::is_trivially_copyable_v<NumItem>);

// Every line of a fresh set is a new line: count 1, item 0 number 0 colour 0.
int AllocateLineSet(LineSet& set, int lineCount) {
    LineSet fresh;
    fresh.lines = AllocateArray<NumLine>(lineCount);
    fresh.itemBlock =
        static_cast<NumItem*>(RasCalloc(std::size_t(lineCount) * kMaxItems * sizeof(NumItem)));
    fresh.lineCount = lineCount;
    if (!fresh.lines || !fresh.itemBlock) {
        FreeLineSet(fresh);
        return 0;
    }
    for (int i = 0; i < lineCount; ++i) fresh.lines[i].items = fresh.itemBlock + i * kMaxItems;
    set = fresh;
    return 1;
}

void FreeScratch(SolverScratch& scratch) {
    RasFree(scratch.accepted);
    RasFree(scratch.candidates);
    RasFree(scratch.items);
    scratch = SolverScratch{};
}

int AllocateScratch(SolverScratch& scratch, SizePair numberSize) {
    SolverScratch fresh;
    // Two entries for each clue place of the larger frame: a NumberSize of 10 x 15 gives 30.
    fresh.capacity = 2 * std::max(numberSize.x, numberSize.y);
    fresh.items = AllocateArray<NumItem>(kMaxItems);
    fresh.candidates = AllocateArray<int32_t>(fresh.capacity);
    fresh.accepted = AllocateArray<int32_t>(fresh.capacity);
    if (!fresh.items || !fresh.candidates || !fresh.accepted) {
        FreeScratch(fresh);
        return 0;
    }
    scratch = fresh;
    return 1;
}

// Carries the first lines of `from` over into the fresh set `to`, cut to `capacity` items.
void CopyLines(const LineSet& from, LineSet& to, int oldCapacity, int newCapacity) {
    const int lines = std::min(from.lineCount, to.lineCount);
    const int items = std::min(oldCapacity, newCapacity);
    for (int i = 0; i < lines; ++i) {
        const NumLine& old = from.lines[i];
        NumLine& line = to.lines[i];
        // Only total, count and the items are carried over; colorMask and lineFlags keep their
        // fresh zeros. The count is cut to the new capacity, so 12 items brought into a capacity
        // of 10 leave count 10.
        line.total = old.total;
        line.count = static_cast<int16_t>(std::min<int>(old.count, newCapacity));
        std::copy_n(old.items, items, line.items);
    }
}

// Tested after rounding: 318 becomes 320 and passes, 321 becomes 325 and is refused, and 0 stays 0
// and is refused.
bool SizeInRange(int v) {
    return v >= kMinSize && v <= kGridExtent;
}

template <typename Fn>
void ForEachUsedCell(Model& model, Fn fn) {
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) fn(model.Cell(x, y));
}

}  // namespace

// ModelFree leaves the answer store alone, since the store outlives a reallocation, so it is
// destroyed here.
Model::~Model() {
    ModelFree(*this);
    AnswerStoreDestroy(answerStore);
}

// Can be called again on a model in use: the old blocks are freed first and the answer store is
// kept and emptied. The sizes must be set beforehand, as they decide how many lines are made. On
// failure all blocks are released and 0 is returned.
int ModelAllocate(Model& model) {
    std::copy_n(kStartColors, kColorCount, model.ColorTable);
    model.problemComment[0] = 0;
    model.answerComment[0] = 0;
    ModelFree(model);
    model.DrawGrid = AllocateGrid();  // every cell clear
    if (!model.DrawGrid) return 0;
    if (!AllocateLineSet(model.XLines, model.DrawSize.x) ||
        !AllocateLineSet(model.YLines, model.DrawSize.y) ||
        !AllocateScratch(model.solverScratch, model.NumberSize)) {
        ModelFree(model);
        return 0;
    }
    if (!model.answerStore) model.answerStore = AnswerStoreCreate();
    ClearLines(model);
    AnswerStoreClear(model);
    model.analysisRunning = 0;
    ComputeTotals(model);
    return 1;
}

int ModelAllocateForRead(Model& model) {
    model.DrawSize = {kMinSize, kMinSize};
    model.NumberSize = {kMinSize, kMinSize};
    return ModelAllocate(model);
}

int ModelResize(Model& model, int numberX, int numberY, int drawX, int drawY, int resetScroll,
                int repaint) {
    const SizePair number{static_cast<int16_t>(Round5(numberX)),
                          static_cast<int16_t>(Round5(numberY))};
    const SizePair draw{static_cast<int16_t>(Round5(drawX)), static_cast<int16_t>(Round5(drawY))};
    // The arrays have fixed extents: a size beyond them is refused rather than overrun.
    if (!SizeInRange(number.x) || !SizeInRange(number.y) || !SizeInRange(draw.x) ||
        !SizeInRange(draw.y))
        return 0;
    const bool framesChanged = number.x != model.NumberSize.x || number.y != model.NumberSize.y;
    const bool gridChanged = draw.x != model.DrawSize.x || draw.y != model.DrawSize.y;
    // Compared after rounding, so asking for 33 x 28 cells when the puzzle has 35 x 30 changes
    // nothing, returns 1 and does not call the host, even with resetScroll set.
    if (!framesChanged && !gridChanged) return 1;

    if (gridChanged) {
        DrawCell* grid = AllocateGrid();
        if (!grid) {
            model.host->ShowMessage(kOutOfMemoryText);
            return 0;
        }
        const int columns = std::min(model.DrawSize.x, draw.x);
        const int rows = std::min(model.DrawSize.y, draw.y);
        // Cells are stored column by column, so each column's kept rows are one run. Going from 35
        // x 30 to 40 x 20 copies 35 runs of 20 cells; the other cells stay blank.
        for (int x = 0; x < columns; ++x)
            std::copy_n(&model.Cell(x, 0), rows, grid + std::size_t{kGridExtent} * x);
        RasFree(model.DrawGrid);
        model.DrawGrid = grid;
    }

    // Both line sets and the scratch are rebuilt even if only one size changed. All three are
    // obtained before the old ones are freed, so a failure here keeps the old clues.
    LineSet xLines, yLines;
    SolverScratch scratch;
    if (!AllocateLineSet(xLines, draw.x) || !AllocateLineSet(yLines, draw.y) ||
        !AllocateScratch(scratch, number)) {
        FreeLineSet(xLines);
        FreeLineSet(yLines);
        FreeScratch(scratch);
        model.host->ShowMessage(kOutOfMemoryText);
        return 0;
    }
    CopyLines(model.XLines, xLines, model.NumberSize.x, number.x);
    CopyLines(model.YLines, yLines, model.NumberSize.y, number.y);
    FreeLineSet(model.XLines);
    FreeLineSet(model.YLines);
    FreeScratch(model.solverScratch);
    // These plain copies pass ownership to the model. The lines' item pointers stay valid because
    // the item block itself does not move.
    model.XLines = xLines;
    model.YLines = yLines;
    model.solverScratch = scratch;

    // The sizes change only now because the copying above needs the old ones, and before the host
    // is called so that it works from the new ones.
    model.NumberSize = number;
    model.DrawSize = draw;
    model.host->RecomputeScrollRanges(resetScroll);
    if (repaint) {
        model.host->InvalidateWholeView();
        model.host->InvalidateMainWindow();
    }
    return 1;
}

void ClearCells(Model& model, ClearVariant variant) {
    if (variant == ClearVariant::ClearAll) {
        // A fresh grid is zeroed by the system page by page as it is used; clearing the old
        // one would write every page of it (the whole 800 KiB on every file read).
        if (DrawCell* fresh = AllocateGrid()) {
            RasFree(model.DrawGrid);
            model.DrawGrid = fresh;
        } else {
            RasMemset(model.DrawGrid, 0, kGridCells * sizeof(DrawCell));
        }
        return;
    }
    const bool before = variant == ClearVariant::ClearWorkingAndBefore;
    ForEachUsedCell(model, [before](DrawCell& cell) {
        cell.xItem = 0;
        cell.yItem = 0;
        cell.shown = 0;
        cell.mark = 0;
        cell.searchMark = 0;
        if (before) cell.beforeCalc = 0;
    });
}

void ClearLines(Model& model) {
    for (LineSet* set : {&model.XLines, &model.YLines}) {
        for (int i = 0; i < set->lineCount; ++i) {
            NumLine& line = set->lines[i];
            // One whole item written, not a field read and changed: each line's items start
            // a page of their own, which a write alone maps once instead of twice.
            NumItem empty;
            empty.color = 1;
            line.items[0] = empty;
            line.total = 0;
            line.count = 1;
        }
    }
}

void ClearShownFixed(Model& model) {
    for (LineSet* set : {&model.XLines, &model.YLines})
        for (int i = 0; i < set->lineCount; ++i)
            for (int k = 0; k < set->lines[i].count; ++k) set->lines[i].items[k].shownFixed = 0;
}

void ClearForRead(Model& model) {
    std::memset(model.problemComment, 0, kCommentBytes);
    std::memset(model.answerComment, 0, kCommentBytes);
    model.host->InvalidateWholeView();
    ClearCells(model, ClearVariant::ClearAll);
    // Must precede ClearLines: it visits only the first count items of a line, and ClearLines cuts
    // count to 1.
    ClearShownFixed(model);
    // A width or height off a multiple of 5 leaves lines the file does not speak of; they must
    // not keep the clues of the puzzle that was there before.
    ClearLines(model);
}

// Overwrites the previous snapshot; ClearWorkingAndBefore is the clearing that blanks it without
// touching the picture.
void SnapshotBeforeCalc(Model& model) {
    ForEachUsedCell(model, [](DrawCell& cell) { cell.beforeCalc = cell.shown; });
}

void PictureFromShown(Model& model) {
    ForEachUsedCell(model, [](DrawCell& cell) { cell.picture = cell.shown; });
}

void ModelFree(Model& model) {
    RasFree(model.DrawGrid);
    model.DrawGrid = nullptr;
    FreeScratch(model.solverScratch);
    FreeLineSet(model.YLines);
    FreeLineSet(model.XLines);
}

// Gives 0 for a set without lines.
int LongestLine(const LineSet& set) {
    int longest = 0;
    for (int i = 0; i < set.lineCount; ++i) longest = std::max<int>(longest, set.lines[i].count);
    return longest;
}

}  // namespace vanoria
