// The title and comment printed above a sheet's grid.
#include "print/sheet_heading.h"

#include <QFontMetrics>
#include <QPainter>

#include "model/sjis.h"
#include "print/print_page.h"

namespace vanoria {
namespace {

constexpr double kTitleLineMm = 7.0;
constexpr double kCommentLineMm = 5.0;
constexpr double kHeadingGapMm = 3.0;  // between the heading and the grid
constexpr double kGlyphShare = 0.75;   // of a line's height, for the letters themselves
constexpr double kSideMm = 10.0;       // the heading keeps the page's side margins

QString FieldText(const char* field) {
    return QString::fromStdString(SjisFieldToUtf8(field, kCommentBytes)).trimmed();
}

// One line of text centred in `band`, elided to its width.
void DrawLine(QPainter& painter, const QRect& band, const QString& text, QFont font) {
    font.setPixelSize(std::max(1, int(band.height() * kGlyphShare)));
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, band.width()));
}

}  // namespace

SheetHeading HeadingOf(const Model& model, int sheet, bool wanted) {
    SheetHeading heading;
    if (!wanted) return heading;
    heading.title = FieldText(model.problemComment);
    if (sheet == kAnswerSheet) heading.comment = FieldText(model.answerComment);
    return heading;
}

double HeadingMm(const SheetHeading& heading) {
    if (heading.Empty()) return 0;
    return (heading.title.isEmpty() ? 0 : kTitleLineMm) +
           (heading.comment.isEmpty() ? 0 : kCommentLineMm) + kHeadingGapMm;
}

void DrawHeading(QPainter& painter, const SheetLayout& layout, const SheetHeading& heading,
                 const QFont& face) {
    if (heading.Empty()) return;
    const double ppm = layout.page.pixelsPerMmY;
    const int side = int(kSideMm * layout.page.pixelsPerMmX);
    const int width = std::max(1, layout.page.width - 2 * side);
    double top = layout.topMargin - HeadingMm(heading) * ppm;
    painter.save();
    painter.setPen(Qt::black);
    if (!heading.title.isEmpty()) {
        QFont bold = face;
        bold.setBold(true);
        DrawLine(painter, QRect(side, int(top), width, int(kTitleLineMm * ppm)), heading.title,
                 bold);
        top += kTitleLineMm * ppm;
    }
    if (!heading.comment.isEmpty())
        DrawLine(painter, QRect(side, int(top), width, int(kCommentLineMm * ppm)), heading.comment,
                 face);
    painter.restore();
}

}  // namespace vanoria
