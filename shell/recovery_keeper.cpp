// When the recovery copy is written and removed, and the question about left copies.
#include "shell/recovery_keeper.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "files/disk/private_folder.h"
#include "files/file_commands.h"
#include "model/edit_history.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/message_dialog.h"
#include "shell/recovery_files.h"

namespace vanoria {
namespace {

// Keeps one recovery copy on disk in step with the unsaved state of the puzzle, through a single
// Keeper shared by the entry points. RecoveryNoteState decides on each call: nothing unsaved leads
// to Remove, a due write to WriteNow, and a write that is too early arms the timer, whose timeout
// comes back to WriteNow. RecoveryEnd closes this cycle until RecoveryStart opens it again.
// OfferLeftRecoveryCopies has to run before the first write, because it moves aside a file that
// write would replace.
constexpr int kMillisPerSecond = 1000;
// A copy is not written while an analysis works on the model; it is tried again after this.
constexpr int kBusyRetryMs = 1000;

struct Keeper {
    QTimer* timer = nullptr;
    // Restarted by WriteNow only, so it is read only after `written` has been found true.
    QElapsedTimer sinceWrite;
    // True while this process has a copy on disk that Remove must delete; false also makes the
    // next change write without waiting.
    bool written = false;
    bool ended = false;
    // The folder of the last write by WriteNow, kept so that Remove looks in the same place.
    std::string folder;
};

Keeper& TheKeeper() {
    static Keeper keeper;
    return keeper;
}

// With `written` false no file is touched, so a copy an earlier program left under the same
// process id survives until it is set aside.
void Remove(Keeper& k) {
    if (k.timer) k.timer->stop();
    if (k.written) RemoveRecoveryCopy(k.folder, getpid());
    k.written = false;
}

void WriteNow(Keeper& k) {
    AppState& app = App();
    if (app.model.analysisRunning) {
        // The model is not read while the analysis runs; the single-shot timer comes back here
        // until it has ended.
        k.timer->start(kBusyRetryMs);
        return;
    }
    k.folder = RecoveryFolder();
    // A copy that could not be written is tried again with the next change.
    k.written = WriteRecoveryCopy(k.folder, getpid(), app.model, app.currentPath) == 1;
    k.sinceWrite.restart();
}

// The application object owns the timer, so it must exist before the first unsaved change is
// noted.
void EnsureTimer(Keeper& k) {
    if (k.timer) return;
    k.timer = new QTimer(QCoreApplication::instance());
    k.timer->setSingleShot(true);
    QObject::connect(k.timer, &QTimer::timeout, [] {
        // The flag is read again because the puzzle may have been saved since the timer was armed.
        if (App().model.documentChanged) WriteNow(TheKeeper());
    });
}

QString CopyDescription(const RecoveryCopy& copy) {
    const QString name = copy.originalPath.empty()
                             ? QCoreApplication::translate("RecoveryKeeper", "(新規)")
                             : QFileInfo(QString::fromStdString(copy.originalPath)).fileName();
    const QString time = QDateTime::fromSecsSinceEpoch(copy.writtenAt)
                             .toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return QStringLiteral("%1\n%2").arg(name, time);
}

enum class Choice { Restore, Discard, Later };

Choice Ask(QWidget* owner, const RecoveryCopy& copy) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kProgramTitle),
                    QCoreApplication::translate(
                        "RecoveryKeeper", "前回、保存されなかった変更があります。復元しますか？"),
                    QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("RecoveryOffer"));
    box.setInformativeText(CopyDescription(copy));
    QPushButton* restore = box.addButton(QCoreApplication::translate("RecoveryKeeper", "復元"),
                                         QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("RecoveryKeeper", "破棄"),
                                         QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QCoreApplication::translate("RecoveryKeeper", "あとで"),
                                       QMessageBox::RejectRole);
    restore->setObjectName(QStringLiteral("restore"));
    discard->setObjectName(QStringLiteral("discard"));
    later->setObjectName(QStringLiteral("later"));
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore) return Choice::Restore;
    if (box.clickedButton() == discard) return Choice::Discard;
    return Choice::Later;
}

