// What the analysis asks of the user interface: texts of the result dialog, cell painting, the
// message pump, the current mode and the message dialog.
#pragma once

#include "model/edit_mode.h"

namespace vanoria {

// The difficulty figure of a run that has none (shown as "-").
constexpr long kNoDifficulty = -1;

// The work a count has done so far, for its progress line: trial placements of the search and
// cells probed by the fast engine.
struct AnalysisWork {
    long branches = 0;
    long probes = 0;
};

// Every call has a do-nothing default, so that a headless host only overrides what it needs.
struct AnalysisHost {
    virtual ~AnalysisHost() = default;

    // The result dialog: status (1042), difficulty (1043), algorithm (1044) and button texts.
    // Texts are UTF-8.
    virtual void SetStatusText(const char* text) { (void)text; }
    virtual void SetDifficultyText(long value) { (void)value; }
    virtual void SetAlgorithmText(const char* text) { (void)text; }
    virtual void SetStopButtonText(const char* text) { (void)text; }
    virtual int IsResultDialogOpen() { return 1; }
    virtual void OpenResultDialog() {}
    // A count's progress: begun once the command is accepted, noted at every pump, ended with
    // the totals.
    virtual void BeginWork() {}
    virtual void NoteWork(const AnalysisWork& work) { (void)work; }
    virtual void EndWork(const AnalysisWork& work) { (void)work; }

    // A cell proved blank, a cell coloured (hasColor 0 repaints it blank).
    virtual void PaintMarkedCell(int x, int y) { (void)x, (void)y; }
    virtual void PaintColoredCell(int x, int y, int hasColor) { (void)x, (void)y, (void)hasColor; }
    // Background and grid of the picture view before a run, and the invalidations after one.
    virtual void RepaintPictureGrid() {}
    virtual void InvalidatePictureView() {}
    virtual void InvalidateWholeView() {}
    // Device context of the picture view held for the painters from the start of a run to its
    // end; the pump releases it around the messages it dispatches.
    virtual void BeginCellPainting() {}
    virtual void EndCellPainting() {}

    // Lets the user interface run; returns 1 when the host itself wants the analysis to stop
    // (a signal, a closing program). Handlers it dispatches may also set the stop request.
    virtual int PumpMessages() { return 0; }

    // kModeNone when there is no main window.
    virtual int CurrentMode() { return kModePicture; }
    // The modal message dialog (UTF-8).
    virtual void ShowMessage(const char* text) { (void)text; }
    // Check mark of the algorithm menu: the item with this id gets it, the others lose it.
    virtual void CheckAlgorithmItem(int menuId) { (void)menuId; }
};

}  // namespace vanoria
