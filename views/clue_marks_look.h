// How a clue number looks crossed off by the player's cells: washed towards grey, with a slash.
#pragma once

#include <QImage>

namespace vanoria {

// Both take the box's rectangle, right and bottom excluded, and clip it to the image. Each
// reads only the box's own pixels as they were just drawn, so drawing a box again gives the
// same pixels.
void DimNumberBox(QImage& image, int left, int top, int right, int bottom);
void SlashNumberBox(QImage& image, int left, int top, int right, int bottom);

}  // namespace vanoria