// Opens the copy as the puzzle, under its own file's name and as not saved.
bool Restore(QWidget* owner, const RecoveryCopy& copy) {
    AppState& app = App();
    if (!RecoveryCopyIsPrivate(copy) || !OpenPuzzle(owner, copy.copyPath)) return false;
    app.currentPath = copy.originalPath;
    app.currentFolder =
        QFileInfo(QString::fromStdString(copy.originalPath)).absolutePath().toStdString();
    if (copy.originalPath.empty()) app.currentFolder.clear();
    app.model.documentChanged = 1;
    HistoryClear(app.history, 0);
    RemoveRecoveryCopy(copy);
    if (MainWindow* window = TheMainWindow()) window->HistoryChanged();
    return true;
}

QString RefusalReason(FolderRefusal why) {
    switch (why) {
        case FolderRefusal::kNotAFolder:
            return QCoreApplication::translate("RecoveryKeeper", "フォルダではない");
        case FolderRefusal::kOtherOwner:
            return QCoreApplication::translate("RecoveryKeeper", "ほかのユーザーのものである");
        case FolderRefusal::kOpenToOthers:
        case FolderRefusal::kNone:
            break;
    }
    return QCoreApplication::translate("RecoveryKeeper", "ほかのユーザーも書き込める");
}

// Shown once the event that met the folder is done: it may be met in the middle of a save.
void TellRefusedFolder(const std::string& path, FolderRefusal why) {
    QString text =
        QCoreApplication::translate("RecoveryKeeper", "フォルダ %1 は%2ため、使いません。")
            .arg(QFile::decodeName(QByteArray::fromStdString(path)), RefusalReason(why));
    if (path == RecoveryFolder())
        text += QCoreApplication::translate("RecoveryKeeper",
                                            "\n保存されていない変更の復元用コピーは作られません。");
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [text] { ShowMessage(QApplication::activeWindow(), text); });
}

}  // namespace

void RecoveryStart() {
    SetFolderRefusalReporter(TellRefusedFolder);
    Keeper& k = TheKeeper();
    Remove(k);
    k.ended = false;
}

void RecoveryNoteState() {
    Keeper& k = TheKeeper();
    if (k.ended) return;
    const int seconds = App().settings.RecoverySeconds;
    if (seconds <= 0 || !App().model.documentChanged) return Remove(k);
    EnsureTimer(k);
    const qint64 wait = qint64{seconds} * kMillisPerSecond;
    // The first change after a start, a removal or a failed write goes out at once. Otherwise,
    // with 30 seconds set and the last write 12 seconds ago, the timer below is armed for 18000
    // ms.
    if (!k.written || k.sinceWrite.elapsed() >= wait) return WriteNow(k);
    // A running timer is left alone; restarting it at each change would put the write off for as
    // long as changes go on.
    if (!k.timer->isActive()) k.timer->start(int(wait - k.sinceWrite.elapsed()));
}

void RecoveryEnd(bool keepChanges) {
    Keeper& k = TheKeeper();
    if (k.ended) return;
    k.ended = true;
    const AppState& app = App();
    if (keepChanges && app.model.documentChanged && app.model.DrawGrid &&
        app.settings.RecoverySeconds > 0) {
        k.written = WriteRecoveryCopy(RecoveryFolder(), getpid(), app.model, app.currentPath) == 1;
        // The timeout does not look at `ended`, so a timer left running could still write.
        if (k.timer) k.timer->stop();
        return;
    }
    Remove(k);
}

void OfferLeftRecoveryCopies(QWidget* owner) {
    const std::string folder = RecoveryFolder();
    // Before this program writes a copy of its own, which would replace one left under the same
    // process id by an earlier program.
    static bool setAside = false;
    if (!setAside && !TheKeeper().written) SetAsideOwnRecoveryCopy(folder, getpid());
    setAside = true;
    for (const RecoveryCopy& copy : LeftRecoveryCopies(folder)) {
        const Choice choice = Ask(owner, copy);
        if (choice == Choice::Discard) RemoveRecoveryCopy(copy);
        // A successful restore ends the questions, since another one would replace the puzzle just
        // opened; the remaining copies stay on disk.
        if (choice == Choice::Restore && Restore(owner, copy)) return;
    }
}

}  // namespace vanoria
