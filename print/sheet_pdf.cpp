// A sheet drawn on the one page of a PDF document held in memory.
#include "print/sheet_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace vanoria {
namespace {

// The PDF keeps page sizes in whole points: rounded up, so that the sheet still fits.
QPageSize FitPage(const Model& model, const PdfSheet& request) {
    constexpr double kPointsPerMm = 72 / 25.4;
    const QSizeF mm = FitPageSizeMm(model, request.magnification,
                                    SheetHeadingMm(model, request.sheet, request.style));
    const QSize points(int(std::ceil(mm.width() * kPointsPerMm)),
                       int(std::ceil(mm.height() * kPointsPerMm)));
    return QPageSize(points, QString(), QPageSize::ExactMatch);
}

// The writer's resolution and page: no margins, the sheet keeps its own.
void SetUpWriter(QPdfWriter& writer, const Model& model, const PdfSheet& request) {
    writer.setResolution(kPdfResolution);
    const QPageSize page = request.fitPage ? FitPage(model, request) : request.pageSize;
    writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
}

}  // namespace

PageGeometry PdfPageGeometry(const Model& model, const PdfSheet& request) {
    QBuffer nowhere;
    QPdfWriter writer(&nowhere);
    SetUpWriter(writer, model, request);
    return GeometryOf(writer);
}

PdfResult WriteSheetPdf(const Model& model, const PdfSheet& request, QByteArray& pdf) {
    PdfResult result;
    pdf.clear();
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return result;
    QPdfWriter writer(&buffer);
    SetUpWriter(writer, model, request);
    QPainter painter;
    if (!painter.begin(&writer)) return result;
    const PageGeometry geometry = GeometryOf(writer);
    result.fits =
        SheetFits(PlaceSheet(geometry, model, request.magnification, request.sheet, request.style));
    NeverStop poll;
    DrawPuzzlePage(painter, geometry, model, request.magnification, request.sheet, request.style,
                   poll);
    result.written = painter.end() ? 1 : 0;
    return result;
}

}  // namespace vanoria
