// The `.g` text format: free text, an optional `#d` colour table, then the rows, columns and
// end sections opened by `:` lines; counts carry colour letters (`3r`).
#pragma once

#include <string>
#include <string_view>

#include "files/formats/exchange_puzzle.h"

namespace vanoria {

// 1 with the puzzle filled; 0 with a one-line reason.
int ReadGText(std::string_view text, ExchangePuzzle& puzzle, std::string& error);
// The title as the free text; a colour table unless the puzzle is black on white.
int WriteGText(const ExchangePuzzle& puzzle, std::string& out, std::string& error);

}  // namespace vanoria
