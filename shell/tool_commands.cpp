// The toolbox's place in the main window, and the file commands' ties to the main window.
#include "shell/tool_commands.h"

#include <QAction>
#include <QMetaObject>

#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "imaging/desktop_import.h"
#include "play/color_sum_window.h"
#include "play/stopwatch.h"
#include "shell/app_state.h"
#include "shell/collection_session.h"
#include "shell/main_client.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/message_dialog.h"
#include "shell/repair_dialog.h"
#include "shell/shell_analysis.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/picture_view.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

namespace vanoria {
namespace {

void RepaintViews() {
    RepaintColumnClues();
    RepaintRowClues();
    RepaintPictureCells();
}

// What the file commands ask of the main window.
class DesktopFileHost : public FileCommandHost {
  public:
    int Mode() const override { return TheMainWindow() ? Editor().mode : 0; }
    void UpdateTitle() override { vanoria::UpdateTitle(); }
    void ResetAnalysisTexts() override { vanoria::ResetAnalysisTexts(); }
    void RefreshAfterNew() override {
        HistoryClear(App().history, 1);
        RefreshForNewDocument(false);
    }
    void RefreshAfterOpen() override {
        EndImportStep();
        RefreshForNewDocument(true);
        if (repairAfterImport_) RepairWhenOpened();
        repairAfterImport_ = false;
    }
    void DocumentSaved() override {
        HistoryMarkSaved(App().history);
        CollectionPuzzleSaved();
    }
    int RunSaveCommand(QWidget* owner) override {
        const int saved = FileCommandHost::RunSaveCommand(owner);
        if (MainWindow* w = TheMainWindow()) w->RebuildRecentMenu();
        return saved;
    }
    // The import is a step of the history, ended once the open has taken the new document
    // in; a failed one leaves the model as it was, and so no step.
    int ImportImageFile(const std::string& path) override {
        ImageFault fault = ImageFault::kNone;
        fileBeforeImport_ = App().currentPath;
        HistoryBegin(App().history, App().model);
        ImportChoices choices;
        choices.offerUnique = Mode() == kModePicture;
        const int done = ImportImageWithDialogs(
            TheMainWindow(), App().model, path, &fault, [] { RepaintWholeViewFrame(); }, &choices);
        repairAfterImport_ = done && choices.makeUnique;
        importFault_ = done ? QString() : QString::fromUtf8(ImageFaultText(fault));
        if (done)
            importOpen_ = true;
        else
            HistoryCommit(App().history, App().model);
        return done;
    }
    QString ImportFaultText() const override { return importFault_; }

  private:
    QString importFault_;
    std::string fileBeforeImport_;
    bool importOpen_ = false;  // a picture was read and its step waits for the open to end
    bool repairAfterImport_ = false;

    // Once the open command has ended, so that the repair's edit follows the import's step.
    static void RepairWhenOpened() {
        MainWindow* w = TheMainWindow();
        if (!w) return;
        QMetaObject::invokeMethod(
            w, [w] { RunRepairDialog(w, true); }, Qt::QueuedConnection);
    }

    // Anything else read starts an empty history.
    void EndImportStep() {
        AppState& app = App();
        if (importOpen_)
            HistoryCommitReplaced(app.history, app.model, fileBeforeImport_);
        else
            HistoryClear(app.history, 1);
        importOpen_ = false;
    }
};

}  // namespace

void RefreshForNewDocument(bool newColors) {
    // Whatever took the document's place, it is no longer the collection's puzzle.
    EndCollectionPuzzle();
    MainWindow* w = TheMainWindow();
    if (!w) return;
    if (newColors) {
        RedrawCellTiles();
        RedrawWholeViewTiles();
        RepaintToolbox();
    }
    InvalidateWholePictureView();
    RepaintStopwatch();
    w->ComputeLayout(true);
    w->PlaceChildWindows();
    UpdatePictureScrollRanges(1);
    RepaintViews();
    w->HistoryChanged();
}

void ToggleToolboxPopup(MainWindow& w) {
    Settings& s = App().settings;
    s.ToolBoxPopup = !s.ToolBoxPopup;
    if (QAction* a = w.Action(kCmdToolboxPopup)) a->setChecked(s.ToolBoxPopup);
    PlaceToolbox(w);
    // As after a size change: the band above the clue view is another height now.
    MainClient* client = w.Client();
    InitialLayout(client->Layout(), client->width(), client->height());
    w.ComputeLayout(true);
    w.PlaceChildWindows();
}

void InstallToolCommands() {
    static DesktopFileHost host;
    AppState& app = App();
    SetFileContext({&app.model, &app.settings, &app.currentPath, &app.currentFolder, &host});
    SetMessageHandler([](QWidget* owner, const QString& text) { ShowMessage(owner, text); });
    ToolboxListener& toolbox = TheToolboxListener();
    toolbox.wholeViewTilesChanged = [] { RedrawWholeViewTiles(); };
    toolbox.wholeViewCellsChanged = [] { RepaintWholeViewCells(); };
    toolbox.colorSumsChanged = RefreshColorSumWindow;
    toolbox.swatchesChanged = RepaintColorSumSwatches;
}

void PlaceToolbox(MainWindow& w) {
    CreateToolbox(w.Client());
    w.Client()->Layout().toolboxMargin = int16_t(ToolboxMargin());
}

}  // namespace vanoria
