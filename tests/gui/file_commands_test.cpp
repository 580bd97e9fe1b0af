// The file commands without a main window: routing, new/open/save, prompt, recent files.
#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <fstream>

#include "dialogs/dialog_messages.h"
#include "files/file_commands.h"
#include "files/pzb_format.h"
#include "files/reason_words.h"
#include "files/recent_files.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "tests/core/test_pictures.h"

namespace vanoria {
namespace {

// Scripted dialogs and a record of what the commands asked of the program.
struct RecordingHost : FileCommandHost {
    // 2 is picture mode, where an opened file shows its picture; the solving case sets 3.
    int mode = 2;
    QString openName, saveName;  // what the dialogs answer ("" = Cancel)
    int openDialogs = 0, saveDialogs = 0, imports = 0, titles = 0, opened = 0, renewed = 0;
    QString lastFilter;
    int Mode() const override { return mode; }
    void UpdateTitle() override { ++titles; }
    void RefreshAfterNew() override { ++renewed; }
    void RefreshAfterOpen() override { ++opened; }
    // Counts the call, then yields 0 through the comma operator, so an import always counts as
    // failed and OpenPuzzle reports the file.
    int ImportImageFile(const std::string&) override { return ++imports, 0; }
    QString ChooseOpenName(QWidget*, const QString&, const QString& filter) override {
        // Counted even when the answer is a cancel, so a case can tell a cancelled dialog from one
        // that was never shown.
        ++openDialogs;
        lastFilter = filter;
        return openName;
    }
    QString ChooseSaveName(QWidget*, const QString&, const QString& filter) override {
        ++saveDialogs;
        lastFilter = filter;
        return saveName;
    }
};

// Paints one cell as an edit would leave it: shown and stored picture agree, the clues are derived
// before the totals are computed, and the changed flag is up so that the next new or open asks
// about saving.
void Paint(Model& model, int x, int y, int color) {
    model.Cell(x, y).shown = color;
    model.Cell(x, y).picture = color;
    DeriveClues(model, 0);
    ComputeTotals(model);
    model.documentChanged = 1;
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
    Model model;
    Settings settings;
    std::string currentPath, currentFolder;
    RecordingHost host;
    QStringList messages;
    QList<Answer> answers;      // what the save prompt is answered, in order
    QList<Answer> lossAnswers;  // what the question about a format's losses is answered
    QStringList lossQuestions;
    int questions = 0;
    QList<bool> cancelOffered;  // whether each save question offered キャンセル
    QTemporaryDir dir;

    // Joins a name to the temporary folder without creating anything, so a path through a folder
    // that does not exist can be built as well.
    std::string Path(const char* name) { return dir.filePath(name).toStdString(); }

  private slots:
    void initTestCase() {
        QVERIFY(ModelAllocate(model));
        SetFileContext({&model, &settings, &currentPath, &currentFolder, &host});
        SetMessageHandler([this](QWidget*, const QString& text) { messages << text; });
        SetQuestionHandler(
            [this](QWidget*, const QString& text, const QString& caption, bool withCancel) {
                if (caption == "保存されないもの") {
                    lossQuestions << text;
                    return lossAnswers.isEmpty() ? kAnswerNo : lossAnswers.takeFirst();
                }
                ++questions;
                cancelOffered << withCancel;
                if (text != "セーブしますか？" || caption != "変更箇所あり")
                    qFatal("wrong question");
                return answers.isEmpty() ? kAnswerNo : answers.takeFirst();
            });
    }
    void init() {
        host = RecordingHost{};
        SetFileContext({&model, &settings, &currentPath, &currentFolder, &host});
        settings = Settings{};
        messages.clear();
        answers.clear();
        lossAnswers.clear();
        lossQuestions.clear();
        questions = 0;
        cancelOffered.clear();
        currentPath.clear();
        currentFolder.clear();
        ModelResize(model, 10, 15, 10, 10, 1, 0);
        ClearCells(model, ClearVariant::ClearAll);
        ClearLines(model);
        model.documentChanged = 0;
        model.elapsedSeconds = 0;
        model.problemComment[0] = model.answerComment[0] = 0;
    }

    void pzbNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pzb");
        QTest::newRow("lower") << "a.pzb" << 1;
        QTest::newRow("upper") << "/x/A.PZB" << 1;
        QTest::newRow("mixed") << "a.Pzb" << 1;
        // A name that is nothing but the extension does not count as a puzzle name, whereas
        // "/x/A.PZB" does. The routing case below depends on this.
        QTest::newRow("exactly .PZB") << ".PZB" << 0;
        QTest::newRow("bitmap") << "a.bmp" << 0;
        QTest::newRow("longer extension") << "a.pzbx" << 0;
        QTest::newRow("no dot") << "apzb" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void pzbNames() {
        QFETCH(QString, path);
        QFETCH(int, pzb);
        QCOMPARE(IsPzbName(path.toStdString()), pzb);
    }

    void routingByExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<int>("imports");
        QTest::newRow("bmp goes to the import") << "pic.bmp" << true << 1;
        QTest::newRow("png goes to the import") << "pic.PNG" << true << 1;
        // Kept out of the folder, because joined to it the path would no longer be exactly ".PZB".
        QTest::newRow("bare .PZB goes to the import") << ".PZB" << false << 1;
        QTest::newRow("pzb goes to the reader") << "missing.pzb" << true << 0;
        QTest::newRow("PZB goes to the reader") << "missing.PZB" << true << 0;
    }
    void routingByExtension() {
        QFETCH(QString, name);
        QFETCH(bool, inFolder);
        QFETCH(int, imports);
        const std::string path = inFolder ? Path(name.toUtf8().constData()) : name.toStdString();
        // None of these files exists, so both routes return 0 and the import counter alone shows
        // which one was taken.
        QCOMPARE(OpenPuzzle(nullptr, path), 0);
        QCOMPARE(host.imports, imports);
        // Either way the file could not be read, and the user is told which one.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QString::fromStdString(path)));
        QCOMPARE(host.opened, 0);
    }

