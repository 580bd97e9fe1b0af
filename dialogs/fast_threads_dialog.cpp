// The dialog for the fast engine's thread count: a spin box whose 0 names the cores it stands for.
#include "dialogs/fast_threads_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "analysis/fast/fast_engine.h"
#include "dialogs/dialog_buttons.h"

namespace vanoria {
namespace {

bool threadsOpen = false;

}  // namespace

FastThreadsDialog::FastThreadsDialog(QWidget* owner, int current) : QDialog(owner) {
    setObjectName(QStringLiteral("FASTTHREADS"));
    setWindowTitle(QCoreApplication::translate("FastThreadsDialog", "高速解析のスレッド数"));
    threads_ = new QSpinBox(this);
    threads_->setObjectName(QStringLiteral("threads"));
    threads_->setRange(0, kFastMaxThreads);
    // 0 follows the machine: the user sees how many threads that is here.
    threads_->setSpecialValueText(
        QCoreApplication::translate("FastThreadsDialog", "自動 (%1)").arg(FastDefaultThreads()));
    threads_->setValue(current);
    threads_->selectAll();
    auto* label = new QLabel(
        QCoreApplication::translate("FastThreadsDialog", "解析に使うスレッドの数:"), this);
    label->setBuddy(threads_);
    auto* form = new QFormLayout(this);
    form->addRow(label, threads_);
    form->addRow(OkCancelButtons(this, QT_TRANSLATE_NOOP("DialogButtons", "キャンセル")));
}

int FastThreadsDialog::ChosenValue() const {
    threads_->interpretText();
    return threads_->value();
}

std::optional<int> ChooseFastThreads(QWidget* owner, int current) {
    if (threadsOpen) return std::nullopt;
    threadsOpen = true;
    FastThreadsDialog dialog(owner, current);
    std::optional<int> chosen;
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.ChosenValue();
    threadsOpen = false;
    return chosen;
}

}  // namespace vanoria
