// A picture an aid proposes, shown in the working layer over the user's until it is applied
// as one edit or the layer is put back.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/aids/answer_cells.h"

namespace vanoria {

class PicturePreview {
  public:
    // Keeps the working layer as it is now, the trial colouring of a count too: previews wipe
    // it, and the undo of an applied picture goes back to the layer as it was before them.
    PicturePreview();

    // The picture (row-major over DrawSize) in the working layer, its blank cells marked.
    void Show(const AidPicture& picture);
    // The kept layer back; false when the puzzle changed its sizes meanwhile.
    bool PutBack();
    // As an edit of the picture: the picture from the working layer, the clues derived again,
    // one step of the history.
    void Apply(const AidPicture& picture);

  private:
    std::vector<uint8_t> colors_, marks_, search_;
};

// The picture view, the whole-picture view and the overlay drawn again.
void RepaintPreviewCells();

}  // namespace vanoria
