// Command dispatch of the main window: each menu id to the operation that does the work.
#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>

#include "analysis/answer_store.h"
#include "dialogs/color_dialog.h"
#include "dialogs/comments_dialog.h"
#include "dialogs/edit_size_dialog.h"
#include "dialogs/fast_threads_dialog.h"
#include "dialogs/scale_dialog.h"
#include "dialogs/version_box.h"
#include "files/file_commands.h"
#include "files/picture_export.h"
#include "files/recent_files.h"
#include "model/clues.h"
#include "model/edit_history.h"
#include "play/color_sum_window.h"
#include "play/hand_solving.h"
#include "print/print_job.h"
#include "shell/aid_commands.h"
#include "shell/app_state.h"
#include "shell/collection_window.h"
#include "shell/frame_window.h"
#include "shell/help_viewer.h"
#include "shell/main_client.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "shell/player_table_commands.h"
#include "shell/print_commands.h"
#include "shell/random_puzzle_command.h"
#include "shell/shell_analysis.h"
#include "shell/tool_commands.h"
#include "views/cell_tiles.h"
#include "views/clue_guard.h"
#include "views/clue_view.h"
#include "views/color_symbol_option.h"
#include "views/edit_steps.h"
#include "views/number_fonts.h"
#include "views/number_input.h"
#include "views/picture_view.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

namespace vanoria {
namespace {

// Carries out the main window's menu commands. Command is the entry: ids held off during an
// analysis are dropped, recent-file ids go to OpenRecent by range, and the switch handles the rest
// or passes it to the analysis commands. Size, comment and invert commands put their change
// between BeginEdit and CommitEdit, which makes it an undo step. UndoCommand walks the steps, and
// FollowUndo refreshes the views by what changed. View commands write to the settings and rebuild
// what depends on them. ShowLayerForMode reloads the working layer before a mode switch.
void ShowLayerForMode(Model& model, int mode) {
    // The variant chosen has to leave progress and picture alone, since the loop reads them next.
    ClearCells(model, ClearVariant::ClearWorkingAndBefore);
    for (int x = 0; x < model.DrawSize.x; ++x) {
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            // Solving goes on from the kept progress and its marks; otherwise the picture itself
            // is shown, without marks.
            if (mode == kModeSolving) {
                cell.shown = cell.progress;
                cell.mark = cell.progressMark;
            } else {
                cell.shown = cell.picture;
                cell.mark = 0;
            }
        }
    }
}

// A colour of the picture view chosen anew; the cell tiles follow it.
void ChangeViewColor(QWidget* owner, const char* caption, uint32_t& color) {
    uint32_t chosen =
        ChangeColor(owner, QCoreApplication::translate("MainCommands", caption), color);
    if (chosen == color) return;
    color = chosen;
    RecreateCellTiles();
    RepaintPictureCells();
}

}  // namespace

void MainWindow::ChangeMagnification() {
    Settings& settings = App().settings;
    EditorState& editor = Editor();
    int old = settings.EditMag;
    ScaleChoice choice = ChooseScale(this, QCoreApplication::translate("MainCommands", "表示倍率"),
                                     kMinEditMag, kMaxEditMag, old);
    if (!choice.changed) return;
    ApplyMagnification(choice.value, choice.value * editor.scrollX / old,
                       choice.value * editor.scrollY / old);
}

void MainWindow::ApplyMagnification(int mag, int scrollX, int scrollY) {
    Settings& settings = App().settings;
    EditorState& editor = Editor();
    settings.EditMag = int16_t(mag);
    DeleteNumberFonts();
    CreateNumberFonts();
    editor.scrollX = scrollX;
    editor.scrollY = scrollY;
    editor.columnClueScroll = 0;
    editor.rowClueScroll = 0;
    ComputeLayout(false);
    UpdatePictureScrollRanges(0);
    RedrawCellTiles();
    client_->UpdateMarkers();
    PlaceChildWindows();
}

void MainWindow::EditSizesCommand() {
    // The step is opened before the dialog, because EditSizes changes the model itself.
    BeginEdit();
    const int edited = EditSizes(this, App().model);
    // Lines cut off or added change what the colour sums count.
    if (edited) ComputeTotals(App().model);
    CommitEdit();
    // CommitEdit has run by now even when nothing was edited, so the step opened above is closed
    // in both cases.
    if (!edited) return;
    ComputeLayout(true);
    PlaceChildWindows();
    UpdatePictureScrollRanges(1);
    RepaintColumnClues();
    RepaintRowClues();
    RepaintPictureCells();
}

