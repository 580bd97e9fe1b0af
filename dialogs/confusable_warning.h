// The colour dialog's warning about palette colours that run together for colour-blind eyes.
#pragma once

#include <QString>
#include <cstdint>

namespace vanoria {

// The palette a colour of the dialog belongs to: `table` holds `count` colours and the dialog
// changes entry `index`.
struct PaletteContext {
    const uint32_t* table = nullptr;
    int count = 0;
    int index = 0;
};

// One line per palette colour that runs together with entry `index` when it is `color`,
// naming both numbers and the forms of vision; empty when none does.
QString ConfusableWarning(const PaletteContext& palette, uint32_t color);

}  // namespace vanoria
