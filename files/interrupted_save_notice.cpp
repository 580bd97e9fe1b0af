// The desktop's words for a file put back after an interrupted save.
#include "files/interrupted_save_notice.h"

#include <QCoreApplication>
#include <QString>
#include <cstring>

#include "dialogs/dialog_messages.h"
#include "files/disk/interrupted_save.h"
#include "files/reason_words.h"

namespace vanoria {

void RestoreInterruptedSave(QWidget* owner, const std::string& path) {
    const SaveRecovery recovery = RecoverInterruptedSave(path);
    const QString name = QString::fromStdString(path);
    switch (recovery.outcome) {
        case SaveRecovery::Outcome::kNothing:
            return;
        case SaveRecovery::Outcome::kRestored:
            ShowDialogMessage(
                owner, QCoreApplication::translate("InterruptedSaveNotice",
                                                   "ファイル %1 は、前のセーブが途中で止まって"
                                                   "壊れていたので、そのセーブの前の内容に戻し"
                                                   "ました。")
                           .arg(name));
            return;
        case SaveRecovery::Outcome::kCannotRestore:
            ShowDialogMessage(
                owner, QCoreApplication::translate("InterruptedSaveNotice",
                                                   "ファイル %1 は、前のセーブが途中で止まって"
                                                   "壊れています。前の内容を戻せませんでした"
                                                   "（%2）。前の内容は %3 に残っています。")
                           .arg(name, JapaneseReason(std::strerror(recovery.error)),
                                QString::fromStdString(recovery.copy)));
            return;
    }
}

}  // namespace vanoria
