// The analysis host of the desktop: texts to the result window, cells to the picture view.
#include "analysis/desktop_analysis_host.h"

#include <QCoreApplication>

#include "analysis/analysis_run.h"
#include "analysis/core_words.h"
#include "analysis/logic_stat_window.h"

namespace vanoria {

void DesktopAnalysisHost::SetStatusText(const char* text) {
    vanoria::SetStatusText(CoreWords(text));
}

void DesktopAnalysisHost::SetDifficultyText(long value) {
    // The qualified name matters: a plain SetDifficultyText would find this member and call itself
    // without end.
    vanoria::SetDifficultyText(value);
}

void DesktopAnalysisHost::SetAlgorithmText(const char* text) {
    vanoria::SetAlgorithmText(CoreWords(text));
}

void DesktopAnalysisHost::SetStopButtonText(const char* text) {
    vanoria::SetStopButtonText(CoreButtonWords(text));
}

int DesktopAnalysisHost::IsResultDialogOpen() {
    return IsLogicStatOpen() ? 1 : 0;
}

void DesktopAnalysisHost::OpenResultDialog() {
    OpenLogicStat(owner_);
}

void DesktopAnalysisHost::PaintMarkedCell(int x, int y) {
    if (hooks_.paintMarkedCell) hooks_.paintMarkedCell(x, y);
}

void DesktopAnalysisHost::PaintColoredCell(int x, int y, int hasColor) {
    if (hooks_.paintColoredCell) hooks_.paintColoredCell(x, y, hasColor);
}

void DesktopAnalysisHost::RepaintPictureGrid() {
    if (hooks_.repaintPictureGrid) hooks_.repaintPictureGrid();
}

void DesktopAnalysisHost::InvalidatePictureView() {
    if (hooks_.invalidatePictureView) hooks_.invalidatePictureView();
}

void DesktopAnalysisHost::InvalidateWholeView() {
    if (hooks_.invalidateWholeView) hooks_.invalidateWholeView();
}

void DesktopAnalysisHost::EndCellPainting() {
    if (hooks_.flushPictureView) hooks_.flushPictureView();
}

int DesktopAnalysisHost::PumpMessages() {
    if (hooks_.flushPictureView) hooks_.flushPictureView();
    // Slots run inside this call, so the dialog or a stop request may have changed by the time it
    // returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return 0;
}

int DesktopAnalysisHost::CurrentMode() {
    return hooks_.currentMode ? hooks_.currentMode() : kModeNone;
}

void DesktopAnalysisHost::ShowMessage(const char* text) {
    if (hooks_.showMessage) hooks_.showMessage(text);
}

void DesktopAnalysisHost::CheckAlgorithmItem(int menuId) {
    if (!hooks_.checkMenuItem) return;
    // Clearing the four items first leaves one algorithm checked, whichever was checked before.
    for (int id : {kMenuAlgorithmSequential, kMenuAlgorithmExtended, kMenuAlgorithmAuto,
                   kMenuAlgorithmFast}) {
        hooks_.checkMenuItem(id, false);
    }
    hooks_.checkMenuItem(menuId, true);
}

}  // namespace vanoria
