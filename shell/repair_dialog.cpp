// The window keeps the picture the repair started from; the preview changes only the working
// layer, and closing without applying puts it back.
#include "shell/repair_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "analysis/aids/aid_overlay.h"
#include "analysis/aids/repair.h"
#include "analysis/fast/fast_engine.h"
#include "dialogs/tool_window.h"
#include "shell/app_state.h"
#include "shell/event_pump.h"
#include "shell/picture_preview.h"
#include "shell/undecided_bar.h"

namespace vanoria {
namespace {

// The easiest rating the window offers to aim at, and the one it starts with.
constexpr int kMaxDifficultyChoice = 9999;
constexpr int kStartDifficulty = 30;

QString GoalReached(RepairGoal goal, const RepairResult& result) {
    switch (goal) {
        case RepairGoal::Unique:
            return QCoreApplication::translate("RepairDialog", "答えがひとつになります");
        case RepairGoal::LogicAlone:
            return QCoreApplication::translate("RepairDialog", "論理だけで解けます");
        case RepairGoal::AtMostDifficulty:
            break;
    }
    return QCoreApplication::translate("RepairDialog", "難易度 %1 になります")
        .arg(result.difficulty);
}

QString OutcomeText(const RepairResult& result, RepairGoal goal, int limit) {
    switch (result.outcome) {
        case RepairOutcome::Repaired:
            return QCoreApplication::translate("RepairDialog", "%1 マス変えると%2")
                .arg(result.changes.size())
                .arg(GoalReached(goal, result));
        case RepairOutcome::AlreadyMet:
            if (goal == RepairGoal::AtMostDifficulty)
                return QCoreApplication::translate("RepairDialog", "難易度 %1（変えるマスなし）")
                    .arg(result.difficulty);
            return goal == RepairGoal::Unique
                       ? QCoreApplication::translate("RepairDialog",
                                                     "答えはひとつだけ（変えるマスなし）")
                       : QCoreApplication::translate("RepairDialog",
                                                     "論理だけで解けます（変えるマスなし）");
        case RepairOutcome::NotReached:
            if (goal == RepairGoal::AtMostDifficulty && result.rated)
                return QCoreApplication::translate(
                           "RepairDialog", "%1 マスまでの変更では届きません（近いもので難易度 %2）")
                    .arg(limit)
                    .arg(result.difficulty);
            return QCoreApplication::translate("RepairDialog", "%1 マスまでの変更では届きません")
                .arg(limit);
        case RepairOutcome::Stopped:
            return QCoreApplication::translate("RepairDialog",
                                               "中止しました（何も変えていません）");
        default:
            return QCoreApplication::translate("RepairDialog", "答えなし");
    }
}

std::vector<FastCell> ChangedCells(const RepairResult& result) {
    std::vector<FastCell> cells;
    for (const RepairChange& change : result.changes) cells.push_back({change.x, change.y});
    return cells;
}

class RepairDialog : public QDialog {
  public:
    explicit RepairDialog(QWidget* owner) : QDialog(owner), drawing_(FastDrawingOf(App().model)) {
        MakeToolWindow(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setObjectName(QStringLiteral("REPAIR"));
        setWindowTitle(QCoreApplication::translate("RepairDialog", "一意になるよう修正"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowModality(Qt::ApplicationModal);
        unique_ = new QRadioButton(QCoreApplication::translate("RepairDialog", "一意"), this);
        logic_ =
            new QRadioButton(QCoreApplication::translate("RepairDialog", "論理だけで解ける"), this);
        easy_ = new QRadioButton(QCoreApplication::translate("RepairDialog", "難易度"), this);
        maxDifficulty_ = new QSpinBox(this);
        maxDifficulty_->setObjectName(QStringLiteral("maxDifficulty"));
        maxDifficulty_->setAccessibleName(QCoreApplication::translate("RepairDialog", "難易度"));
        maxDifficulty_->setRange(0, kMaxDifficultyChoice);
        maxDifficulty_->setValue(kStartDifficulty);
        maxDifficulty_->setPrefix(QCoreApplication::translate("RepairDialog", "まで "));
        maxDifficulty_->setEnabled(false);
        connect(easy_, &QRadioButton::toggled, maxDifficulty_, &QSpinBox::setEnabled);
        unique_->setChecked(true);
        progress_ = new QProgressBar(this);
        progress_->setObjectName(QStringLiteral("progress"));
        progress_->setValue(0);
        status_ = new QLabel(
            QCoreApplication::translate("RepairDialog", "目標を選んで「開始」を押してください"),
            this);
        status_->setObjectName(QStringLiteral("status"));
        start_ = new QPushButton(QCoreApplication::translate("RepairDialog", "開始"), this);
        stop_ = new QPushButton(QCoreApplication::translate("RepairDialog", "中止"), this);
        stop_->setEnabled(false);
        apply_ = new QPushButton(QCoreApplication::translate("RepairDialog", "適用"), this);
        apply_->setEnabled(false);
        auto* closeButton =
            new QPushButton(QCoreApplication::translate("RepairDialog", "閉じる"), this);
        BuildLayout(closeButton);
        connect(start_, &QPushButton::clicked, this, [this] { Repair(); });
        connect(stop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
        connect(apply_, &QPushButton::clicked, this, [this] { Apply(); });
        connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    }

    void Repair() {
        if (running_) return;
        Model& model = App().model;
        // A preview of an earlier run is not what this one starts from.
        ClearPreview();
        RepairOptions options;
        options.goal = Goal();
        options.maxDifficulty = maxDifficulty_->value();
        options.drawing = drawing_;
        options.stop = {&RepairDialog::Poll, this};
        options.progress = {&RepairDialog::Progress, this, &RepairDialog::RatingProgress};
        SetRunning(true);
        RepairPicture(model, options, result_);
        SetRunning(false);
        // A full bar only for a goal reached.
        const bool reached = result_.outcome == RepairOutcome::Repaired ||
                             result_.outcome == RepairOutcome::AlreadyMet;
        progress_->setRange(0, 1);
        progress_->setValue(reached ? 1 : 0);
        const int limit = RepairDefaultLimit(options.goal, result_.width, result_.height);
        status_->setText(OutcomeText(result_, options.goal, limit));
        if (result_.outcome == RepairOutcome::Repaired) ShowRepaired();
        if (closeAfterRun_) close();
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        stopRequested_ = true;
        // A window closed while the repair runs goes once the repair has returned.
        if (running_) {
            closeAfterRun_ = true;
            event->ignore();
            return;
        }
        if (!applied_) ClearPreview();
        QDialog::closeEvent(event);
    }

  private:
    void BuildLayout(QPushButton* closeButton) {
        auto* goals = new QHBoxLayout;
        goals->addWidget(new QLabel(QCoreApplication::translate("RepairDialog", "目標："), this));
        goals->addWidget(unique_);
        goals->addWidget(logic_);
        goals->addWidget(easy_);
        goals->addWidget(maxDifficulty_);
        goals->addStretch();
        auto* buttons = new QHBoxLayout;
        for (QPushButton* button : {start_, stop_, apply_, closeButton}) buttons->addWidget(button);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(goals);
        layout->addWidget(progress_);
        layout->addWidget(status_);
        layout->addLayout(buttons);
    }

    RepairGoal Goal() const {
        if (easy_->isChecked()) return RepairGoal::AtMostDifficulty;
        return logic_->isChecked() ? RepairGoal::LogicAlone : RepairGoal::Unique;
    }

    void SetRunning(bool running) {
        running_ = running;
        stopRequested_ = false;
        stop_->setEnabled(running);
        for (QWidget* widget : {static_cast<QWidget*>(start_), static_cast<QWidget*>(unique_),
                                static_cast<QWidget*>(logic_), static_cast<QWidget*>(easy_)})
            widget->setEnabled(!running);
        maxDifficulty_->setEnabled(!running && easy_->isChecked());
        if (running) {
            progress_->setRange(0, 0);
            status_->setText(QCoreApplication::translate("RepairDialog", "修正しています…"));
        }
    }

    static bool Poll(void* context) {
        auto& dialog = *static_cast<RepairDialog*>(context);
        dialog.pump_.Pump();
        return dialog.stopRequested_;
    }

    static void Progress(void* context, int changes, int undecided) {
        auto& dialog = *static_cast<RepairDialog*>(context);
        ShowUndecided(dialog.progress_, undecided, false);
        dialog.status_->setText(QCoreApplication::translate(
                                    "RepairDialog", "修正しています… %1 マス変更、未確定 %2 マス")
                                    .arg(changes)
                                    .arg(undecided));
    }

    // Line logic alone solves the picture: what goes down now is its rating.
    static void RatingProgress(void* context, int changes, long difficulty) {
        auto& dialog = *static_cast<RepairDialog*>(context);
        dialog.progress_->setRange(0, 0);
        dialog.status_->setText(QCoreApplication::translate(
                                    "RepairDialog", "難易度を下げています… %1 マス変更、難易度 %2")
                                    .arg(changes)
                                    .arg(difficulty));
    }

    void ShowRepaired() {
        preview_.Show(result_.after);
        SetAidOverlay(App().model, OverlayKind::Changed, ChangedCells(result_));
        RepaintPreviewCells();
        previewing_ = true;
        apply_->setEnabled(true);
    }

    void ClearPreview() {
        apply_->setEnabled(false);
        if (!previewing_) return;
        previewing_ = false;
        if (!preview_.PutBack()) return;
        if (TheAidOverlay().kind == OverlayKind::Changed) ClearAidOverlay();
        RepaintPreviewCells();
    }

    void Apply() {
        if (!previewing_ || result_.outcome != RepairOutcome::Repaired) return;
        preview_.Apply(result_.after);
        applied_ = true;
        close();
    }

    QRadioButton* unique_;
    QRadioButton* logic_;
    QRadioButton* easy_;
    QSpinBox* maxDifficulty_;
    QProgressBar* progress_;
    QLabel* status_;
    QPushButton* start_;
    QPushButton* stop_;
    QPushButton* apply_;
    const AidPicture drawing_;  // the user's picture as the window found it
    PicturePreview preview_;
    RepairResult result_;
    EventPump pump_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool previewing_ = false;
    bool applied_ = false;
    bool closeAfterRun_ = false;
};

}  // namespace

void RunRepairDialog(QWidget* owner, bool startNow) {
    auto* dialog = new RepairDialog(owner);
    // Beside the puzzle, so that the preview is not covered.
    dialog->adjustSize();
    MoveBesideOwner(dialog);
    ShowToolWindow(dialog);
    if (startNow) dialog->Repair();
}

}  // namespace vanoria
