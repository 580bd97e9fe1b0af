// The system colours the views draw with, taken from the application palette.
#pragma once

#include <QColor>

namespace vanoria {

struct ViewColors {
    QRgb face;       // button face: the area beyond the picture, ordinary grid lines
    QRgb shadow;     // button shadow
    QRgb highlight;  // button highlight
    QRgb text;       // button text: every fifth grid line
    QRgb base;       // the clue frames' boxes (white in a light palette)
    QRgb baseText;   // what is written on them without a colour of its own
};

// Read afresh on every call, so a palette change reaches the next repaint.
ViewColors CurrentViewColors();

// A light palette's base is lighter than its text; a dark palette's the other way round.
bool IsDarkBase(const ViewColors& colors);

}  // namespace vanoria
