// Everything the program draws itself follows a change of the application palette: a scheme
// chosen from the menu or a new theme of the platform.
#pragma once

class QPalette;

namespace vanoria {

// From now on (installed once) every change of the application palette draws the views, the
// toolbox, the stopwatch and the colour sums again. `defaults` is the palette the settings'
// colour defaults were taken from: a colour the user has left at its default keeps following
// the palette.
void FollowPaletteFrom(const QPalette& defaults);

// Catches up with the application palette now (what a change does, also without one).
void FollowPalette();

}  // namespace vanoria
