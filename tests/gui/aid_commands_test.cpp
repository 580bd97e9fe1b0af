// The aids of the analysis menu in the desktop program: the overlay of differing cells in both
// views, stepping through answers, a proposed fix applied, line logic alone, hint and mistakes.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <set>
#include <utility>

#include "aid_window_support.h"
#include "analysis/aids/aid_overlay.h"
#include "analysis/fast/fast_engine.h"
#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

namespace vanoria::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// The diagonal in the corner can flip; the block of colour 2 cannot.
const std::vector<std::string> kTwoAnswers = {"10000", "01000", "00000", "00220", "00220"};
// Cells are (x, y) pairs. The two answers put their 1s at (0,0) and (1,1) or at (1,0) and (0,1),
// so all four cells differ between them.
const Cells kCorner = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// Tests read the expected colour of a cell from these digits as [y][x]: (1,1) is 2 and (3,2) is 3.
const std::vector<std::string> kUnique = {"11100", "12100", "11133", "00030", "44430"};
// One answer, but line logic leaves 12 of the 25 cells open.
const std::vector<std::string> kNeedsGuess = {"01110", "01110", "01010", "00101", "10011"};

// A missing overlay and one of another kind both give an empty set. Comparing with a filled set
// therefore checks the kind as well, but an empty result does not prove that no overlay exists.
Cells OverlayCells(OverlayKind kind) {
    const AidOverlay* overlay = CurrentAidOverlay(App().model);
    Cells cells;
    if (!overlay || overlay->kind != kind) return cells;
    for (const FastCell& c : overlay->cells) cells.insert({c.x, c.y});
    return cells;
}

QString Status() {
    return CurrentLogicStatTexts().status;
}

// The picture's pixels that differ between two grabs, as cells of side m from (origin, origin).
Cells ChangedCells(const QImage& a, const QImage& b, int m, int origin) {
    Cells cells;
    // Only the area common to both images is compared. With m = 20 and origin 2, pixels 2 to 21
    // give cell 0 and pixel 22 gives cell 1. Pixels 0 and 1 also fall to cell 0, because the
    // division rounds towards zero.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) cells.insert({(x - origin) / m, (y - origin) / m});
    return cells;
}

// Reads the shown layer alone, the one that stepping and previews write to. A change in the marks
// or in the drawn picture goes unnoticed here; CellLayers catches those.
std::vector<std::string> ShownRows() {
    const Model& model = App().model;
    std::vector<std::string> rows(model.DrawSize.y, std::string(model.DrawSize.x, '0'));
    for (int y = 0; y < model.DrawSize.y; ++y)
        for (int x = 0; x < model.DrawSize.x; ++x)
            rows[y][x] = "0123456789abcdef"[model.Cell(x, y).shown];
    return rows;
}

// The union of the areas a widget paints.
struct PaintedArea : QObject {
    QRegion region;
    // Returning false passes the event on, so the watched widget still paints itself while its
    // regions are added up.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The visibility test makes a closed window count as gone even if its object still exists.
QWidget* FixWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "FIXSEARCH" && widget->isVisible()) return widget;
    return nullptr;
}

