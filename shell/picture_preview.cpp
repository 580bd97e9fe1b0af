// The preview changes only the working layer; the picture layer and the clues change only when
// the picture is applied.
#include "shell/picture_preview.h"

#include "analysis/aids/aid_overlay.h"
#include "model/clues.h"
#include "shell/app_state.h"
#include "views/aid_overlay_view.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {

PicturePreview::PicturePreview() {
    const Model& model = App().model;
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x) {
            colors_.push_back(model.Cell(x, y).shown);
            marks_.push_back(model.Cell(x, y).mark);
            search_.push_back(model.Cell(x, y).searchMark);
        }
}

void PicturePreview::Show(const AidPicture& picture) {
    Model& model = App().model;
    const int width = model.DrawSize.x;
    if (picture.size() != size_t(width) * model.DrawSize.y) return;
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < width; ++x) {
            DrawCell& cell = model.Cell(x, y);
            cell.shown = picture[size_t(y) * width + x];
            cell.mark = cell.shown == 0;
            cell.searchMark = 0;
        }
}

bool PicturePreview::PutBack() {
    Model& model = App().model;
    const int width = model.DrawSize.x;
    if (colors_.size() != size_t(width) * model.DrawSize.y) return false;
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            model.Cell(x, y).shown = colors_[i];
            model.Cell(x, y).mark = marks_[i];
            model.Cell(x, y).searchMark = search_[i];
        }
    return true;
}

void PicturePreview::Apply(const AidPicture& picture) {
    Model& model = App().model;
    const SizePair frames = model.NumberSize;
    // Undo goes back to the working layer as it was before the previews.
    if (!PutBack()) return;
    BeginEdit();
    Show(picture);
    PictureFromShown(model);
    DeriveClues(model, 0);
    ComputeTotals(model);
    model.documentChanged = 1;
    CommitEdit();
    UpdateClueScrollRange(true);
    UpdateClueScrollRange(false);
    RepaintColumnClues();
    RepaintRowClues();
    if (model.NumberSize.x != frames.x || model.NumberSize.y != frames.y)
        Editor().listener->ClueFramesGrown();
    ClearAidOverlay();
    RepaintPreviewCells();
}

void RepaintPreviewCells() {
    RepaintPictureCells();
    RepaintWholeViewCells();
    RefreshAidOverlay();
}

}  // namespace vanoria
