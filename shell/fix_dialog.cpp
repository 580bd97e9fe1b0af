// The window keeps the picture the proposals apply to; a preview changes only the working
// layer, and closing without applying puts it back.
#include "shell/fix_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/aids/aid_overlay.h"
#include "analysis/aids/fix_search.h"
#include "analysis/fast/fast_engine.h"
#include "dialogs/tool_window.h"
#include "model/clues.h"
#include "shell/app_state.h"
#include "shell/event_pump.h"
#include "shell/picture_preview.h"

namespace vanoria {
namespace {

QString ProposalText(const FixProposal& fix) {
    const QString cell =
        QCoreApplication::translate("FixDialog", "横 %1, 縦 %2").arg(fix.x + 1).arg(fix.y + 1);
    const QString change =
        fix.color == 0 ? QCoreApplication::translate("FixDialog", "空白に")
                       : QCoreApplication::translate("FixDialog", "色 %1 に").arg(fix.color);
    return cell + QCoreApplication::translate("FixDialog", " を") + change +
           QCoreApplication::translate("FixDialog", "（数字 %1 個が変わる）").arg(fix.clueChanges);
}

class FixDialog : public QDialog {
  public:
    explicit FixDialog(QWidget* owner) : QDialog(owner) {
        MakeToolWindow(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setObjectName(QStringLiteral("FIXSEARCH"));
        setWindowTitle(QCoreApplication::translate("FixDialog", "答えをひとつにする"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::ApplicationModal);
        progress_ = new QProgressBar(this);
        progress_->setObjectName(QStringLiteral("progress"));
        status_ = new QLabel(QCoreApplication::translate("FixDialog", "探しています…"), this);
        status_->setObjectName(QStringLiteral("status"));
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("proposals"));
        list_->setAccessibleName(QCoreApplication::translate("FixDialog", "修正の案"));
        stop_ = new QPushButton(QCoreApplication::translate("FixDialog", "中止"), this);
        apply_ = new QPushButton(QCoreApplication::translate("FixDialog", "適用"), this);
        apply_->setEnabled(false);
        auto* closeButton =
            new QPushButton(QCoreApplication::translate("FixDialog", "閉じる"), this);
        auto* buttons = new QHBoxLayout;
        for (QPushButton* button : {stop_, apply_, closeButton}) buttons->addWidget(button);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* widget : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(status_),
                                static_cast<QWidget*>(list_)})
            layout->addWidget(widget);
        layout->addLayout(buttons);
        connect(stop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
        connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
        connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Preview(row); });
    }

    void Search() {
        const Model& model = App().model;
        FixOptions options;
        options.drawing = FastDrawingOf(model);
        options.stop = {&FixDialog::Poll, this};
        options.progress = {&FixDialog::Progress, this};
        FixSearch(model, options, result_);
        // Dropped as soon as FixSearch is back, so that the close repeated at the end of this
        // method is no longer refused.
        searching_ = false;
        stop_->setEnabled(false);
        progress_->setValue(progress_->maximum());
        for (const FixProposal& fix : result_.fixes) list_->addItem(ProposalText(fix));
        status_->setText(StatusText());
        if (closeAfterSearch_) close();
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        stopRequested_ = true;
        // A window closed while the search runs goes once the search has returned.
        if (searching_) {
            closeAfterSearch_ = true;
            event->ignore();
            return;
        }
        // After Apply the layer already shows the committed picture, which the kept cells would
        // overwrite.
        if (!applied_) RestoreWorkingLayer();
        QDialog::closeEvent(event);
    }

  private:
    static bool Poll(void* context) {
        auto& dialog = *static_cast<FixDialog*>(context);
        dialog.pump_.Pump();
        return dialog.stopRequested_;
    }
    static void Progress(void* context, int done, int total) {
        auto& dialog = *static_cast<FixDialog*>(context);
        dialog.progress_->setMaximum(total);
        dialog.progress_->setValue(done);
    }

    QString StatusText() const {
        switch (result_.outcome) {
            case FixOutcome::Found:
                return QCoreApplication::translate("FixDialog", "%1 個の案があります")
                    .arg(result_.fixes.size());
            case FixOutcome::Stopped:
                return QCoreApplication::translate("FixDialog", "中止しました（%1 個の案）")
                    .arg(result_.fixes.size());
            case FixOutcome::AlreadyUnique:
                return QCoreApplication::translate("FixDialog", "答えはひとつだけ");
            case FixOutcome::NoAnswer:
            case FixOutcome::Malformed:
                return QCoreApplication::translate("FixDialog", "答えなし");
            default:
                return QCoreApplication::translate("FixDialog", "ひとマスの変更では見つかりません");
        }
    }

    // The proposal's picture: the base with the one cell changed.
    AidPicture Edited(int row) const {
        const FixProposal& fix = result_.fixes[row];
        AidPicture picture = result_.base;
        picture[size_t(fix.y) * App().model.DrawSize.x + fix.x] = uint8_t(fix.color);
        return picture;
    }

    void Preview(int row) {
        if (row < 0 || row >= int(result_.fixes.size())) return;
        apply_->setEnabled(true);
        preview_.Show(Edited(row));
        const FixProposal& fix = result_.fixes[row];
        SetAidOverlay(App().model, OverlayKind::Hint, {{fix.x, fix.y}});
        RepaintPreviewCells();
    }

    void RestoreWorkingLayer() {
        if (!preview_.PutBack()) return;
        if (TheAidOverlay().kind == OverlayKind::Hint) ClearAidOverlay();
        RepaintPreviewCells();
    }

    void Apply() {
        const int row = list_->currentRow();
        if (row < 0 || row >= int(result_.fixes.size())) return;
        preview_.Apply(Edited(row));
        applied_ = true;
        close();
    }

    QProgressBar* progress_;
    QLabel* status_;
    QListWidget* list_;
    QPushButton* stop_;
    QPushButton* apply_;
    FixResult result_;
    PicturePreview preview_;
    EventPump pump_;
    bool stopRequested_ = false;
    bool searching_ = true;
    bool applied_ = false;
    bool closeAfterSearch_ = false;
};

}  // namespace

void RunFixDialog(QWidget* owner) {
    auto* dialog = new FixDialog(owner);
    MoveBesideOwner(dialog);
    ShowToolWindow(dialog);
    dialog->Search();
}

}  // namespace vanoria
