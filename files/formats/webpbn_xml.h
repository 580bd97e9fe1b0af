// The webpbn XML puzzle format: a `<puzzleset>` with one grid `<puzzle>`, its colours, the
// column and row clues and an optional goal picture.
#pragma once

#include <string>
#include <string_view>

#include "files/formats/exchange_puzzle.h"

namespace vanoria {

// 1 with the puzzle filled; 0 with a one-line reason. A DOCTYPE is skipped, never fetched. Of a
// set of several puzzles the first is read and the others counted.
int ReadWebpbnXml(std::string_view text, ExchangePuzzle& puzzle, std::string& error);
// The goal picture is written when the picture gives the clues.
int WriteWebpbnXml(const ExchangePuzzle& puzzle, std::string& out, std::string& error);

}  // namespace vanoria
