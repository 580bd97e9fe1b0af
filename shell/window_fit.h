// Keeps a stored window rectangle on the screen it is shown on.
#pragma once

#include <QRect>

#include "shell/settings.h"

namespace vanoria {

// The rectangle no larger than the area and moved inside it, as little as it takes.
QRect FitIntoArea(const QRect& stored, const QRect& area);

// The main window's stored outer rectangle (EditX, EditY, EditWidth, EditHeight) fitted into
// the available area of the screen under its centre, or of the primary screen.
void FitStoredWindowRect(Settings& settings);

}  // namespace vanoria
