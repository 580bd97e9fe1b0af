// The File menu's print items: the puzzle, the settings and the number font handed to a job.
#pragma once

#include "print/print_page.h"

class QWidget;

namespace vanoria {

// "問題の印刷(&Q)" (kProblemSheet) and "解答の印刷(&A)" (kAnswerSheet).
void PrintSheetCommand(QWidget* owner, int sheet);
// "PDFに書き出す...".
void ExportPdfCommand(QWidget* owner);
// How sheets look now: the number font and the settings' number frames.
SheetStyle CurrentSheetStyle();

}  // namespace vanoria
