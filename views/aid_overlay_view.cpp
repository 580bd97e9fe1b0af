// Every mark is drawn twice, the palette's text colour under its base (dark under light in a
// light palette), so that it reads on every colour of the puzzle.
#include "views/aid_overlay_view.h"

#include "analysis/aids/aid_overlay.h"
#include "model/puzzle_model.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/view_colors.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

const QColor kWrong(230, 0, 0);

// The outer and the inner colour of every mark.
struct MarkInks {
    QColor outer, inner;
};

MarkInks CurrentInks() {
    const ViewColors colors = CurrentViewColors();
    return {QColor::fromRgb(colors.baseText), QColor::fromRgb(colors.base)};
}

void DoubleFrame(QPainter& painter, const MarkInks& inks, const QRect& r, int width) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(inks.outer, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(r.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    if (r.width() <= 2 * width + 1) return;
    const QRect inner = r.adjusted(width, width, -width, -width);
    painter.setPen(QPen(inks.inner, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(inner.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}

void Hatch(QPainter& painter, const MarkInks& inks, const QRect& r) {
    painter.fillRect(r, QBrush(inks.inner, Qt::FDiagPattern));
    painter.fillRect(r, QBrush(inks.outer, Qt::BDiagPattern));
}

void Cross(QPainter& painter, const MarkInks& inks, const QRect& r) {
    const QRect inner = r.adjusted(1, 1, -2, -2);
    for (const auto& [color, width] : {std::pair{inks.inner, 3}, std::pair{kWrong, 1}}) {
        painter.setPen(QPen(color, width));
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
}

// Joins the first and last cells' rectangles. QRect::united ignores an empty one, so with one end
// off screen only the other remains.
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
    const MarkInks inks = CurrentInks();
    if (overlay->line >= 0) DoubleFrame(painter, inks, LineRect(model, *overlay, cellRect), 2);
    for (const FastCell& cell : overlay->cells) {
        const QRect r = cellRect(cell.x, cell.y);
        if (r.isEmpty()) continue;
        switch (overlay->kind) {
            case OverlayKind::Undecided:
                Hatch(painter, inks, r);
                break;
            case OverlayKind::Mistakes:
                Cross(painter, inks, r);
                break;
            case OverlayKind::Hint:
            case OverlayKind::Changed:
                DoubleFrame(painter, inks, r, 2);
                break;
            default:
                DoubleFrame(painter, inks, r, 1);
                break;
        }
    }
    painter.restore();
}

// update() only schedules a paint, so calling this from within a paint does not recurse.
void RefreshAidOverlay() {
    if (PictureView* view = Editor().pictureView) view->viewport()->update();
    if (WholePictureView* whole = TheWholePictureView()) whole->Cells()->update();
}

}  // namespace vanoria
