// Inserting and deleting whole number lines of a line set (the clue views' line commands).
#pragma once

#include "model/puzzle_model.h"

namespace vanoria {

// Every line from L on moves one place towards the end (the last line's numbers are lost);
// line L becomes an empty line whose single 0 has `color`. Nothing for L outside the set.
void InsertNumberLine(LineSet& set, int line, int color);
// Every line after L moves one place towards L; the last line becomes an empty line.
void DeleteNumberLine(LineSet& set, int line, int color);

}  // namespace vanoria
