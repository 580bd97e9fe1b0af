// The number input: a line's clue numbers typed as text in a small window inside the toolbox
// strip, applied with "前", "後" (or Enter) and "終", walking the lines column by column, then
// row by row.
#pragma once

#include <cstdint>

class QWidget;

namespace vanoria {

// Where the input window sits in the toolbox strip, and its parts.
constexpr int kInputLeft = 234, kInputTop = 3;
constexpr int kInputEditWidth = 200, kInputButtonWidth = 30, kInputHeight = 24;

// Command ids of the input window.
enum InputCommandId : int {
    kInputFinish = 1,      // "終"
    kInputCancel = 2,      // Esc: closes without reading the text
    kInputNext = 1018,     // "後" and Enter
    kInputPrevious = 1019  // "前"
};

struct NumberInputLine {
    bool open = false;
    bool isColumn = false;
    int16_t column = 0;
    int16_t row = 0;
};

// Opens the input on a line, or moves an open input there. Nothing without a toolbox.
void OpenNumberInput(bool isColumn, int column, int row);
// Finishes the input: the effects of the text just applied, then on to the next line when a
// step is pending, else the window goes.
void CloseNumberInput();
// Open only while its window lives in the current toolbox strip.
NumberInputLine IsNumberInputOpen();
// The window, or null (tests drive its edit field and buttons).
QWidget* NumberInputWindow();

}  // namespace vanoria
