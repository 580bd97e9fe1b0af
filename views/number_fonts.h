// The three fonts of the clue numbers (1, 2 and 3 or more digits) and the description they are
// made from.
#pragma once

#include <QFont>

class QWidget;

namespace vanoria {

constexpr int kNumberFontCount = 3;

// The description from the EditFont* settings (at main-window start).
void InitNumberFont();
// Writes the description back into the settings, then makes the fonts for the current EditMag:
// d digits get height m - 2 and character width (d + m - 3) / d, m the device cell size.
void CreateNumberFonts();
// Makes the fonts again from the description for the device cell size (the ratio changed).
void SizeNumberFonts();
void DeleteNumberFonts();
QFont& NumberFontDescription();
// The font for a number of `digits` digits (3 stands for 3 and more).
const QFont& NumberFont(int digits);

// "数字のフォント(&F)": the font dialog on the description; on OK the fonts are made again and
// both clue views repaint. Returns whether the user chose a font.
bool ChooseNumberFont(QWidget* parent);
// What OK in that dialog does, for a font chosen by other means.
void ApplyNumberFont(const QFont& chosen);
// "数字枠に色をつける(&C)": flips ColorNumBorder and repaints both clue views; the new state is the
// menu item's check mark.
bool ToggleColorBoxes();

}  // namespace vanoria
