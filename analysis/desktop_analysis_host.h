// The desktop's answers to the analysis: the result window, the picture view, the event pump.
#pragma once

#include "analysis/analysis_host.h"
#include "analysis/analysis_progress.h"
#include "analysis/analysis_window_commands.h"

class QWidget;

namespace vanoria {

class DesktopAnalysisHost : public AnalysisHost {
  public:
    explicit DesktopAnalysisHost(const AnalysisViewHooks& hooks) : hooks_(hooks) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }

    void SetStatusText(const char* text) override;
    void SetDifficultyText(long value) override;
    void SetAlgorithmText(const char* text) override;
    void SetStopButtonText(const char* text) override;
    int IsResultDialogOpen() override;
    void OpenResultDialog() override;
    void BeginWork() override { progress_.Begin(); }
    void NoteWork(const AnalysisWork& work) override { progress_.Note(work); }
    void EndWork(const AnalysisWork& work) override { progress_.End(work); }

    void PaintMarkedCell(int x, int y) override;
    void PaintColoredCell(int x, int y, int hasColor) override;
    void RepaintPictureGrid() override;
    void InvalidatePictureView() override;
    void InvalidateWholeView() override;
    void EndCellPainting() override;

    // The painters drew into the view's back buffer; the screen shows it, then the events run.
    int PumpMessages() override;

    int CurrentMode() override;
    void ShowMessage(const char* text) override;
    void CheckAlgorithmItem(int menuId) override;

  private:
    const AnalysisViewHooks& hooks_;
    QWidget* owner_ = nullptr;
    WorkProgress progress_;
};

}  // namespace vanoria
