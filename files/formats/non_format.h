// The `.non` text format: keyword lines, `rows` and `columns` blocks of counts, an optional
// `goal`, and colours either as letters after the counts or as names before them.
#pragma once

#include <string>
#include <string_view>

#include "files/formats/exchange_puzzle.h"

namespace vanoria {

// 1 with the puzzle filled; 0 with a one-line reason.
int ReadNonText(std::string_view text, ExchangePuzzle& puzzle, std::string& error);
// Black and white puzzles in the plain dialect, others with named colours; a goal where the
// picture gives the clues.
int WriteNonText(const ExchangePuzzle& puzzle, std::string& out, std::string& error);

}  // namespace vanoria
