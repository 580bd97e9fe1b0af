// A puzzle as the text formats hold it, between their readers and writers and the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/puzzle_model.h"

namespace vanoria {

// Text inputs larger than this are refused before they are parsed.
constexpr std::size_t kMaxTextPuzzleBytes = 8u << 20;
// Declarations beyond this are refused: every count looks its colour up among them.
constexpr std::size_t kMaxDeclaredColors = 256;
// Colours besides the background that the model holds.
constexpr int kMaxPaintColors = kColorCount - 1;

struct ExchangeColor {
    uint32_t rgb = 0;    // red in the low byte, as in the model
    std::string name;    // as the file names it
    std::string symbol;  // one character (UTF-8) where the format has one
};

struct ExchangeRun {
    int number = 0;
    int color = 0;  // index into ExchangePuzzle::colors, never 0
};

using ExchangeLine = std::vector<ExchangeRun>;

struct ExchangePuzzle {
    int width = 0;
    int height = 0;
    // Entry 0 is the background; the others in the order the file declares them.
    std::vector<ExchangeColor> colors;
    std::vector<ExchangeLine> columns;  // empty together with rows: the clues follow the picture
    std::vector<ExchangeLine> rows;
    // Empty, or width x height colour indices, row after row.
    std::vector<int> picture;
    std::string title;   // UTF-8
    std::string author;  // UTF-8
    // Puzzles in the file; a reader of a collection takes the first.
    int puzzlesInFile = 1;
};

// Index of the colour named `name` (exact match first, then ignoring letter case), or -1.
int FindExchangeColor(const ExchangePuzzle& puzzle, const std::string& name);

// The runs of a picture row by row and column by column.
void DeriveExchangeClues(ExchangePuzzle& puzzle);

// Checks the puzzle whole (sizes, runs that fit their lines, a picture that gives the clues, at
// most 15 colours in use) as the install below does, changing nothing. 0 with a one-line reason
// that names the line at fault, where there is one.
int CheckExchangePuzzle(const ExchangePuzzle& puzzle, std::string& error);

// The same checks, then replaces the model's puzzle with it, padded to multiples of 5.
// On failure (0) `error` holds a one-line reason and the model is as it was, unless the resize
// ran out of memory (it has then shown its message).
int InstallExchangePuzzle(const ExchangePuzzle& puzzle, Model& model, std::string& error);

// The model's clues, the colours they and the picture use (background first, then by index)
// and its picture when one is drawn. `colorOfIndex` maps each model index to its entry, or -1.
ExchangePuzzle ExchangeFromModel(const Model& model, int colorOfIndex[kColorCount] = nullptr);

// The colours with the names and symbols the writers give them: the background "white" (or
// "background") with '.', the first black one "black" with 'X', the others "colorN" with the
// letters from 'a'.
std::vector<ExchangeColor> WriterColors(const ExchangePuzzle& puzzle);

// 1 when the only paint colour is black (or there is none) on a white background.
int IsBlackOnWhite(const ExchangePuzzle& puzzle);

// 1 when the picture, derived again, gives exactly the clues.
int PictureGivesClues(const ExchangePuzzle& puzzle);

}  // namespace vanoria
