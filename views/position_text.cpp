// The toolbox's position box: the cell under the mouse, or the line the number input is on.
#include "views/position_text.h"
#include <QCoreApplication>

#include "views/toolbox.h"

namespace vanoria {

void ShowPositionText(const QString& text) {
    SetToolboxPositionText(text);
}

void ShowLinePosition(bool isColumn, int index) {
    if (index < 0) return;
    ShowPositionText(
        QString::asprintf("%s, %3d",
                          (isColumn ? QCoreApplication::translate("PositionText", "横")
                                    : QCoreApplication::translate("PositionText", "縦"))
                              .toUtf8()
                              .constData(),
                          index + 1));
}

void ShowCellPosition(CellPos cell) {
    if (cell.x < 0 || cell.y < 0) return;
    ShowPositionText(QString::asprintf("%3d, %3d", cell.x + 1, cell.y + 1));
}

}  // namespace vanoria