    void saveThenOpenRoundTrip() {
        Paint(model, 2, 3, 4);
        std::strcpy(model.problemComment, "q");
        host.saveName = QString::fromStdString(Path("round.pzb"));
        QCOMPARE(SaveCommand(nullptr), 1);  // a new puzzle: asks for a name first
        QCOMPARE(host.saveDialogs, 1);
        QVERIFY(host.lastFilter.startsWith("パズルファイル (*.pzb);;"));
        QCOMPARE(currentPath, Path("round.pzb"));
        QCOMPARE(model.documentChanged, 0);
        QCOMPARE(settings.recentFiles[0], Path("round.pzb"));
        QCOMPARE(currentFolder, dir.path().toStdString() + "/");

        NewPuzzle(nullptr);
        QCOMPARE(int(model.Cell(2, 3).picture), 0);
        QVERIFY(currentPath.empty());
        QCOMPARE(model.problemComment[0], '\0');
        QCOMPARE(host.renewed, 1);

        host.openName = QString::fromStdString(Path("round.pzb"));
        QCOMPARE(OpenFileDialog(nullptr), 1);
        QVERIFY(host.lastFilter.startsWith("開けるファイル (*.pzb *.xml *.non *.g *.txt *.bmp "));
        QCOMPARE(int(model.Cell(2, 3).picture), 4);
        QCOMPARE(int(model.Cell(2, 3).shown), 4);  // picture mode shows the picture
        QCOMPARE(model.problemComment, "q");
        QCOMPARE(currentPath, Path("round.pzb"));
        QCOMPARE(host.opened, 1);
        QVERIFY(messages.isEmpty());
    }

    // A later save must not go to the file that could not be read.
    void failedOpenFromTheDialogKeepsTheDocumentsName() {
        currentPath = Path("mine.pzb");
        host.openName = QString::fromStdString(Path("broken.pzb"));
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the dialog opens the file.
        std::ofstream(Path("broken.pzb")) << "not a puzzle";
        QCOMPARE(OpenFileDialog(nullptr), 0);
        QCOMPARE(currentPath, Path("mine.pzb"));
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains("broken.pzb"));
        host.openName.clear();  // Cancel
        QCOMPARE(OpenFileDialog(nullptr), 0);
        // Still the one message from the broken file: a cancelled dialog reports nothing.
        QCOMPARE(messages.size(), 1);
    }

