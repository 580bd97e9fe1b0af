// No work lost to a crash: a program killed with unsaved changes leaves its recovery copy, the
// next start restores it under the puzzle's own name, and a save removes it.
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "files/pzb_format.h"
#include "model/clues.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/mode_dialog.h"
#include "shell/recovery_files.h"
#include "views/picture_view.h"
#include "views_fixture.h"

using namespace vanoria;

namespace {

// The test starts its own executable again with this flag, and main() takes that as the sign to
// run the child instead of the test cases.
constexpr char kChildFlag[] = "--child";
constexpr char kCopiedLine[] = "copied";
constexpr int kPollMs = 10;

// Runs `act` on the first visible modal widget named `name`, or each time a check holds.
void WhenTrue(std::function<bool()> ready, std::function<void()> act) {
    // The timer lives on the heap because it outlives this call, and the lambda copies `ready` and
    // `act` for the same reason. It fires only while an event loop runs, a modal dialog's own loop
    // included. There is no timeout here: a condition that never holds is polled on.
    auto* timer = new QTimer;
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!ready()) return;
        // Stopped before `act` runs, because `act` may enter another event loop in which this
        // timer would fire again and repeat it. So each call acts once at most.
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

// Null when there is no modal widget, when it is hidden or when it has another name, so the result
// serves both as a readiness check and as the widget to click.
QWidget* ModalNamed(const char* name) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && modal->objectName() == QLatin1String(name) ? modal
                                                                                     : nullptr;
}

void ChoosePictureMode() {
    WhenTrue([] { return ModalNamed("EDITMODEDLG") != nullptr; },
             [] {
                 QWidget* dialog = ModalNamed("EDITMODEDLG");
                 const QPoint centre = qobject_cast<ModeDialog*>(dialog)->ButtonRect(1).center();
                 QTest::mousePress(dialog, Qt::LeftButton, {}, centre);
                 QTest::mouseRelease(dialog, Qt::LeftButton, {}, centre);
             });
}

bool WindowShown() {
    MainWindow* window = TheMainWindow();
    return window && window->isVisible();
}

// The centre of a cell in viewport pixels, with the view unscrolled. At 10 pixels per cell,
// Cell(2, 3) gives (25, 35).
QPoint Cell(int x, int y) {
    const int m = Editor().EditMag();
    return {x * m + m / 2, y * m + m / 2};
}

