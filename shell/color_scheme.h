// The palettes the program is drawn with: the platform's own, or a light or a dark one of ours.
#pragma once

#include <QPalette>

#include "shell/settings.h"

namespace vanoria {

// Our two fixed palettes, for the Fusion style.
QPalette LightSchemePalette();
QPalette DarkSchemePalette();

// Sets the application's style and palette for `scheme` (a ColorSchemeChoice; anything else is
// the platform's). The platform's style is remembered at the first call, so that the system
// choice brings it back; every widget and view follows the application palette.
void ApplyColorScheme(int scheme);

// The button face and highlight that the settings' colour defaults take from a palette.
SystemColors PaletteSystemColors(const QPalette& palette);

// The palette a printed sheet takes its system colours from: the paper stays light whatever
// the screen shows.
QPalette PaperPalette();

}  // namespace vanoria
