// The system colours the views draw with, taken from the application palette.
#pragma once

#include <QColor>

namespace vanoria {

struct ViewColors {
    QRgb face;       // button face: the area beyond the picture, ordinary grid lines
    QRgb shadow;     // button shadow
    QRgb highlight;  // button highlight
    QRgb text;       // button text: every fifth grid line
};

// Read afresh on every call, so a palette change reaches the next repaint.
ViewColors CurrentViewColors();

}  // namespace vanoria
