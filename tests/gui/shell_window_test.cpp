// The desktop program driven as a user would: start-up, mode dialog, main window, bars, menu
// states, dropped files, the save question and the analysis with its result window.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <csignal>
#include <functional>

#include "analysis/logic_stat_window.h"
#include "dialogs/dialog_messages.h"
#include "dialogs/version_box.h"
#include "files/pzb_format.h"
#include "modal_driver.h"
#include "model/clues.h"
#include "shell/app.h"
#include "shell/app_state.h"
#include "shell/frame_window.h"
#include "shell/help_viewer.h"
#include "shell/main_client.h"
#include "shell/main_layout.h"
#include "shell/main_window.h"
#include "shell/menu_ids.h"
#include "shell/message_dialog.h"
#include "shell/mode_dialog.h"
#include "shell_fixture.h"
#include "tests/core/test_pictures.h"
#include "views/clue_view.h"
#include "views/picture_view.h"

using namespace vanoria;
using vanoria::test::AnswerImportDialogs;
using vanoria::test::DiagonalPairs;
using vanoria::test::WhenModalNamed;

namespace {

void ClickModeButton(QWidget* dialog, int i) {
    QPoint centre = qobject_cast<ModeDialog*>(dialog)->ButtonRect(i).center();
    QTest::mousePress(dialog, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(dialog, Qt::LeftButton, {}, centre);
}

// Runs inside a modal callback. A failed QVERIFY returns from this helper alone, so the failure is
// recorded but the calling test goes on to its next statement.
void ClickMessageButton(QWidget* box, QMessageBox::StandardButton which) {
    auto* message = qobject_cast<QMessageBox*>(box);
    QVERIFY(message);
    QTest::mouseClick(message->button(which), Qt::LeftButton);
}

// What a desktop drag and drop delivers: the drag entering the window, then the drop.
void DropOn(QWidget* window, QMimeData& data) {
    // Both events go out with sendEvent, which handles them before it returns. That is why the
    // mime data may live on the caller's stack, and why any dialog caused by the drop has come and
    // gone when this function ends.
    QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &drop);
}

// A drop that opens a dialog blocks in here until the dialog closes, so its answer has to be
// registered with WhenModalNamed or AnswerImportDialogs before the call. The path passes through a
// QString and so must be valid UTF-8.
void DropFile(QWidget* window, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    DropOn(window, data);
}

// A small puzzle file: one string per row, one hex digit per cell.
std::string WritePuzzle(const QString& folder, const char* name, std::vector<std::string> rows) {
    // The width is taken from the first row, so there must be at least one row and the others must
    // not be longer. The result is the full path, or an empty string if allocating or saving
    // failed; a test that means to open the file should treat empty as a failure.
    Model model;
    model.DrawSize = {int16_t(Round5(int(rows[0].size()))), int16_t(Round5(int(rows.size())))};
    if (!ModelAllocate(model)) return {};
    for (int y = 0; y < int(rows.size()); ++y) {
        for (int x = 0; x < int(rows[y].size()); ++x) {
            // Read in base 16, so '3' gives colour 3 and 'a' gives 10. A character that is no hex
            // digit makes std::stoi throw.
            int c = std::stoi(std::string(1, rows[y][x]), nullptr, 16);
            model.Cell(x, y).picture = c;
            model.Cell(x, y).shown = c;
        }
    }
    // The clues are computed from the cells, so this has to come after the loop has filled them
    // and before the save writes both out.
    DeriveClues(model, 0);
    std::string path = folder.toStdString() + "/" + name;
    int ok = PzbSave(path, model);
    // The model is local to this helper and separate from App().model, so it is freed here whether
    // or not the save worked.
    ModelFree(model);
    return ok ? path : std::string();
}

// Two answers: the pair of cells on either diagonal of the top-left 2 x 2 block.
const std::vector<std::string> kTwoAnswers = {"1000000000", "0100000000", "0000000000",
                                              "0000000000", "0000000000"};

// A 10 x 10 picture with colours 1, 2 and 3 whose clues allow one answer. Tests rely on single
// cells of it: (0,0) is 1, (1,1) is 2, (2,2) is 3, (9,9) is 1 and (5,0) is blank. Changing a digit
// here means changing those checks too.
const std::vector<std::string> kSmallPicture = {
    "1100000000", "0220000000", "0033000000", "0000000000", "0000000000",
    "0000000000", "0000000000", "0000000000", "0000000000", "0000000001",
};

// A 7 x 4 picture: a red bar over a blue pair, on white.
std::string WritePicture(const QString& folder, const char* name) {
    // The size is deliberately no multiple of five: after the import HoldsTheSprite expects 10 x 5
    // cells. Red fills x = 1 to 4 of row 1 and blue x = 5 and 6 of row 2, so neither colour
    // touches the cell (0,0) that must stay background.
    QImage image(7, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 1; x < 5; ++x) image.setPixel(x, 1, qRgb(255, 0, 0));
    image.setPixel(5, 2, qRgb(0, 0, 255));
    image.setPixel(6, 2, qRgb(0, 0, 255));
    const QString path = folder + "/" + name;
    return image.save(path, "PNG") ? path.toStdString() : std::string();
}

// The imported sprite: 10 x 5 cells, red (1) in row 1, blue (2) in row 2.
bool HoldsTheSprite() {
    const Model& m = App().model;
    // One cell per colour is enough to tell the sprite from the other pictures used here.
    // kSmallPicture, for instance, is 10 x 10 and already fails on the height, which
    // picturesOpenFromTheFileDialogAndTheRecentList uses to see that the document was replaced.
    return m.DrawSize.x == 10 && m.DrawSize.y == 5 && m.Cell(1, 1).shown == 1 &&
           m.Cell(5, 2).shown == 2 && m.Cell(0, 0).shown == 0 && m.ColorTable[0] == 0xFFFFFFu;
}

}  // namespace

class ShellWindowTest : public QObject {
    Q_OBJECT

    test::ShellFixture shell_;
    // This and frame_ are aliases into the fixture, so shell_ must stay declared above them:
    // members are initialised in declaration order. frame_ refers to the fixture's pointer itself
    // and therefore follows it when another window is opened.
    QTemporaryDir& dir_ = shell_.dir;
    FrameWindow*& frame_ = shell_.frame;

    MainWindow* OpenMainWindow(int mode) { return shell_.OpenMainWindow(mode); }

  private slots:
    // If this check fails, Qt Test skips the cases instead of running them without a working
    // fixture.
    void initTestCase() { QVERIFY(shell_.Start(this)); }

    // Every case starts from the default settings.
    void init() { test::ShellFixture::Reset(); }

    // A case that failed half-way must not leave changes for the next one's questions.
    void cleanup() {
        App().model.documentChanged = 0;
        if (App().model.DrawGrid) ReleaseDocument();
    }

    void cancellingTheModeDialogEndsTheProgramAndWritesSettings() {
        // Removed first, so that finding the file at the end proves this run wrote it even though
        // no mode was ever chosen.
        QFile::remove(QString::fromStdString(SettingsPath()));
        bool splashSeen = false;
        WhenModalNamed("HEADTITLE", [&](QWidget*) { splashSeen = true; });
        // Index 3 is the cancel button. Both answers are registered before RunVanoria, which does
        // not return until the program has ended.
        WhenModalNamed("EDITMODEDLG", [&](QWidget* dialog) { ClickModeButton(dialog, 3); });
        int code = RunVanoria(*qApp, {50, std::vector<std::string>{"vanoria"}});
        QCOMPARE(code, 0);
        QVERIFY(splashSeen);
        QVERIFY(!TheMainWindow());
        QVERIFY(QFile::exists(QString::fromStdString(SettingsPath())));
    }