// The text has to equal the button's label exactly; callers use the result directly, so a label
// changed in the window must be changed in the tests too.
QPushButton* Button(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Clicks proposal `row` of the fix window's list.
void ChooseProposal(QWidget* fix, int row) {
    auto* list = fix->findChild<QListWidget*>("proposals");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

}  // namespace

class AidsTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenPuzzle(int mode, const std::vector<std::string>& rows) {
        return OpenFile(program_.Open(mode), "aids.pzb", rows);
    }

    // Opens the puzzle from the recent-file list of the window.
    MainWindow* OpenFile(MainWindow* window, const char* name,
                         const std::vector<std::string>& rows) {
        if (!window) return nullptr;
        // The document counts as unchanged when the next file is opened, also when a test opens a
        // second puzzle over an analysed one.
        App().model.documentChanged = 0;
        const std::string path = WritePictureFile(program_.Folder(), name, rows);
        return OpenFromRecent(window, path) ? window : nullptr;
    }

    // The algorithm is a menu command and has to be chosen before the analysis is triggered.
    // Callers read the status and overlay right after this returns, so the analysis must be
    // finished inside the trigger. A null result means that the puzzle did not open.
    MainWindow* AnalyseTwoAnswers(int algorithm) {
        MainWindow* window = OpenPuzzle(kModePicture, kTwoAnswers);
        if (!window) return nullptr;
        window->Action(algorithm)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        return window;
    }

  private slots:
    // Qt Test runs this once before the tests, while init and cleanup run around every test, and
    // for each data row.
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        // A failed check leaves its test at once, perhaps with the fix window still open. Cleanup
        // runs even then and closes it before the program is released, so the next test cannot
        // find it.
        if (QWidget* fix = FixWindow()) fix->close();
        program_.Release();
    }

    void differingCellsAreOverlaidUntilThePictureChanges_data() {
        QTest::addColumn<int>("algorithm");
        QTest::newRow("step by step") << int(kCmdAlgorithmAuto);
        QTest::newRow("fast") << int(kCmdAlgorithmFast);
    }
    void differingCellsAreOverlaidUntilThePictureChanges() {
        QFETCH(int, algorithm);
        MainWindow* window = AnalyseTwoAnswers(algorithm);
        QVERIFY(window);
        QCOMPARE(Status(), QStringLiteral("答えは 2 個あり"));
        QCOMPARE(OverlayCells(OverlayKind::Differing), kCorner);
        QVERIFY(window->Action(kCmdShowDiffering)->isChecked());
        window->Action(kCmdWholeViewPopup)->trigger();
        WholePictureView* whole = TheWholePictureView();
        QVERIFY(whole && QTest::qWaitForWindowExposed(whole));

        // Switched off and on from the menu: only the differing cells change on screen.
        QWidget* viewport = window->Picture()->viewport();
        const QImage pictureOn = viewport->grab().toImage();
        const QImage wholeOn = whole->Cells()->grab().toImage();
        window->Action(kCmdShowDiffering)->trigger();
        QVERIFY(!window->Action(kCmdShowDiffering)->isChecked());
        const QImage pictureOff = viewport->grab().toImage();
        const QImage wholeOff = whole->Cells()->grab().toImage();
        const int m = Editor().EditMag();
        QCOMPARE(ChangedCells(pictureOn, pictureOff, m, 2), kCorner);
        const QRect corner = WholeViewCellRect(wholeOn, 0, 0);
        QCOMPARE(ChangedCells(wholeOn, wholeOff, corner.width(), corner.left()), kCorner);
        window->Action(kCmdShowDiffering)->trigger();
        QCOMPARE(viewport->grab().toImage(), pictureOn);

        // An edit of the picture ends it, on the whole screen and not only where it was made.
        QCoreApplication::processEvents();
        PaintedArea painted;
        viewport->installEventFilter(&painted);
        PickColor(1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(4, 0));
        QCOMPARE(int(App().model.Cell(4, 0).picture), 1);
        QTRY_VERIFY(painted.region.contains(QRect(2, 2, 2 * m, 2 * m)));
        viewport->removeEventFilter(&painted);
        QVERIFY(!CurrentAidOverlay(App().model));
        QCOMPARE(ChangedCells(viewport->grab().toImage(), pictureOff, m, 2), (Cells{{4, 0}}));
    }

    void oneAnswerLeavesNoOverlay() {
        MainWindow* window = OpenPuzzle(kModePicture, kUnique);
        QVERIFY(window);
        window->Action(kCmdAlgorithmFast)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(Status(), QStringLiteral("答えはひとつだけ"));
        // With a single answer no cells can differ, and there must be no overlay at all rather
        // than an empty one.
        QVERIFY(!CurrentAidOverlay(App().model));
    }

    // A refused analysis finds nothing: the answers of the puzzle before are not shown on this one.
    void aRefusedAnalysisLeavesNoOverlay() {
        // The inner call runs first and leaves two answers and an overlay behind; the unique
        // puzzle is then opened in the same window.
        MainWindow* window = OpenFile(AnalyseTwoAnswers(kCmdAlgorithmFast), "unique.pzb", kUnique);
        QVERIFY(window);
        SetMode(program_.frame, kModeSolving);
        // The window is fetched again after the change of mode, and the commands below go to that
        // one.
        window = TheMainWindow();
        QString message;
        // Set up before the trigger, because the message is a modal dialog: the handler reads its
        // text and then closes it so that the test can go on.
        WhenModal([&message](QDialog* dialog) {
            message = dialog->findChild<QLabel*>("messageText")->text();
            dialog->accept();
        });
        window->Action(kCmdAnalyse)->trigger();
        QCOMPARE(message, QStringLiteral("ロジックを解いているあいだ、自動計算機能停止"));
        QVERIFY(!CurrentAidOverlay(App().model));
        const std::vector<std::string> before = ShownRows();
        // The command is triggered although there is nothing to step through; it must leave the
        // picture alone and not bring up the earlier puzzle's answers.
        window->Action(kCmdNextAnswer)->trigger();
        QCOMPARE(ShownRows(), before);
    }

    void nextAnswerStepsThroughTheAnswersAndBack() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmFast);
        QVERIFY(window);
        // Taken after the analysis and before any stepping, as this is the picture that the way
        // back has to restore.
        const std::vector<std::string> left = ShownRows();
        const std::vector<std::string> flipped = {"01000", "10000", "00000", "00220", "00220"};
        // A set, since the order of the answers is not laid down. It can equal the expected pair
        // only if the two steps showed two different answers.
        std::set<std::vector<std::string>> seen;
        for (int n = 1; n <= 2; ++n) {
            window->Action(kCmdNextAnswer)->trigger();
            QCOMPARE(Status(), QStringLiteral("答え %1 / 2").arg(n));
            seen.insert(ShownRows());
        }
        QCOMPARE(seen, (std::set<std::vector<std::string>>{kTwoAnswers, flipped}));
        // Stepping goes round, and the overlay stays with the answers.
        window->Action(kCmdNextAnswer)->trigger();
        QCOMPARE(Status(), QStringLiteral("答え 1 / 2"));
        QCOMPARE(OverlayCells(OverlayKind::Differing), kCorner);
        // The way back restores the status line too, from the position among the answers to their
        // count.
        window->Action(kCmdUserPicture)->trigger();
        QCOMPARE(ShownRows(), left);
        QCOMPARE(Status(), QStringLiteral("答えは 2 個あり"));
    }

    // An undo takes the analysis's answers with it: stepping then would write them over the
    // picture the undo brought back, beside the history.
    void undoingTheAnalysisRetiresItsAnswers() {
        MainWindow* window = OpenPuzzle(kModePicture, kTwoAnswers);
        QVERIFY(window);
        const std::vector<std::string> drawn = ShownRows();
        window->Action(kCmdAlgorithmFast)->trigger();
        window->Action(kCmdAnalyse)->trigger();
        window->Action(kCmdNextAnswer)->trigger();
        // Keyboard shortcuts reach an active window only, so the test waits for activation before
        // it sends a key.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A single undo has to reach the drawn picture, although an answer was stepped to after
        // the analysis.
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        const std::vector<std::string> undone = ShownRows();
        QCOMPARE(undone, drawn);
        // Stepping is tried again after the way back, in case that command should revive the
        // retired answers.
        for (int command : {int(kCmdNextAnswer), int(kCmdUserPicture), int(kCmdNextAnswer)}) {
            window->Action(command)->trigger();
            QCOMPARE(ShownRows(), undone);
        }
        // Nor is an overlay left behind that its greyed switch could no longer take away.
        QVERIFY(!CurrentAidOverlay(App().model));
        // Redo brings the picture back but not the answers, so stepping still changes nothing.
        QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
        const std::vector<std::string> redone = ShownRows();
        window->Action(kCmdNextAnswer)->trigger();
        QCOMPARE(ShownRows(), redone);
    }

    // Back to the picture the step-by-step count left, with its trial colouring.
    void backToThePictureRestoresEveryLayer() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmAuto);
        QVERIFY(window);
        // All layers are compared here, since a way back that restored the shown colours alone
        // would pass a check with ShownRows.
        const std::vector<std::string> before = CellLayers();
        window->Action(kCmdNextAnswer)->trigger();
        window->Action(kCmdUserPicture)->trigger();
        QCOMPARE(CellLayers(), before);
    }

    void aProposedFixIsAppliedAsAnEdit() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmFast);
        QVERIFY(window);
        App().model.documentChanged = 0;
        const std::vector<std::string> before = ShownRows();
        window->Action(kCmdMakeUnique)->trigger();
        QWidget* fix = FixWindow();
        QVERIFY(fix);
        auto* list = fix->findChild<QListWidget*>("proposals");
        QVERIFY(list->count() > 0);
        QVERIFY(!Button(fix, "適用")->isEnabled());
        // Selecting shows the proposal in the picture and nowhere else.
        ChooseProposal(fix, 0);
        QCOMPARE(list->currentRow(), 0);
        const std::vector<std::string> proposed = ShownRows();
        int changed = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) changed += proposed[y][x] != before[y][x];
        QCOMPARE(changed, 1);
        QCOMPARE(App().model.documentChanged, 0);
        QTest::mouseClick(Button(fix, "適用"), Qt::LeftButton);
        QVERIFY(!FixWindow());
        Model& model = App().model;
        QCOMPARE(model.documentChanged, 1);
        QCOMPARE(ShownRows(), proposed);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(int(model.Cell(x, y).picture), proposed[y][x] - '0');
        QCOMPARE(CountAnswers(), 1);  // the clues were derived from the new picture
    }

    // The step-by-step count leaves its trial colouring in the picture: the undo of a proposal
    // applied after previews brings that back with the rest.
    void anAppliedFixIsUndoneToThePictureBeforeIt() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmAuto);
        QVERIFY(window);
        const std::vector<std::string> before = CellLayers();
        // Without the overlay, which the edit ends for good.
        window->Action(kCmdShowDiffering)->trigger();
        QWidget* viewport = window->Picture()->viewport();
        const QImage shown = viewport->grab().toImage();
        window->Action(kCmdMakeUnique)->trigger();
        QWidget* fix = FixWindow();
        QVERIFY(fix);
        auto* list = fix->findChild<QListWidget*>("proposals");
        QVERIFY(list->count() > 1);
        ChooseProposal(fix, 1);
        QTest::mouseClick(Button(fix, "適用"), Qt::LeftButton);
        QVERIFY(CellLayers() != before);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CellLayers(), before);
        QTRY_COMPARE(ChangedCells(viewport->grab().toImage(), shown, Editor().EditMag(), 2),
                     Cells{});
    }

    // The stop button, pressed at the first pass of the event loop the search lets run.
    void theFixSearchStopsAtItsButton() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmFast);
        QVERIFY(window);
        const std::vector<std::string> before = ShownRows();
        // Queued before the trigger because the search runs inside it, and a timer set afterwards
        // would come too late to stop it.
        QTimer::singleShot(0, [] {
            if (QWidget* fix = FixWindow()) QTest::mouseClick(Button(fix, "中止"), Qt::LeftButton);
        });
        window->Action(kCmdMakeUnique)->trigger();
        QWidget* fix = FixWindow();
        QVERIFY(fix);
        QCOMPARE(fix->findChild<QLabel*>("status")->text(),
                 QStringLiteral("中止しました（0 個の案）"));
        QCOMPARE(fix->findChild<QListWidget*>("proposals")->count(), 0);
        // Once the search has ended, its stop button is greyed.
        QVERIFY(!Button(fix, "中止")->isEnabled());
        QCOMPARE(ShownRows(), before);
    }

    void closingTheFixWindowKeepsThePicture() {
        MainWindow* window = AnalyseTwoAnswers(kCmdAlgorithmFast);
        QVERIFY(window);
        const std::vector<std::string> before = ShownRows();
        window->Action(kCmdMakeUnique)->trigger();
        QWidget* fix = FixWindow();
        QVERIFY(fix);
        ChooseProposal(fix, 0);
        QTest::mouseClick(Button(fix, "閉じる"), Qt::LeftButton);
        QVERIFY(!FixWindow());
        QCOMPARE(ShownRows(), before);
        QCOMPARE(CountAnswers(), 2);
    }

    void logicAloneOverlaysWhatItLeavesOpen_data() {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("open");
        // Of 25 cells 12 stay open, so 13 are settled: 13 / 25 = 52%.
        QTest::newRow("needs a guess") << 0 << QStringLiteral("ロジックのみで 52% 確定") << 12;
        QTest::newRow("solved by logic") << 1 << QStringLiteral("ロジックのみで 100% 確定") << 0;
    }
    void logicAloneOverlaysWhatItLeavesOpen() {
        QFETCH(int, puzzle);
        QFETCH(QString, status);
        QFETCH(int, open);
        MainWindow* window = OpenPuzzle(kModePicture, puzzle == 0 ? kNeedsGuess : kUnique);
        QVERIFY(window);
        window->Action(kCmdLogicOnly)->trigger();
        QCOMPARE(Status(), status);
        // For the puzzle solved by logic the expected number is 0, which holds with an empty
        // overlay as well as with none.
        QCOMPARE(int(OverlayCells(OverlayKind::Undecided).size()), open);
    }

    void hintNamesALineAndACellTheAnswerHas() {
        MainWindow* window = OpenPuzzle(kModeSolving, kUnique);
        QVERIFY(window);
        PictureView* picture = window->Picture();
        PickColor(1);
        DragCells(picture, Qt::LeftButton, {0, 0}, {2, 0});  // row 1 done right
        window->Action(kCmdHint)->trigger();
        const AidOverlay* overlay = CurrentAidOverlay(App().model);
        QVERIFY(overlay && overlay->kind == OverlayKind::Hint);
        QCOMPARE(int(overlay->cells.size()), 1);
        const FastCell cell = overlay->cells[0];
        QCOMPARE(int(App().model.Cell(cell.x, cell.y).shown), 0);
        // The line is the hinted cell's own column or row, counted from 0.
        QCOMPARE(overlay->line, overlay->lineIsColumn ? cell.x : cell.y);
        // The toolbox counts from 1 and pads the number to three places, so column index 4 reads
        // "横,   5".
        QCOMPARE(
            ToolboxPositionText(),
            QString::asprintf("%s, %3d", overlay->lineIsColumn ? "横" : "縦", overlay->line + 1));
        // The hinted cell, set as the answer has it, takes the hint away.
        const int answer = kUnique[cell.y][cell.x] - '0';
        // Which cell is hinted is not fixed, so both cases are covered: a blank is set by marking
        // it with the right button, a colour by painting it.
        if (answer == 0) {
            QTest::mouseClick(picture->viewport(), Qt::RightButton, {}, CellCentre(cell.x, cell.y));
            QCOMPARE(int(App().model.Cell(cell.x, cell.y).mark), 1);
        } else {
            PickColor(answer);
            QTest::mouseClick(picture->viewport(), Qt::LeftButton, {}, CellCentre(cell.x, cell.y));
            QCOMPARE(int(App().model.Cell(cell.x, cell.y).shown), answer);
        }
        QVERIFY(!CurrentAidOverlay(App().model));
    }

    void hintSaysWhereThePlayerBrokeAClue() {
        MainWindow* window = OpenPuzzle(kModeSolving, kUnique);
        QVERIFY(window);
        PickColor(1);
        // Row 3 has a single cell of colour 3, so a 1 there breaks its clue. Column 0 (three 1s,
        // then a 4) could still hold that 1 with its run in rows 1 to 3, so the hint has to name
        // the row.
        QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {}, CellCentre(0, 3));
        window->Action(kCmdHint)->trigger();
        QCOMPARE(Status(), QStringLiteral("この列が手がかりと合いません"));
        const AidOverlay* overlay = CurrentAidOverlay(App().model);
        QVERIFY(overlay);
        QVERIFY(!overlay->lineIsColumn);
        QCOMPARE(overlay->line, 3);
        QCOMPARE(ToolboxPositionText(), QStringLiteral("縦,   4"));
    }

    void mistakeCheckMarksExactlyTheWrongCells() {
        MainWindow* window = OpenPuzzle(kModeSolving, kUnique);
        QVERIFY(window);
        QWidget* viewport = window->Picture()->viewport();
        PickColor(1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(0, 0));   // right
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(1, 1));   // should be 2
        QTest::mouseClick(viewport, Qt::RightButton, {}, CellCentre(4, 0));  // right blank
        QTest::mouseClick(viewport, Qt::RightButton, {}, CellCentre(3, 2));  // should be 3
        window->Action(kCmdMistakeCheck)->trigger();
        QCOMPARE(Status(), QStringLiteral("まちがい 2 個"));
        // Cells the player has not touched are no mistakes: (2,0) is still empty though the answer
        // has colour 1 there. A mark counts as saying blank, hence (3,2).
        QCOMPARE(OverlayCells(OverlayKind::Mistakes), (Cells{{1, 1}, {3, 2}}));
    }

    // A result shown in the result window belongs to the puzzle it was found for: an undo
    // that changes the clues, an applied proposal and a mended mistake grey it with
    // "変更後は未計算", and the next result is current again.
    void resultsGoOutOfDateWithThePuzzle_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("result");
        QTest::newRow("analysis, then an undo") << 0 << QStringLiteral("答えはひとつだけ");
        QTest::newRow("logic alone, then a fix") << 1 << QStringLiteral("ロジックのみで 84% 確定");
        QTest::newRow("mistakes, then mended") << 2 << QStringLiteral("まちがい 1 個");
    }
    void resultsGoOutOfDateWithThePuzzle() {
        QFETCH(int, road);
        QFETCH(QString, result);
        MainWindow* window = road == 1
                                 ? AnalyseTwoAnswers(kCmdAlgorithmFast)
                                 : OpenPuzzle(road == 0 ? kModePicture : kModeSolving, kUnique);
        QVERIFY(window);
        QWidget* viewport = window->Picture()->viewport();
        PickColor(road == 0 ? 4 : 1);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(road == 0 ? 4 : 1, 1));
        window->Action(road == 0   ? kCmdAnalyse
                       : road == 1 ? kCmdLogicOnly
                                   : kCmdMistakeCheck)
            ->trigger();
        QCOMPARE(Status(), result);
        QVERIFY(!CurrentLogicStatTexts().stale);
        QWidget* stat = LogicStatWindow();
        QVERIFY(stat);
        auto* note = stat->findChild<QLabel*>("stale");
        QVERIFY(note && !note->isVisibleTo(stat));
        switch (road) {
            case 0:  // the analysis step, then the cell drawn before it
                window->Command(kCmdUndo);
                QVERIFY(!CurrentLogicStatTexts().stale);  // the clues are the same
                window->Command(kCmdUndo);
                QCOMPARE(int(App().model.Cell(4, 1).picture), 0);
                break;
            case 1: {
                window->Action(kCmdMakeUnique)->trigger();
                QWidget* fix = FixWindow();
                QVERIFY(fix);
                QVERIFY(fix->findChild<QListWidget*>("proposals")->count() > 0);
                ChooseProposal(fix, 0);
                QTest::mouseClick(Button(fix, "適用"), Qt::LeftButton);
                QVERIFY(!FixWindow());
                break;
            }
            default:
                PickColor(2);
                QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(1, 1));
                break;
        }
        QVERIFY(CurrentLogicStatTexts().stale);
        QCOMPARE(Status(), result);  // still readable, greyed
        QVERIFY(!stat->findChild<QLabel*>("1042")->isEnabled());
        QVERIFY(note->isVisibleTo(stat));
        QCOMPARE(note->text(), QStringLiteral("変更後は未計算"));
        window->Action(kCmdLogicOnly)->trigger();
        QVERIFY(!CurrentLogicStatTexts().stale);
        QVERIFY(stat->findChild<QLabel*>("1042")->isEnabled());
        QVERIFY(!note->isVisibleTo(stat));
    }

    // A count shows its time and its work while it runs and keeps the totals when it ends:
    // trial placements for the step-by-step count, probed cells as well for the fast engine.
    void aCountShowsItsProgress_data() {
        QTest::addColumn<int>("algorithm");
        QTest::newRow("step by step") << int(kCmdAlgorithmAuto);
        QTest::newRow("fast") << int(kCmdAlgorithmFast);
    }
    void aCountShowsItsProgress() {
        QFETCH(int, algorithm);
        MainWindow* window = OpenPuzzle(kModePicture, kNeedsGuess);
        QVERIFY(window);
        // The fast engine decides a small puzzle before it first looks at the clock.
        if (algorithm == kCmdAlgorithmFast) {
            const QString name = QStringLiteral(VANORIA_PUZZLES "/synth-bw-30x30-rand50-s1.pzb");
            if (!QFile::exists(name)) QSKIP("the shared puzzle set is not here");
            QVERIFY(OpenFromRecent(window, name.toStdString()));
        }
        window->Action(algorithm)->trigger();
        QString during;
        bool running = false;
        QTimer::singleShot(0, [&] {
            during = CurrentLogicStatTexts().progress;
            running = App().model.analysisRunning;
        });
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(running);
        QVERIFY2(during.startsWith(QStringLiteral("経過 ")), qPrintable(during));
        const QString end = CurrentLogicStatTexts().progress;
        const QRegularExpression line(QStringLiteral(
            "^経過 \\d+\\.\\d 秒　分岐 (\\d+) \\(\\d+/秒\\)(?:　試行 (\\d+) \\(\\d+/秒\\))?$"));
        const QRegularExpressionMatch match = line.match(end);
        QVERIFY2(match.hasMatch(), qPrintable(end));
        if (algorithm == kCmdAlgorithmFast)
            QVERIFY2(match.captured(2).toLong() > 0, qPrintable(end));
        else
            QVERIFY2(match.captured(1).toLong() > 0, qPrintable(end));
        auto* label = LogicStatWindow()->findChild<QLabel*>("progress");
        QVERIFY(label && label->isVisibleTo(LogicStatWindow()));
        QCOMPARE(label->text(), end);
    }

    void mistakeCheckNeedsOneAnswer() {
        MainWindow* window = OpenPuzzle(kModeSolving, kTwoAnswers);
        QVERIFY(window);
        // With two answers there is no single picture to compare the player's cells with, so the
        // command reports that and sets no overlay.
        window->Action(kCmdMistakeCheck)->trigger();
        QCOMPARE(Status(), QStringLiteral("答えがひとつではないので調べられません"));
        QVERIFY(!CurrentAidOverlay(App().model));
    }
};

}  // namespace vanoria::test

// The moc file is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(vanoria::test::AidsTest)
#include "aid_commands_test.moc"
