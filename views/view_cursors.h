// The mouse cursors of the views; the main window hands in the program's own pictures.
#pragma once

#include <QCursor>

namespace vanoria {

struct ViewCursors {
    QCursor drawMagic{Qt::CrossCursor};  // over cells in picture and solving mode
    QCursor numInsert{Qt::PointingHandCursor};
    QCursor numDelete{Qt::ForbiddenCursor};
    QCursor numEdit{Qt::IBeamCursor};
};

// Replace the members before the views first show a cursor.
ViewCursors& Cursors();

}  // namespace vanoria