// Reads the copy belonging to this very process. A file that cannot be opened gives an empty
// array, which callers take as "not written yet".
QByteArray CopyBytes() {
    QFile file(QString::fromStdString(RecoveryCopyPath(RecoveryFolder(), int(getpid()))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The killed program: a stroke, its copy, a second stroke a moment later and its copy; then it
// says so and waits to be killed.
int RunChild(const std::string& puzzle) {
    // Everything up to RunVanoria merely arms timers. Each later step is armed inside the previous
    // one, which keeps strokes and copies in order.
    ChoosePictureMode();
    WhenTrue(WindowShown, [] {
        QWidget* cells = TheMainWindow()->Picture()->viewport();
        test::Drag(cells, Qt::LeftButton, {Cell(0, 3), Cell(1, 3), Cell(2, 3)});
        WhenTrue([] { return !CopyBytes().isEmpty(); },
                 [] {
                     // Taken before the second stroke, so that any difference from it means a
                     // newer copy has been written.
                     const QByteArray first = CopyBytes();
                     test::Drag(TheMainWindow()->Picture()->viewport(), Qt::LeftButton,
                                {Cell(4, 4), Cell(4, 3)});
                     WhenTrue([first] { return !CopyBytes().isEmpty() && CopyBytes() != first; },
                              [] {
                                  std::printf("%s\n", kCopiedLine);
                                  // Stdout is a pipe here and therefore buffered. Without the
                                  // flush the line would stay in this process and the parent would
                                  // wait until its timeout.
                                  std::fflush(stdout);
                              });
                 });
    });
    return RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria", puzzle}});
}

std::string WriteSmallPuzzle(const QString& folder) {
    Model model;
    model.DrawSize = {5, 5};
    if (!ModelAllocate(model)) return {};
    // Neither of the child's strokes touches this cell.
    model.Cell(0, 0).picture = model.Cell(0, 0).shown = 2;
    DeriveClues(model, 0);
    const std::string path = QDir(folder).filePath("own.pzb").toStdString();
    // An empty string reports failure, which the caller checks before starting the child.
    return PzbSave(path, model) ? path : std::string();
}

QStringList RecoveryFiles() {
    return QDir(QString::fromStdString(RecoveryFolder())).entryList({"recovery-*"}, QDir::Files);
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    // The environment is set before SettingsPath() is asked for. The child process inherits it and
    // so shares this settings file and recovery folder.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("windir", dir_.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", dir_.filePath("state").toLocal8Bit());
        // A copy a second after the first, so that the child's second stroke is written too.
        QFile ini(QString::fromStdString(SettingsPath()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Geometry]\nRecoverySeconds=1\n");
    }

    void aKilledProgramsChangesAreRestoredAndGoneAfterASave() {
        const std::string puzzle = WriteSmallPuzzle(dir_.path());
        QVERIFY(!puzzle.empty());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {kChildFlag, QString::fromStdString(puzzle)});
        QVERIFY(child.waitForStarted());
        QString said;
        // The output may arrive in pieces, so each retry appends what has come since and searches
        // the whole text.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains(kCopiedLine),
                                 20000);
        // Read while the child still runs, since QProcess reports 0 once the process has ended.
        const qint64 childPid = child.processId();
        child.kill();  // SIGKILL: nothing of the program runs after this
        QVERIFY(child.waitForFinished());
        // Shows that the child ended by the signal and not by an orderly exit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const std::vector<RecoveryCopy> left = LeftRecoveryCopies(RecoveryFolder());
        QCOMPARE(left.size(), std::size_t{1});
        QCOMPARE(left[0].pid, int(childPid));
        QCOMPARE(left[0].originalPath, puzzle);
        QFile copyFile(QString::fromStdString(left[0].copyPath));
        QVERIFY(copyFile.open(QIODevice::ReadOnly));
        // Kept in memory for the comparison after the restore, because the save below removes the
        // file.
        const QByteArray lastCopy = copyFile.readAll();
        Model killed;
        QVERIFY(ModelAllocate(killed));
        QCOMPARE(PzbLoad(left[0].copyPath, killed), 1);
        QCOMPARE(int(killed.Cell(2, 3).picture), 1);  // the first stroke
        QCOMPARE(int(killed.Cell(4, 4).picture), 1);  // and the second

        QString question, details;
        ChoosePictureMode();
        WhenTrue([] { return ModalNamed("RecoveryOffer") != nullptr; },
                 [&] {
                     // The texts are copied before the click, which closes the box. The captured
                     // locals stay valid because RunVanoria returns before this function does.
                     auto* box = qobject_cast<QMessageBox*>(ModalNamed("RecoveryOffer"));
                     question = box->text();
                     details = box->informativeText();
                     QTest::mouseClick(box->findChild<QPushButton*>("restore"), Qt::LeftButton);
                 });
        std::vector<uint8_t> restored;
        std::string pathAfter;
        int changedAfter = -1;
        bool modifiedShown = false;
        QStringList filesAfterSave;
        // Once the copy is open under the puzzle's name and nothing modal is left.
        WhenTrue([&] { return App().currentPath == puzzle && !QApplication::activeModalWidget(); },
                 [&] {
                     MainWindow* window = TheMainWindow();
                     // The state is recorded before the save changes it. It is checked only after
                     // RunVanoria returns: a failing QCOMPARE in here would leave just the lambda,
                     // skip the exit command and keep the program running.
                     PzbWriteBytes(App().model, restored);
                     pathAfter = App().currentPath;
                     changedAfter = App().model.documentChanged;
                     modifiedShown = window->isWindowModified();
                     window->Command(kCmdSave);
                     filesAfterSave = RecoveryFiles();
                     window->Command(kCmdExit);
                 });
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}}), 0);

        QCOMPARE(question, QStringLiteral("前回、保存されなかった変更があります。復元しますか？"));
        QVERIFY2(details.contains(QStringLiteral("own.pzb")), qPrintable(details));
        // Byte for byte, the opened document equals the last copy the child wrote.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(restored.data()), int(restored.size())),
                 lastCopy);
        QCOMPARE(pathAfter, puzzle);
        // The restored document counts as changed, since its contents are not yet in the puzzle's
        // own file.
        QCOMPARE(changedAfter, 1);
        QVERIFY(modifiedShown);
        QVERIFY2(filesAfterSave.isEmpty(), qPrintable(filesAfterSave.join(' ')));
        Model saved;
        QVERIFY(ModelAllocate(saved));
        // Loaded from the original path, which proves that the save went to the puzzle itself and
        // included the second stroke.
        QCOMPARE(PzbLoad(puzzle, saved), 1);
        QCOMPARE(int(saved.Cell(4, 4).picture), 1);
        QVERIFY(RecoveryFiles().isEmpty());
    }

    // "あとで" keeps a left copy for the next start; "破棄" removes it.
    void aLeftCopyIsKeptForLaterOrDiscarded() {
        // Leftovers of other cases would upset the exact file count below.
        QDir(QString::fromStdString(RecoveryFolder())).removeRecursively();
        Model model;
        QVERIFY(ModelAllocate(model));
        const int gonePid = 999999999;  // beyond any pid the system gives
        QVERIFY(WriteRecoveryCopy(RecoveryFolder(), gonePid, model, ""));
        // The order matters: "later" must leave the copy in place for "discard" to be offered it
        // in the second round.
        for (const char* button : {"later", "discard"}) {
            ChoosePictureMode();
            WhenTrue(
                [] { return ModalNamed("RecoveryOffer") != nullptr; },
                [button] {
                    QTest::mouseClick(ModalNamed("RecoveryOffer")->findChild<QPushButton*>(button),
                                      Qt::LeftButton);
                    WhenTrue([] { return WindowShown() && !QApplication::activeModalWidget(); },
                             [] { TheMainWindow()->Command(kCmdExit); });
                });
            QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}}), 0);
            // One copy consists of two files matching "recovery-*", hence 2 after "later" and 0
            // after "discard".
            QCOMPARE(RecoveryFiles().size(), std::string(button) == "later" ? 2 : 0);
        }
    }

    // A folder others may write is not used: the start names it once, no copy is written there
    // and nothing there is offered.
    void aFolderOpenToOthersIsNamedOnceAndNotUsed() {
        const QString folder = QString::fromStdString(RecoveryFolder());
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::WriteGroup |
                                                  QFileDevice::WriteOther | QFileDevice::ExeOther));
        Model model;
        QVERIFY(ModelAllocate(model));
        std::vector<uint8_t> bytes;
        QVERIFY(PzbWriteBytes(model, bytes));
        QFile planted(QDir(folder).filePath("recovery-999999999.pzb"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        planted.close();
        const QStringList before = RecoveryFiles();

        QString told;
        bool offered = false, toldAgain = true, changed = false;
        QStringList filesAfterStroke;
        ChoosePictureMode();
        WhenTrue(
            [] { return ModalNamed("ErrorMessage") != nullptr || ModalNamed("RecoveryOffer"); },
            [&] {
                offered = ModalNamed("RecoveryOffer") != nullptr;
                QWidget* box = QApplication::activeModalWidget();
                if (auto* text = box->findChild<QLabel*>("messageText")) told = text->text();
                box->close();
                WhenTrue([] { return WindowShown() && !QApplication::activeModalWidget(); },
                         [&] {
                             test::Drag(TheMainWindow()->Picture()->viewport(), Qt::LeftButton,
                                        {Cell(1, 1), Cell(2, 1)});
                             // Queued after whatever the stroke queued.
                             QTimer::singleShot(0, [&] {
                                 toldAgain = QApplication::activeModalWidget() != nullptr;
                                 if (toldAgain) QApplication::activeModalWidget()->close();
                                 filesAfterStroke = RecoveryFiles();
                                 changed = App().model.documentChanged;
                                 App().model.documentChanged = 0;  // nothing to ask about
                                 TheMainWindow()->Command(kCmdExit);
                             });
                         });
            });
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}}), 0);

        QVERIFY(!offered);
        QCOMPARE(told, QStringLiteral("フォルダ %1 はほかのユーザーも書き込めるため、使いません。\n"
                                      "保存されていない変更の復元用コピーは作られません。")
                           .arg(folder));
        QVERIFY(changed);  // so a copy was due
        QVERIFY(!toldAgain);
        QCOMPARE(filesAfterStroke, before);
        QDir(folder).removeRecursively();
    }

    // A FIFO where the path of a left copy belongs is not waited on: the copy is offered, as a
    // new puzzle since its own file is not known.
    void aFifoBesideALeftCopyDoesNotHoldUpTheStart() {
        QDir(QString::fromStdString(RecoveryFolder())).removeRecursively();
        Model model;
        QVERIFY(ModelAllocate(model));
        const int gonePid = 999999999;
        QVERIFY(WriteRecoveryCopy(RecoveryFolder(), gonePid, model, "/elsewhere/work.pzb"));
        const std::string pathFile = RecoveryFolder() + "/recovery-999999999.path";
        QCOMPARE(::unlink(pathFile.c_str()), 0);
        QCOMPARE(::mkfifo(pathFile.c_str(), 0600), 0);
        QString details;
        ChoosePictureMode();
        WhenTrue([] { return ModalNamed("RecoveryOffer") != nullptr; },
                 [&] {
                     auto* box = qobject_cast<QMessageBox*>(ModalNamed("RecoveryOffer"));
                     details = box->informativeText();
                     QTest::mouseClick(box->findChild<QPushButton*>("discard"), Qt::LeftButton);
                     WhenTrue([] { return WindowShown() && !QApplication::activeModalWidget(); },
                              [] { TheMainWindow()->Command(kCmdExit); });
                 });
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}}), 0);
        QVERIFY2(details.startsWith(QStringLiteral("(新規)")), qPrintable(details));
        QVERIFY(RecoveryFiles().isEmpty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Tested before QTest sees the arguments, but after the QApplication exists, as RunChild uses
    // qApp.
    if (argc == 3 && std::string(argv[1]) == kChildFlag) return RunChild(argv[2]);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_test.moc"
