// The overlay is checked against a hash of the puzzle whenever it is about to be drawn, so no
// edit path has to remember to clear it.
#include "analysis/aids/aid_overlay.h"

#include "model/puzzle_model.h"

namespace vanoria {
namespace {

// Keeps the one overlay drawn over the cells, along with a fingerprint of the puzzle it was made
// for. SetAidOverlay fills the shared object and stamps it; CurrentAidOverlay hashes the model it
// is given again and returns the overlay only while both stamps agree. The pointer it returns
// refers to that shared object, so a later set or clear changes what the caller sees.
constexpr uint64_t kHashStart = 1469598103934665603ull;
constexpr uint64_t kHashPrime = 1099511628211ull;

void Mix(uint64_t& hash, uint64_t value) {
    hash = (hash ^ value) * kHashPrime;
}

void MixLines(uint64_t& hash, const LineSet& set, int lines) {
    for (int i = 0; i < lines; ++i) {
        const NumLine& line = set.lines[i];
        // The count goes in ahead of the items so that moving a clue from one line to the next
        // changes the hash even when the sequence of items stays the same.
        Mix(hash, uint64_t(line.count));
        for (int k = 0; k < line.count; ++k)
            Mix(hash, uint64_t(line.items[k].number) << 8 | line.items[k].color);
    }
}

}  // namespace

AidOverlay& TheAidOverlay() {
    static AidOverlay overlay;
    return overlay;
}

uint64_t OverlayStamp(const Model& model, OverlayKind kind) {
    uint64_t hash = kHashStart;
    Mix(hash, uint64_t(model.DrawSize.x) << 16 | uint64_t(model.DrawSize.y));
    MixLines(hash, model.XLines, model.DrawSize.x);
    MixLines(hash, model.YLines, model.DrawSize.y);
    // A repair's changes are previewed in the working layer, as the player's marks are made.
    const bool player =
        kind == OverlayKind::Hint || kind == OverlayKind::Mistakes || kind == OverlayKind::Changed;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            const DrawCell& cell = model.Cell(x, y);
            Mix(hash, player ? uint64_t(cell.shown) << 1 | cell.mark : cell.picture);
        }
    return hash;
}

void SetAidOverlay(const Model& model, OverlayKind kind, std::vector<FastCell> cells,
                   bool lineIsColumn, int line) {
    AidOverlay& overlay = TheAidOverlay();
    overlay.kind = kind;
    overlay.cells = std::move(cells);
    overlay.lineIsColumn = lineIsColumn;
    overlay.line = line;
    overlay.visible = true;
    overlay.stamp = OverlayStamp(model, kind);
}

void ClearAidOverlay() {
    TheAidOverlay() = AidOverlay{};
}

const AidOverlay* CurrentAidOverlay(const Model& model) {
    AidOverlay& overlay = TheAidOverlay();
    if (overlay.kind == OverlayKind::None) return nullptr;
    if (overlay.stamp != OverlayStamp(model, overlay.kind)) {
        // The overlay is dropped, not hidden, so undoing the edit does not bring it back.
        ClearAidOverlay();
        return nullptr;
    }
    return overlay.visible ? &overlay : nullptr;
}

}  // namespace vanoria
