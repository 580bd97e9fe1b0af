// What the import asks besides the size: how many colours the picture keeps, and whether the
// puzzle made of it is then repaired to one answer.
#pragma once

namespace vanoria {

// Colours of an imported picture, the blank counted: two is a black and white puzzle.
constexpr int kImportMinColors = 2;
constexpr int kImportMaxColors = 16;

struct ImportChoices {
    int colors = kImportMaxColors;
    bool offerUnique = false;  // the scale dialog offers the repair
    bool makeUnique = false;   // ...and the user asked for it
};

}  // namespace vanoria
