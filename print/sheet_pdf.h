// A sheet as a one-page PDF document, for the command-line tool and the desktop's export.
#pragma once

#include <QByteArray>
#include <QPageSize>

#include "print/print_page.h"

namespace vanoria {

// Fine enough that the 0.1 mm lines keep their thickness in whole pixels.
constexpr int kPdfResolution = 600;

struct PdfSheet {
    int sheet = kProblemSheet;
    int magnification = 300;
    SheetStyle style;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    bool fitPage = false;  // a page just large enough for the whole sheet instead of pageSize
};

// What the writing found.
struct PdfResult {
    int written = 0;  // 1 when `pdf` holds the document
    int fits = 1;     // 0 when part of the sheet was cut off at the page's edges
};

// The printable area of such a page: the whole page, at kPdfResolution.
PageGeometry PdfPageGeometry(const Model& model, const PdfSheet& request);

// Needs a QGuiApplication (fonts). The page has no margins of its own: the sheet keeps 10 mm.
PdfResult WriteSheetPdf(const Model& model, const PdfSheet& request, QByteArray& pdf);

}  // namespace vanoria
