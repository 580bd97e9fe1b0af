// The program's pictures, cursors and icon, found by their resource names (without regard to case).
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace vanoria {

// A null image when there is no such picture ("NumUpBmp", "PencilUpBmp", "LogicVersion",
// "LogicStopWatchUp", ...). Scale 2 and 3 give the same picture drawn with 2 or 3 pixels to
// each of its pixels.
QImage LoadBitmapResource(const QString& name, int scale = 1);
// The picture for a screen of `ratio` device pixels to a logical one: the drawing of the
// nearest scale at or above the ratio, smoothly scaled down to the ratio between scales. Its
// pixels are device pixels (its own devicePixelRatio is 1).
QImage LoadBitmapForRatio(const QString& name, double ratio);
// "NumInsertCursor", "NumDeleteCursor", "NumEditCursor" (hot spot top-left) and
// "DrawMagicCursor" (hot spot bottom-left); the arrow when there is no such cursor.
QCursor LoadCursorResource(const QString& name);
// "LOGIC_ICON".
QIcon ProgramIcon();
// Resource path of a help file by its base name ("lgcRule", "KivNemwa"); empty when missing.
QString HelpFilePath(const QString& baseName);

}  // namespace vanoria
