// The abort dialog of a print job and the poll that lets it be heard while the page is drawn.
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "print/print_job.h"

namespace vanoria {
namespace {

// The program's events run once per this many drawing calls.
constexpr int kPollEvery = 100;

}  // namespace

AbortDialog::AbortDialog(QWidget* owner, const QString& documentPath) : QDialog(owner) {
    setObjectName(QStringLiteral("logicAbortDlg"));
    setWindowTitle(QCoreApplication::translate("AbortDialog", "印刷中"));
    auto* document = new QLabel(documentPath.isEmpty()
                                    ? QCoreApplication::translate("AbortDialog", "(無題)のロジック")
                                    : documentPath);
    document->setObjectName(QStringLiteral("documentName"));
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QCoreApplication::translate("AbortDialog", "現在、")));
    line->addWidget(document);
    line->addWidget(new QLabel(QCoreApplication::translate("AbortDialog", "を印刷中。")));
    // The room the longer line below leaves goes after the sentence, not inside it.
    line->addStretch(1);
    auto* cancel = new QPushButton(QCoreApplication::translate("AbortDialog", "ｷｬﾝｾﾙ"));
    connect(cancel, &QPushButton::clicked, this, &AbortDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(new QLabel(QCoreApplication::translate(
        "AbortDialog", "印刷を止めたいときは、キャンセルボタンを押してください。")));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    cancel->setDefault(true);
    cancel->setFocus();
}

// Cancel and Esc only raise the flag: the job notices it at its next poll and closes the dialog.
void AbortDialog::reject() {
    printAborted_ = true;
}

bool PrintPoll::Stop() {
    if (!dialog_) return true;
    if (++counter_ >= kPollEvery) {
        counter_ = 0;
        if (!dialog_->PrintAborted()) QCoreApplication::processEvents();
    }
    return !dialog_ || dialog_->PrintAborted();
}

}  // namespace vanoria
