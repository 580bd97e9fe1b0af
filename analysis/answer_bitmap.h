// Small in-memory pictures of a layer of the working grid: size, colour table and pixels.
#pragma once

#include <cstdint>

#include "model/puzzle_model.h"

namespace vanoria {

constexpr int kAnswerBitCount = 4;

// One block from RasMalloc: this header, then the pixels, two to a byte, row by row.
struct AnswerBitmap {
    int32_t width;
    int32_t height;
    int32_t bitCount;
    uint32_t colors[kColorCount];
    // the pixels follow the header
};

// A picture of shown; nullptr when the size is 0 or memory ran out.
AnswerBitmap* MakeColorBitmap(const Model& model);
// A picture of searchMark; nullptr when no cell has one (or memory ran out).
AnswerBitmap* MakeMarkBitmap(const Model& model);
// shown from the bitmap, when its bit count and size fit the puzzle.
void ApplyColorBitmap(Model& model, const AnswerBitmap* bitmap);
// searchMark from the bitmap; cleared everywhere without a fitting one.
void ApplyMarkBitmap(Model& model, const AnswerBitmap* bitmap);
// The colour index of a pixel of a picture of shown (x, y inside its size).
int BitmapColor(const AnswerBitmap* bitmap, int x, int y);
// Equal size, colour table and pixels.
bool SameBitmap(const AnswerBitmap* a, const AnswerBitmap* b);

}  // namespace vanoria
