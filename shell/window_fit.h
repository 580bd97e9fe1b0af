// Keeps a stored window rectangle on the screen it is shown on.
#pragma once

#include <QRect>

#include "shell/settings.h"

namespace vanoria {

// The rectangle no larger than the area and moved inside it, as little as it takes.
QRect FitIntoArea(const QRect& stored, const QRect& area);

// The rectangle fitted into the available area of the screen under its centre, or of the
// primary screen (unchanged without a screen).
QRect FitOnScreen(const QRect& stored);

// The main window's stored outer rectangle (EditX, EditY, EditWidth, EditHeight) fitted into
// the available area of the screen under its centre, or of the primary screen.
void FitStoredWindowRect(Settings& settings);
// The same for the whole-picture view's stored rectangle and for the stopwatch's place, the
// stopwatch being `stopwatchSize` large: neither may open out of reach.
void FitStoredPopupRects(Settings& settings, QSize stopwatchSize);

}  // namespace vanoria
