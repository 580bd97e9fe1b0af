// "色ごとの記号を表示": a symbol per palette colour over the painted cells and the clue boxes.
#include "views/color_symbol_option.h"

#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/editor_state.h"
#include "views/picture_view.h"

namespace vanoria {

bool ToggleColorSymbols() {
    Settings* s = Editor().settings;
    if (!s) return false;
    s->ColorSymbols = !s->ColorSymbols;
    RedrawCellTiles();
    RepaintPictureCells();
    RepaintColumnClues();
    RepaintRowClues();
    return s->ColorSymbols;
}

}  // namespace vanoria
