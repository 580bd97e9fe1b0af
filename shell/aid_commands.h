// The aids of the analysis menu: where answers differ and stepping through them, making the
// puzzle unique, repairing it, line logic alone, and the player's hint and mistake check.
#pragma once

class QMenu;
class QWidget;

namespace vanoria {

bool IsAidCommand(int id);
void RunAidCommand(QWidget* window, int id);
// After an analysis command has ended: keeps its answers and, for several, shows where they
// differ.
void AidsAfterAnalysis();
// After an undo or redo: the kept answers and where they differ belong to a state gone.
void ForgetKeptAnswers();
// Greys what cannot run now each time the pull-down opens.
void ConnectAidMenu(QMenu* menu);

}  // namespace vanoria
