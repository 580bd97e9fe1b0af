// The small picture of a collection row: the answer once the puzzle is solved, before that a
// neutral placeholder that gives nothing away.
#pragma once

#include <QImage>

#include "collection/collection_entry.h"

namespace vanoria {

// A square image of `side` pixels; the answer scaled into it, centred, when `solved` and the
// answer is known.
QImage CollectionThumbnail(const CollectionEntry& entry, bool solved, int side);
// The placeholder alone, the same for every puzzle.
QImage HiddenThumbnail(int side);

}  // namespace vanoria
