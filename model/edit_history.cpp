// Steps of the undo history: finding what a gesture changed, and swapping it back and forth.
#include "model/edit_history.h"

#include <algorithm>
#include <new>
#include <utility>

namespace vanoria {

// The cells of a box, column by column.
struct CellPatch {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<DrawCell> cells;
};

// One clue line's head and the item slots [first, first + items.size()) that changed.
struct LinePatch {
    int set = 0;
    int line = 0;
    LineHead head;
    int first = 0;
    std::vector<NumItem> items;
};

struct HistoryStep {
    uint64_t before = 0;
    uint64_t after = 0;
    // A change of sizes reallocates the lines: the step then keeps the whole document.
    std::unique_ptr<DocumentImage> whole;
    CellPatch cells;
    std::vector<LinePatch> lines;
    bool hasHeader = false;
    DocumentHeader header;
    // A step that replaced the document with another file's: the other side's file name and
    // the state saved in that file.
    bool replacesFile = false;
    std::string file;
    uint64_t fileSaved = 0;
    std::size_t bytes = 0;
};

namespace {

bool SameCell(const DrawCell& a, const DrawCell& b) {
    return SameBytes(&a, &b, sizeof(DrawCell));
}

bool SameItem(const NumItem& a, const NumItem& b) {
    return SameBytes(&a, &b, sizeof(NumItem));
}

// The smallest box that holds every cell differing from the image; empty when none does.
CellPatch ChangedCells(const Model& model, const DocumentImage& image) {
    CellPatch box{kGridExtent, kGridExtent, 0, 0, {}};
    for (int x = 0; x < kGridExtent; ++x) {
        const DrawCell* now = &model.Cell(x, 0);
        const DrawCell* was = image.cells.data() + std::size_t{kGridExtent} * x;
        if (SameBytes(now, was, kGridExtent * sizeof(DrawCell))) continue;
        int y = 0;
        while (SameCell(now[y], was[y])) ++y;
        int last = kGridExtent - 1;
        while (SameCell(now[last], was[last])) --last;
        box.x0 = std::min(box.x0, x);
        box.x1 = x + 1;
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, last + 1);
    }
    if (box.x1 == 0) return CellPatch{};
    box.cells.reserve(std::size_t(box.x1 - box.x0) * (box.y1 - box.y0));
    for (int x = box.x0; x < box.x1; ++x) {
        const DrawCell* was = image.cells.data() + std::size_t{kGridExtent} * x;
        box.cells.insert(box.cells.end(), was + box.y0, was + box.y1);
    }
    return box;
}

void AddChangedLines(const Model& model, const DocumentImage& image, std::vector<LinePatch>& out) {
    for (int s = 0; s < 2; ++s) {
        const LineSet& set = LinesOf(model, s);
        const LineSetImage& was = image.lines[s];
        for (int i = 0; i < set.lineCount; ++i) {
            const NumItem* now = set.lines[i].items;
            const NumItem* old = was.items.data() + std::size_t(i) * kMaxItems;
            const LineHead head = HeadOf(set.lines[i]);
            int first = 0, last = kMaxItems;
            while (first < kMaxItems && SameItem(now[first], old[first])) ++first;
            if (first < kMaxItems)
                while (SameItem(now[last - 1], old[last - 1])) --last;
            else
                last = first;
            if (first == last && SameBytes(&head, &was.heads[i], sizeof head)) continue;
            out.push_back(LinePatch{s, i, was.heads[i], first, {old + first, old + last}});
        }
    }
}

std::size_t ImageBytes(const DocumentImage& image) {
    std::size_t bytes = sizeof image + image.cells.capacity() * sizeof(DrawCell);
    for (const LineSetImage& set : image.lines)
        bytes += set.heads.capacity() * sizeof(LineHead) + set.items.capacity() * sizeof(NumItem);
    return bytes;
}

std::size_t StepBytes(const HistoryStep& step) {
    std::size_t bytes = sizeof step + step.cells.cells.capacity() * sizeof(DrawCell);
    for (const LinePatch& line : step.lines)
        bytes += sizeof line + line.items.capacity() * sizeof(NumItem);
    if (step.whole) bytes += ImageBytes(*step.whole);
    return bytes + step.file.capacity();
}

// What differs between the model and the image, kept as the image has it.
std::unique_ptr<HistoryStep> DiffStep(const Model& model, DocumentImage& before) {
    auto step = std::make_unique<HistoryStep>();
    const DocumentHeader header = HeaderOf(model);
    if (!SameBytes(&header.drawSize, &before.header.drawSize, sizeof(SizePair)) ||
        !SameBytes(&header.numberSize, &before.header.numberSize, sizeof(SizePair))) {
        step->whole = std::make_unique<DocumentImage>(std::move(before));
        before = DocumentImage{};
        return step;
    }
    step->cells = ChangedCells(model, before);
    AddChangedLines(model, before, step->lines);
    if (!SameBytes(&header, &before.header, sizeof header)) {
        step->hasHeader = true;
        step->header = before.header;
    }
    if (step->cells.cells.empty() && step->lines.empty() && !step->hasHeader) return nullptr;
    return step;
}

void SwapCells(Model& model, CellPatch& patch, HistoryChange& change) {
    if (patch.cells.empty()) return;
    const int height = patch.y1 - patch.y0;
    auto kept = patch.cells.begin();
    for (int x = patch.x0; x < patch.x1; ++x, kept += height)
        std::swap_ranges(kept, kept + height, &model.Cell(x, patch.y0));
    change.cells = 1;
    change.x0 = patch.x0, change.y0 = patch.y0, change.x1 = patch.x1, change.y1 = patch.y1;
}

void SwapLine(Model& model, LinePatch& patch) {
    NumLine& line = LinesOf(model, patch.set).lines[patch.line];
    const LineHead head = HeadOf(line);
    PutHead(line, patch.head);
    patch.head = head;
    std::swap_ranges(patch.items.begin(), patch.items.end(), line.items + patch.first);
}

int SwapWhole(Model& model, HistoryStep& step, HistoryChange& change) {
    std::unique_ptr<DocumentImage> now(new (std::nothrow) DocumentImage);
    if (!now || !CaptureDocument(model, *now) || !RestoreDocument(model, *step.whole)) return 0;
    step.whole = std::move(now);
    change = HistoryChange{1, 1, 0, 0, kGridExtent, kGridExtent, 1, 1, 1};
    return 1;
}

// Puts the step's side into the model and the model's into the step.
HistoryChange SwapStep(Model& model, HistoryStep& step) {
    HistoryChange change;
    if (step.whole) {
        if (!SwapWhole(model, step, change)) return HistoryChange{};
        return change;
    }
    SwapCells(model, step.cells, change);
    for (LinePatch& line : step.lines) SwapLine(model, line);
    change.lines = !step.lines.empty();
    if (step.hasHeader) {
        const DocumentHeader now = HeaderOf(model);
        PutHeaderFields(model, step.header);
        step.header = now;
        change.header = 1;
    }
    change.applied = 1;
    return change;
}

void DropOldest(EditHistory& history) {
    while (history.undo.size() > 1 && (history.bytes > kHistoryMaxBytes ||
                                       history.undo.size() > std::size_t{kHistoryMaxSteps})) {
        history.bytes -= history.undo.front()->bytes;
        history.undo.pop_front();
    }
}

void DropRedo(EditHistory& history) {
    for (const auto& step : history.redo) history.bytes -= step->bytes;
    history.redo.clear();
}

// Each file has its own saved state: the name and the state go back and forth together.
void SwapFile(EditHistory& history, HistoryStep& step, HistoryChange& change) {
    if (!step.replacesFile) return;
    if (history.file) std::swap(*history.file, step.file);
    std::swap(history.savedState, step.fileSaved);
    change.file = 1;
}

// Puts a new step on top of the undo list, the redo list giving way.
void PushStep(EditHistory& history, std::unique_ptr<HistoryStep> step) {
    DropRedo(history);
    step->bytes = StepBytes(*step);
    history.bytes += step->bytes;
    history.undo.push_back(std::move(step));
    DropOldest(history);
}

// Sets documentChanged from where the history stands. A change that bypassed the history
// (documentChanged set while the history still stood at the saved state) can no longer be
// undone to a saved document.
void NoteState(EditHistory& history, Model& model) {
    model.documentChanged = history.state != history.savedState;
}

// After an edit whose step was lost, the old steps no longer fit the document.
void ForgetAfterFailure(EditHistory& history, Model& model) {
    HistoryClear(history, 0);
    model.documentChanged = 1;
}

}  // namespace

