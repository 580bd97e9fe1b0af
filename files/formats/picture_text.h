// Plain picture text: one line per row, one character per cell; the clues follow from it.
#pragma once

#include <string>
#include <string_view>

#include "files/formats/exchange_puzzle.h"

namespace vanoria {

// 1 with the picture and its derived clues; 0 with a one-line reason. Cells are counted in
// code points, so that the emoji squares some tools write are one cell each.
int ReadPictureText(std::string_view text, ExchangePuzzle& puzzle, std::string& error);
// '#' for every painted cell, '-' for blank ones; 0 when there is no picture.
int WritePictureText(const ExchangePuzzle& puzzle, std::string& out, std::string& error);

}  // namespace vanoria
