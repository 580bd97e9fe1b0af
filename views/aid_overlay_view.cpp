// Every mark is drawn twice, dark under light, so that it reads on every palette colour.
#include "views/aid_overlay_view.h"

#include "analysis/aids/aid_overlay.h"
#include "model/puzzle_model.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

const QColor kDark(0, 0, 0);
const QColor kLight(255, 255, 255);
const QColor kWrong(230, 0, 0);

void DoubleFrame(QPainter& painter, const QRect& r, int width) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kDark, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(r.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    if (r.width() <= 2 * width + 1) return;
    const QRect inner = r.adjusted(width, width, -width, -width);
    painter.setPen(QPen(kLight, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(inner.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}

void Hatch(QPainter& painter, const QRect& r) {
    painter.fillRect(r, QBrush(kLight, Qt::FDiagPattern));
    painter.fillRect(r, QBrush(kDark, Qt::BDiagPattern));
}

void Cross(QPainter& painter, const QRect& r) {
    const QRect inner = r.adjusted(1, 1, -2, -2);
    for (const auto& [color, width] : {std::pair{kLight, 3}, std::pair{kWrong, 1}}) {
        painter.setPen(QPen(color, width));
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
}

QRect LineRect(const Model& model, const AidOverlay& overlay,
               const std::function<QRect(int, int)>& cellRect) {
    const int last = overlay.lineIsColumn ? model.DrawSize.y - 1 : model.DrawSize.x - 1;
    const QRect first =
        overlay.lineIsColumn ? cellRect(overlay.line, 0) : cellRect(0, overlay.line);
    const QRect end =
        overlay.lineIsColumn ? cellRect(overlay.line, last) : cellRect(last, overlay.line);
    return first.united(end);
}

}  // namespace

void PaintAidOverlay(QPainter& painter, const Model& model,
                     const std::function<QRect(int x, int y)>& cellRect) {
    const bool held = TheAidOverlay().kind != OverlayKind::None;
    const AidOverlay* overlay = CurrentAidOverlay(model);
    // An overlay the puzzle moved past may still stand in parts of the screen this paint does
    // not cover: both views are drawn again whole.
    if (held && TheAidOverlay().kind == OverlayKind::None) RefreshAidOverlay();
    if (!overlay) return;
    painter.save();
    if (overlay->line >= 0) DoubleFrame(painter, LineRect(model, *overlay, cellRect), 2);
    for (const FastCell& cell : overlay->cells) {
        const QRect r = cellRect(cell.x, cell.y);
        if (r.isEmpty()) continue;
        switch (overlay->kind) {
            case OverlayKind::Undecided:
                Hatch(painter, r);
                break;
            case OverlayKind::Mistakes:
                Cross(painter, r);
                break;
            case OverlayKind::Hint:
            case OverlayKind::Changed:
                DoubleFrame(painter, r, 2);
                break;
            default:
                DoubleFrame(painter, r, 1);
                break;
        }
    }
    painter.restore();
}

void RefreshAidOverlay() {
    if (PictureView* view = Editor().pictureView) view->viewport()->update();
    if (WholePictureView* whole = TheWholePictureView()) whole->Cells()->update();
}

}  // namespace vanoria