EditHistory::EditHistory() = default;
EditHistory::~EditHistory() = default;

int HistoryBegin(EditHistory& history, const Model& model) {
    if (history.gestureOpen) return 1;
    history.gestureOpen = true;
    return CaptureDocument(model, history.before);
}

int HistoryCommit(EditHistory& history, Model& model) {
    if (!history.gestureOpen) return 0;
    history.gestureOpen = false;
    if (history.before.cells.empty()) {
        ForgetAfterFailure(history, model);
        return 0;
    }
    try {
        std::unique_ptr<HistoryStep> step = DiffStep(model, history.before);
        if (!step) return 0;
        // A gesture that left documentChanged alone (what an analysis writes) does not count
        // as a change to save: its two sides are the same state.
        const bool changes = model.documentChanged != 0;
        step->before = history.state;
        step->after = changes ? history.lastNumber + 1 : history.state;
        PushStep(history, std::move(step));
        history.state = history.undo.back()->after;
        history.lastNumber = std::max(history.lastNumber, history.state);
        if (changes) NoteState(history, model);
        return 1;
    } catch (const std::bad_alloc&) {
        ForgetAfterFailure(history, model);
        return 0;
    }
}

int HistoryCommitReplaced(EditHistory& history, Model& model, const std::string& previousFile) {
    if (!history.gestureOpen) return 0;
    history.gestureOpen = false;
    const int saved = !model.documentChanged;
    if (history.before.cells.empty()) {
        HistoryClear(history, saved);
        return 0;
    }
    try {
        auto step = std::make_unique<HistoryStep>();
        step->whole = std::make_unique<DocumentImage>(std::move(history.before));
        history.before = DocumentImage{};
        step->replacesFile = true;
        step->file = previousFile;
        step->fileSaved = history.savedState;
        step->before = history.state;
        step->after = history.lastNumber + 1;
        PushStep(history, std::move(step));
    } catch (const std::bad_alloc&) {
        HistoryClear(history, saved);
        return 0;
    }
    history.state = history.lastNumber = history.undo.back()->after;
    history.savedState = saved ? history.state : 0;
    return 1;
}

