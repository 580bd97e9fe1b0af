// The print items of the File menu, with what the program knows put into a print request.
#include "shell/print_commands.h"

#include <QPalette>

#include "files/file_dialogs.h"
#include "print/pdf_export.h"
#include "print/print_job.h"
#include "shell/app_state.h"
#include "shell/color_scheme.h"
#include "views/number_fonts.h"
#include "views/raster_ops.h"

namespace vanoria {
namespace {

// Collects the puzzle, the print settings, the sheet style and the document's path from the
// application state into a PrintRequest, and hands it to the printer or the PDF export. Both
// commands build a new request on each call, so changed settings count from the next job.
PrintRequest RequestFor(int sheet) {
    const AppState& app = App();
    PrintRequest request;
    // A pointer to the live model, not a copy: a job sees whatever the model holds while it runs.
    request.model = &app.model;
    request.sheet = sheet;
    request.magnification = app.settings.PrintMag;
    request.style = CurrentSheetStyle();
    request.documentPath = QString::fromStdString(app.currentPath);
    return request;
}

}  // namespace

SheetStyle CurrentSheetStyle() {
    SheetStyle style;
    style.font = NumberFontDescription();
    style.colorNumBorder = App().settings.ColorNumBorder;
    style.colorSymbols = App().settings.ColorSymbols;
    style.background = ColorRefFromRgb(PaperPalette().color(QPalette::Light).rgb());
    return style;
}

void PrintSheetCommand(QWidget* owner, int sheet) {
    PrintPuzzle(owner, RequestFor(sheet));
}

void ExportPdfCommand(QWidget* owner) {
    ExportPdf(owner, RequestFor(kProblemSheet),
              DialogStartFolder(App().currentFolder, &App().settings));
}

}  // namespace vanoria
