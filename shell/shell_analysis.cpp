// The analysis windows are not part of the program yet: their commands stay greyed.
#include "shell/shell_analysis.h"

namespace vanoria {

bool AnalysisCommandBuilt(int id) {
    switch (id) {
        case 1013:
        case 40030:
        case 40031:
        case 40032:
        case 40033:
        case 40035:
            return false;
        default:
            return true;
    }
}

void RunAnalysisMenuCommand(QWidget*, int) {}
void SelectAlgorithm(QWidget*, int) {}
void ResetAnalysisTexts() {}
void SetAnalysisStatusText(const char*) {}
void StopAnalysisForClose() {}

}  // namespace vanoria
