// The File menu's print items: the puzzle, the settings and the number font handed to a job.
#pragma once

class QWidget;

namespace vanoria {

// "問題の印刷(&Q)" (kProblemSheet) and "解答の印刷(&A)" (kAnswerSheet).
void PrintSheetCommand(QWidget* owner, int sheet);
// "PDFに書き出す...".
void ExportPdfCommand(QWidget* owner);

}  // namespace vanoria
