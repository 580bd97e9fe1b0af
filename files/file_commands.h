// The File menu's work on puzzle files: new, open, save, save as and the save prompt.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "files/file_dialogs.h"
#include "model/puzzle_model.h"
#include "shell/settings.h"

class QWidget;

namespace vanoria {

// What the program does around the file commands; the desktop's main window implements it,
// tests record it. The defaults do nothing (no main window).
class FileCommandHost {
  public:
    virtual ~FileCommandHost() = default;
    // The mode while the main window exists, else 0.
    virtual int Mode() const { return 0; }
    virtual void UpdateTitle() {}
    // "未計算" in the status line and difficulty 0.
    virtual void ResetAnalysisTexts() {}
    // After new: invalidate the whole-picture view and the main window.
    virtual void RefreshAfterNew() {}
    // After open (new colours, new sizes): tiles, whole-picture view, toolbox, layout with the
    // clue scrolls reset, child windows placed again.
    virtual void RefreshAfterOpen() {}
    // The puzzle was written to its file as it stands (the undo history and the recovery
    // copy follow).
    virtual void DocumentSaved() {}
    // The save command as the menu runs it (it also updates the recent list); 1 when written.
    virtual int RunSaveCommand(QWidget* owner);
    // The picture import; until there is one, an image fails to open.
    virtual int ImportImageFile(const std::string& path) { return (void)path, 0; }
    // Why the last ImportImageFile failed, a short phrase for the open message; empty when
    // there is nothing to add.
    virtual QString ImportFaultText() const { return {}; }
    // The file dialogs (OpenFileName, SaveFileName): the chosen name, or empty after Cancel.
    // The save dialog asks before an existing file is replaced.
    virtual QString ChooseOpenName(QWidget* owner, const QString& folder, const QString& filter);
    virtual QString ChooseSaveName(QWidget* owner, const QString& folder, const QString& filter);
};

// The document the commands work on; the program sets it once at start-up.
struct FileContext {
    Model* model = nullptr;
    Settings* settings = nullptr;  // recentFiles
    std::string* currentPath = nullptr;
    std::string* currentFolder = nullptr;
    FileCommandHost* host = nullptr;
};
void SetFileContext(const FileContext& context);
const FileContext& TheFileContext();

// 1 when the path is longer than 4 characters and ends in ".PZB" (any case).
int IsPzbName(const std::string& path);
// Reads the file as what its content says (the extension deciding only when the content says
// nothing); what no puzzle reader knows goes to the picture import. On failure `reason` gets
// the one line that tells why, when the reader knows it; `imported` says whether the file went
// to the picture import.
int LoadByExtension(const std::string& path, std::string* reason = nullptr,
                    bool* imported = nullptr);
// Writes in the format the extension names, after asking when the format cannot hold all of
// the puzzle; a puzzle the format cannot hold at all, and any other name, are refused with a
// message before anything is asked. 1 when written.
int SaveByExtension(const std::string& path);

// 1 when the puzzle was emptied; 0 when the save question kept the document.
int NewPuzzle(QWidget* owner);
// 1 when the file was read and is shown; 0 for an empty path, a file that could not be read
// (the user is told which file and why), or a save question whose save failed or was
// cancelled: then the document stays and `documentKept` is set.
int OpenPuzzle(QWidget* owner, const std::string& path, bool* documentKept = nullptr);
// 1 when a file was chosen and opened.
int OpenFileDialog(QWidget* owner);
// 1 when written. A document without a puzzle file's name (new, or made from a picture) asks
// for one first.
int SaveCommand(QWidget* owner);
int SaveAsDialog(QWidget* owner);
// Asks "セーブしますか？" about a changed puzzle (with `note` on a line of its own when the
// question needs a reason): はい runs the save command, いいえ lets the changes go, キャンセル
// (also Escape) keeps everything. 0 means "do not go on": キャンセル, or a はい whose save
// failed or was cancelled.
int SavePrompt(QWidget* owner, const QString& note = {});
// currentPath and currentFolder from recent entry i.
void TakeCurrentFromRecent(int i);

}  // namespace vanoria
