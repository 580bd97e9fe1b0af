// The seed is shown and may be typed: the same seed with the same choices makes the same puzzle.
#include "shell/random_puzzle_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <limits>
#include <random>

#include "shell/event_pump.h"
#include "shell/undecided_bar.h"

namespace vanoria {
namespace {

constexpr int kDefaultSide = 20;
constexpr int kSeedDigits = 10;  // 4294967295

// The choices of the last puzzle made, offered again while the program runs; the seed is new
// each time.
struct LastChoices {
    int width = kDefaultSide;
    int height = kDefaultSide;
    int colors = 1;
    bool unique = false;
};

LastChoices& Last() {
    static LastChoices last;
    return last;
}

uint32_t NewSeed() {
    return std::random_device{}();
}

QSpinBox* SpinBox(QWidget* parent, const char* id, int lo, int hi, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(id));
    box->setRange(lo, hi);
    box->setValue(value);
    return box;
}

class RandomPuzzleDialog : public QDialog {
  public:
    explicit RandomPuzzleDialog(QWidget* owner) : QDialog(owner) {
        setObjectName(QStringLiteral("RANDOMPUZZLE"));
        setWindowTitle(QCoreApplication::translate("RandomPuzzleDialog", "ランダム問題"));
        const LastChoices& last = Last();
        width_ = SpinBox(this, "width", kGenerateMinSide, kGenerateMaxSide, last.width);
        height_ = SpinBox(this, "height", kGenerateMinSide, kGenerateMaxSide, last.height);
        colors_ = SpinBox(this, "colors", 1, kGenerateMaxColors, last.colors);
        logic_ = new QRadioButton(
            QCoreApplication::translate("RandomPuzzleDialog", "論理だけで解ける"), this);
        unique_ = new QRadioButton(QCoreApplication::translate("RandomPuzzleDialog", "一意"), this);
        (last.unique ? unique_ : logic_)->setChecked(true);
        seed_ = new QLineEdit(QString::number(NewSeed()), this);
        seed_->setObjectName(QStringLiteral("seed"));
        seed_->setMaxLength(kSeedDigits);
        seed_->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), seed_));
        newSeed_ = new QPushButton(
            QCoreApplication::translate("RandomPuzzleDialog", "新しいシード"), this);
        progress_ = new QProgressBar(this);
        progress_->setObjectName(QStringLiteral("progress"));
        progress_->setValue(0);
        status_ = new QLabel(this);
        status_->setObjectName(QStringLiteral("status"));
        make_ = new QPushButton(QCoreApplication::translate("RandomPuzzleDialog", "作成"), this);
        make_->setDefault(true);
        stop_ = new QPushButton(QCoreApplication::translate("RandomPuzzleDialog", "中止"), this);
        stop_->setEnabled(false);
        cancel_ =
            new QPushButton(QCoreApplication::translate("RandomPuzzleDialog", "キャンセル"), this);
        BuildLayout();
        connect(newSeed_, &QPushButton::clicked, this,
                [this] { seed_->setText(QString::number(NewSeed())); });
        connect(make_, &QPushButton::clicked, this, [this] { Make(); });
        connect(stop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
        connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    }

    const RandomPuzzle& Made() const { return puzzle_; }

    void reject() override {
        stopRequested_ = true;
        // Cancelled while the puzzle is being made: the dialog goes once that has stopped.
        if (running_) {
            rejectAfterRun_ = true;
            return;
        }
        QDialog::reject();
    }

  private:
    // A label beside a box is its buddy, which is also the name a screen reader gives the box.
    QLabel* LabelFor(const char* text, QWidget* buddy) {
        auto* label = new QLabel(QCoreApplication::translate("RandomPuzzleDialog", text), this);
        label->setBuddy(buddy);
        return label;
    }

    void BuildLayout() {
        auto* grid = new QGridLayout;
        grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("RandomPuzzleDialog", "横幅"), width_), 0, 0);
        grid->addWidget(width_, 0, 1);
        grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("RandomPuzzleDialog", "縦幅"), height_), 1, 0);
        grid->addWidget(height_, 1, 1);
        grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("RandomPuzzleDialog", "色の数"), colors_), 2, 0);
        grid->addWidget(colors_, 2, 1);
        grid->addWidget(new QLabel(QCoreApplication::translate("RandomPuzzleDialog", "目標"), this),
                        3, 0);
        grid->addWidget(logic_, 3, 1);
        grid->addWidget(unique_, 4, 1);
        grid->addWidget(LabelFor(QT_TRANSLATE_NOOP("RandomPuzzleDialog", "シード"), seed_), 5, 0);
        grid->addWidget(seed_, 5, 1);
        grid->addWidget(newSeed_, 5, 2);
        auto* buttons = new QHBoxLayout;
        for (QPushButton* button : {make_, stop_, cancel_}) buttons->addWidget(button);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addWidget(progress_);
        layout->addWidget(status_);
        layout->addLayout(buttons);
    }

    // The typed seed, when it is one.
    std::optional<uint32_t> Seed() const {
        bool ok = false;
        const qulonglong value = seed_->text().toULongLong(&ok);
        if (!ok || value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
        return uint32_t(value);
    }

    void Make() {
        if (running_) return;
        const std::optional<uint32_t> seed = Seed();
        if (!seed) {
            status_->setText(QCoreApplication::translate(
                "RandomPuzzleDialog", "シードは 0 から 4294967295 までの数です"));
            return;
        }
        GenerateOptions options;
        options.width = width_->value();
        options.height = height_->value();
        options.colors = colors_->value();
        options.goal = unique_->isChecked() ? RepairGoal::Unique : RepairGoal::LogicAlone;
        options.seed = *seed;
        options.stop = {&RandomPuzzleDialog::Poll, this};
        options.progress = {&RandomPuzzleDialog::Progress, this};
        SetRunning(true);
        puzzle_.seed = *seed;
        GeneratePuzzle(options, puzzle_.made);
        SetRunning(false);
        if (rejectAfterRun_) return QDialog::reject();
        switch (puzzle_.made.outcome) {
            case GenerateOutcome::Made:
                Last() = {options.width, options.height, options.colors, unique_->isChecked()};
                return accept();
            case GenerateOutcome::Stopped:
                return status_->setText(
                    QCoreApplication::translate("RandomPuzzleDialog", "中止しました"));
            default:
                return status_->setText(QCoreApplication::translate(
                    "RandomPuzzleDialog",
                    "このシードでは作れませんでした。別のシードで試してください"));
        }
    }

    void SetRunning(bool running) {
        running_ = running;
        stopRequested_ = false;
        stop_->setEnabled(running);
        for (QWidget* widget : {static_cast<QWidget*>(make_), static_cast<QWidget*>(width_),
                                static_cast<QWidget*>(height_), static_cast<QWidget*>(colors_),
                                static_cast<QWidget*>(logic_), static_cast<QWidget*>(unique_),
                                static_cast<QWidget*>(seed_), static_cast<QWidget*>(newSeed_)})
            widget->setEnabled(!running);
        // Busy while it runs; a dialog that stays open after a run has made nothing.
        progress_->setRange(0, running ? 0 : 1);
        progress_->setValue(0);
        status_->setText(running
                             ? QCoreApplication::translate("RandomPuzzleDialog", "作っています…")
                             : QString());
    }

    static bool Poll(void* context) {
        auto& dialog = *static_cast<RandomPuzzleDialog*>(context);
        dialog.pump_.Pump();
        return dialog.stopRequested_;
    }

    // Each picture drawn starts the bar again.
    static void Progress(void* context, int changes, int undecided) {
        ShowUndecided(static_cast<RandomPuzzleDialog*>(context)->progress_, undecided,
                      changes == 0);
    }

    QSpinBox* width_;
    QSpinBox* height_;
    QSpinBox* colors_;
    QRadioButton* logic_;
    QRadioButton* unique_;
    QLineEdit* seed_;
    QPushButton* newSeed_;
    QProgressBar* progress_;
    QLabel* status_;
    QPushButton* make_;
    QPushButton* stop_;
    QPushButton* cancel_;
    RandomPuzzle puzzle_;
    EventPump pump_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool rejectAfterRun_ = false;
};

}  // namespace

std::optional<RandomPuzzle> MakeRandomPuzzle(QWidget* owner) {
    RandomPuzzleDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Made();
}

}  // namespace vanoria
