// The device pixel ratio the picture and clue views draw at, and what follows a new one.
#pragma once

namespace vanoria {

// Makes `ratio` the views' ratio: the cell tiles and the number fonts are made again for the
// new device cell size, the views repaint, and the listener hears of it (queued, since a
// paint finds the change and a new layout must not run inside it). Nothing for the same ratio.
void AdoptPixelRatio(double ratio);

}  // namespace vanoria
