// "色ごとの記号を表示": a symbol per palette colour over the painted cells and the clue boxes.
#pragma once

namespace vanoria {

// Flips ColorSymbols, draws the cell tiles again and repaints the picture and both clue views;
// the new state is the result (off without settings).
bool ToggleColorSymbols();

}  // namespace vanoria
