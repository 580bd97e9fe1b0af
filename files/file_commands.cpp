// The File menu's work on puzzle files: new, open, save, save as, and the save prompt.
#include "files/file_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include "analysis/answer_store.h"
#include "dialogs/dialog_messages.h"
#include "files/formats/puzzle_formats.h"
#include "files/interrupted_save_notice.h"
#include "files/pzb_format.h"
#include "files/reason_words.h"
#include "files/recent_files.h"
#include "model/clues.h"

namespace vanoria {
namespace {

// Carries out the File commands on one shared document, reached through the context that
// SetFileContext stores. That call must come first, since the model, path and folder pointers are
// used without a test; the host and the settings may be missing. New and open pass through
// SavePrompt before they touch the document, then reset its state and let the host redraw. Saving
// picks the format from the name, asks about losses, writes, and only then marks the document
// unchanged.
constexpr int kModeSolving = 3;

FileContext& Context() {
    static FileContext context;
    return context;
}

FileCommandHost& Host() {
    // Stands in when the context has no host, so callers can use the result without a test.
    static FileCommandHost none;
    return Context().host ? *Context().host : none;
}

Model& TheModel() {
    return *Context().model;
}

std::string& CurrentPath() {
    return *Context().currentPath;
}

QString StartFolder() {
    return DialogStartFolder(*Context().currentFolder, Context().settings);
}

QString FileName(const std::string& path) {
    return QString::fromStdString(path);
}

// The layer a freshly read puzzle shows: the player's progress while solving, else the picture.
void ShowLayerForMode(Model& model, int mode) {
    ClearCells(model, ClearVariant::ClearWorkingAndBefore);
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            DrawCell& cell = model.Cell(x, y);
            // Mode 3 shows the saved progress with its marks; in other modes the picture is shown
            // and the marks are zero.
            cell.shown = mode == kModeSolving ? cell.progress : cell.picture;
            cell.mark = mode == kModeSolving ? cell.progressMark : 0;
        }
}

}  // namespace

int FileCommandHost::RunSaveCommand(QWidget* owner) {
    const int saved = SaveCommand(owner);
    // The path is read after the save because a document without a name may have got one in
    // SaveAsDialog. Without settings there is no recent list to update.
    Settings* settings = Context().settings;
    if (settings && !CurrentPath().empty()) {
        RecentPutFirst(*settings, CurrentPath());
        TakeCurrentFromRecent(0);
    }
    return saved;
}

QString FileCommandHost::ChooseOpenName(QWidget* owner, const QString& folder,
                                        const QString& filter) {
    return OpenFileName(owner, folder, filter);
}

QString FileCommandHost::ChooseSaveName(QWidget* owner, const QString& folder,
                                        const QString& filter) {
    return SaveFileName(owner, folder, filter);
}

void SetFileContext(const FileContext& context) {
    Context() = context;
}

const FileContext& TheFileContext() {
    return Context();
}

