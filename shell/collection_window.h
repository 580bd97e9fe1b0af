// The players' collection: the puzzles of a folder in a list, each with its size, colours,
// difficulty, whether it is solved, the best time and the progress; its picture stays hidden
// until it is solved. A row opened starts solving it.
#pragma once

#include <QIcon>
#include <QWidget>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "collection/collection_entry.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace vanoria {

class CollectionWindow : public QWidget {
    Q_OBJECT
  public:
    // The columns of the list.
    enum Column {
        kPicture,
        kName,
        kSize,
        kColors,
        kDifficulty,
        kState,
        kBest,
        kProgress,
        kColumns
    };
    static constexpr int kThumbnail = 48;

    explicit CollectionWindow(QWidget* owner);
    ~CollectionWindow() override;

    // Lists the folder's puzzles anew; reading goes on beside the window.
    void ShowFolder(const QString& folder);
    QString Folder() const { return folder_; }
    bool Reading() const { return reader_ != nullptr; }
    QTreeWidget* List() const { return list_; }
    const CollectionEntry* EntryOf(int row) const;
    // Opens the row as a double click or Enter does.
    void OpenRow(int row);

  private:
    void ChooseFolder();
    void StopReading();
    void StartReader(const std::string& folder);
    void ReaderDone();
    void Listed(std::vector<std::string> files, QString error);
    void EntryRead(int row, std::shared_ptr<const CollectionEntry> entry);
    void ShowRow(int row);
    void RecordChanged(const std::string& key);
    void ShowCount();

    QString folder_;
    QLabel* folderLabel_ = nullptr;
    QLabel* status_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* choose_ = nullptr;
    std::vector<std::shared_ptr<const CollectionEntry>> entries_;
    int read_ = 0;
    bool listFailed_ = false;
    QThread* reader_ = nullptr;
    // The placeholder of every unsolved row, drawn once.
    QIcon hiddenIcon_;
    std::shared_ptr<std::atomic<bool>> stopAsked_;
};

// Opens the collection window at the starter collection the first time, at the folder it
// last showed afterwards; raises it when it is open.
CollectionWindow* ShowCollectionWindow(QWidget* owner);
// Null while closed.
CollectionWindow* TheCollectionWindow();

}  // namespace vanoria
