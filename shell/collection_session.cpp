// One puzzle at a time is played from the collection: the session remembers which, by its path
// and its key, until another document takes its place.
#include "shell/collection_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    std::string path;  // the document's path while it is the collection's puzzle
    std::string key;
    bool keepsInFile = true;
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
    const IndexReadResult read = ReadCollectionIndex(CollectionDataFolder(), session.index);
    if (read.state == IndexState::kDamaged || read.state == IndexState::kFolderRefused) {
        ShowDialogMessage(
            owner,
            QCoreApplication::translate("CollectionSession",
                                        "解いた記録が読めないので、空として読みました。\n%1\n%2")
                .arg(QString::fromStdString(CollectionDataFolder() + "/" + kCollectionIndexName),
                     JapaneseReason(read.reason)));
    }
    return session.index;
}

int SaveCollectionIndex(QWidget* owner) {
    Session& session = TheSession();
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
    session.path.clear();
}

bool FileKeepsProgress(const CollectionEntry& entry) {
    return entry.format == PuzzleFormat::kPzb &&
           QFileInfo(QString::fromStdString(entry.path)).isWritable();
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
    session.key = key;
    session.keepsInFile = FileKeepsProgress(entry);
    window->EnterMode(kModeSolving);
    RepaintStopwatch();
    window->raise();
    window->activateWindow();
    return 1;
}

void EndCollectionPuzzle() {
    TheSession().path.clear();
}

void CollectionPuzzleEdited() {
    Session& session = TheSession();
    if (!Playing() || session.keepsInFile) return;
    CollectionRecord& record = session.index[session.key];
    std::string progress = ProgressOf(App().model);
    if (progress == record.progress) return;
    record.progress = std::move(progress);
    record.elapsedSeconds = App().model.elapsedSeconds;
    SaveCollectionIndex(TheMainWindow());
    Changed(session.key);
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
