// The device pixel ratio the picture and clue views draw at, and what follows a new one.
#include "views/pixel_ratio.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/editor_state.h"
#include "views/number_fonts.h"
#include "views/picture_view.h"

namespace vanoria {

void AdoptPixelRatio(double ratio) {
    EditorState& e = Editor();
    if (ratio <= 0 || ratio == e.pixelRatio) return;
    e.pixelRatio = ratio;
    RedrawCellTiles();
    SizeNumberFonts();
    for (BufferedView* view :
         {static_cast<BufferedView*>(e.pictureView), static_cast<BufferedView*>(e.columnClueView),
          static_cast<BufferedView*>(e.rowClueView)})
        if (view) view->Invalidate(0, 0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { Editor().listener->PixelRatioChanged(); },
        Qt::QueuedConnection);
}

}  // namespace vanoria