HistoryChange HistoryUndo(EditHistory& history, Model& model) {
    if (history.gestureOpen || history.undo.empty()) return HistoryChange{};
    if (model.documentChanged && history.state == history.savedState) history.savedState = 0;
    try {
        history.redo.reserve(history.redo.size() + 1);
    } catch (const std::bad_alloc&) {
        return HistoryChange{};
    }
    HistoryStep& step = *history.undo.back();
    HistoryChange change = SwapStep(model, step);
    if (!change.applied) return change;
    SwapFile(history, step, change);
    history.bytes -= step.bytes;
    step.bytes = StepBytes(step);
    history.bytes += step.bytes;
    history.state = step.before;
    history.redo.push_back(std::move(history.undo.back()));
    history.undo.pop_back();
    NoteState(history, model);
    return change;
}

HistoryChange HistoryRedo(EditHistory& history, Model& model) {
    if (history.gestureOpen || history.redo.empty()) return HistoryChange{};
    if (model.documentChanged && history.state == history.savedState) history.savedState = 0;
    try {
        history.undo.emplace_back();  // the room the step moves into
    } catch (const std::bad_alloc&) {
        return HistoryChange{};
    }
    HistoryStep& step = *history.redo.back();
    HistoryChange change = SwapStep(model, step);
    if (!change.applied) {
        history.undo.pop_back();
        return change;
    }
    SwapFile(history, step, change);
    history.bytes -= step.bytes;
    step.bytes = StepBytes(step);
    history.bytes += step.bytes;
    history.state = step.after;
    history.undo.back() = std::move(history.redo.back());
    history.redo.pop_back();
    NoteState(history, model);
    return change;
}

int HistoryCanUndo(const EditHistory& history) {
    return !history.gestureOpen && !history.undo.empty();
}

int HistoryCanRedo(const EditHistory& history) {
    return !history.gestureOpen && !history.redo.empty();
}

void HistoryClear(EditHistory& history, int saved) {
    history.undo.clear();
    history.redo.clear();
    history.bytes = 0;
    history.gestureOpen = false;
    history.before = DocumentImage{};
    history.state = ++history.lastNumber;
    history.savedState = saved ? history.state : 0;
}

void HistoryMarkSaved(EditHistory& history) {
    history.savedState = history.state;
}

}  // namespace vanoria
