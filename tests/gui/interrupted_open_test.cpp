// Opening in the desktop program a file that an interrupted save left damaged: the old puzzle
// comes back, and the user is told.
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "files/pzb_format.h"
#include "model/clues.h"
#include "tests/core/interrupted_save_support.h"

namespace vanoria {
namespace {

constexpr int kOldWidth = 10;
constexpr int kNewWidth = 15;
// The sizes are written first: a file cut off after them is neither puzzle.
constexpr std::size_t kHeaderEnd = 20;

}  // namespace

class InterruptedOpenTest : public QObject {
    Q_OBJECT
    Model model;
    Settings settings;
    std::string currentPath, currentFolder;
    FileCommandHost host;
    QStringList messages;
    QTemporaryDir dir;

    // The PZB bytes of a puzzle `width` cells wide with one cell painted at (x, 0).
    std::string PuzzleBytes(int width, int x) {
        ModelResize(model, 10, 10, width, 10, 1, 0);
        ClearCells(model, ClearVariant::ClearAll);
        model.Cell(x, 0).shown = model.Cell(x, 0).picture = 1;
        DeriveClues(model, 0);
        std::vector<uint8_t> bytes;
        PzbWriteBytes(model, bytes);
        return std::string(bytes.begin(), bytes.end());
    }

  private slots:
    void initTestCase() {
        QVERIFY(ModelAllocate(model));
        qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
        SetFileContext({&model, &settings, &currentPath, &currentFolder, &host});
        SetMessageHandler([this](QWidget*, const QString& text) { messages << text; });
    }

    void openFindsTheWholeOldOrNewPuzzle_data() {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("killed before the cut") << true;
        QTest::newRow("killed after the sync") << false;
    }
    void openFindsTheWholeOldOrNewPuzzle() {
        QFETCH(bool, damaged);
        messages.clear();
        const std::string path = dir.filePath("a.pzb").toStdString();
        const std::string oldBytes = PuzzleBytes(kOldWidth, 2);
        const std::string newBytes = PuzzleBytes(kNewWidth, 7);
        test::LeaveInterruptedSave(path, oldBytes, newBytes,
                                   damaged ? kHeaderEnd : std::string::npos,
                                   dir.path().toStdString());
        ClearCells(model, ClearVariant::ClearAll);

        QCOMPARE(OpenPuzzle(nullptr, path), 1);
        QCOMPARE(test::FileText(path), damaged ? oldBytes : newBytes);
        QVERIFY(QDir(dir.path()).entryList({".vnb-*"}, QDir::Hidden | QDir::Files).isEmpty());
        QCOMPARE(int(model.Cell(damaged ? 2 : 7, 0).picture), 1);
        QCOMPARE(messages.size(), damaged ? 1 : 0);
        if (!damaged) return;
        QCOMPARE(messages[0], QStringLiteral("ファイル %1 は、前のセーブが途中で止まって壊れてい"
                                             "たので、そのセーブの前の内容に戻しました。")
                                  .arg(QString::fromStdString(path)));
    }
};

}  // namespace vanoria

QTEST_MAIN(vanoria::InterruptedOpenTest)
#include "interrupted_open_test.moc"
