// The colour-sum window "縦横の数字の和": per colour the sums of the column and of the row
// clues, marked ○ when they agree and × when not, with the grand totals on the "Total" line.
#pragma once

#include <cstdint>

#include "model/puzzle_model.h"

class QWidget;

namespace vanoria {

// Row 0 holds the grand totals, row i (1..15) colour i. The figures outlive the window.
struct ColorSumRow {
    int32_t columnSum = 0;
    int32_t rowSum = 0;
    QWidget* swatchWindow = nullptr;  // while the window is open; row 0 has none
    int32_t swatchId = 0;             // 1092 + i; row 0: 0
    int32_t markId = 0;               // 1045 + 3i
    int32_t columnSumId = 0;          // 1046 + 3i, under "横" (the clues above the picture)
    int32_t rowSumId = 0;             // 1047 + 3i, under "縦" (the clues left of it)
    int32_t longMarkId = 0;           // 1200 + i: "！" when a clue of the colour cannot fit
};

const ColorSumRow& ColorSumTable(int row);

// "チェック(&C)": opens the window owned by `mainWindow`, or focuses it with a beep when open.
void ShowColorSumWindow(QWidget* mainWindow);
// The sums of the last totals pass; element 0 of the colour arrays is not used.
void FeedColorSums(int32_t columnTotal, int32_t rowTotal, const int32_t* columnSums,
                   const int32_t* rowSums);
// Redraws the open window (after new sums, or a colour of the table changed).
void RefreshColorSumWindow();
// Only the swatches again (a colour of the table changed).
void RepaintColorSumSwatches();
void CloseColorSumWindow();
// The open window, or null.
QWidget* ColorSumWindow();

}  // namespace vanoria
