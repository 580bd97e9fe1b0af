// The program's pictures, cursors and icon, found by their resource names (without regard to case).
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace vanoria {

// A null image when there is no such picture ("NumUpBmp", "PencilUpBmp", "LogicVersion",
// "LogicStopWatchUp", ...).
QImage LoadBitmapResource(const QString& name);
// "NumInsertCursor", "NumDeleteCursor", "NumEditCursor" (hot spot top-left) and
// "DrawMagicCursor" (hot spot bottom-left); the arrow when there is no such cursor.
QCursor LoadCursorResource(const QString& name);
// "LOGIC_ICON".
QIcon ProgramIcon();
// Resource path of a help file by its base name ("lgcRule", "KivNemwa"); empty when missing.
QString HelpFilePath(const QString& baseName);

}  // namespace vanoria