void MainWindow::SwitchModeCommand() {
    int mode = ChooseMode(this, 0, QPoint(App().settings.EditX, App().settings.EditY));
    if (mode == 0) return;
    // The switch takes the undo history with it: unsaved changes that could still be undone
    // are asked about first, and キャンセル stays in this mode with everything as it was.
    const EditHistory& history = App().history;
    const bool stepsToLose = HistoryCanUndo(history) || HistoryCanRedo(history);
    if (stepsToLose &&
        !SavePrompt(this, QCoreApplication::translate(
                              "MainCommands", "画面を切り替えると、元に戻せなくなります。")))
        return;
    EnterMode(mode);
}

void MainWindow::EnterMode(int mode) {
    ShowLayerForMode(App().model, mode);
    // The steps were taken on the other mode's layer: they would bring it back into this one.
    HistoryClear(App().history, !App().model.documentChanged);
    SetMode(frame_, mode);
}

void MainWindow::UndoCommand(bool redo) {
    AppState& app = App();
    EndPictureDrag();
    // An open number input would apply its text to a line the undo may have changed.
    if (Editor().numberInputOpen) vanoria::CloseNumberInput();
    const HistoryChange change =
        redo ? HistoryRedo(app.history, app.model) : HistoryUndo(app.history, app.model);
    if (!change.applied) return;
    // The answers found belong to the clues as they were.
    AnswerStoreClear(app.model);
    ForgetKeptAnswers();
    ComputeTotals(app.model);
    FollowUndo(change);
    HistoryChanged();
}

// Sizes come first, because the later repaints need the new layout. One flag can call for several
// parts: a header change alone redraws tiles, toolbox and swatches and then clues and cells, while
// a change of cells alone repaints just the picture and the whole view.
void MainWindow::FollowUndo(const HistoryChange& change) {
    if (change.sizes) {
        ComputeLayout(true);
        PlaceChildWindows();
        UpdatePictureScrollRanges(1);
        UpdateClueScrollRange(true);
        UpdateClueScrollRange(false);
        InvalidateWholePictureView();
    }
    if (change.header) {
        RedrawCellTiles();
        RedrawWholeViewTiles();
        RepaintToolbox();
        RepaintColorSumSwatches();
    }
    if (change.lines || change.header) {
        RepaintColumnClues();
        RepaintRowClues();
    }
    if (change.cells || change.header) {
        RepaintPictureCells();
        RepaintWholeViewCells();
    }
}

int MainWindow::OpenRecent(int index) {
    AppState& app = App();
    // The range is tested first, so the array is not read outside its slots; an empty slot opens
    // nothing.
    if (index < 0 || index >= kRecentFileSlots || app.settings.recentFiles[index].empty()) return 0;
    // The path is passed by value: OpenAndRemember changes the very list this string sits in, and
    // a reference could change under it.
    return OpenAndRemember(app.settings.recentFiles[index]);
}

// The path becomes the document's name only once it is read, so that a save asked for first
// goes to the document's own file.
int MainWindow::OpenAndRemember(std::string path) {
    AppState& app = App();
    bool documentKept = false;
    const int opened = OpenPuzzle(this, path, &documentKept);
    if (opened) {
        RecentPutFirst(app.settings, path);
        TakeCurrentFromRecent(0);
    } else if (!documentKept) {
        // A file that was not even tried stays in the list.
        RecentRemove(app.settings, path);
    }
    RebuildRecentMenu();
    if (opened) vanoria::CloseNumberInput();
    return opened;
}

