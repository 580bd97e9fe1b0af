// The document's file commands: PZB files through the puzzle reader and writer.
#include "shell/document_commands.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include "analysis/answer_store.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/message_dialog.h"
#include "shell/recent_list.h"
#include "shell/shell_analysis.h"
#include "views/cell_tiles.h"
#include "views/clue_view.h"
#include "views/picture_view.h"

namespace vanoria {
namespace {

// Creates, opens and saves the one document held in App(), keeping its path, the model's change
// flags, the title and the views in step. Opening and creating first go through SavePrompt, then
// replace the model's contents, and refresh the views last. Saving runs through SaveCommand, which
// turns to SaveAsDialog while the document has no path. Both directions accept only names ending
// in .PZB, in either case.
const char* const kOpenFilter = "カラーロジック(*.PZB *.pzb);;すべてのﾌｧｲﾙ (*)";
const char* const kSaveFilter = "カラーロジック(*.PZB *.pzb);;すべてのﾌｧｲﾙ (*)";

// Needs at least one byte before the extension: "a.pzb" passes, while ".pzb" alone, being exactly
// four bytes, does not.
bool IsPzbName(const std::string& path) {
    return path.size() > 4 && QString::fromStdString(path.substr(path.size() - 4))
                                      .compare(QStringLiteral(".PZB"), Qt::CaseInsensitive) == 0;
}

// Fills the displayed cells from the layer the current mode works on: the player's progress and
// marks when solving, else the picture without marks. It must run after the load, whose cells it
// copies, and before the repaint.
void ShowLoadedLayer(Model& model) {
    ClearCells(model, ClearVariant::ClearWorkingAndBefore);
    bool solving = CurrentMode() == kModeSolving;
    for (int x = 0; x < model.DrawSize.x; ++x) {
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            cell.shown = solving ? cell.progress : cell.picture;
            cell.mark = solving ? cell.progressMark : 0;
        }
    }
}

// Does nothing while there is no main window. The layout comes before the placing and the scroll
// ranges, and the repaints follow once all are settled.
void RefreshAfterNewDocument() {
    if (MainWindow* window = TheMainWindow()) {
        RedrawCellTiles();
        window->ComputeLayout(true);
        window->PlaceChildWindows();
        UpdatePictureScrollRanges(1);
        RepaintColumnClues();
        RepaintRowClues();
        RepaintPictureCells();
    }
}

// A refused name returns 0 like a failed write, so callers leave the document marked as changed.
int SaveByExtension(const std::string& path) {
    if (!IsPzbName(path)) {
        ShowMessage("ビットマップファイルには、セーブしません！");
        return 0;
    }
    return PzbSave(path, App().model);
}

}  // namespace

// The index must be a valid entry of the recent list, as it is not checked here. The folder keeps
// its final slash: "/home/a/x.pzb" gives "/home/a/".
void TakeCurrentFromRecent(int index) {
    AppState& app = App();
    app.currentPath = app.settings.recentFiles[index];
    std::size_t slash = app.currentPath.find_last_of('/');
    app.currentFolder =
        slash == std::string::npos ? app.currentPath : app.currentPath.substr(0, slash + 1);
}

void NewPuzzle(QWidget* owner) {
    SavePrompt(owner);
    AppState& app = App();
    Model& model = app.model;
    model.problemComment[0] = 0;
    model.answerComment[0] = 0;
    app.currentPath.clear();
    ClearCells(model, ClearVariant::ClearAll);
    ClearLines(model);
    AnswerStoreClear(model);
    model.analysisRunning = 0;
    model.documentChanged = 0;
    model.analysisShown = 0;
    // Totals are computed after cells and lines are cleared, so they describe the empty puzzle.
    ComputeTotals(model);
    UpdateTitle();
    ResetAnalysisTexts();
    RefreshAfterNewDocument();
}

int OpenPuzzle(QWidget* owner, const std::string& path) {
    if (path.empty()) return 0;
    SavePrompt(owner);
    AppState& app = App();
    Model& model = app.model;
    // Images come through the picture import, which is not part of this program yet.
    if (!IsPzbName(path) || !PzbLoad(path, model)) return 0;
    AnswerStoreClear(model);
    model.documentChanged = 0;
    model.analysisShown = 0;
    ComputeTotals(model);
    // Set only after a successful load, and before UpdateTitle.
    app.currentPath = path;
    UpdateTitle();
    ResetAnalysisTexts();
    ShowLoadedLayer(model);
    RefreshAfterNewDocument();
    return 1;
}

// Returns 0 both for a cancelled dialog and for a file that could not be opened.
int OpenFileDialog(QWidget* owner) {
    AppState& app = App();
    QString chosen =
        QFileDialog::getOpenFileName(owner, QString(), QString::fromStdString(app.currentFolder),
                                     QString::fromUtf8(kOpenFilter));
    if (chosen.isEmpty()) return 0;
    std::string oldPath = app.currentPath;
    app.currentPath = chosen.toStdString();
    if (OpenPuzzle(owner, app.currentPath)) return 1;
    app.currentPath = oldPath;
    return 0;
}

int SaveCommand(QWidget* owner) {
    AppState& app = App();
    // SaveAsDialog calls back here, but only after setting a non-empty path, so the two cannot
    // loop.
    if (app.currentPath.empty()) return SaveAsDialog(owner);
    if (!SaveByExtension(app.currentPath)) return 0;
    UpdateTitle();
    // The flags are cleared only after a successful write; after a failure the next SavePrompt
    // still asks.
    app.model.documentChanged = 0;
    app.model.analysisShown = 0;
    return 1;
}

int SaveAsDialog(QWidget* owner) {
    AppState& app = App();
    QString chosen =
        QFileDialog::getSaveFileName(owner, QString(), QString::fromStdString(app.currentFolder),
                                     QString::fromUtf8(kSaveFilter));
    if (chosen.isEmpty()) return 0;
    app.currentPath = chosen.toStdString();
    return SaveCommand(owner);
}

// 1 means the caller may go on, 0 that it should stop. An unchanged document gives 1 without
// asking, and 0 is possible only with mayCancel.
int SavePrompt(QWidget* owner, bool mayCancel) {
    if (!App().model.documentChanged) return 1;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (mayCancel) buttons |= QMessageBox::Cancel;
    auto answer =
        QMessageBox::question(owner, QStringLiteral("変更箇所あり"),
                              QStringLiteral("セーブしますか？"), buttons, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel) return 0;
    if (answer != QMessageBox::Yes) return 1;
    // SaveCommand also returns 0 when the player cancels the file dialog of a document without a
    // path, so that counts as not saved.
    if (SaveCommand(owner)) return 1;
    if (!mayCancel) return 1;
    // Closing now would lose the changes that could not be written.
    ShowMessage(owner, QStringLiteral("セーブできませんでした。終了を取りやめます。"));
    return 0;
}

void OpenDroppedFile(QWidget* owner, const std::string& path) {
    AppState& app = App();
    (void)owner;
    // The file is put at the front of the recent list first, because OpenRecent takes an index and
    // 0 must be this file. Without a main window it is only recorded.
    RecentPutFirst(app.settings, path);
    if (MainWindow* window = TheMainWindow()) window->OpenRecent(0);
}

}  // namespace vanoria
