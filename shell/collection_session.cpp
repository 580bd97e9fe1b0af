// One puzzle at a time is played from the collection: the session remembers which, by its path
// and its key, until another document takes its place.
#include "shell/collection_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>

#include "collection/puzzle_key.h"
#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "files/reason_words.h"
#include "play/stopwatch.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "views/editor_state.h"

namespace vanoria {
namespace {

// From the program's folder (…/bin) to the installed collection.
constexpr char kInstalledFolder[] = "/../share/vanoria/collection";

struct Session {
    CollectionIndex index;
    bool loaded = false;
    bool writeFailureTold = false;
    // The index could not be read nor moved aside: writing it would replace the records.
    bool writeRefused = false;
    std::string path;       // the document's path while it is the collection's puzzle
    std::string entryPath;  // the row's path of that puzzle
    std::string key;
    bool keepsInFile = true;
    // By row path: what the files that keep their progress held when opened or saved last.
    std::map<std::string, std::string> fileProgress;
    std::function<void(const std::string&)> listener;
};

Session& TheSession() {
    static Session session;
    return session;
}

// The document is still the puzzle the session opened.
bool Playing() {
    const Session& session = TheSession();
    return !session.path.empty() && App().currentPath == session.path &&
           CurrentMode() == kModeSolving && App().model.DrawGrid;
}

// The document is the collection's puzzle, in any mode.
bool Current() {
    const Session& session = TheSession();
    return !session.path.empty() && App().currentPath == session.path;
}

void Changed(const std::string& key) {
    if (TheSession().listener) TheSession().listener(key);
}

void StartFrom(const CollectionEntry& entry, const CollectionRecord* record) {
    Model& model = App().model;
    if (FileKeepsProgress(entry) || !record || entry.fileProgress.size()) return;
    if (PutProgress(record->progress, model)) model.elapsedSeconds = record->elapsedSeconds;
}

}  // namespace

QString ShippedCollectionFolder() {
    QStringList candidates{QCoreApplication::applicationDirPath() +
                           QLatin1String(kInstalledFolder)};
#ifdef VANORIA_BUILD_COLLECTION
    candidates.append(QStringLiteral(VANORIA_BUILD_COLLECTION));
#endif
    for (const QString& folder : candidates)
        if (QFileInfo(folder).isDir()) return QDir(folder).canonicalPath();
    return {};
}

CollectionIndex& TheCollectionIndex(QWidget* owner) {
    Session& session = TheSession();
    if (session.loaded) return session.index;
    session.loaded = true;
    const std::string folder = CollectionDataFolder();
    const IndexReadResult read = ReadCollectionIndex(folder, session.index);
    const QString reason = JapaneseReason(read.reason);
    const auto path = [&folder](const char* name) {
        return QString::fromStdString(folder + "/" + name);
    };
    session.writeRefused = read.state == IndexState::kDamaged && !read.setAside;
    if (read.state == IndexState::kDamaged && read.setAside) {
        ShowDialogMessage(
            owner, QCoreApplication::translate("CollectionSession",
                                               "解いた記録が読めないので、空として読みました。"
                                               "元のファイルは次の名前で残してあります。\n%1\n%2")
                       .arg(path(kDamagedIndexName), reason));
    } else if (session.writeRefused) {
        ShowDialogMessage(owner,
                          QCoreApplication::translate(
                              "CollectionSession",
                              "解いた記録が読めないので、空として読みました。"
                              "元のファイルを残すため、プログラムを終えるまで記録を書きません。"
                              "\n%1\n%2")
                              .arg(path(kCollectionIndexName), reason));
    } else if (read.state == IndexState::kFolderRefused) {
        ShowDialogMessage(owner, QCoreApplication::translate(
                                     "CollectionSession",
                                     "解いた記録が読めないので、空として読みました。\n%1\n%2")
                                     .arg(path(kCollectionIndexName), reason));
    }
    return session.index;
}

int SaveCollectionIndex(QWidget* owner) {
    Session& session = TheSession();
    // The user was told when the index was read.
    if (session.writeRefused) return 0;
    std::string error;
    if (WriteCollectionIndex(CollectionDataFolder(), session.index, error)) return 1;
    if (!session.writeFailureTold) {
        session.writeFailureTold = true;
        ShowDialogMessage(
            owner, QCoreApplication::translate("CollectionSession", "解いた記録を書けません。\n%1")
                       .arg(JapaneseReason(error)));
    }
    return 0;
}

void ForgetCollectionIndex() {
    Session& session = TheSession();
    session.index.clear();
    session.loaded = false;
    session.writeFailureTold = false;
    session.writeRefused = false;
    session.path.clear();
    session.fileProgress.clear();
}

bool FileKeepsProgress(const CollectionEntry& entry) {
    return entry.format == PuzzleFormat::kPzb &&
           QFileInfo(QString::fromStdString(entry.path)).isWritable();
}

std::string CollectionProgress(const CollectionEntry& entry, const CollectionRecord* record) {
    const Session& session = TheSession();
    if (Current() && entry.path == session.entryPath) return ProgressOf(App().model);
    if (!FileKeepsProgress(entry)) return record ? record->progress : std::string();
    const auto kept = session.fileProgress.find(entry.path);
    return kept == session.fileProgress.end() ? entry.fileProgress : kept->second;
}

int PlayCollectionPuzzle(QWidget* owner, const CollectionEntry& entry) {
    MainWindow* window = TheMainWindow();
    if (!window || !entry.readable || window->AnalysisBusy()) return 0;
    CollectionIndex& index = TheCollectionIndex(owner);
    Session& session = TheSession();
    if (!window->OpenAndRemember(entry.path)) return 0;
    const std::string key = PuzzleKey(App().model);
    const auto found = index.find(key);
    StartFrom(entry, found == index.end() ? nullptr : &found->second);
    session.path = App().currentPath;
    session.entryPath = entry.path;
    session.key = key;
    session.keepsInFile = FileKeepsProgress(entry);
    if (session.keepsInFile) session.fileProgress[entry.path] = ProgressOf(App().model);
    window->EnterMode(kModeSolving);
    RepaintStopwatch();
    window->raise();
    window->activateWindow();
    return 1;
}

void EndCollectionPuzzle() {
    Session& session = TheSession();
    if (session.path.empty()) return;
    session.path.clear();
    // The row shows what its file or the index keeps again.
    Changed(session.key);
}

void CollectionPuzzleEdited() {
    Session& session = TheSession();
    if (!Playing()) return;
    if (session.keepsInFile) return Changed(session.key);
    CollectionRecord& record = session.index[session.key];
    std::string progress = ProgressOf(App().model);
    if (progress == record.progress) return;
    record.progress = std::move(progress);
    record.elapsedSeconds = App().model.elapsedSeconds;
    SaveCollectionIndex(TheMainWindow());
    Changed(session.key);
}

void CollectionPuzzleSaved() {
    Session& session = TheSession();
    if (Current() && session.keepsInFile)
        session.fileProgress[session.entryPath] = ProgressOf(App().model);
}

void CollectionPuzzleSolved(int32_t seconds) {
    Session& session = TheSession();
    if (!Playing()) return;
    CollectionRecord& record = session.index[session.key];
    record.solved = true;
    if (record.bestSeconds < 0 || seconds < record.bestSeconds) record.bestSeconds = seconds;
    record.progress.clear();
    record.elapsedSeconds = 0;
    SaveCollectionIndex(TheMainWindow());
    Changed(session.key);
}

void SetCollectionRecordListener(std::function<void(const std::string& key)> listener) {
    TheSession().listener = std::move(listener);
}

}  // namespace vanoria
