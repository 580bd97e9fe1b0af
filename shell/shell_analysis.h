// What the shell asks of the analysis windows: menu commands, texts, the close of the program.
#pragma once

class QWidget;

namespace vanoria {

// Joins the analysis windows to the program (after the puzzle is allocated) and parts them.
void InstallShellAnalysis();
void RemoveShellAnalysis();

// 1 when the command id is one the analysis windows handle and they are built.
bool AnalysisCommandBuilt(int id);
// Runs an analysis menu command (1013, 40030..40033, 40035, 40036); other ids are ignored.
void RunAnalysisMenuCommand(QWidget* mainWindow, int id);
// Selects an algorithm item with its check mark (the main window selects "自動" at creation).
void SelectAlgorithm(QWidget* mainWindow, int id);
// "未計算" and difficulty 0, after a new or opened puzzle.
void ResetAnalysisTexts();
void SetAnalysisStatusText(const char* utf8Text);
// The program is closing: a running count stops after its current run. True while one runs.
bool StopAnalysisForClose();

}  // namespace vanoria
