// What the views draw over the cells for the aids: where answers differ, what logic leaves
// open, a hint's line and cell, the player's mistakes, the cells a repair changes. It belongs to
// one state of the puzzle and is not drawn once the puzzle has changed.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_engine.h"

namespace vanoria {

enum class OverlayKind { None, Differing, Undecided, Hint, Mistakes, Changed };

struct AidOverlay {
    OverlayKind kind = OverlayKind::None;
    std::vector<FastCell> cells;  // differing, undecided, wrong or changed cells; a hint's one cell
    bool lineIsColumn = false;    // a hint's line; line -1 for none
    int line = -1;
    bool visible = true;  // switched from the menu
    uint64_t stamp = 0;   // the puzzle state it was made for
};

AidOverlay& TheAidOverlay();

// A fingerprint of what the overlay of that kind depends on: sizes and clues always; the
// picture layer for the maker's overlays, the working layer and marks for the player's.
uint64_t OverlayStamp(const Model& model, OverlayKind kind);

// Replaces the overlay with one for the model as it is now.
void SetAidOverlay(const Model& model, OverlayKind kind, std::vector<FastCell> cells,
                   bool lineIsColumn = false, int line = -1);
void ClearAidOverlay();

// The overlay when it is visible and made for the model as it is; nullptr otherwise (an
// overlay the puzzle has moved past is dropped).
const AidOverlay* CurrentAidOverlay(const Model& model);

}  // namespace vanoria