    void openInSolvingModeShowsTheProgress() {
        // Three cells with one field each, so that a mix-up shows: the picture at (1,1), the
        // progress at (0,0) and the progress mark at (4,4).
        model.Cell(1, 1).picture = 2;
        model.Cell(0, 0).progress = 3;
        model.Cell(4, 4).progressMark = 1;
        DeriveClues(model, 0);
        QVERIFY(PzbSave(Path("solve.pzb"), model));
        // Empties the model in memory, so the values checked below can come only from the file.
        ClearCells(model, ClearVariant::ClearAll);
        host.mode = 3;
        QCOMPARE(OpenPuzzle(nullptr, Path("solve.pzb")), 1);
        QCOMPARE(int(model.Cell(0, 0).shown), 3);
        // The picture holds 2 here, but in solving mode the answer must not appear on the grid.
        QCOMPARE(int(model.Cell(1, 1).shown), 0);
        QCOMPARE(int(model.Cell(4, 4).mark), 1);
    }

    // A document named after the picture it was made from asks for a puzzle name; a picture's
    // name typed there is refused and does not become the document's.
    void savingAPictureAsksForAPuzzleName_data() {
        QTest::addColumn<QString>("chosen");  // what the save dialog answers ("" = Cancel)
        QTest::addColumn<bool>("written");
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("a picture's name") << "again.bmp" << false;
        QTest::newRow("a puzzle's name") << "made.pzb" << true;
    }
    void savingAPictureAsksForAPuzzleName() {
        QFETCH(QString, chosen);
        QFETCH(bool, written);
        Paint(model, 0, 0, 1);
        const std::string picture = Path("imported.bmp");
        currentPath = picture;
        const std::string target = chosen.isEmpty() ? std::string() : Path(qPrintable(chosen));
        host.saveName = QString::fromStdString(target);
        QCOMPARE(SaveCommand(nullptr), written ? 1 : 0);
        QCOMPARE(host.saveDialogs, 1);
        QVERIFY(!QFile::exists(QString::fromStdString(picture)));
        QCOMPARE(QFile::exists(QString::fromStdString(target)), written);
        QCOMPARE(currentPath, written ? target : picture);
        QCOMPARE(model.documentChanged, written ? 0 : 1);
        const QStringList refusal = {"ビットマップファイルには、セーブしません！"};
        QCOMPARE(messages, chosen.endsWith(".bmp") ? refusal : QStringList());
    }