    // The names are kept as bytes rather than as QString because the third one holds the Latin-1
    // byte 0xE9, which is not valid UTF-8 and would not survive the conversion. The escapes end
    // where they should, since neither 't' nor '.' is a hex digit.
    void commandLineFileOpensOnceAModeIsChosen_data() {
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("plain") << false << QByteArray("start up.pzb");
        QTest::newRow("in double quotes") << true << QByteArray("start up.pzb");
        QTest::newRow("not UTF-8") << false << QByteArray("Latin-1 \xe9t\xe9.pzb");
    }
    void commandLineFileOpensOnceAModeIsChosen() {
        QFETCH(bool, quoted);
        QFETCH(QByteArray, name);
        std::string path = WritePuzzle(dir_.path(), name.constData(), kSmallPicture);
        QVERIFY(!path.empty());
        // The quotes become part of the argument itself. The later comparisons use the bare path,
        // so the program has to strip them before it opens and lists the file.
        std::string argument = quoted ? '"' + path + '"' : path;
        // Starts as true, so the test also fails if the mode dialog never appears and the callback
        // never runs.
        bool openedEarly = true;
        WhenModalNamed("EDITMODEDLG", [&](QWidget* dialog) {
            openedEarly = !App().currentPath.empty();
            ClickModeButton(dialog, 1);
        });
        std::string current, firstRecent, title;
        int16_t width = 0, mode = 0, cell = 0;
        // RunVanoria blocks in the event loop, so the state has to be read by a timer inside that
        // loop. The values are copied to locals because the exit command ends the program and with
        // it the document; the checks follow after the return.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, [&, poll] {
            MainWindow* window = TheMainWindow();
            if (!window || !window->isVisible()) return;
            poll->stop();
            current = App().currentPath;
            firstRecent = App().settings.recentFiles[0];
            width = App().model.DrawSize.x;
            mode = int16_t(window->Mode());
            cell = App().model.Cell(1, 1).shown;
            // Taken from the native window, so this is the title the desktop is given.
            title = window->windowHandle()->title().toStdString();
            window->Command(kCmdExit);
        });
        poll->start(5);
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria", argument}}), 0);
        QVERIFY(!openedEarly);
        QCOMPARE(current, path);
        QCOMPARE(firstRecent, path);
        QCOMPARE(int(width), 10);
        QCOMPARE(int(mode), int(kModePicture));
        QCOMPARE(int(cell), 2);
        // The temporary folder cannot remove a name that is not UTF-8 itself.
        ::unlink(path.c_str());
        // The trip through QString replaces bytes that are not UTF-8 by the replacement character,
        // just as the title must show them. For the two plain names it changes nothing.
        QCOMPARE(title, "Vanoria 問題作成 : " + QString::fromStdString(path).toStdString());
    }

    void modeButtonsChooseOnlyWhenReleasedInside() {
        ModeDialog dialog(nullptr, 2, std::nullopt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QRect first = dialog.ButtonRect(0);
        QRgb upCorner = dialog.grab().toImage().pixel(first.topLeft());
        QTest::mousePress(&dialog, Qt::LeftButton, {}, first.center());
        QCOMPARE(dialog.PressedButton(), 0);
        QRgb downCorner = dialog.grab().toImage().pixel(first.topLeft());
        QCOMPARE(upCorner, dialog.palette().color(QPalette::Light).rgb());
        QCOMPARE(downCorner, dialog.palette().color(QPalette::Dark).rgb());
        QTest::mouseMove(&dialog, QPoint(5, 85));
        QCOMPARE(dialog.PressedButton(), -1);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(5, 85));
        QVERIFY(dialog.isVisible());
        // The bottom-right edge of a button still counts as inside.
        QPoint edge = dialog.ButtonRect(2).topLeft() + QPoint(50, 50);
        QTest::mousePress(&dialog, Qt::LeftButton, {}, edge);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, edge);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 3);
    }

    void keysEndTheModeDialogWithTheInitialMode_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }
    // Both keys keep the mode in use, here 2. The start-up case, where there is no mode to keep,
    // is covered by theModeDialogWorksFromTheKeyboard with an initial mode of 0.
    void keysEndTheModeDialogWithTheInitialMode() {
        QFETCH(int, key);
        ModeDialog dialog(nullptr, 2, std::nullopt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key(key));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 2);
    }

    // Tab and the arrows move between the buttons; Enter takes the focused one, and at
    // start-up it takes the first mode, not the end of the program.
    void theModeDialogWorksFromTheKeyboard_data() {
        // The focus goes round four buttons whose results are 1, 2, 3 and 0 for cancel; it starts
        // on the mode in use, or on the first button when that is 0. From mode 3, Down reaches
        // cancel and a second Down wraps to the first, giving 1. From mode 1, Back-Tab wraps the
        // other way to cancel, giving 0.
        QTest::addColumn<int>("initialMode");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("result");
        QTest::newRow("enter at start-up") << 0 << QList<int>{} << 1;
        QTest::newRow("tab") << 0 << QList<int>{Qt::Key_Tab} << 2;
        QTest::newRow("right twice") << 0 << QList<int>{Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("down round") << 3 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1;
        QTest::newRow("left from the mode in use") << 2 << QList<int>{Qt::Key_Left} << 1;
        QTest::newRow("back-tab to the cancel button") << 1 << QList<int>{Qt::Key_Backtab} << 0;
    }
    void theModeDialogWorksFromTheKeyboard() {
        QFETCH(int, initialMode);
        QFETCH(QList<int>, keys);
        QFETCH(int, result);
        ModeDialog dialog(nullptr, initialMode, std::nullopt);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int key : keys) QTest::keyClick(&dialog, Qt::Key(key));
        // Moving the focus must not choose anything yet; without this check a key that closed the
        // dialog at once could still leave the right result.
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }

    // The desktop's usual keys stand beside their items.
    void menuItemsCarryTheUsualKeys() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        const struct {
            int id;
            const char* keys;
        } rows[] = {
            {kCmdNew, "Ctrl+N"},          {kCmdOpen, "Ctrl+O"},
            {kCmdSave, "Ctrl+S"},         {kCmdSaveAs, "Ctrl+Shift+S"},
            {kCmdExit, "Ctrl+Q"},         {kCmdAbout, "F1"},
            {kCmdUndo, "Ctrl+Z"},         {kCmdRedo, "Ctrl+Y, Ctrl+Shift+Z"},
            {kCmdPrintProblem, "Ctrl+P"},
        };
        for (const auto& row : rows) {
            // An item may carry several shortcuts, and their order counts: redo must give "Ctrl+Y,
            // Ctrl+Shift+Z". The portable form is used because the native one depends on platform
            // and language.
            QStringList keys;
            for (const QKeySequence& key : window->Action(row.id)->shortcuts())
                keys << key.toString(QKeySequence::PortableText);
            QCOMPARE(keys.join(", "), QString::fromLatin1(row.keys));
        }
    }

    void menuStatesFollowTheMode() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        // Picture mode stands first and last on purpose. The last row shows that what solving mode
        // switched off or on is undone on the way back, not merely right in a fresh window.
        struct Row {
            int mode;
            bool editSize, comments, invert, insert, remove, timerReset;
        } rows[] = {
            {kModePicture, true, true, true, false, false, false},
            {kModeNumberInput, true, true, false, true, true, false},
            {kModeSolving, false, false, false, false, false, true},
            {kModePicture, true, true, true, false, false, false},
        };
        for (const Row& row : rows) {
            // Changes the mode directly, without the mode dialog, so no modal answer is needed
            // here.
            SetMode(frame_, row.mode);
            QCOMPARE(window->Mode(), row.mode);
            QCOMPARE(window->Action(kCmdEditSize)->isEnabled(), row.editSize);
            QCOMPARE(window->Action(kCmdComments)->isEnabled(), row.comments);
            QCOMPARE(window->Action(kCmdInvert)->isEnabled(), row.invert);
            QCOMPARE(window->Action(kCmdInsertLine)->isEnabled(), row.insert);
            QCOMPARE(window->Action(kCmdDeleteLine)->isEnabled(), row.remove);
            QCOMPARE(window->Action(kCmdTimerReset)->isEnabled(), row.timerReset);
            // Printing and export do not depend on the mode, so these items are checked in every
            // row.
            for (int id : {kCmdPrintScale, kCmdPrintProblem, kCmdPrintAnswer, kCmdExportPdf,
                           kCmdPrinterSetup})
                QVERIFY(window->Action(id)->isEnabled());
        }
        // These check marks come from the default settings that init() restored; no row of the
        // table touches them.
        QVERIFY(window->Action(kCmdColorBoxes)->isChecked());
        QVERIFY(window->Action(kCmdAlgorithmAuto)->isChecked());
        QVERIFY(!window->Action(kCmdAlgorithmExtended)->isChecked());
        QVERIFY(window->Action(kCmdAbout)->text() == QStringLiteral("Vanoriaについて(&H)"));
    }

    // The print items reach their jobs: the answer of a puzzle never analysed is asked about
    // first, and the export first asks which sheet.
    void printItemsAskBeforeDoingAnything() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        QStringList asked;
        // The callback runs later, after this lambda has returned, so the button is captured by
        // value; the list belongs to the test function and outlives the callback, so it is
        // captured by reference.
        auto answer = [&](QMessageBox::StandardButton which) {
            WhenModalNamed(QString(), [&asked, which](QWidget* box) {
                asked << qobject_cast<QMessageBox*>(box)->text();
                ClickMessageButton(box, which);
            });
        };
        // Answering No ends the print job before it reaches a printer, so the test needs none.
        answer(QMessageBox::No);
        window->Action(kCmdPrintAnswer)->trigger();
        // This box is left through a button found by its caption, not by a standard button code as
        // in ClickMessageButton.
        WhenModalNamed(QString(), [&asked](QWidget* box) {
            asked << qobject_cast<QMessageBox*>(box)->text();
            for (QPushButton* button : box->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("キャンセル"))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        window->Action(kCmdExportPdf)->trigger();
        // Exactly one question per item: a missing question or a second one changes the count, and
        // the two checks below would then look at the wrong texts.
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked[0].startsWith(QStringLiteral("正しく、解答がされてません。")));
        QCOMPARE(asked[1], QStringLiteral("どちらをPDFに書き出しますか？"));
        // Both jobs were refused, and the window must be usable again afterwards.
        QVERIFY(window->isEnabled());
    }

    void menuHoldsEveryCommandInItsPlace() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        // Each pull-down as "caption", with "-" for a separator; commands on the bar stand alone.
        const QStringList expected = {
            "ファイル(&F): 新規(&N) ランダム問題... ロード(&O) コレクション... セーブ(&S) "
            "名前をつけてセーブ(&V) "
            "画像として書き出す - 印刷倍率(&M) 問題の印刷(&Q) 解答の印刷(&A) PDFに書き出す... "
            "プリンタの設定(&Z) - &1 &2 &3 &4 &5 &6 &7 &8 - "
            "おわり(&X)",
            "画面切り替え(&G)",
            "編集(&E): 元に戻す(&U) やり直し(&Y) - 編集サイズ(&S) コメントの設定(&C) "
            "数字列の挿入(&I) 数字列の削除(&D) "
            "反転データ作成(&R) - タイマーリセット(&T) 一時停止",
            "表示(&V): 表示倍率(&M) 数字のフォント(&F) 数字枠に色をつける(&C) 色ごとの記号を表示 "
            "ｽﾍﾟｰｽの色(&S) "
            "無表示の色(&N) - 完成した数字に印[なし 完成した列だけ 数字ごと] 矛盾した列を赤く表示 "
            "カーソル位置の列を強調 全画面表示 - 全体画面ポップアップ(&A) "
            "ツールボックスポップアップ(&T) - 配色[システム 明るい 暗い] "
            "言語(&L)[システムに合わせる(&S) - 日本語 English]",
            "自動解析(&A): 解析(&C) アルゴリズム(&M)[自動(&A) 順次(&O) 拡張順次(&E) 高速(&F) "
            "高速解析のスレッド数(&T)...] "
            "多解答時の最大解答数 - 解析結果(&L) 補助(&H)[答えの違うマス 次の答え 元の絵に戻す "
            "答えをひとつにする 一意になるよう修正... ロジックのみで解く - ヒント "
            "まちがいチェック]",
            "チェック(&C)",
            "ヘルプ(&H): ﾛｼﾞｯｸのルール(&R) Vanoriaについて(&H) バージョン(&A)",
        };
        std::function<QString(QMenu*)> items = [&](QMenu* menu) {
            QStringList parts;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    parts << "-";
                } else if (action->menu()) {
                    parts << action->text() + "[" + items(action->menu()) + "]";
                } else {
                    parts << action->text().trimmed();  // an empty recent item is "&1 "
                }
            }
            return parts.join(' ');
        };
        QStringList actual;
        for (QAction* top : window->menuBar()->actions()) {
            actual << (top->menu() ? top->text() + ": " + items(top->menu()) : top->text());
        }
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(actual.value(i), expected[i]);
        QCOMPARE(actual.size(), expected.size());
        const int ids[] = {kCmdNew,
                           kCmdRandomPuzzle,
                           kCmdOpen,
                           kCmdSave,
                           kCmdSaveAs,
                           kCmdExportPicture,
                           kCmdPrintScale,
                           kCmdPrintProblem,
                           kCmdPrintAnswer,
                           kCmdExportPdf,
                           kCmdPrinterSetup,
                           kCmdExit,
                           kCmdSwitchMode,
                           kCmdEditSize,
                           kCmdComments,
                           kCmdInsertLine,
                           kCmdDeleteLine,
                           kCmdInvert,
                           kCmdTimerReset,
                           kCmdViewScale,
                           kCmdNumberFont,
                           kCmdColorBoxes,
                           kCmdColorSymbols,
                           kCmdSpaceColor,
                           kCmdClearColor,
                           kCmdCrossOffNone,
                           kCmdCrossOffCompleteLines,
                           kCmdCrossOffEachNumber,
                           kCmdShowContradictions,
                           kCmdHighlightCursorLines,
                           kCmdPause,
                           kCmdFullScreen,
                           kCmdWholeViewPopup,
                           kCmdToolboxPopup,
                           kCmdAnalyse,
                           kCmdAlgorithmAuto,
                           kCmdAlgorithmSequential,
                           kCmdAlgorithmExtended,
                           kCmdAlgorithmFast,
                           kCmdFastThreads,
                           kCmdCalcTurn,
                           kCmdAnalysisResult,
                           kCmdShowDiffering,
                           kCmdNextAnswer,
                           kCmdUserPicture,
                           kCmdMakeUnique,
                           kCmdRepair,
                           kCmdLogicOnly,
                           kCmdHint,
                           kCmdMistakeCheck,
                           kCmdCheck,
                           kCmdRules,
                           kCmdAbout,
                           kCmdVersion};
        for (int id : ids) QCOMPARE(window->Action(id)->data().toInt(), id);
        for (int id = kCmdRecentFirst; id <= kCmdRecentLast; ++id) QVERIFY(window->Action(id));
    }

    void magnificationChangesCellsLayoutAndScroll() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        // Two cells at the default magnification of 15. After the change to 10 the same two cells
        // are 20 pixels wide, which is the offset expected below: the view keeps its cell, not its
        // pixel position.
        Editor().scrollX = 30;
        WhenModalNamed("DRAWSCALE", [](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("1029");
            // The field opens with a value in it; typing without clearing would add to that text
            // instead of replacing it.
            edit->clear();
            QTest::keyClicks(edit, "10");
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        window->Action(kCmdViewScale)->trigger();
        QCOMPARE(int(App().settings.EditMag), 10);
        QCOMPARE(Editor().scrollX, 20);
        const MainLayout& layout = window->Client()->Layout();
        // The row clue area is 15 cells wide and the column clue area 10 cells high, so both
        // shrink with the magnification: the left edge goes from 15 * 15 + 22 = 247 to 10 * 15 +
        // 22 = 172.
        QCOMPARE(int(layout.pictureLeft), 10 * 15 + 22);
        QCOMPARE(int(layout.pictureTop), 10 * 10 + layout.toolboxMargin + 12);
        QCOMPARE(window->Picture()->x(), 10 * 15 + 22);
    }

    void switchingFromSolvingShowsThePictureLayer() {
        MainWindow* window = OpenMainWindow(kModeSolving);
        QVERIFY(window);
        // A reference into the model, read again after the mode switch, so it relies on the switch
        // keeping the cell array in place. The two layers get different colours, 1 and 2, so that
        // the shown value tells which one was used.
        DrawCell& cell = App().model.Cell(0, 0);
        cell.picture = 1;
        cell.progress = 2;
        cell.progressMark = 1;
        WhenModalNamed("EDITMODEDLG", [](QWidget* dialog) { ClickModeButton(dialog, 1); });
        window->Action(kCmdSwitchMode)->trigger();
        QCOMPARE(window->Mode(), int(kModePicture));
        QCOMPARE(int(cell.shown), 1);
        // The mark made while solving belongs to the progress layer and must not appear on the
        // picture.
        QCOMPARE(int(cell.mark), 0);
        QVERIFY(window->windowHandle()->title().startsWith(QStringLiteral("Vanoria 問題作成 : ")));
    }

    void barsDragWithinTheirClamps() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        MainClient* client = window->Client();
        const MainLayout& layout = client->Layout();
        int margin = layout.toolboxMargin;  // the band of the docked toolbox
        QCOMPARE(margin, 40);
        int right = client->width() - 10, bottom = client->height() - 10;
        int top = 15 * 10 + margin + 12;
        QCOMPARE(int(layout.pictureLeft), 15 * 15 + 22);
        QCOMPARE(int(layout.pictureTop), top);
        QCOMPARE(window->Picture()->geometry(), QRect(247, top, right - 247, bottom - top));
        QCOMPARE(window->ColumnClues()->geometry(),
                 QRect(247, margin, right - 247, top - margin - 10));

        QTest::mouseMove(client, QPoint(242, 300));
        QCOMPARE(client->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseMove(client, QPoint(300, top - 6));
        QCOMPARE(client->cursor().shape(), Qt::SizeVerCursor);
        QTest::mouseMove(client, QPoint(5, top + 5));
        QCOMPARE(client->cursor().shape(), Qt::ArrowCursor);

        Editor().cursorCell = {2, 3};
        window->CursorCellChanged({});
        QPoint marker = client->Markers().column.center();
        QCOMPARE(client->grab().toImage().pixel(marker), qRgb(255, 0, 0));

        QRgb under = client->grab().toImage().pixel(241, 300);
        QTest::mousePress(client, Qt::LeftButton, {}, QPoint(242, 300));
        QCOMPARE(client->Dragging(), SplitterDrag::LeftBar);
        // The dragged bar shows as an inverted frame over whatever lies below it.
        QCOMPARE(client->grab().toImage().pixel(241, 300) & 0xFFFFFF, ~under & 0xFFFFFF);
        QTest::mouseMove(client, QPoint(3, 300));
        QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(3, 300));
        // One slot of numbers stays.
        QCOMPARE(window->Picture()->x(), 35);
        QCOMPARE(window->Picture()->width(), right - 35);
        QCOMPARE(window->RowClues()->width(), Editor().EditMag());
        // It shows the slot next to the picture, where every line's last number is.
        QScrollBar* across = window->RowClues()->horizontalScrollBar();
        QVERIFY(across->maximum() > 0);
        QCOMPARE(across->value(), across->maximum());
        QCOMPARE(Editor().cursorCell, (CellPos{-100, -100}));

        QTest::mousePress(client, Qt::RightButton, {}, QPoint(30, 300));
        QTest::mouseMove(client, QPoint(480, 300));
        QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(480, 300));
        QCOMPARE(window->Picture()->x(), 247);

        // Up towards the toolbox band: the column clue view shrinks to one slot of numbers.
        const int m = Editor().EditMag();
        QTest::mousePress(client, Qt::LeftButton, {}, QPoint(300, top - 6));
        QTest::mouseMove(client, QPoint(300, 5));
        QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(300, 5));
        QCOMPARE(window->Picture()->y(), margin + 10 + m);
        QCOMPARE(window->ColumnClues()->height(), m);
        QScrollBar* down = window->ColumnClues()->verticalScrollBar();
        QVERIFY(down->maximum() > 0);
        QCOMPARE(down->value(), down->maximum());
        QCOMPARE(window->RowClues()->geometry(),
                 QRect(10, margin + 10 + m, 247 - 20, bottom - margin - 10 - m));
    }

    // Without a settings file the first window shows the whole puzzle when the screen has room
    // for it, and what the screen holds when not; a pixel less in either direction brings
    // that direction's scroll bar back, and the fitted size takes them away again; a window
    // smaller than the clue frames keeps some of the picture and both its scroll bars.
    void theFirstWindowFitsThePuzzle_data() {
        QTest::addColumn<int>("mag");
        QTest::addColumn<bool>("fits");
        QTest::newRow("room for it") << 5 << true;
        QTest::newRow("larger than the screen") << 30 << false;
    }
    void theFirstWindowFitsThePuzzle() {
        QFETCH(int, mag);
        QFETCH(bool, fits);
        MainWindow* window = shell_.OpenMainWindow(kModePicture, [&](Settings& s) {
            s.EditMag = int16_t(mag);
            App().fitFirstWindow = true;
        });
        QVERIFY(window);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.contains(window->frameGeometry()));
        const QSize needed = ClientSizeForPuzzle(mag, App().model.DrawSize, App().model.NumberSize,
                                                 window->Client()->Layout().toolboxMargin);
        QScrollBar* across = window->Picture()->horizontalScrollBar();
        QScrollBar* down = window->Picture()->verticalScrollBar();
        if (!fits) {
            QVERIFY(window->Client()->width() < needed.width() ||
                    window->Client()->height() < needed.height());
            QVERIFY(across->maximum() > 0 || down->maximum() > 0);
            return;
        }
        // As wide as the puzzle, or as its menu where that is wider.
        QCOMPARE(window->Client()->height(), needed.height());
        QVERIFY(window->Client()->width() >= needed.width());
        QCOMPARE(across->maximum(), 0);
        QCOMPARE(down->maximum(), 0);
        const QSize around = window->size() - window->Client()->size();
        for (const QSize less : {QSize(1, 0), QSize(0, 1)}) {
            window->resize(needed - less + around);
            QTRY_COMPARE(window->Client()->size(), needed - less);
            // (The bar that comes takes room from the other direction too.)
            QVERIFY(less.width() == 0 || across->maximum() > 0);
            QVERIFY(less.height() == 0 || down->maximum() > 0);
            window->resize(needed + around);
            QTRY_COMPARE(window->Client()->size(), needed);
            QCOMPARE(across->maximum(), 0);
            QCOMPARE(down->maximum(), 0);
        }
        // Smaller than the clue frames: they give way, and the picture keeps its scroll bars.
        const int m = Editor().EditMag();
        window->resize(needed / 2 + around);
        QTRY_COMPARE(window->Client()->size(), needed / 2);
        QVERIFY(window->Picture()->width() > 3 * m && window->Picture()->height() > 3 * m);
        QTRY_VERIFY(across->maximum() > 0 && across->isVisible());
        QTRY_VERIFY(down->maximum() > 0 && down->isVisible());
    }

    // A larger picture in the same window: the scroll bars come although no view changed its
    // size.
    void aLargerPictureBringsTheScrollBars() {
        MainWindow* window = shell_.OpenMainWindow(kModePicture, [](Settings& s) {
            s.EditMag = 5;
            s.EditWidth = 500;
            s.EditHeight = 400;
        });
        QVERIFY(window);
        QScrollBar* across = window->Picture()->horizontalScrollBar();
        QScrollBar* down = window->Picture()->verticalScrollBar();
        QTRY_VERIFY(!across->isVisible() && !down->isVisible());
        test::WhenModal([](QDialog* d) {
            // 200 columns and 200 rows, the clue frames as they are.
            for (const char* id : {"1020", "1021"}) {
                auto* edit = d->findChild<QLineEdit*>(id);
                QVERIFY(edit);
                edit->selectAll();
                QTest::keyClicks(edit, "200");
            }
            QTest::keyClick(d, Qt::Key_Return);
        });
        const QRect before = window->Picture()->geometry();
        window->Action(kCmdEditSize)->trigger();
        App().model.documentChanged = 0;  // the next case opens files without a save question
        QCOMPARE(int(App().model.DrawSize.x), 200);
        QCOMPARE(window->Picture()->geometry(), before);
        QTRY_VERIFY(across->isVisible() && down->isVisible());
    }

    void theWindowComesBackWhereItWas() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        window->move(123, 77);
        // The new position reaches the settings through the window's move event, which may arrive
        // after move() returns, so this has to wait for it. EditY comes with the same event and
        // can be compared directly.
        QTRY_COMPARE(int(App().settings.EditX), 123);
        QCOMPARE(int(App().settings.EditY), 77);
        QSize outer = window->frameGeometry().size();
        ReleaseDocument();  // writes the settings
        window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        // The outer frame is compared, because move() places the frame. Comparing the inner area
        // would let the window creep by the height of its title bar at each start.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(123, 77));
        QCOMPARE(window->frameGeometry().size(), outer);
    }

    void droppedFilesOpenOrLeaveTheList() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        std::string path = WritePuzzle(dir_.path(), "dropped.pzb", kSmallPicture);
        DropFile(window, path);
        QCOMPARE(App().currentPath, path);
        QCOMPARE(App().settings.recentFiles[0], path);
        QCOMPARE(int(App().model.DrawSize.x), 10);
        QCOMPARE(int(App().model.Cell(2, 2).shown), 3);
        QVERIFY(window->Action(kCmdRecentFirst)->text().endsWith(QString::fromStdString(path)));

        QFile junk(dir_.path() + "/junk.pzb");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a puzzle at all");
        // Closed before the drop, so that the bytes have left the buffer and the program reads the
        // whole junk text.
        junk.close();
        QString told;
        WhenModalNamed("ErrorMessage", [&](QWidget* box) {
            // The text is copied while the box is open; the label may be gone once the drop
            // returns.
            told = box->findChild<QLabel*>("messageText")->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        DropFile(window, junk.fileName().toStdString());
        QVERIFY(told.contains(QStringLiteral("junk.pzb")));
        // The failed file must not take the place of the open one, neither as the document's path
        // nor in any slot of the recent list.
        QCOMPARE(App().currentPath, path);
        QCOMPARE(App().settings.recentFiles[0], path);
        for (const std::string& entry : App().settings.recentFiles) {
            QVERIFY(entry != junk.fileName().toStdString());
        }
    }

    // A FIFO in the settings file's place holds up neither the start nor the end, stays what it
    // is, and the program says on standard error that the settings were not saved.
    void aFifoAsTheSettingsFileIsLeftAloneAndReported() {
        const std::string path = SettingsPath();
        // mkfifo fails if the name exists, so a settings file from an earlier case has to go
        // first.
        QFile::remove(QString::fromStdString(path));
        QCOMPARE(::mkfifo(path.c_str(), 0644), 0);
        // A plain open of a FIFO for reading waits until somebody writes to it, so a start that
        // did not look at the file type would hang here. With nothing read, the settings must
        // equal the defaults, as the next check shows.
        QVERIFY(PrepareDocument(qApp->palette()));
        QCOMPARE(App().settings.EditMag, Settings{}.EditMag);
        const QString errPath = dir_.path() + "/stderr.txt";
        // Output still buffered belongs to the real standard error and has to leave before
        // descriptor 2 is pointed at the file.
        std::fflush(stderr);
        // Kept so that descriptor 2 can be restored. No QVERIFY may stand between the redirection
        // and the restoration: its early return would leave the output of all later cases in the
        // temporary file.
        const int savedErr = ::dup(2);
        const int errFile =
            ::open(errPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(errFile, 2);
        ReleaseDocument();
        // Pushes the program's message into the file before descriptor 2 goes back; otherwise it
        // could turn up on the real standard error.
        std::fflush(stderr);
        ::dup2(savedErr, 2);
        ::close(savedErr);
        ::close(errFile);
        QFile err(errPath);
        QVERIFY(err.open(QIODevice::ReadOnly));
        const QString said = QString::fromLocal8Bit(err.readAll());
        QVERIFY2(said.contains(QString::fromStdString(path) + ": not a regular file"),
                 qPrintable(said));
        QVERIFY(QFileInfo(QString::fromStdString(path)).exists());
        struct stat st;
        QCOMPARE(::stat(path.c_str(), &st), 0);
        // Existing is not enough: saving by writing a new file and renaming it over the old would
        // leave a regular file under this name.
        QVERIFY(S_ISFIFO(st.st_mode));
        // Later cases need an ordinary settings file at this path.
        QFile::remove(QString::fromStdString(path));
    }

    // A recent item or a drop whose save question's Yes could not save keeps the document, and
    // the file it was about to open stays listed.
    void aFailedSaveBeforeOpeningKeepsTheDocument() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        const std::string other = WritePuzzle(dir_.path(), "kept-other.pzb", kSmallPicture);
        QStringList told;
        SetMessageHandler([&](QWidget*, const QString& text) { told << text; });
        // Answers Yes without a box, so each pass runs straight into the save, which fails because
        // the folder of the document's path does not exist.
        SetQuestionHandler(
            [](QWidget*, const QString&, const QString&, bool) { return kAnswerYes; });
        const std::string mine = (dir_.path() + "/no-such-folder/mine.pzb").toStdString();
        for (const bool dropped : {false, true}) {
            // Set again in each pass, because the save command of the first one moved the
            // document's own name to the front. The menu is rebuilt so that its first item stands
            // for the other file again.
            App().settings.recentFiles[0] = other;
            window->RebuildRecentMenu();
            App().currentPath = mine;
            // A colour placed by hand that the other file does not have at this cell, so finding
            // it later shows that the document was not replaced.
            App().model.Cell(4, 4).shown = App().model.Cell(4, 4).picture = 7;
            App().model.documentChanged = 1;
            told.clear();
            if (dropped)
                DropFile(window, other);
            else
                window->Action(kCmdRecentFirst)->trigger();
            QCOMPARE(told.size(), 1);  // the failed save, no failed open
            QCOMPARE(App().currentPath, mine);
            QCOMPARE(int(App().model.Cell(4, 4).picture), 7);
            // The save command listed the document's own name first, as it always does.
            QCOMPARE(App().settings.recentFiles[0], mine);
            QCOMPARE(App().settings.recentFiles[1], other);
        }
        SetQuestionHandler({});
        // The handlers outlive this case, and the one set above writes to a local list, so it must
        // not stay in place. Messages go to the real box again, which other cases wait for.
        SetMessageHandler([](QWidget* owner, const QString& text) { ShowMessage(owner, text); });
        App().model.documentChanged = 0;  // the next case starts without changes to ask about
    }

    // A failed drop must not push the oldest entry of a full list out.
    void aFailedDropLeavesAFullListAsItWas() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        // The entries differ from each other and need not exist on disk, so any shift, loss or
        // insertion in the list shows up in the comparison below.
        for (int i = 0; i < kRecentFileSlots; ++i)
            App().settings.recentFiles[i] = "/recent/" + std::to_string(i) + ".pzb";
        QFile junk(dir_.path() + "/junk-full.pzb");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a puzzle at all");
        junk.close();
        WhenModalNamed("ErrorMessage", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        DropFile(window, junk.fileName().toStdString());
        for (int i = 0; i < kRecentFileSlots; ++i)
            QCOMPARE(App().settings.recentFiles[i], "/recent/" + std::to_string(i) + ".pzb");
    }

    // A long path is shown on one line: the box grows rather than breaking it.
    void theMessageBoxFitsALongPath() {
        // 68 characters without a space, so the label has no blank at which it could wrap the
        // path.
        const QString path = "/home/user/" + QString(12, 'x') + "/" + QString(40, 'p') + ".pzb";
        QString text =
            QStringLiteral("ファイル %1 を開けませんでした。\nthe file is truncated").arg(path);
        int labelWidth = 0, needed = 0;
        WhenModalNamed("ErrorMessage", [&](QWidget* box) {
            auto* label = box->findChild<QLabel*>("messageText");
            // Measured while the box is open, with the label's own font, since the width of the
            // text depends on it.
            labelWidth = label->width();
            needed = label->fontMetrics().horizontalAdvance(path);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        ShowMessage(nullptr, text);
        // Makes sure the path really is wide; with a tiny font the comparison below would pass
        // without showing anything.
        QVERIFY(needed > 200);
        QVERIFY2(labelWidth >= needed, qPrintable(QString("%1 < %2").arg(labelWidth).arg(needed)));
    }

    // Told to end, the program closes as "おわり" does but asks nothing, and writes its settings.
    void terminationSignalsCloseWithoutAsking_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalsCloseWithoutAsking() {
        QFETCH(int, signal);
        bool asked = false;
        // Records any question and answers No. It must never be called: closing because of a
        // signal leaves nobody to answer.
        SetQuestionHandler([&](QWidget*, const QString&, const QString&, bool) {
            asked = true;
            return kAnswerNo;
        });
        WhenModalNamed("EDITMODEDLG", [&](QWidget* dialog) { ClickModeButton(dialog, 2); });
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, [&, poll] {
            MainWindow* window = TheMainWindow();
            if (!window || !window->isVisible()) return;
            poll->stop();
            // The changed mark would bring up the save question in an ordinary close. The
            // magnification of 21 is not the default, so finding it in the file later proves that
            // the settings were written on this way out.
            App().model.documentChanged = 1;
            App().settings.EditMag = 21;
            // Goes to this very process. The program has to have its own handling installed by
            // now, because the default action of either signal would end the whole test run.
            raise(signal);
        });
        poll->start(5);
        const int code = RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria"}});
        // The handler refers to a local variable and has to be removed before the function
        // returns, so this stands ahead of the checks, which may return early.
        SetQuestionHandler({});
        App().model.documentChanged = 0;
        QCOMPARE(code, 0);
        QVERIFY(!asked);
        QVERIFY(!TheMainWindow());
        QFile settings(QString::fromStdString(SettingsPath()));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("EditMag=21"));
    }

    void invertMakesThePictureAndItsClues() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        // The puzzle is empty, so every cell turns from 0 to 1. Each column then holds a single
        // run as long as the puzzle is high, which shows that the clues were derived anew and not
        // just the cells changed.
        window->Action(kCmdInvert)->trigger();
        Model& model = App().model;
        QCOMPARE(int(model.Cell(0, 0).shown), 1);
        QCOMPARE(int(model.Column(0).items[0].number), int(model.DrawSize.y));
        QVERIFY(model.documentChanged);
    }

    void closingAChangedPuzzleAsksToSave() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        App().model.documentChanged = 1;
        App().currentPath = (dir_.path() + "/closing.pzb").toStdString();
        bool asked = false;
        WhenModalNamed({}, [&asked](QWidget* box) {
            asked = true;
            ClickMessageButton(box, QMessageBox::Cancel);
        });
        window->close();
        QTRY_VERIFY(asked);
        QVERIFY(TheMainWindow());
        QVERIFY(!QFile::exists(dir_.path() + "/closing.pzb"));

        WhenModalNamed({}, [](QWidget* box) { ClickMessageButton(box, QMessageBox::Yes); });
        window->Action(kCmdExit)->trigger();
        QTRY_VERIFY(!TheMainWindow());
        QVERIFY(QFile::exists(dir_.path() + "/closing.pzb"));
        // The close ended the event loop, which is not running here; a short run of it takes
        // that back, so that the next modal dialogs of this test program run.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void analysisRunsPaintsAndReports() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        std::string path = WritePuzzle(dir_.path(), "unique.pzb", kSmallPicture);
        DropFile(window, path);
        Model& model = App().model;
        // Takes the picture that came with the file off the working cells. Without it the checks
        // on (0,0) and (9,9) could pass on what was loaded rather than on what the analysis found.
        ClearCells(model, ClearVariant::ClearWorking);
        // Returns when the count is over, so the final texts can be read at once.
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(IsLogicStatOpen());
        QCOMPARE(CurrentLogicStatTexts().status, QStringLiteral("答えはひとつだけ"));
        QCOMPARE(CurrentLogicStatTexts().algorithm, QStringLiteral("自動"));
        QCOMPARE(CurrentLogicStatTexts().button, QStringLiteral("閉じる"));
        QCOMPARE(int(model.Cell(0, 0).shown), 1);
        QCOMPARE(int(model.Cell(9, 9).shown), 1);
        // The solved cells are on screen, not only in the model.
        int mag = Editor().EditMag();
        QImage shown = window->Picture()->BackBuffer();
        // The centre of cell (0,0), which is coloured in this puzzle; the next one is the centre
        // of cell (5,0), which is blank. At magnification 15 these are x = 7 and x = 82.
        QRgb solved = shown.pixel(mag / 2, mag / 2);
        QRgb blank = shown.pixel(mag * 5 + mag / 2, mag / 2);
        QVERIFY(solved != blank);
        QVERIFY(window->Action(kCmdInvert)->isEnabled());

        // Its button closes the window when nothing runs; its texts wait for the next opening.
        long difficulty = CurrentLogicStatTexts().difficulty;
        QTest::mouseClick(LogicStatWindow()->findChild<QPushButton*>("1"), Qt::LeftButton);
        QTRY_VERIFY(!IsLogicStatOpen());
        window->Action(kCmdAnalysisResult)->trigger();
        QVERIFY(IsLogicStatOpen());
        QCOMPARE(LogicStatWindow()->findChild<QLabel*>("1042")->text(),
                 QStringLiteral("答えはひとつだけ"));
        QCOMPARE(LogicStatWindow()->findChild<QLabel*>("1043")->text(),
                 QString::number(difficulty));
    }

    void analysisStopsFromItsButtonAndHoldsOffPuzzleChanges() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        DropFile(window, WritePuzzle(dir_.path(), "many.pzb", DiagonalPairs()));
        QCOMPARE(int(App().model.DrawSize.x), 20);
        // Far more than the default limit of 32, so the count is still running when the timer
        // wants to stop it.
        App().settings.calcTurn = 30000;
        // Each flag starts with the value that fails, so a timer that never gets to act cannot let
        // the test pass.
        bool invertGreyed = false, analyseEnabled = false, editedDuringRun = true;
        auto* during = new QTimer(this);
        // The analysis runs inside trigger() and handles events as it goes, so this timer is how
        // the test presses buttons during the count.
        connect(during, &QTimer::timeout, [&, during] {
            // Stopped in a later run of the count, with answers already found.
            if (!CurrentLogicStatTexts().status.contains(QStringLiteral("現在 2 個"))) return;
            during->stop();
            invertGreyed = !window->Action(kCmdInvert)->isEnabled();
            // A pencil stroke in the picture waits for the analysis.
            QWidget* cells = window->Picture()->viewport();
            // At magnification 15 the point (7, 7) is the middle of cell (0,0), so in an idle
            // window this would be a stroke on a real cell.
            QTest::mousePress(cells, Qt::LeftButton, {}, QPoint(7, 7));
            QTest::mouseRelease(cells, Qt::LeftButton, {}, QPoint(7, 7));
            editedDuringRun = App().model.documentChanged != 0;
            analyseEnabled = window->Action(kCmdAnalyse)->isEnabled();
            auto* button = LogicStatWindow()->findChild<QPushButton*>("1");
            QCOMPARE(button->text(), QStringLiteral("解析中止"));
            QTest::mouseClick(button, Qt::LeftButton);
        });
        during->start(1);
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(invertGreyed);
        QVERIFY(analyseEnabled);
        QVERIFY(!editedDuringRun);
        // The trigger returned because the button ended the count, and nothing may be left marked
        // as running; otherwise editing would stay held off.
        QVERIFY(!App().model.analysisRunning);
        QVERIFY(IsLogicStatOpen());  // the button stopped the count and the window stayed
        QVERIFY(CurrentLogicStatTexts().status.startsWith(QStringLiteral("答えは ")));
        QCOMPARE(CurrentLogicStatTexts().button, QStringLiteral("閉じる"));
        QVERIFY(window->Action(kCmdInvert)->isEnabled());
    }

    void closingDuringAnAnalysisWaitsForItToStop() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        DropFile(window, WritePuzzle(dir_.path(), "closing-many.pzb", DiagonalPairs()));
        App().settings.calcTurn = 30000;
        bool windowDuringRun = false;
        auto* during = new QTimer(this);
        connect(during, &QTimer::timeout, [&, during] {
            if (!App().model.analysisRunning) return;
            during->stop();
            // A second close while the count still runs, as the first one's retry comes back.
            window->close();
            window->close();
            windowDuringRun = TheMainWindow() != nullptr;
        });
        during->start(1);
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(windowDuringRun);
        QVERIFY(!App().model.analysisRunning);
        QTRY_VERIFY(!TheMainWindow());
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void answerLimitDialogTakesOnlyTwoTo32767() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        bool stayed = true;
        QString first;
        WhenModalNamed("EDITCALCTURN", [&](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>("1020");
            auto* ok = dialog->findChild<QPushButton*>("1");
            first = edit->text();
            // 1 and 32768 lie just outside the range on either side. "12a" and "+5" are there
            // because common number parsers accept them, the first by stopping at the letter; the
            // dialog has to refuse them as typed.
            for (const char* bad : {"1", "0", "-5", "32768", "12a", "+5"}) {
                edit->clear();
                QTest::keyClicks(edit, bad);
                QTest::mouseClick(ok, Qt::LeftButton);
                // Accumulated over all the bad inputs, so one that closed the dialog is not hidden
                // by a later one.
                stayed = stayed && dialog->isVisible();
            }
            edit->clear();
            QTest::keyClicks(edit, "32767");
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        window->Action(kCmdCalcTurn)->trigger();
        // The field must open with the limit in force, which is 32 in the default settings.
        QCOMPARE(first, QStringLiteral("32"));
        QVERIFY(stayed);
        QCOMPARE(int(App().settings.calcTurn), 32767);
    }

    void algorithmItemsCarryOneCheckMark() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        struct Row {
            int id;
            const char* name;
        } rows[] = {{kCmdAlgorithmSequential, "順次"},
                    {kCmdAlgorithmExtended, "拡張順次"},
                    {kCmdAlgorithmFast, "高速"},
                    {kCmdAlgorithmAuto, "自動"}};
        for (const Row& row : rows) {
            window->Action(row.id)->trigger();
            for (int id : {kCmdAlgorithmAuto, kCmdAlgorithmSequential, kCmdAlgorithmExtended,
                           kCmdAlgorithmFast}) {
                // All four marks are checked after each choice, so an item that stays checked
                // beside the new one is noticed.
                QCOMPARE(window->Action(id)->isChecked(), id == row.id);
            }
            // The algorithm's name follows the menu at once; no analysis has to run first.
            QCOMPARE(CurrentLogicStatTexts().algorithm, QString::fromUtf8(row.name));
        }
    }

    // The fast engine counts in one run: its count in the usual texts, no difficulty figure,
    // the first answer in the picture, the limit respected.
    void fastAnalysisReportsAndWritesTheAnswer_data() {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("status");
        QTest::newRow("one answer") << 0 << 32 << QStringLiteral("答えはひとつだけ");
        QTest::newRow("two answers") << 1 << 32 << QStringLiteral("答えは 2 個あり");
        QTest::newRow("many answers, limit 2") << 2 << 2 << QStringLiteral("答えは 2 個以上あり");
        QTest::newRow("no answer") << 3 << 32 << QStringLiteral("答えなし");
    }
    void fastAnalysisReportsAndWritesTheAnswer() {
        QFETCH(int, puzzle);
        QFETCH(int, limit);
        QFETCH(QString, status);
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        const std::vector<std::string> pictures[] = {kSmallPicture, kTwoAnswers, DiagonalPairs(),
                                                     kSmallPicture};
        DropFile(window, WritePuzzle(dir_.path(), "fast.pzb", pictures[puzzle]));
        Model& model = App().model;
        if (puzzle == 3) model.Row(9).items[0].number = 2;  // one cell more than its column
        ClearCells(model, ClearVariant::ClearWorking);
        App().settings.calcTurn = int16_t(limit);
        window->Action(kCmdAlgorithmFast)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(IsLogicStatOpen());
        QCOMPARE(CurrentLogicStatTexts().status, status);
        QCOMPARE(CurrentLogicStatTexts().algorithm, QStringLiteral("高速"));
        QCOMPARE(CurrentLogicStatTexts().button, QStringLiteral("閉じる"));
        QCOMPARE(LogicStatWindow()->findChild<QLabel*>("1043")->text(), QStringLiteral("-"));
        QVERIFY(!model.analysisRunning);
        QCOMPARE(int(App().settings.calcTurn), limit);
        if (puzzle == 3) return;
        const std::vector<std::string>& rows = pictures[puzzle];
        for (int y = 0; y < int(rows.size()); ++y) {
            for (int x = 0; x < int(rows[y].size()); ++x) {
                const DrawCell& cell = model.Cell(x, y);
                const int want = std::stoi(std::string(1, rows[y][x]), nullptr, 16);
                // A count of several may leave any one of its answers.
                if (puzzle == 0) QCOMPARE(int(cell.shown), want);
                QCOMPARE(int(cell.mark), cell.shown == 0 ? 1 : 0);
                QCOMPARE(int(cell.picture), int(cell.shown));
                QCOMPARE(int(cell.progress), 0);  // the player's, not the analysis's
            }
        }
        QVERIFY(CluesSatisfied(model));
        // On screen, not only in the model.
        int mag = Editor().EditMag();
        QImage shown = window->Picture()->BackBuffer();
        const QRgb first = shown.pixel(mag / 2, mag / 2),
                   blank = shown.pixel(mag * 5 + mag / 2, mag / 2);
        QCOMPARE(first != blank, model.Cell(0, 0).shown != 0);
        // The choice holds for the next count too.
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(CurrentLogicStatTexts().status, status);
        window->Action(kCmdAlgorithmAuto)->trigger();
    }

    void fastAnalysisStopsFromItsButton() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        DropFile(window, WritePuzzle(dir_.path(), "fast-many.pzb", DiagonalPairs(25)));
        // Together with the larger puzzle this keeps the count going long enough to be stopped.
        App().settings.calcTurn = 32767;
        window->Action(kCmdAlgorithmFast)->trigger();
        QString statusDuringRun, buttonDuringRun;
        bool invertGreyed = false;
        auto* during = new QTimer(this);
        connect(during, &QTimer::timeout, [&, during] {
            if (!App().model.analysisRunning) return;
            during->stop();
            statusDuringRun = CurrentLogicStatTexts().status;
            invertGreyed = !window->Action(kCmdInvert)->isEnabled();
            auto* button = LogicStatWindow()->findChild<QPushButton*>("1");
            buttonDuringRun = button->text();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        during->start(0);  // at the count's first pump
        window->Action(kCmdAnalyse)->trigger();
        // Puts the algorithm back before the first check that could return early.
        window->Action(kCmdAlgorithmAuto)->trigger();
        QCOMPARE(statusDuringRun, QStringLiteral("計算中 ( 現在 0 個 )"));
        QCOMPARE(buttonDuringRun, QStringLiteral("解析中止"));
        QVERIFY(invertGreyed);
        QVERIFY(!App().model.analysisRunning);
        QVERIFY(IsLogicStatOpen());  // the button stopped the count and the window stayed
        // How far the count got before the click took effect depends on the machine. With no
        // answer found the text says it was stopped, otherwise it gives the number found so far;
        // both are right. Reaching the full limit would mean the button did nothing, which the
        // check after this one rules out.
        const QString status = CurrentLogicStatTexts().status;
        QVERIFY2(
            status == QStringLiteral("解析中止") || status.startsWith(QStringLiteral("答えは ")),
            qPrintable(status));
        QVERIFY(status != QStringLiteral("答えは 32767 個あり"));
        QCOMPARE(CurrentLogicStatTexts().button, QStringLiteral("閉じる"));
        QVERIFY(window->Action(kCmdInvert)->isEnabled());
    }

    void helpPagesAndVersionBox() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        window->Action(kCmdRules)->trigger();
        QCOMPARE(HelpWindowTitle(), QStringLiteral("ロジックのルール"));
        window->Action(kCmdAbout)->trigger();
        QCOMPARE(HelpWindowTitle(), QStringLiteral("Vanoria の使い方"));

        QRect placed;
        QSize client;
        bool open = false;
        QRgb corner = 0;
        // Everything about the box is read while it is open, because the version command returns
        // after it has closed.
        WhenModalNamed("About", [&](QWidget* box) {
            placed = box->frameGeometry();
            client = box->size();
            open = IsVersionBoxOpen();
            corner = box->grab().toImage().pixel(0, 0);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        window->Action(kCmdVersion)->trigger();
        QVERIFY(open);
        QVERIFY(!IsVersionBoxOpen());
        QCOMPARE(client, QSize(320, 230));
        // Centred on a 640 x 400 area at the top-left, whatever the screen.
        QCOMPARE(placed.topLeft(), QPoint((640 - placed.width()) / 2, (400 - placed.height()) / 2));
        // The box has no margin around its picture: its first pixel is the first pixel of the
        // image.
        QCOMPARE(corner, QImage(":/pictures/logicversion.png").pixel(0, 0));
    }

    void analysisIsRefusedWhileSolving() {
        MainWindow* window = OpenMainWindow(kModeSolving);
        QVERIFY(window);
        QString shown;
        WhenModalNamed("ErrorMessage", [&](QWidget* box) {
            shown = box->findChild<QLabel*>("messageText")->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(shown, QStringLiteral("ロジックを解いているあいだ、自動計算機能停止"));
    }
    void droppedPicturesAreImportedOrSayWhyNot() {
        MainWindow* window = OpenMainWindow(kModePicture);
        QVERIFY(window);
        const std::string picture = WritePicture(dir_.path(), "sprite.png");
        int seen = 0;
        AnswerImportDialogs(&seen);
        DropFile(window, picture);
        QCOMPARE(seen, 2);
        QVERIFY(HoldsTheSprite());
        QCOMPARE(App().currentPath, picture);
        QCOMPARE(App().settings.recentFiles[0], picture);
        QCOMPARE(App().model.documentChanged, 1);  // no puzzle file holds it yet

        QFile cut(dir_.path() + "/cut.png");
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QFile whole(QString::fromStdString(picture));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        cut.write(whole.readAll().left(40));
        cut.close();
        QString told;
        WhenModalNamed("ErrorMessage", [&](QWidget* box) {
            told = box->findChild<QLabel*>("messageText")->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        WhenModalNamed("Question", [](QWidget* box) { ClickMessageButton(box, QMessageBox::No); });
        DropFile(window, cut.fileName().toStdString());
        QCOMPARE(
            told,
            QStringLiteral("ファイル %1 を開けませんでした。\n壊れています").arg(cut.fileName()));
        QVERIFY(HoldsTheSprite());
        QCOMPARE(App().currentPath, picture);
        QCOMPARE(App().settings.recentFiles[0], picture);
    }

    void picturesOpenFromTheFileDialogAndTheRecentList() {
        MainWindow* window = OpenMainWindow(kModeNumberInput);
        QVERIFY(window);
        const std::string picture = WritePicture(dir_.path(), "opened.png");
        int seen = 0;
        WhenModalNamed("", [&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return qobject_cast<QDialog*>(dialog)->reject();
            AnswerImportDialogs(&seen);
            QVERIFY(vanoria::test::ChooseFile(files, QString::fromStdString(picture)));
        });
        window->Action(kCmdOpen)->trigger();
        QCOMPARE(seen, 2);
        QCOMPARE(App().settings.recentFiles[0], picture);
        QVERIFY(HoldsTheSprite());
        WhenModalNamed("Question", [](QWidget* box) { ClickMessageButton(box, QMessageBox::No); });
        DropFile(window, WritePuzzle(dir_.path(), "between.pzb", kSmallPicture));
        QCOMPARE(App().settings.recentFiles[1], picture);
        QVERIFY(!HoldsTheSprite());
        AnswerImportDialogs(&seen);
        window->Action(kCmdRecentFirst + 1)->trigger();
        QCOMPARE(seen, 4);
        QVERIFY(HoldsTheSprite());
        QCOMPARE(App().settings.recentFiles[0], picture);
    }

    void commandLinePictureIsImportedOnceAModeIsChosen() {
        const std::string picture = WritePicture(dir_.path(), "start.png");
        WhenModalNamed("EDITMODEDLG", [&](QWidget* dialog) { ClickModeButton(dialog, 1); });
        int seen = 0;
        AnswerImportDialogs(&seen);
        bool imported = false, asked = false;
        std::string current;
        int ticks = 0;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, [&, poll] {
            MainWindow* window = TheMainWindow();
            if (!window || !window->isVisible() || QApplication::activeModalWidget()) return;
            // The import ends after its dialogs have closed; give it a few seconds at most.
            imported = HoldsTheSprite();
            if (!imported && ++ticks < 1000) return;
            poll->stop();
            current = App().currentPath;
            // The picture is saved nowhere yet: the end asks, and いいえ lets it go.
            WhenModalNamed("Question", [&asked](QWidget* box) {
                asked = true;
                ClickMessageButton(box, QMessageBox::No);
            });
            window->Command(kCmdExit);
        });
        poll->start(5);
        QCOMPARE(RunVanoria(*qApp, {10, std::vector<std::string>{"vanoria", picture}}), 0);
        QCOMPARE(seen, 2);
        QVERIFY(imported);
        QCOMPARE(current, picture);
        QVERIFY(asked);
    }
};

// Creates the one QApplication that the cases hand to RunVanoria as *qApp. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(ShellWindowTest)
#include "shell_window_test.moc"
