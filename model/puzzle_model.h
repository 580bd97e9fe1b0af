// The one puzzle: cell grid with its colour layers and marks, clue lines, colour table, comments,
// sizes.
#pragma once

#include <cstdint>

#include "model/model_host.h"

namespace vanoria {

// The grid and the item arrays have these fixed extents whatever the sizes are.
constexpr int kGridExtent = 320;
constexpr int kMaxItems = 320;
constexpr int kColorCount = 16;
constexpr int kCommentBytes = 512;
constexpr int kSizeStep = 5;
constexpr int kMinSize = 5;

// Sizes enter the model rounded up to a multiple of 5 (1..5 give 5, 6..10 give 10).
constexpr int Round5(int v) {
    return ((v + kSizeStep - 1) / kSizeStep) * kSizeStep;
}

struct DrawCell {
    // itemOwner: 1 + the index of the item that covers the cell in its column (xItem) and in
    // its row (yItem); 0 while unassigned. Only the analysis writes these.
    uint16_t xItem : 8 = 0;
    uint16_t yItem : 8 = 0;
    // colors: four colour indices, 0 blank.
    uint16_t shown : 4 = 0;       // the working layer
    uint16_t picture : 4 = 0;     // the answer as drawn
    uint16_t beforeCalc : 4 = 0;  // shown as it was before the last analysis
    uint16_t progress : 4 = 0;    // the saved solving state
    // marks
    uint16_t mark : 1 = 0;          // certainly blank in the working layer
    uint16_t progressMark : 1 = 0;  // the mark saved with progress
    uint16_t searchMark : 1 = 0;    // coloured by a trial placement of the search
    uint16_t unusedMarks : 13 = 0;
    uint16_t reserved = 0;
};
static_assert(sizeof(DrawCell) == 8, "a cell is four 16-bit words");

struct NumItem {
    int32_t minStart = 0;
    int32_t maxEnd = 0;
    int16_t sumBefore = 0;
    int16_t sumAfter = 0;
    int16_t number = 0;
    // itemFlags
    uint16_t color : 4 = 0;
    uint16_t fixed : 1 = 0;
    uint16_t moved : 1 = 0;
    uint16_t shownFixed : 1 = 0;
    uint16_t unusedFlags : 9 = 0;
};
static_assert(sizeof(NumItem) == 16, "an item is two int32 and four int16");

struct NumLine {
    int16_t total = 0;
    int16_t count = 1;
    int16_t colorMask = 0;
    int16_t lineFlags = 0;     // bit 0: dirty
    NumItem* items = nullptr;  // kMaxItems entries inside the set's item block
};

constexpr int16_t kLineDirty = 1;

// One line per column (XLines) or per row (YLines): a header array and one item block.
struct LineSet {
    NumLine* lines = nullptr;
    NumItem* itemBlock = nullptr;
    int lineCount = 0;
};

// Working room of the line solver, sized for the larger clue frame.
struct SolverScratch {
    NumItem* items = nullptr;       // kMaxItems entries: one line's trial copy
    int32_t* candidates = nullptr;  // 2 * max(NumberSize) entries
    int32_t* accepted = nullptr;    // 2 * max(NumberSize) entries
    int capacity = 0;               // entries of each int array
};

struct SizePair {
    int16_t x = 0;
    int16_t y = 0;
};

struct AnswerStore;  // analysis/answer_store.h

struct Model {
    DrawCell* DrawGrid = nullptr;  // kGridExtent * kGridExtent cells, column-major
    LineSet XLines;                // one line per column
    LineSet YLines;                // one line per row
    SolverScratch solverScratch;
    uint32_t ColorTable[kColorCount] = {};    // 0x00BBGGRR
    char problemComment[kCommentBytes] = {};  // Shift-JIS, NUL-terminated
    char answerComment[kCommentBytes] = {};
    SizePair DrawSize{35, 30};
    SizePair NumberSize{10, 15};

    int documentChanged = 0;
    int analysisShown = 0;
    int analysisRunning = 0;
    int32_t elapsedSeconds = 0;

    // Grand totals of the last ComputeTotals; CluesSatisfied relies on them.
    int32_t columnTotal = 0;
    int32_t rowTotal = 0;

    AnswerStore* answerStore = nullptr;  // owned, made by ModelAllocate
    ModelHost* host = &ModelHost::None();

    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model();

    DrawCell& Cell(int x, int y) { return DrawGrid[kGridExtent * x + y]; }
    const DrawCell& Cell(int x, int y) const { return DrawGrid[kGridExtent * x + y]; }
    NumLine& Column(int x) { return XLines.lines[x]; }
    NumLine& Row(int y) { return YLines.lines[y]; }
    const NumLine& Column(int x) const { return XLines.lines[x]; }
    const NumLine& Row(int y) const { return YLines.lines[y]; }
};

enum class ClearVariant { ClearAll, ClearWorking, ClearWorkingAndBefore };

extern const uint32_t kStartColors[kColorCount];

int ModelAllocate(Model& model);
// ModelAllocate at the smallest size, for a model whose size the file read next gives: a short
// run then sets up the fewest fresh lines (each line's items start a page of their own).
int ModelAllocateForRead(Model& model);
int ModelResize(Model& model, int numberX, int numberY, int drawX, int drawY, int resetScroll,
                int repaint);
void ClearCells(Model& model, ClearVariant variant);
void ClearLines(Model& model);
void ClearShownFixed(Model& model);
// Before a file's puzzle goes in: comments, cells, settled marks and clue lines emptied.
void ClearForRead(Model& model);
void SnapshotBeforeCalc(Model& model);
// picture := shown in every cell in use: the picture becomes what the working layer shows.
void PictureFromShown(Model& model);
void ModelFree(Model& model);

// The largest count among the lines of a set (at least 1 for an allocated set).
int LongestLine(const LineSet& set);

}  // namespace vanoria
