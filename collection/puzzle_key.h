// A name for a puzzle that does not depend on where its file lies or which format holds it: the
// same clues give the same key, so a record follows the puzzle, not the file.
#pragma once

#include <string>

namespace vanoria {

struct Model;

// Sixteen hexadecimal digits of a hash of the sizes and of every clue number with its colour.
std::string PuzzleKey(const Model& model);

}  // namespace vanoria