void MainWindow::Command(int id) {
    AppState& app = App();
    if (AnalysisBusy() && HeldOffDuringAnalysis(id)) return;
    if (id >= kCmdRecentFirst && id <= kCmdRecentLast) {
        OpenRecent(id - kCmdRecentFirst);
        return;
    }
    switch (id) {
        case kCmdNew:
            // A cancelled question keeps the number input open with what was typed in it.
            if (NewPuzzle(this)) vanoria::CloseNumberInput();
            break;
        case kCmdRandomPuzzle:
            if (RandomPuzzleCommand(this)) vanoria::CloseNumberInput();
            break;
        case kCmdCollection:
            ShowCollectionWindow(this);
            break;
        case kCmdOpen:
            if (OpenFileDialog(this)) {
                RecentPutFirst(app.settings, app.currentPath);
                TakeCurrentFromRecent(0);
                RebuildRecentMenu();
                vanoria::CloseNumberInput();
            }
            break;
        case kCmdSave:
            SaveCommand(this);
            if (!app.currentPath.empty()) {
                RecentPutFirst(app.settings, app.currentPath);
                TakeCurrentFromRecent(0);
                RebuildRecentMenu();
            }
            break;
        case kCmdSaveAs:
            SaveAsDialog(this);
            break;
        case kCmdExportPicture:
            ExportPictureCommand(this, CurrentSheetStyle());
            break;
        case kCmdExit:
        case kCmdClose:
            // Queued, as a posted close message: the frame destroys this window.
            QMetaObject::invokeMethod(frame_, &FrameWindow::Close, Qt::QueuedConnection);
            break;
        case kCmdSwitchMode:
            SwitchModeCommand();
            break;
        case kCmdPrintScale: {
            ScaleChoice choice =
                ChooseScale(this, QCoreApplication::translate("MainCommands", "印刷倍率"),
                            kMinPrintMag, kMaxPrintMag, app.settings.PrintMag);
            if (choice.changed) app.settings.PrintMag = int16_t(choice.value);
            break;
        }
        case kCmdPrintProblem:
            PrintSheetCommand(this, kProblemSheet);
            break;
        case kCmdPrintAnswer:
            PrintSheetCommand(this, kAnswerSheet);
            break;
        case kCmdExportPdf:
            ExportPdfCommand(this);
            break;
        case kCmdPrinterSetup:
            PrinterSetup(this);
            break;
        case kCmdEditSize:
            EditSizesCommand();
            break;
        case kCmdComments:
            BeginEdit();
            if (EditComments(this, app.model)) UpdateTitle();
            CommitEdit();
            break;
        case kCmdUndo:
        case kCmdRedo:
            UndoCommand(id == kCmdRedo);
            break;
        case kCmdViewScale:
            ChangeMagnification();
            break;
        case kCmdSpaceColor:
            ChangeViewColor(this, QT_TRANSLATE_NOOP("MainCommands", "スペース色の変更"),
                            app.settings.EditSpaceColor);
            break;
        case kCmdClearColor:
            ChangeViewColor(this, QT_TRANSLATE_NOOP("MainCommands", "無表示色の変更"),
                            app.settings.EditClearColor);
            break;
        case kCmdToolboxPopup:
            ToggleToolboxPopup(*this);
            break;
        case kCmdWholeViewPopup:
            ToggleWholePictureView(this, WholeViewClosedByUser);
            Action(kCmdWholeViewPopup)->setChecked(app.settings.AllViewPopup);
            break;
        case kCmdTimerReset:
            if (Mode() == kModeSolving) ResetHandSolving();
            break;
        case kCmdInsertLine:
            Editor().pendingLineCommand = kLineCommandInsert;
            break;
        case kCmdDeleteLine:
            Editor().pendingLineCommand = kLineCommandDelete;
            break;
        case kCmdInvert:
            BeginEdit();
            if (AskBeforePictureEdit() != PictureEditPermission::kCancelled) {
                InvertPicture(app.model);
                app.model.documentChanged = 1;
            }
            CommitEdit();
            RepaintPictureCells();
            break;
        case kCmdNumberFont:
            ChooseNumberFont(this);
            break;
        case kCmdFastThreads:
            // Written with the other settings at exit; the next count reads it as it starts.
            if (std::optional<int> threads = ChooseFastThreads(this, app.settings.FastThreads))
                app.settings.FastThreads = int16_t(*threads);
            break;
        case kCmdColorBoxes:
            Action(kCmdColorBoxes)->setChecked(ToggleColorBoxes());
            break;
        case kCmdColorSymbols:
            Action(kCmdColorSymbols)->setChecked(ToggleColorSymbols());
            break;
        case kCmdRules:
            ShowHelpFile(this, QStringLiteral("lgcRule"));
            break;
        case kCmdAbout:
            ShowHelpFile(this, QStringLiteral("KivNemwa"));
            break;
        case kCmdCheck:
            ShowColorSumWindow(this);
            break;
        case kCmdVersion:
            ShowVersionBox(this);
            break;
        default:
            if (RunPlayerTableCommand(*this, id)) break;
            RunAnalysisMenuCommand(this, id);
            break;
    }
}

}  // namespace vanoria
