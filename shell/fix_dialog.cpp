// The window keeps the picture the proposals apply to; a preview changes only the working
// layer, and closing without applying puts it back.
#include "shell/fix_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <vector>

#include "analysis/aids/aid_overlay.h"
#include "analysis/aids/fix_search.h"
#include "analysis/fast/fast_engine.h"
#include "dialogs/tool_window.h"
#include "model/clues.h"
#include "shell/app_state.h"
#include "views/aid_overlay_view.h"
#include "views/clue_view.h"
#include "views/edit_steps.h"
#include "views/editor_state.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {
namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(16);

QString ProposalText(const FixProposal& fix) {
    const QString cell = QStringLiteral("横 %1, 縦 %2").arg(fix.x + 1).arg(fix.y + 1);
    const QString change =
        fix.color == 0 ? QStringLiteral("空白に") : QStringLiteral("色 %1 に").arg(fix.color);
    return cell + QStringLiteral(" を") + change +
           QStringLiteral("（数字 %1 個が変わる）").arg(fix.clueChanges);
}

class FixDialog : public QDialog {
  public:
    explicit FixDialog(QWidget* owner) : QDialog(owner) {
        MakeToolWindow(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setObjectName(QStringLiteral("FIXSEARCH"));
        setWindowTitle(QStringLiteral("答えをひとつにする"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::ApplicationModal);
        progress_ = new QProgressBar(this);
        progress_->setObjectName(QStringLiteral("progress"));
        status_ = new QLabel(QStringLiteral("探しています…"), this);
        status_->setObjectName(QStringLiteral("status"));
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("proposals"));
        stop_ = new QPushButton(QStringLiteral("中止"), this);
        apply_ = new QPushButton(QStringLiteral("適用"), this);
        apply_->setEnabled(false);
        auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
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
        KeepWorkingLayer();
    }

    void Search() {
        const Model& model = App().model;
        FixOptions options;
        options.drawing = FastDrawingOf(model);
        options.stop = {&FixDialog::Poll, this};
        options.progress = {&FixDialog::Progress, this};
        FixSearch(model, options, result_);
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
        if (!applied_) RestoreWorkingLayer();
        QDialog::closeEvent(event);
    }

  private:
    static bool Poll(void* context) {
        auto& dialog = *static_cast<FixDialog*>(context);
        const auto now = std::chrono::steady_clock::now();
        if (now - dialog.lastPump_ >= kPumpInterval) {
            dialog.lastPump_ = now;
            QCoreApplication::processEvents();
        }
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
                return QStringLiteral("%1 個の案があります").arg(result_.fixes.size());
            case FixOutcome::Stopped:
                return QStringLiteral("中止しました（%1 個の案）").arg(result_.fixes.size());
            case FixOutcome::AlreadyUnique:
                return QStringLiteral("答えはひとつだけ");
            case FixOutcome::NoAnswer:
            case FixOutcome::Malformed:
                return QStringLiteral("答えなし");
            default:
                return QStringLiteral("ひとマスの変更では見つかりません");
        }
    }

    void KeepWorkingLayer() {
        const Model& model = App().model;
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < model.DrawSize.x; ++x) {
                kept_.push_back(model.Cell(x, y).shown);
                keptMarks_.push_back(model.Cell(x, y).mark);
                keptSearch_.push_back(model.Cell(x, y).searchMark);
            }
    }

    // The proposal's picture in the working layer: the base with the one cell changed.
    void ShowEdited(int row) {
        Model& model = App().model;
        const FixProposal& fix = result_.fixes[row];
        const int width = model.DrawSize.x;
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < width; ++x) {
                DrawCell& cell = model.Cell(x, y);
                cell.shown = x == fix.x && y == fix.y ? fix.color : result_.base[y * width + x];
                cell.mark = cell.shown == 0;
                cell.searchMark = 0;
            }
    }

    void Repaint() {
        RepaintPictureCells();
        RepaintWholeViewCells();
        RefreshAidOverlay();
    }

    void Preview(int row) {
        if (row < 0 || row >= int(result_.fixes.size())) return;
        apply_->setEnabled(true);
        ShowEdited(row);
        const FixProposal& fix = result_.fixes[row];
        SetAidOverlay(App().model, OverlayKind::Hint, {{fix.x, fix.y}});
        Repaint();
    }

    // 0 when the puzzle changed its sizes meanwhile.
    bool PutKeptCells() {
        Model& model = App().model;
        const int width = model.DrawSize.x;
        if (kept_.size() != size_t(width) * model.DrawSize.y) return false;
        for (int y = 0; y < model.DrawSize.y; ++y)
            for (int x = 0; x < width; ++x) {
                model.Cell(x, y).shown = kept_[y * width + x];
                model.Cell(x, y).mark = keptMarks_[y * width + x];
                model.Cell(x, y).searchMark = keptSearch_[y * width + x];
            }
        return true;
    }

    void RestoreWorkingLayer() {
        if (!PutKeptCells()) return;
        if (TheAidOverlay().kind == OverlayKind::Hint) ClearAidOverlay();
        Repaint();
    }

    // As an edit of the picture: the picture from the working layer, the clues derived again.
    void Apply() {
        const int row = list_->currentRow();
        if (row < 0 || row >= int(result_.fixes.size())) return;
        Model& model = App().model;
        const SizePair frames = model.NumberSize;
        // Undo goes back to the working layer as it was before the previews.
        PutKeptCells();
        BeginEdit();
        ShowEdited(row);
        PictureFromShown(model);
        DeriveClues(model, 0);
        ComputeTotals(model);
        model.documentChanged = 1;
        CommitEdit();
        UpdateClueScrollRange(true);
        UpdateClueScrollRange(false);
        RepaintColumnClues();
        RepaintRowClues();
        if (model.NumberSize.x != frames.x || model.NumberSize.y != frames.y)
            Editor().listener->ClueFramesGrown();
        ClearAidOverlay();
        Repaint();
        applied_ = true;
        close();
    }

    QProgressBar* progress_;
    QLabel* status_;
    QListWidget* list_;
    QPushButton* stop_;
    QPushButton* apply_;
    FixResult result_;
    // The search's trial colouring too: the previews wipe it, and an undo of the applied
    // proposal goes back to the layer as it was before them.
    std::vector<uint8_t> kept_, keptMarks_, keptSearch_;
    std::chrono::steady_clock::time_point lastPump_{};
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