int IsPzbName(const std::string& path) {
    // A bare ".PZB" is no name, so at least one character must come before it. Latin-1 turns each
    // byte into one character, so cutting through a multi-byte character does no harm to the
    // comparison.
    if (path.size() <= 4) return 0;
    const QString tail = QString::fromLatin1(path.substr(path.size() - 4));
    return tail.compare(QLatin1String(".PZB"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

// The content picks the reader; what no puzzle reader knows goes to the picture import.
int LoadByExtension(const std::string& path, std::string* reason, bool* imported) {
    const PuzzleFormat format = DetectPuzzleFile(path);
    if (imported) *imported = format == PuzzleFormat::kUnknown;
    if (format == PuzzleFormat::kUnknown) {
        const int done = Host().ImportImageFile(path);
        if (!done && reason) *reason = Host().ImportFaultText().toStdString();
        return done;
    }
    std::string error;
    if (LoadAnyPuzzle(path, TheModel(), error, nullptr, format)) return 1;
    if (reason) *reason = error;
    return 0;
}

QString LossesText(uint32_t losses) {
    static const struct {
        uint32_t bit;
        const char* text;
    } kLosses[] = {
        {kLoseColors, QT_TRANSLATE_NOOP("FileCommands", "黒以外の色（黒になります）")},
        {kLoseComments, QT_TRANSLATE_NOOP("FileCommands", "コメント")},
        {kLosePicture, QT_TRANSLATE_NOOP("FileCommands", "絵")},
        {kLoseClues, QT_TRANSLATE_NOOP("FileCommands", "絵に合わない数字")},
        {kLoseProgress, QT_TRANSLATE_NOOP("FileCommands", "途中経過と×印")},
        {kLoseTime, QT_TRANSLATE_NOOP("FileCommands", "経過時間")},
    };
    QStringList items;
    for (const auto& loss : kLosses)
        if (losses & loss.bit) items << QCoreApplication::translate("FileCommands", loss.text);
    return items.join(QCoreApplication::translate("FileCommands", "、"));
}

// 1 when the format keeps everything or the user accepts what it drops.
int ConfirmLosses(const std::string& path, PuzzleFormat format) {
    const uint32_t losses = FormatLosses(format, TheModel());
    if (!losses) return 1;
    const QString text =
        QCoreApplication::translate(
            "FileCommands", "%1 には次のものが保存されません：\n%2\nこのままセーブしますか？")
            .arg(FileName(path), LossesText(losses));
    return AskQuestion(QApplication::activeWindow(), text,
                       QCoreApplication::translate("FileCommands", "保存されないもの"),
                       false) == kAnswerYes;
}

int SaveByExtension(const std::string& path) {
    QWidget* owner = QApplication::activeWindow();
    const PuzzleFormat format = PuzzleFormatFromExtension(path);
    if (format == PuzzleFormat::kUnknown) {
        ShowDialogMessage(owner, QCoreApplication::translate(
                                     "FileCommands", "ビットマップファイルには、セーブしません！"));
        return 0;
    }
    // What the format cannot hold at all is refused before anything is asked or written.
    std::string bytes, error;
    if (!WritePuzzleBytes(format, TheModel(), bytes, error)) {
        ShowDialogMessage(
            owner, QCoreApplication::translate("FileCommands",
                                               "%1 の形式では、このパズルをセーブできません。\n%2")
                       .arg(FileName(path), JapaneseReason(error)));
        return 0;
    }
    if (!ConfirmLosses(path, format)) return 0;
    if (SavePuzzleBytes(path, bytes, error)) return 1;
    ShowDialogMessage(owner, QCoreApplication::translate("FileCommands",
                                                         "ファイル %1 に書き込めませんでした。\n%2")
                                 .arg(FileName(path), JapaneseReason(error)));
    return 0;
}

int NewPuzzle(QWidget* owner) {
    // Must stay first: everything below discards the document the user may still want to save.
    if (!SavePrompt(owner)) return 0;
    Model& model = TheModel();
    model.problemComment[0] = 0;
    model.answerComment[0] = 0;
    // With no path, the next save asks for a name instead of overwriting the previous puzzle's
    // file.
    CurrentPath().clear();
    ClearCells(model, ClearVariant::ClearAll);
    ClearLines(model);
    AnswerStoreClear(model);
    model.analysisRunning = 0;
    model.documentChanged = 0;
    model.analysisShown = 0;
    ComputeTotals(model);
    // The host is called last, so that it finds the document already empty and its flags reset.
    Host().UpdateTitle();
    Host().ResetAnalysisTexts();
    Host().RefreshAfterNew();
    return 1;
}

int OpenPuzzle(QWidget* owner, const std::string& path, bool* documentKept) {
    if (documentKept) *documentKept = false;
    if (path.empty()) return 0;
    if (!SavePrompt(owner)) {
        if (documentKept) *documentKept = true;
        return 0;
    }
    RestoreInterruptedSave(owner, path);
    std::string reason;
    bool imported = false;
    if (!LoadByExtension(path, &reason, &imported)) {
        QString text =
            QCoreApplication::translate("FileCommands", "ファイル %1 を開けませんでした。")
                .arg(FileName(path));
        if (!reason.empty()) text += QLatin1Char('\n') + JapaneseReason(reason);
        ShowDialogMessage(owner, text);
        return 0;
    }
    Model& model = TheModel();
    CurrentPath() = path;
    AnswerStoreClear(model);
    // A picture made into a puzzle is saved nowhere yet: its file is no puzzle file.
    model.documentChanged = imported ? 1 : 0;
    model.analysisShown = 0;
    ComputeTotals(model);
    Host().UpdateTitle();
    Host().ResetAnalysisTexts();
    ShowLayerForMode(model, Host().Mode());
    Host().RefreshAfterOpen();
    return 1;
}

int OpenFileDialog(QWidget* owner) {
    const QString chosen = Host().ChooseOpenName(owner, StartFolder(), DialogFilter(OpenFilters()));
    if (chosen.isEmpty()) return 0;
    // The name becomes the document's only once the file is read: a save asked for before
    // that goes to the document's own file, not over the one about to be opened.
    return OpenPuzzle(owner, chosen.toStdString());
}

int SaveCommand(QWidget* owner) {
    // A document named after a picture it was made from has no puzzle file yet.
    if (CurrentPath().empty() || PuzzleFormatFromExtension(CurrentPath()) == PuzzleFormat::kUnknown)
        return SaveAsDialog(owner);
    if (!SaveByExtension(CurrentPath())) return 0;
    TheModel().documentChanged = 0;
    TheModel().analysisShown = 0;
    Host().DocumentSaved();
    Host().UpdateTitle();
    return 1;
}

int SaveAsDialog(QWidget* owner) {
    const QString chosen = Host().ChooseSaveName(owner, StartFolder(), DialogFilter(SaveFilters()));
    if (chosen.isEmpty()) return 0;
    // Refused at once: as the document's name it would only bring the dialog back.
    if (PuzzleFormatFromExtension(chosen.toStdString()) == PuzzleFormat::kUnknown)
        return SaveByExtension(chosen.toStdString());
    CurrentPath() = chosen.toStdString();
    return Host().RunSaveCommand(owner);
}

int SavePrompt(QWidget* owner, const QString& note) {
    if (!TheModel().documentChanged) return 1;
    QString text = QCoreApplication::translate("FileCommands", "セーブしますか？");
    if (!note.isEmpty()) text += QLatin1Char('\n') + note;
    const Answer answer =
        AskQuestion(owner, text, QCoreApplication::translate("FileCommands", "変更箇所あり"), true);
    if (answer == kAnswerCancel) return 0;
    if (answer == kAnswerNo) return 1;
    // Going on now would lose the changes that could not be written.
    return Host().RunSaveCommand(owner) ? 1 : 0;
}

void TakeCurrentFromRecent(int i) {
    const FileContext& c = Context();
    if (c.settings) TakeCurrentFromRecent(*c.settings, i, *c.currentPath, *c.currentFolder);
}

}  // namespace vanoria
