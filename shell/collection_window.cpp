// The list is filled by a reader thread that reads one file after another on models of its own
// and hands each row to the window; the window never waits for it except to stop it.
#include "shell/collection_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "files/reason_words.h"
#include "play/hand_solving.h"
#include "shell/collection_session.h"
#include "shell/collection_thumbnail.h"
#include "shell/main_window.h"
#include "views/warning_beep.h"

namespace vanoria {
namespace {

constexpr int kPercent = 100;
constexpr QSize kFirstSize{820, 560};

QPointer<CollectionWindow>& Shown() {
    static QPointer<CollectionWindow> window;
    return window;
}

// The folder the window showed last in this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

bool StopAsked(void* context) {
    return static_cast<std::atomic<bool>*>(context)->load();
}

QString DifficultyText(const CollectionEntry& entry) {
    if (entry.rated) return QString::number(entry.difficulty);
    if (entry.answers == 0) return QCoreApplication::translate("CollectionWindow", "答えなし");
    if (entry.answers >= 2) return QCoreApplication::translate("CollectionWindow", "答えが複数");
    return QCoreApplication::translate("CollectionWindow", "未計算");
}

// A solved puzzle has no progress to show: what its file still holds is an older game.
QString ProgressText(const CollectionEntry& entry, const CollectionRecord* record) {
    const int cells = entry.width * entry.height;
    if (cells <= 0) return {};
    if (record && record->solved) return QStringLiteral("-");
    const std::string progress = CollectionProgress(entry, record);
    return QStringLiteral("%1 %").arg(TouchedCells(progress) * kPercent / cells);
}

}  // namespace

CollectionWindow::CollectionWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), hiddenIcon_(QPixmap::fromImage(HiddenThumbnail(kThumbnail))) {
    setObjectName(QStringLiteral("collectionWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("CollectionWindow", "コレクション"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    folderLabel_ = new QLabel(this);
    folderLabel_->setObjectName(QStringLiteral("folder"));
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    choose_ =
        new QPushButton(QCoreApplication::translate("CollectionWindow", "フォルダを選ぶ..."), this);
    choose_->setObjectName(QStringLiteral("chooseFolder"));
    top->addWidget(folderLabel_, 1);
    top->addWidget(choose_);
    layout->addLayout(top);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("collectionList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setIconSize({kThumbnail, kThumbnail});
    list_->setHeaderLabels({QCoreApplication::translate("CollectionWindow", "絵"),
                            QCoreApplication::translate("CollectionWindow", "名前"),
                            QCoreApplication::translate("CollectionWindow", "大きさ"),
                            QCoreApplication::translate("CollectionWindow", "色"),
                            QCoreApplication::translate("CollectionWindow", "難易度"),
                            QCoreApplication::translate("CollectionWindow", "状態"),
                            QCoreApplication::translate("CollectionWindow", "ベストタイム"),
                            QCoreApplication::translate("CollectionWindow", "進み具合")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("readProgress"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    stop_ = new QPushButton(QCoreApplication::translate("CollectionWindow", "中止"), this);
    stop_->setObjectName(QStringLiteral("stopReading"));
    auto* open = new QPushButton(QCoreApplication::translate("CollectionWindow", "開く"), this);
    open->setObjectName(QStringLiteral("openPuzzle"));
    bottom->addWidget(progress_);
    bottom->addWidget(status_, 1);
    bottom->addWidget(stop_);
    bottom->addWidget(open);
    layout->addLayout(bottom);
    resize(kFirstSize);

    connect(choose_, &QPushButton::clicked, this, &CollectionWindow::ChooseFolder);
    connect(stop_, &QPushButton::clicked, this, &CollectionWindow::StopReading);
    connect(open, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = list_->currentItem()) OpenRow(list_->indexOfTopLevelItem(item));
    });
    // A double click and Enter both activate.
    connect(list_, &QTreeWidget::activated, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    SetCollectionRecordListener([this](const std::string& key) { RecordChanged(key); });
}

CollectionWindow::~CollectionWindow() {
    SetCollectionRecordListener({});
    if (stopAsked_) stopAsked_->store(true);
    // The thread, a child of the window, goes with it once it has stopped.
    if (reader_) reader_->wait();
}

const CollectionEntry* CollectionWindow::EntryOf(int row) const {
    if (row < 0 || row >= int(entries_.size())) return nullptr;
    return entries_[std::size_t(row)].get();
}

void CollectionWindow::ShowFolder(const QString& folder) {
    if (stopAsked_) stopAsked_->store(true);
    if (reader_) {
        reader_->wait();
        ReaderDone();
    }
    folder_ = folder;
    LastFolder() = folder;
    folderLabel_->setText(QDir::toNativeSeparators(folder));
    list_->clear();
    entries_.clear();
    read_ = 0;
    listFailed_ = false;
    progress_->setRange(0, 0);
    status_->setText(QCoreApplication::translate("CollectionWindow", "読んでいます…"));
    stop_->setEnabled(true);
    StartReader(QFile::encodeName(folder).toStdString());
}

// Each reading has a stop flag of its own, which also tells its rows from those an earlier
// reading posted before it stopped.
void CollectionWindow::StartReader(const std::string& folder) {
    auto stop = std::make_shared<std::atomic<bool>>(false);
    stopAsked_ = stop;
    auto post = [this, stop](auto call) {
        QMetaObject::invokeMethod(
            this,
            [this, stop, call] {
                if (stop == stopAsked_) call();
            },
            Qt::QueuedConnection);
    };
    reader_ = QThread::create([this, stop, folder, post] {
        std::vector<std::string> files;
        std::string error;
        const bool listed = ListCollectionFolder(folder, files, error);
        post([this, files, listed, error] {
            Listed(files, listed ? QString() : JapaneseReason(error));
        });
        for (std::size_t i = 0; i < files.size() && !stop->load(); ++i) {
            auto entry = std::make_shared<const CollectionEntry>(
                ReadCollectionEntry(files[i], {&StopAsked, stop.get()}));
            post([this, i, entry] { EntryRead(int(i), entry); });
        }
    });
    reader_->setParent(this);
    connect(reader_, &QThread::finished, this, [this, stop] {
        if (stop == stopAsked_) ReaderDone();
    });
    reader_->start();
}

void CollectionWindow::Listed(std::vector<std::string> files, QString error) {
    if (!error.isEmpty()) {
        listFailed_ = true;
        status_->setText(
            QCoreApplication::translate("CollectionWindow", "フォルダが読めません: %1").arg(error));
        return;
    }
    entries_.assign(files.size(), nullptr);
    for (const std::string& file : files) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kName, QFileInfo(QFile::decodeName(file.c_str())).fileName());
        item->setIcon(kPicture, hiddenIcon_);
    }
    progress_->setRange(0, int(files.size()));
    progress_->setValue(0);
    if (!files.empty() && !list_->currentItem()) list_->setCurrentItem(list_->topLevelItem(0));
    ShowCount();
}

void CollectionWindow::EntryRead(int row, std::shared_ptr<const CollectionEntry> entry) {
    if (row < 0 || row >= int(entries_.size())) return;
    entries_[std::size_t(row)] = std::move(entry);
    ++read_;
    progress_->setValue(read_);
    ShowRow(row);
    ShowCount();
}

void CollectionWindow::ShowCount() {
    const int total = int(entries_.size());
    if (reader_ && read_ < total)
        status_->setText(QCoreApplication::translate("CollectionWindow", "読んでいます… %1 / %2")
                             .arg(read_)
                             .arg(total));
    else if (read_ < total)
        status_->setText(
            QCoreApplication::translate("CollectionWindow", "読むのを中止しました (%1 / %2)")
                .arg(read_)
                .arg(total));
    else
        status_->setText(QCoreApplication::translate("CollectionWindow", "%1 個の問題").arg(total));
}

void CollectionWindow::ReaderDone() {
    if (!reader_) return;
    reader_->deleteLater();
    reader_ = nullptr;
    stop_->setEnabled(false);
    progress_->setRange(0, std::max(1, int(entries_.size())));
    progress_->setValue(std::max(1, int(entries_.size())) * (read_ == int(entries_.size())));
    if (!listFailed_) ShowCount();
}

void CollectionWindow::StopReading() {
    if (stopAsked_) stopAsked_->store(true);
}

void CollectionWindow::ShowRow(int row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    const CollectionEntry* entry = EntryOf(row);
    if (!item || !entry) return;
    if (!entry->readable) {
        item->setText(kState, QCoreApplication::translate("CollectionWindow", "読めません: %1")
                                  .arg(JapaneseReason(entry->reason)));
        item->setToolTip(kState, item->text(kState));
        return;
    }
    const CollectionIndex& index = TheCollectionIndex(this);
    const auto found = index.find(entry->key);
    const CollectionRecord* record = found == index.end() ? nullptr : &found->second;
    const bool solved = record && record->solved;
    item->setIcon(kPicture,
                  solved
                      ? QIcon(QPixmap::fromImage(CollectionThumbnail(*entry, solved, kThumbnail)))
                      : hiddenIcon_);
    item->setText(kSize, QStringLiteral("%1 x %2").arg(entry->width).arg(entry->height));
    item->setText(
        kColors, entry->colors <= 1
                     ? QCoreApplication::translate("CollectionWindow", "白黒")
                     : QCoreApplication::translate("CollectionWindow", "%1 色").arg(entry->colors));
    item->setText(kDifficulty, DifficultyText(*entry));
    item->setText(kState, solved ? QCoreApplication::translate("CollectionWindow", "解いた")
                                 : QCoreApplication::translate("CollectionWindow", "まだ"));
    item->setText(kBest, solved && record->bestSeconds >= 0 ? StopwatchText(record->bestSeconds)
                                                            : QStringLiteral("-"));
    item->setText(kProgress, ProgressText(*entry, record));
}

void CollectionWindow::RecordChanged(const std::string& key) {
    for (int row = 0; row < int(entries_.size()); ++row)
        if (entries_[std::size_t(row)] && entries_[std::size_t(row)]->key == key) ShowRow(row);
}

void CollectionWindow::OpenRow(int row) {
    const std::shared_ptr<const CollectionEntry> entry =
        row >= 0 && row < int(entries_.size()) ? entries_[std::size_t(row)] : nullptr;
    if (!entry || !entry->readable) return;
    // The analysis works on the document: it cannot be replaced now.
    if (MainWindow* window = TheMainWindow(); window && window->AnalysisBusy()) {
        WarningBeep();
        status_->setText(
            QCoreApplication::translate("CollectionWindow", "解析中は問題を開けません"));
        return;
    }
    PlayCollectionPuzzle(this, *entry);
}

void CollectionWindow::ChooseFolder() {
    QFileDialog dialog(
        this, QCoreApplication::translate("CollectionWindow", "コレクションのフォルダ"), folder_);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    ShowFolder(dialog.selectedFiles().first());
}

CollectionWindow* ShowCollectionWindow(QWidget* owner) {
    QPointer<CollectionWindow>& window = Shown();
    if (!window) {
        window = new CollectionWindow(owner);
        window->show();
        // A damaged index is told before the rows that would show it.
        TheCollectionIndex(window);
        const QString folder = LastFolder().isEmpty() ? ShippedCollectionFolder() : LastFolder();
        window->ShowFolder(folder);
    }
    window->raise();
    window->activateWindow();
    return window;
}

CollectionWindow* TheCollectionWindow() {
    return Shown();
}

}  // namespace vanoria