    void failedWriteNamesTheFile() {
        Paint(model, 0, 0, 1);
        // A missing folder makes the write fail whatever rights the user running the test has.
        currentPath = Path("no-such-folder/x.pzb");
        QCOMPARE(SaveCommand(nullptr), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QString::fromStdString(currentPath)));
        QCOMPARE(model.documentChanged, 1);
    }

    void cancelledSaveAsOnANewPuzzleChangesNothing() {
        Paint(model, 0, 0, 1);
        // Stands at the head of the list to show that a cancelled save neither adds an entry nor
        // moves one.
        settings.recentFiles[0] = "/old.pzb";
        host.saveName.clear();
        QCOMPARE(SaveCommand(nullptr), 0);
        QCOMPARE(host.saveDialogs, 1);
        QVERIFY(currentPath.empty());
        QCOMPARE(settings.recentFiles[0], std::string("/old.pzb"));
        QVERIFY(settings.recentFiles[1].empty());
        QCOMPARE(model.documentChanged, 1);
    }

    void newAsksFirstAndNoDiscards() {
        Paint(model, 0, 0, 1);
        // No drops the painted cell without saving it, and the new puzzle starts with the flag
        // down.
        answers = {kAnswerNo};
        NewPuzzle(nullptr);
        QCOMPARE(questions, 1);
        QCOMPARE(int(model.Cell(0, 0).picture), 0);
        QCOMPARE(model.documentChanged, 0);
        NewPuzzle(nullptr);  // nothing changed: no question
        QCOMPARE(questions, 1);
    }

    void promptYesSavesBeforeOpening() {
        // Written before Paint, so the other file holds an empty picture and the 5 can be found
        // only in mine.pzb.
        QVERIFY(PzbSave(Path("other.pzb"), model));
        Paint(model, 1, 1, 5);
        currentPath = Path("mine.pzb");
        answers = {kAnswerYes};
        QCOMPARE(OpenPuzzle(nullptr, Path("other.pzb")), 1);
        QCOMPARE(questions, 1);
        // Read into a second model, since `model` now holds the other puzzle.
        Model back;
        QVERIFY(ModelAllocate(back));
        QCOMPARE(PzbLoad(Path("mine.pzb"), back), 1);
        QCOMPARE(int(back.Cell(1, 1).picture), 5);
        // The save put mine.pzb at the head of the list, and opening by path did not put other.pzb
        // before it.
        QCOMPARE(settings.recentFiles[0], Path("mine.pzb"));
        QCOMPARE(currentPath, Path("other.pzb"));
    }

    // Every save question can be cancelled; a Yes whose save cannot be written does not go on
    // either.
    void thePromptCanCancel() {
        Paint(model, 0, 0, 1);
        answers = {kAnswerCancel};
        QCOMPARE(SavePrompt(nullptr), 0);
        QCOMPARE(cancelOffered, QList<bool>{true});
        currentPath = Path("no-such-folder/y.pzb");
        answers = {kAnswerYes};
        QCOMPARE(SavePrompt(nullptr), 0);
        answers = {kAnswerNo};
        QCOMPARE(SavePrompt(nullptr), 1);
        QCOMPARE(cancelOffered, (QList<bool>{true, true, true}));
        QCOMPARE(model.documentChanged, 1);  // いいえ lets the caller go on; it has not acted yet
    }

    // New and open must not go on when the question is cancelled or the save that Yes asked
    // for did not happen.
    void failedOrCancelledSaveKeepsTheDocument_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("named");  // a document with a name fails to write; without one
                                          // the save dialog is cancelled
        QTest::addColumn<int>("answer");
        for (const char* command : {"new", "open", "open dialog"}) {
            QTest::newRow(qPrintable(QString(command) + ", save fails"))
                << command << true << int(kAnswerYes);
            QTest::newRow(qPrintable(QString(command) + ", save cancelled"))
                << command << false << int(kAnswerYes);
            QTest::newRow(qPrintable(QString(command) + ", question cancelled"))
                << command << true << int(kAnswerCancel);
        }
    }
    void failedOrCancelledSaveKeepsTheDocument() {
        QFETCH(QString, command);
        QFETCH(bool, named);
        QFETCH(int, answer);
        Model other;
        QVERIFY(ModelAllocate(other));
        QVERIFY(PzbSave(Path("other.pzb"), other));
        Paint(model, 1, 1, 5);
        const std::string mine = named ? Path("no-such-folder/mine.pzb") : std::string();
        currentPath = mine;
        answers = {Answer(answer)};
        host.openName = QString::fromStdString(Path("other.pzb"));
        int result = -1;
        bool kept = false;
        if (command == "new") result = NewPuzzle(nullptr);
        if (command == "open") result = OpenPuzzle(nullptr, Path("other.pzb"), &kept);
        if (command == "open dialog") result = OpenFileDialog(nullptr);
        QCOMPARE(result, 0);
        QCOMPARE(questions, 1);
        QCOMPARE(int(model.Cell(1, 1).picture), 5);
        QCOMPARE(model.documentChanged, 1);
        QCOMPARE(currentPath, mine);
        QCOMPARE(host.opened + host.renewed, 0);
        if (command == "open") QVERIFY(kept);
    }

    // Yes before opening another file saves to the document's own file, not over the other.
    void saveBeforeOpeningGoesToTheDocumentsOwnFile() {
        Model other;
        QVERIFY(ModelAllocate(other));
        // Each file has its own cell and colour, 2 at (0,0) here and 5 at (1,1) in the document,
        // so either file overwritten by the other would show.
        other.Cell(0, 0).picture = 2;
        QVERIFY(PzbSave(Path("other.pzb"), other));
        Paint(model, 1, 1, 5);
        currentPath = Path("mine.pzb");
        answers = {kAnswerYes};
        // The chosen name must not become the current path until the save has finished, or the 5
        // would land in other.pzb.
        host.openName = QString::fromStdString(Path("other.pzb"));
        QCOMPARE(OpenFileDialog(nullptr), 1);
        QCOMPARE(currentPath, Path("other.pzb"));
        QCOMPARE(int(model.Cell(0, 0).picture), 2);
        Model back;
        QVERIFY(ModelAllocate(back));
        QCOMPARE(PzbLoad(Path("mine.pzb"), back), 1);
        QCOMPARE(int(back.Cell(1, 1).picture), 5);
        // The second model is used again; the load replaces what it read from mine.pzb.
        QCOMPARE(PzbLoad(Path("other.pzb"), back), 1);
        QCOMPARE(int(back.Cell(0, 0).picture), 2);
    }

    void failedOpenSaysWhy_data() {
        QTest::addColumn<QByteArray>("bytes");  // "fifo" makes a FIFO, "missing" nothing
        QTest::addColumn<QString>("reason");
        Model small;
        QVERIFY(ModelAllocate(small));
        std::vector<uint8_t> good;
        QVERIFY(PzbWriteBytes(small, good));
        const QByteArray whole(reinterpret_cast<const char*>(good.data()), int(good.size()));
        // The reader's reason, in the program's language.
        QTest::newRow("not a puzzle")
            << QByteArray("hello, this is text") << "パズルファイル (PZB) ではありません";
        QTest::newRow("truncated") << whole.left(40) << "ファイルが途中で切れています";
        QTest::newRow("fifo") << QByteArray("fifo") << "ふつうのファイルではありません";
        QTest::newRow("missing") << QByteArray("missing")
                                 << "ファイルを開けません（ファイルかフォルダがありません）";
    }
    void failedOpenSaysWhy() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const std::string path = Path("bad.pzb");
        QFile::remove(QString::fromStdString(path));
        if (bytes == "fifo")
            QCOMPARE(mkfifo(path.c_str(), 0644), 0);
        else if (bytes != "missing")
            std::ofstream(path, std::ios::binary) << bytes.toStdString();
        QCOMPARE(OpenPuzzle(nullptr, path), 0);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0], QString("ファイル %1 を開けませんでした。\n%2")
                                  .arg(QString::fromStdString(path), reason));
        QFile::remove(QString::fromStdString(path));
    }

    // A text format's refusal reaches the user with the line the reader named; the document
    // stays.
    void failedTextOpenSaysWhy() {
        Paint(model, 2, 2, 3);
        model.documentChanged = 0;
        const std::string path = Path("bad.non");
        std::ofstream(path) << "width 1\nheight 1\nrows\n9\ncolumns\n1\n";
        QCOMPARE(OpenPuzzle(nullptr, path), 0);
        QCOMPARE(messages, QStringList{QString("ファイル %1 を開けませんでした。\n%2")
                                           .arg(QString::fromStdString(path),
                                                "上から 1 行目：数字には 9 マスいりますが、"
                                                "1 マスしかありません")});
        QCOMPARE(int(model.Cell(2, 2).picture), 3);
    }

    void savingOverAFifoOrDeviceIsRefused() {
        Paint(model, 0, 0, 1);
        QCOMPARE(mkfifo(Path("fifo.pzb").c_str(), 0644), 0);
        QVERIFY(QFile::link("/dev/null", QString::fromStdString(Path("null.pzb"))));
        for (const char* name : {"fifo.pzb", "null.pzb"}) {
            messages.clear();
            currentPath = Path(name);
            QCOMPARE(SaveCommand(nullptr), 0);
            QCOMPARE(messages, QStringList{QString("ファイル %1 に書き込めませんでした。\n"
                                                   "ふつうのファイルではありません")
                                               .arg(QString::fromStdString(currentPath))});
            QCOMPARE(model.documentChanged, 1);
        }
        QVERIFY(QFileInfo(QString::fromStdString(Path("null.pzb"))).isSymLink());
        QVERIFY(QFileInfo("/dev/null").exists());
        QFile::remove(QString::fromStdString(Path("fifo.pzb")));
        QFile::remove(QString::fromStdString(Path("null.pzb")));
    }

    void recentOrder() {
        // Starts from empty settings each time, so slots not listed are empty. It takes at most as
        // many entries as there are slots.
        auto set = [this](std::initializer_list<const char*> entries) {
            settings = Settings{};
            int i = 0;
            for (const char* e : entries) settings.recentFiles[i++] = e;
        };
        auto list = [this] {
            QStringList l;
            for (const auto& e : settings.recentFiles) l << QString::fromStdString(e);
            return l;
        };
        set({"a", "b", "c", "d"});
        // An entry already in the list moves rather than being added twice: c goes from third to
        // first, a and b step down, and d stays where it was.
        RecentPutFirst(settings, "c");
        QCOMPARE(list(), (QStringList{"c", "a", "b", "d", "", "", "", ""}));
        RecentPutFirst(settings, "B");  // the same file in other letters moves up
        QCOMPARE(list(), (QStringList{"B", "c", "a", "d", "", "", "", ""}));
        set({"1", "2", "3", "4", "5", "6", "7", "8"});
        // All eight slots are full, so the new entry pushes the last one, 8, off the end.
        RecentPutFirst(settings, "9");
        QCOMPARE(list(), (QStringList{"9", "1", "2", "3", "4", "5", "6", "7"}));
        // Quotes around a path are taken off before it is stored.
        RecentPutFirst(settings, "\"/q q.pzb\"");
        QCOMPARE(list()[0], QString("/q q.pzb"));
        // An empty name is ignored, so the head of the list stays as it was.
        RecentPutFirst(settings, "");
        QCOMPARE(list()[0], QString("/q q.pzb"));
        set({"a", "b", "c"});
        // Letter case is ignored here too, and the entries after the removed one close the gap.
        RecentRemove(settings, "B");
        QCOMPARE(list(), (QStringList{"a", "c", "", "", "", "", "", ""}));
        // A name that is not in the list changes nothing, so a and c remain.
        RecentRemove(settings, "zzz");
        QCOMPARE(RecentCount(settings), 2);
        set({"a"});
        RecentPutFirst(settings, std::string(600, 'x'));  // too long for the settings file
        QCOMPARE(RecentCount(settings), 1);
    }

    void recentMenuItems() {
        QMenu menu;
        // Each action carries its command id as data, counting up from kRecentFirstId in slot
        // order.
        for (int k = 0; k < kRecentFileSlots; ++k)
            menu.addAction(QString("&%1").arg(k + 1))->setData(kRecentFirstId + k);
        settings.recentFiles[0] = "/home/u/cats & dogs.pzb";
        settings.recentFiles[1] = "/b.pzb";
        RecentRebuildMenu(&menu, settings);
        // An ampersand in a path is doubled so that the menu draws it as a character; a single one
        // would become the mnemonic of the letter after it. The leading one stays single because
        // it marks the digit.
        QCOMPARE(menu.actions()[0]->text(), QString("&1 /home/u/cats && dogs.pzb"));
        QCOMPARE(menu.actions()[1]->text(), QString("&2 /b.pzb"));
        // An empty slot keeps its number but is disabled, so it cannot be chosen.
        QCOMPARE(menu.actions()[2]->text(), QString("&3 "));
        QVERIFY(menu.actions()[1]->isEnabled());
        QVERIFY(!menu.actions()[2]->isEnabled());
        // Takes the path from the slot as it was stored, with its single ampersand, and sets the
        // folder along with it.
        TakeCurrentFromRecent(0);
        QCOMPARE(currentPath, std::string("/home/u/cats & dogs.pzb"));
        QCOMPARE(currentFolder, std::string("/home/u/"));
        settings.recentFiles[2] = "plain.pzb";
        TakeCurrentFromRecent(2);
        QCOMPARE(currentFolder, std::string("plain.pzb"));
    }

    void filterTables() {
        QCOMPARE(OpenFilters().size(), std::size_t(5));
        QCOMPARE(OpenFilters()[1].first, QString("パズルファイル"));
        QCOMPARE(OpenFilters()[2].second, QString("*.xml;*.non;*.g;*.txt"));
        QCOMPARE(OpenFilters()[4].first, QString("すべてのファイル"));
        QCOMPARE(DialogFilter(SaveFilters()),
                 QString("パズルファイル (*.pzb);;webpbn XML ファイル (*.xml);;"
                         "NON テキスト (*.non);;G テキスト (*.g);;"
                         "絵柄テキスト (*.txt);;すべてのファイル (*)"));
    }

    // The save dialog's name gets the extension of the filter chosen, so the filter picks the
    // format of a name typed without one.
    void suffixFollowsTheFilter() {
        const QStringList filters = DialogFilter(SaveFilters()).split(";;");
        const QStringList suffixes = {"pzb", "xml", "non", "g", "txt", "pzb"};
        QCOMPARE(filters.size(), suffixes.size());
        for (int i = 0; i < filters.size(); ++i) QCOMPARE(SuffixOfFilter(filters[i]), suffixes[i]);
    }

    // Open, recent files, drops and the command line all read what the content is.
    void openingPicksTheReaderByContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firstRow");
        // Rows are written as count:colour, so a run of two cells in colour 1 reads 2:1.
        QTest::newRow(".non under another name")
            << "a.dat" << QByteArray("width 2\nheight 1\nrows\n2\ncolumns\n1\n1\n") << "2:1";
        // By its name this would go to the image import. The row "1 1" has two runs of one cell,
        // hence 1:1 twice.
        QTest::newRow(".g named as an image")
            << "b.png" << QByteArray("title\n:\n1 1\n:\n1\n\n1\n:\n") << "1:1 1:1";
        QTest::newRow("xml") << "c.xml"
                             << QByteArray(
                                    "<?xml version=\"1.0\"?><puzzleset><puzzle><clues "
                                    "type=\"columns\"><line><count>1</count></line>"
                                    "</clues><clues type=\"rows\"><line><count>1"
                                    "</count></line></clues></puzzle></puzzleset>")
                             << "1:1";
        // One of the two cells in the first row is filled, which gives a single run of 1.
        QTest::newRow("picture text") << "d.txt" << QByteArray("-#\n##\n") << "1:1";
    }
    void openingPicksTheReaderByContent() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, firstRow);
        std::ofstream(Path(name.toUtf8().constData()), std::ios::binary) << content.toStdString();
        QCOMPARE(OpenPuzzle(nullptr, Path(name.toUtf8().constData())), 1);
        // The content decided, even for b.png; a .png that cannot be recognised this way, like the
        // missing one in the routing case, still goes to the import.
        QCOMPARE(host.imports, 0);
        QCOMPARE(QString::fromStdString(test::LineText(model.Row(0))), firstRow);
        QVERIFY(messages.isEmpty());
    }

    void pzbContentUnderATextName() {
        Paint(model, 1, 1, 2);
        // Written with PzbSave because SaveCommand would choose the text format from the .txt
        // name.
        QVERIFY(PzbSave(Path("really.txt"), model));
        NewPuzzle(nullptr);
        QCOMPARE(OpenPuzzle(nullptr, Path("really.txt")), 1);
        QCOMPARE(int(model.Cell(1, 1).picture), 2);
    }

    // A format that cannot hold the puzzle says what it drops; No writes nothing.
    void savingInAFormatThatDropsSomethingAsks() {
        // Two things the text format cannot hold: a colour other than black and a running time.
        // The comment is empty, so the question must not list it.
        Paint(model, 0, 0, 2);
        model.elapsedSeconds = 9;
        currentPath = Path("drops.txt");
        lossAnswers = {kAnswerNo};
        QCOMPARE(SaveCommand(nullptr), 0);
        QCOMPARE(lossQuestions.size(), 1);
        QVERIFY(lossQuestions[0].contains("黒以外の色"));
        QVERIFY(lossQuestions[0].contains("経過時間"));
        QVERIFY(!lossQuestions[0].contains("コメント"));
        QVERIFY(!QFile::exists(QString::fromStdString(currentPath)));
        QCOMPARE(model.documentChanged, 1);

        // The same save again with Yes: the losses are accepted, the file is written and the
        // document counts as saved.
        lossAnswers = {kAnswerYes};
        QCOMPARE(SaveCommand(nullptr), 1);
        QCOMPARE(model.documentChanged, 0);
        std::ifstream in(currentPath);
        std::string first;
        std::getline(in, first);
        // The painted cell at (0,0) is a #, and the other nine cells of the row are dashes; the
        // colour 2 is gone.
        QCOMPARE(first, std::string("#---------"));
    }

    // The real save dialog: the user picks the XML filter with the keyboard and types a name
    // without an extension; the file gets the filter's extension and its format.
    void saveDialogWritesByTheChosenFilter() {
        FileCommandHost realDialogs;
        SetFileContext({&model, &settings, &currentPath, &currentFolder, &realDialogs});
        Paint(model, 0, 0, 1);
        currentFolder = dir.path().toStdString() + "/";
        test::WhenModal([](QDialog* dialog) {
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(types && name);
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down);  // from the PZB filter to XML
            name->setFocus();
            QTest::keyClicks(name, "typed");
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(SaveCommand(nullptr), 1);
        QCOMPARE(currentPath, Path("typed.xml"));
        std::ifstream in(currentPath);
        std::string first;
        std::getline(in, first);
        QCOMPARE(first, std::string("<?xml version=\"1.0\"?>"));
    }

    // A format that cannot hold the puzzle at all is refused at once, in Japanese, before the
    // question about what it would drop; nothing is written.
    void aFormatThatCannotHoldThePuzzleRefusesAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");  // the picture stays; else only the clues
        QTest::addColumn<QString>("reason");
        QTest::newRow("picture text without a picture") << "clues.txt" << false << "絵がありません";
        for (const char* name : {"long.xml", "long.non", "long.g"})
            QTest::newRow(name)
                << name << true
                << "左から 3 列目：数字には 12 マスいりますが、10 マスしかありません";
    }
    void aFormatThatCannotHoldThePuzzleRefusesAtOnce() {
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QFETCH(QString, reason);
        Paint(model, 0, 0, 1);
        model.elapsedSeconds = 9;  // a loss any text format would ask about
        model.Column(2).items[0] = model.Column(0).items[0];
        model.Column(2).items[0].number = 12;  // longer than its line of 10
        if (!picture) model.Cell(0, 0).picture = model.Cell(0, 0).shown = 0;
        const std::string path = Path(qPrintable(name));
        host.saveName = QString::fromStdString(path);
        lossAnswers = {kAnswerYes};
        QCOMPARE(SaveAsDialog(nullptr), 0);
        QCOMPARE(lossQuestions, QStringList());
        QCOMPARE(messages, QStringList{QString("%1 の形式では、このパズルをセーブできません。\n%2")
                                           .arg(QString::fromStdString(path), reason)});
        QVERIFY(!QFile::exists(QString::fromStdString(path)));
        QCOMPARE(model.documentChanged, 1);
    }

    // The reasons of the readers, the writers, the import and the disk, in Japanese; one this
    // program does not know yet keeps its English words.
    void reasonsAreGivenInJapanese_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        const std::pair<const char*, const char*> rows[] = {
            {"not an image", "画像ではありません"},
            {"there is no picture to write", "絵がありません"},
            {"column 3: the counts need 7 cells, the line has 5",
             "左から 3 列目：数字には 7 マスいりますが、5 マスしかありません"},
            {"line 4: bad count \"x\"", "ファイルの 4 行目：数字 \"x\" が正しくありません"},
            {"line 2: colour \"%1 %2\" named twice",
             "ファイルの 2 行目：色 \"%1 %2\" が二度あります"},
            {"cannot write the file (Permission denied)",
             "ファイルに書き込めません（使う権限がありません）"},
            {"cannot write the file (Stale file handle)",
             "ファイルに書き込めません（Stale file handle）"},
            {"no folder for a safe copy: not beside the file in /srv/x (Permission denied), "
             "not in the cache folder /c (owned by another user)",
             "安全のための控えを置く場所がありません。ファイルのフォルダ /srv/x には置けません"
             "（使う権限がありません）。キャッシュフォルダ /c にも置けません（ほかのユーザーのもの"
             "です）"},
            {"the index is cut short", "記録のファイルが途中で切れています"},
            {"the index is damaged at line 12", "記録のファイルの 12 行目が壊れています"},
            {"the index is empty", "記録のファイルが空です"},
            {"the index is too large", "記録のファイルが大きすぎます"},
            {"the index is a symbolic link", "記録のファイルがシンボリックリンクです"},
            {"the index is another user's or writable by others",
             "記録のファイルがほかのユーザーのものか、ほかのユーザーも書き込めます"},
            {"Input/output error", "ディスクの読み書きに失敗しました"},
            {"no data folder (HOME is not set)", "データフォルダがありません（HOME がありません）"},
            {"the file is larger than 8 MB", "ファイルが 8 MB より大きいです"},
            {"a reason worded later", "ファイルに問題があります（a reason worded later）"},
            {"", ""},
        };
        for (const auto& [english, japanese] : rows)
            QTest::newRow(english) << QString::fromUtf8(english) << QString::fromUtf8(japanese);
    }
    void reasonsAreGivenInJapanese() {
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        QCOMPARE(JapaneseReason(english.toStdString()), japanese);
    }

    void savingInAFormatThatKeepsEverythingDoesNotAsk() {
        Paint(model, 0, 0, 2);
        std::strcpy(model.problemComment, "title");
        host.saveName = QString::fromStdString(Path("keeps.xml"));
        QCOMPARE(SaveCommand(nullptr), 1);
        QCOMPARE(lossQuestions, QStringList());
        NewPuzzle(nullptr);
        QCOMPARE(OpenPuzzle(nullptr, Path("keeps.xml")), 1);
        // Colours are numbered afresh on reading, so the cell painted with 2 comes back as 1.
        QCOMPARE(int(model.Cell(0, 0).picture), 1);  // the only colour comes first
        // Entry 1 of the table now holds the shade that colour 2 had at the start, so the picture
        // looks the same although the number changed.
        QCOMPARE(model.ColorTable[1], kStartColors[2]);
        QCOMPARE(model.problemComment, "title");
    }
};

}  // namespace vanoria

// The version of main() with a QApplication is needed, since the cases build menus and a real save
// dialog.
QTEST_MAIN(vanoria::FileCommandsTest)
#include "file_commands_test.moc"
