// "PDFに書き出す...": the problem or answer sheet written as a PDF file the user names.
#pragma once

#include <QString>

#include "print/print_job.h"

class QWidget;

namespace vanoria {

// Asks which sheet, the name of the file (the save dialog asks before replacing one) and, when
// the sheet does not fit the kept printer's paper, whether to write it cut off. The file is
// replaced whole or not at all. 1 when written.
int ExportPdf(QWidget* owner, const PrintRequest& request, const QString& folder);

// Which sheet to write: kProblemSheet, kAnswerSheet, or -1 after Cancel; its check box sets
// HeadingWanted.
int ChooseExportSheet(QWidget* owner);

}  // namespace vanoria
