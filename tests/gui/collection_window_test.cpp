// The players' collection window in the desktop program: the starter collection listed with
// its pictures hidden, a puzzle solved from it with the mouse, the progress of a text-format
// puzzle kept in the index, and damaged files and a damaged index.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "collection/collection_index.h"
#include "dialogs/dialog_messages.h"
#include "files/formats/puzzle_formats.h"
#include "files/pzb_format.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "play/stopwatch.h"
#include "program_fixture.h"
#include "shell/collection_session.h"
#include "shell/collection_thumbnail.h"
#include "shell/collection_window.h"
#include "shell/menu_ids.h"
#include "views/warning_beep.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

constexpr int kShippedPuzzles = 30;
const QPoint kStopCentre = StopwatchWindow::kStopButton.center();

QImage IconImage(QTreeWidgetItem* item) {
    const int side = CollectionWindow::kThumbnail;
    return item->icon(CollectionWindow::kPicture)
        .pixmap(side, side)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage Hidden() {
    return HiddenThumbnail(CollectionWindow::kThumbnail).convertToFormat(QImage::Format_RGB32);
}

void DoubleClickRow(QTreeWidget* list, int row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A 5 x 5 puzzle of one colour in the given rows, a digit per cell.
const std::vector<std::string> kCross = {"00100", "00100", "11111", "00100", "00100"};

}  // namespace

class CollectionWindowTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;
    QStringList messages_;
    QStringList questions_;
    Answer answer_ = kAnswerNo;

    // The program in a mode, its messages and questions recorded (the questions answered いいえ).
    MainWindow* Open(int mode) {
        MainWindow* window = program_.Open(mode);
        SetMessageHandler([this](QWidget*, const QString& text) { messages_ << text; });
        SetQuestionHandler([this](QWidget*, const QString& text, const QString&, bool) {
            questions_ << text;
            return answer_;
        });
        return window;
    }

    CollectionWindow* OpenCollection(MainWindow* window, const QString& folder = {}) {
        window->Action(kCmdCollection)->trigger();
        CollectionWindow* collection = TheCollectionWindow();
        if (!collection || !QTest::qWaitForWindowExposed(collection)) return nullptr;
        if (!folder.isEmpty()) collection->ShowFolder(folder);
        if (!QTest::qWaitFor([collection] { return !collection->Reading(); })) return nullptr;
        return collection;
    }

    // The answer coloured cell by cell with the mouse, and STOP at `seconds`: the time is set
    // with no event between it and the press, so the stopwatch cannot tick in between.
    void SolveByHand(MainWindow* window, const CollectionEntry& entry, int32_t seconds) {
        window->resize(900, 800);
        QTRY_VERIFY(window->Picture()->viewport()->width() >= entry.width * Editor().EditMag());
        for (int color = 1; color < kColorCount; ++color) {
            bool picked = false;
            for (int y = 0; y < entry.height; ++y) {
                for (int x = 0; x < entry.width; ++x) {
                    if (entry.answer[std::size_t(y) * entry.width + x] != color) continue;
                    if (!picked) PickColor(color);
                    picked = true;
                    QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {},
                                      CellCentre(x, y));
                }
            }
        }
        App().model.elapsedSeconds = seconds;
        QTest::mousePress(TheStopwatch(), Qt::LeftButton, {}, kStopCentre);
        QTest::mouseRelease(TheStopwatch(), Qt::LeftButton, {}, kStopCentre);
    }

    // Copies of a shipped puzzle, enough for the reading to go on while the test acts.
    QString LargeFolder() {
        constexpr int kCopies = 400;
        const QString folder = program_.Folder() + "/large";
        if (QDir(folder).exists()) return folder;
        QDir().mkpath(folder);
        const QString source = ShippedCollectionFolder() + "/30-25x25.pzb";
        for (int i = 0; i < kCopies; ++i)
            if (!QFile::copy(source, folder + QString::asprintf("/%03d.pzb", i))) return {};
        return folder;
    }

    // The user's data folder with an index whose second line is damaged; the folder's path.
    static constexpr const char* kDamagedIndex = "vanoria collection index 1\nbroken line\n";
    QString DataFolderWithDamagedIndex(const QString& besides = {}) {
        const QString data = program_.dir.filePath("data/vanoria");
        if (!QDir().mkpath(besides.isEmpty() ? data : data + "/" + besides)) return {};
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile index(data + "/" + kCollectionIndexName);
        if (!index.open(QIODevice::WriteOnly) || index.write(kDamagedIndex) < 0) return {};
        index.close();
        if (!index.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return {};
        return data;
    }

  private slots:
    void initTestCase() {
        QVERIFY(program_.Start(this));
        qputenv("XDG_DATA_HOME", program_.dir.filePath("data").toLocal8Bit());
    }
    void init() {
        program_.Reset();
        QDir(program_.dir.filePath("data")).removeRecursively();
        ForgetCollectionIndex();
        messages_.clear();
        questions_.clear();
        answer_ = kAnswerNo;
    }
    void cleanup() {
        SetMessageHandler({});
        SetQuestionHandler({});
        program_.Release();
    }

    // The File menu opens the starter collection: every puzzle in a row of its own, with its
    // size and colours as its file holds them and its picture hidden.
    void shippedCollectionIsListed() {
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window);
        QVERIFY(collection);
        QTreeWidget* list = collection->List();
        QCOMPARE(list->topLevelItemCount(), kShippedPuzzles);
        QCOMPARE(collection->findChild<QLabel*>("status")->text(), QStringLiteral("30 個の問題"));
        const QImage hidden = Hidden();
        const qint64 placeholder =
            list->topLevelItem(0)->icon(CollectionWindow::kPicture).cacheKey();
        for (int row = 0; row < kShippedPuzzles; ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            // One placeholder picture for every hidden row.
            QCOMPARE(item->icon(CollectionWindow::kPicture).cacheKey(), placeholder);
            const CollectionEntry* entry = collection->EntryOf(row);
            QVERIFY(entry && entry->readable);
            Model model;
            std::string error;
            QVERIFY(ModelAllocateForRead(model));
            QVERIFY(LoadAnyPuzzle(entry->path, model, error));
            QCOMPARE(item->text(CollectionWindow::kSize),
                     QStringLiteral("%1 x %2").arg(model.DrawSize.x).arg(model.DrawSize.y));
            const QString name = item->text(CollectionWindow::kName);
            QVERIFY2(name.contains(item->text(CollectionWindow::kSize).remove(' ')),
                     qPrintable(name));
            const QString colors = item->text(CollectionWindow::kColors);
            QCOMPARE(colors, entry->colors == 1 ? QStringLiteral("白黒")
                                                : QStringLiteral("%1 色").arg(entry->colors));
            QCOMPARE(item->text(CollectionWindow::kState), QStringLiteral("まだ"));
            QCOMPARE(item->text(CollectionWindow::kBest), QStringLiteral("-"));
            QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("0 %"));
            QCOMPARE(item->text(CollectionWindow::kDifficulty), QString::number(entry->difficulty));
            QCOMPARE(IconImage(item), hidden);
        }
        QVERIFY(messages_.isEmpty());
    }

    // A double click opens the puzzle for solving; solved there with the mouse, its row shows
    // it solved with its time and its picture, and the time stays the best of a slower solve.
    void solvingRecordsTheBestTime() {
        QDir().mkpath(program_.Folder() + "/solve");
        const std::string path =
            WritePictureFile(program_.Folder() + "/solve", "cross.pzb", kCross);
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, program_.Folder() + "/solve");
        QVERIFY(collection);
        QTreeWidget* list = collection->List();
        QCOMPARE(list->topLevelItemCount(), 1);
        const CollectionEntry entry = *collection->EntryOf(0);
        for (int32_t seconds : {42, 7, 30}) {
            DoubleClickRow(list, 0);
            QTRY_COMPARE(window->Mode(), int(kModeSolving));
            QCOMPARE(App().currentPath, path);
            SolveByHand(window, entry, seconds);
            QCOMPARE(messages_.size(), 1);
            QVERIFY(messages_.takeFirst().startsWith(QStringLiteral("正解です。")));
        }
        QTreeWidgetItem* item = list->topLevelItem(0);
        QCOMPARE(item->text(CollectionWindow::kState), QStringLiteral("解いた"));
        QCOMPARE(item->text(CollectionWindow::kBest), QStringLiteral("00:00:07"));
        QCOMPARE(IconImage(item), CollectionThumbnail(entry, true, CollectionWindow::kThumbnail));
        QVERIFY(IconImage(item) != Hidden());
        // The record is on disk: a new run reads it.
        ForgetCollectionIndex();
        CollectionIndex& index = TheCollectionIndex(nullptr);
        QCOMPARE(int(index.size()), 1);
        QCOMPARE(index.begin()->second.bestSeconds, 7);
        QVERIFY(index.begin()->second.solved);
    }

    // A changed document is asked about first; キャンセル keeps it, in its mode.
    void cancelledQuestionKeepsTheDocument() {
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window);
        QVERIFY(collection);
        App().model.Cell(0, 0).picture = App().model.Cell(0, 0).shown = 1;
        App().model.documentChanged = 1;
        answer_ = kAnswerCancel;
        DoubleClickRow(collection->List(), 0);
        QCOMPARE(questions_, QStringList{QStringLiteral("セーブしますか？")});
        QCOMPARE(window->Mode(), int(kModePicture));
        QVERIFY(App().currentPath.empty());
        QCOMPARE(App().model.documentChanged, 1);
        QCOMPARE(int(App().model.Cell(0, 0).shown), 1);
        App().model.documentChanged = 0;
    }

    // A text-format file cannot hold the player's work: the index does, and opening the puzzle
    // again, in a new run too, brings it back.
    void textFormatProgressSurvivesReopening() {
        const QString folder = program_.Folder() + "/text";
        QDir().mkpath(folder);
        const std::string pzb = WritePictureFile(folder, "cross.pzb", kCross);
        Model model;
        std::string error;
        QVERIFY(ModelAllocateForRead(model));
        QVERIFY(LoadAnyPuzzle(pzb, model, error));
        const std::string non = (folder + "/cross.non").toStdString();
        QVERIFY(SaveInFormat(non, PuzzleFormat::kNon, model, error));
        QFile::remove(QString::fromStdString(pzb));
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, folder);
        QVERIFY(collection);
        QTreeWidget* list = collection->List();
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(window->Mode(), int(kModeSolving));
        PictureView* picture = window->Picture();
        constexpr int32_t kPlayed = 3333;
        App().model.elapsedSeconds = kPlayed;
        PickColor(1);
        DragCells(picture, Qt::LeftButton, {0, 2}, {4, 2});
        QTest::mouseClick(picture->viewport(), Qt::RightButton, {}, CellCentre(0, 0));
        QCOMPARE(list->topLevelItem(0)->text(CollectionWindow::kProgress), QStringLiteral("24 %"));

        for (bool newRun : {false, true}) {
            // Another document in between, its save question answered いいえ.
            window->Action(kCmdNew)->trigger();
            QCOMPARE(questions_.size(), newRun ? 0 : 1);
            questions_.clear();
            QCOMPARE(int(App().model.Cell(2, 2).shown), 0);
            if (newRun) ForgetCollectionIndex();
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_COMPARE(App().currentPath, non);
            QCOMPARE(window->Mode(), int(kModeSolving));
            for (int x = 0; x < 5; ++x) QCOMPARE(int(App().model.Cell(x, 2).shown), 1);
            QCOMPARE(int(App().model.Cell(0, 0).mark), 1);
            QCOMPARE(int(App().model.Cell(2, 0).shown), 0);
            QCOMPARE(App().model.documentChanged, 0);
            // The clock goes on from the time of the last stroke (it may have ticked since).
            QVERIFY(App().model.elapsedSeconds >= kPlayed);
        }
        QVERIFY(messages_.isEmpty());
    }

    // A large folder is read beside the window, and "中止" stops the reading between two files:
    // the rows read stay, the others show their names only.
    void readingStopsAtTheStopButton() {
        constexpr int kCopies = 400;
        const QString folder = LargeFolder();
        QVERIFY(!folder.isEmpty());
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window);
        QVERIFY(collection);
        collection->ShowFolder(folder);
        QVERIFY(collection->Reading());
        QTest::mouseClick(collection->findChild<QPushButton*>("stopReading"), Qt::LeftButton);
        QTRY_VERIFY(!collection->Reading());
        QTreeWidget* list = collection->List();
        QTRY_COMPARE(list->topLevelItemCount(), kCopies);
        int read = 0;
        while (read < kCopies && collection->EntryOf(read)) ++read;
        QVERIFY2(read < kCopies, "the reading was not stopped");
        for (int row = read; row < kCopies; ++row) QVERIFY(!collection->EntryOf(row));
        QCOMPARE(collection->findChild<QLabel*>("status")->text(),
                 QStringLiteral("読むのを中止しました (%1 / %2)").arg(read).arg(kCopies));
        QVERIFY(!collection->findChild<QPushButton*>("stopReading")->isEnabled());
    }

    // Closed while it reads, the window stops its reader and takes it along.
    void closingMidReadEndsTheReader() {
        const QString folder = LargeFolder();
        QVERIFY(!folder.isEmpty());
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        QPointer<CollectionWindow> collection = OpenCollection(window, ShippedCollectionFolder());
        QVERIFY(collection);
        collection->ShowFolder(folder);
        QVERIFY(collection->Reading());
        QPointer<QThread> reader = collection->findChild<QThread*>();
        QVERIFY(reader);
        collection->close();
        QTRY_VERIFY(!collection);
        QVERIFY(!reader);
    }

    // During an analysis the document cannot be replaced: Enter on a row beeps and says why.
    void openingWaitsForTheAnalysis() {
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, ShippedCollectionFolder());
        QVERIFY(collection);
        int beeps = 0;
        SetWarningBeepHook([&beeps] { ++beeps; });
        window->SetAnalysisBusy(true);
        QTreeWidget* list = collection->List();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        window->SetAnalysisBusy(false);
        SetWarningBeepHook({});
        QCOMPARE(beeps, 1);
        QCOMPARE(collection->findChild<QLabel*>("status")->text(),
                 QStringLiteral("解析中は問題を開けません"));
        QCOMPARE(window->Mode(), int(kModePicture));
        QVERIFY(App().currentPath.empty());
    }

    // A PZB file keeps its own progress: the row follows the cells as they are played, and a
    // solved puzzle shows no percentage beside 解いた, whatever its file still holds.
    void theProgressColumnFollowsThePlayedFile() {
        const QString folder = program_.Folder() + "/played";
        QDir().mkpath(folder);
        const std::string path = WritePictureFile(folder, "cross.pzb", kCross);
        Model model;
        std::string error;
        QVERIFY(ModelAllocateForRead(model));
        QVERIFY(LoadAnyPuzzle(path, model, error));
        model.Cell(0, 0).progressMark = 1;
        QVERIFY(PzbSave(path, model));
        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, folder);
        QVERIFY(collection);
        QTreeWidgetItem* item = collection->List()->topLevelItem(0);
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("4 %"));
        DoubleClickRow(collection->List(), 0);
        QTRY_COMPARE(window->Mode(), int(kModeSolving));
        QTest::mouseClick(window->Picture()->viewport(), Qt::RightButton, {}, CellCentre(4, 0));
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("8 %"));
        // Undo and redo reach the row as the strokes do.
        window->Action(kCmdUndo)->trigger();
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("4 %"));
        window->Action(kCmdRedo)->trigger();
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("8 %"));
        SolveByHand(window, *collection->EntryOf(0), 5);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(item->text(CollectionWindow::kState), QStringLiteral("解いた"));
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("-"));
        window->Action(kCmdNew)->trigger();
        QCOMPARE(item->text(CollectionWindow::kProgress), QStringLiteral("-"));
    }

    // A file that is no puzzle is a row with its reason; a damaged index is read as empty, the
    // user is told why and where it is kept, and the next record leaves it there.
    void damagedFileAndIndexAreShown() {
        const QString folder = program_.Folder() + "/damaged";
        QDir().mkpath(folder);
        WritePictureFile(folder, "b-cross.pzb", kCross);
        QFile bad(folder + "/a-bad.pzb");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a puzzle file, only words");
        bad.close();
        const QString data = DataFolderWithDamagedIndex();
        QVERIFY(!data.isEmpty());

        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, folder);
        QVERIFY(collection);
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("解いた記録が読めないので、空として読みました。"
                                            "元のファイルは次の名前で残してあります。\n") +
                             data + "/" + kDamagedIndexName +
                             QStringLiteral("\n記録のファイルの 2 行目が壊れています")});
        QTreeWidget* list = collection->List();
        QCOMPARE(list->topLevelItemCount(), 2);
        QVERIFY2(list->topLevelItem(0)
                     ->text(CollectionWindow::kState)
                     .startsWith(QStringLiteral("読めません: ")),
                 qPrintable(list->topLevelItem(0)->text(CollectionWindow::kState)));
        QCOMPARE(list->topLevelItem(1)->text(CollectionWindow::kState), QStringLiteral("まだ"));
        // The unreadable row opens nothing.
        DoubleClickRow(list, 0);
        QCOMPARE(window->Mode(), int(kModePicture));
        QVERIFY(App().currentPath.empty());
        DoubleClickRow(list, 1);
        QTRY_COMPARE(window->Mode(), int(kModeSolving));
        SolveByHand(window, *collection->EntryOf(1), 12);
        QCOMPARE(list->topLevelItem(1)->text(CollectionWindow::kBest), QStringLiteral("00:00:12"));
        ForgetCollectionIndex();
        QCOMPARE(int(TheCollectionIndex(nullptr).size()), 1);
        QCOMPARE(messages_.size(), 2);
        QFile kept(data + "/" + kDamagedIndexName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(kDamagedIndex));
    }

    // An index that can be neither read nor moved aside is never written over: the user is
    // told, and a solve leaves the file as it was.
    void anIndexThatCannotBeMovedIsNotWritten() {
        const QString folder = program_.Folder() + "/unmoved";
        QDir().mkpath(folder);
        WritePictureFile(folder, "cross.pzb", kCross);
        // A folder in the way of the kept copy's name.
        const QString data =
            DataFolderWithDamagedIndex(QString::fromUtf8(kDamagedIndexName) + "/kept");
        QVERIFY(!data.isEmpty());
        QFile index(data + "/" + kCollectionIndexName);

        MainWindow* window = Open(kModePicture);
        QVERIFY(window);
        CollectionWindow* collection = OpenCollection(window, folder);
        QVERIFY(collection);
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("解いた記録が読めないので、空として読みました。"
                                            "元のファイルを残すため、プログラムを終えるまで記録を"
                                            "書きません。\n") +
                             data + "/" + kCollectionIndexName +
                             QStringLiteral("\n記録のファイルの 2 行目が壊れています")});
        DoubleClickRow(collection->List(), 0);
        QTRY_COMPARE(window->Mode(), int(kModeSolving));
        SolveByHand(window, *collection->EntryOf(0), 3);
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(collection->List()->topLevelItem(0)->text(CollectionWindow::kState),
                 QStringLiteral("解いた"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QCOMPARE(index.readAll(), QByteArray(kDamagedIndex));
    }
};

QTEST_MAIN(CollectionWindowTest)
#include "collection_window_test.moc"
