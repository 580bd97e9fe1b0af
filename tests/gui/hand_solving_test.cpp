// Solving by hand in the desktop program: the stopwatch and its STOP button, the answer check,
// the reset, the cursor's position, and the player's work kept in the puzzle file.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <climits>

#include "dialogs/dialog_messages.h"
#include "modal_driver.h"
#include "model/sjis.h"
#include "play/hand_solving.h"
#include "play/stopwatch.h"
#include "program_fixture.h"
#include "resources/resource_pictures.h"
#include "shell/main_client.h"
#include "shell/menu_ids.h"
#include "views/position_text.h"
#include "views/toolbox_state.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Colour 1 in the top-left 2 x 2 block, colour 2 in two cells of the third row.
const std::vector<std::string> kSmallPuzzle = {"1100", "1100", "0022"};

// Both points are in the stopwatch window's own coordinates. The second lies off kStopButton, so a
// press there starts a drag of the window instead of a press of the button.
const QPoint kStopCentre = StopwatchWindow::kStopButton.center();
const QPoint kOffTheButton{10, 10};

// Press and release land on one point with no move between them, which makes the stopwatch check
// the answer. Call it in solving mode: in the other modes tested here TheStopwatch() is null.
void ClickStop() {
    QTest::mousePress(TheStopwatch(), Qt::LeftButton, {}, kStopCentre);
    QTest::mouseRelease(TheStopwatch(), Qt::LeftButton, {}, kStopCentre);
}

// Lets one second pass without waiting. The event carries the stopwatch's own timer id, so it
// counts as a real tick, and sendEvent returns once it is handled, so the new count can be
// compared on the next line.
void Tick() {
    QTimerEvent tick(TheStopwatch()->TimerId());
    QCoreApplication::sendEvent(TheStopwatch(), &tick);
}

}  // namespace

// One fixture serves the whole class: started once, then reset before and released after each test
// or data row. The tests drive the program's windows with simulated mouse events and read the
// outcome from the shared App().model.
class HandSolvingTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;
    QStringList messages_;

    // The program in solving mode on a puzzle opened from the recent-file list; its messages
    // are recorded instead of shown.
    MainWindow* OpenSolving(const std::string& path, bool recordMessages = true) {
        // Null means that some step failed: the window, the path or the opening. Tests therefore
        // check the result before they go on.
        MainWindow* window = program_.Open(kModeSolving);
        if (!window || path.empty()) return nullptr;
        if (!OpenFromRecent(window, path)) return nullptr;
        // Passing false leaves the program's own message box in place, which
        // publishedPuzzleSolvedByHand needs because it reads and closes the real dialog.
        if (recordMessages)
            SetMessageHandler([this](QWidget*, const QString& text) { messages_ << text; });
        return window;
    }

    std::string SmallPuzzle() {
        return WritePictureFile(program_.Folder(), "small.pzb", kSmallPuzzle);
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() {
        // Qt Test calls init before each data row too, so the message counts start from zero in
        // every row.
        program_.Reset();
        messages_.clear();
    }
    void cleanup() { program_.Release(); }

    void timeShowsHoursMinutesSeconds_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("an hour and a bit") << 3725 << "01:02:05";
        // 360000 / 3600 = 100: hours are neither wrapped at a day nor cut to two digits.
        QTest::newRow("a hundred hours") << 360000 << "100:00:00";
        QTest::newRow("damaged file") << -5 << "00:00:00";
    }
    void timeShowsHoursMinutesSeconds() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(StopwatchText(seconds), text);
    }

    void clockCountsWithoutWrapping() {
        // A negative count such as -7 is taken as zero before the step, giving 1 and not -6. At
        // INT_MAX the count stands still, since adding one would overflow a signed int.
        QCOMPARE(NextStopwatchCount(0), 1);
        QCOMPARE(NextStopwatchCount(-7), 1);
        QCOMPARE(NextStopwatchCount(INT_MAX), INT_MAX);
    }

    void correctAnswerNamesTheAnswerWhenThereIsOne() {
        Model model;
        model.elapsedSeconds = 61;
        QCOMPARE(CorrectAnswerText(model),
                 QStringLiteral("正解です。\n\nただいまの時間は、00:01:01 です。"));
        std::string name;
        // answerComment holds Shift-JIS bytes, so the name is converted first: three kana of three
        // bytes each in UTF-8 become six bytes.
        QVERIFY(Utf8ToSjis("ひよこ", name));
        std::copy(name.begin(), name.end(), model.answerComment);
        QCOMPARE(CorrectAnswerText(model),
                 QStringLiteral(
                     "正解です。\n答えは、ひよこ  です。\n\nただいまの時間は、00:01:01 です。"));
    }

    void stopwatchLivesOnlyInSolvingMode() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        QVERIFY(!TheStopwatch());
        // Set before solving mode is entered, to show that the stopwatch carries on from the
        // model's time: one tick later it is 42.
        App().model.elapsedSeconds = 41;
        SetMode(program_.frame, kModeSolving);
        StopwatchWindow* watch = TheStopwatch();
        QVERIFY(watch);
        QCOMPARE(watch->size(), LoadBitmapResource(QStringLiteral("LogicStopWatchUp")).size());
        QCOMPARE(watch->pos(), QPoint(App().settings.StopWatchX, App().settings.StopWatchY));
        Tick();
        QCOMPARE(App().model.elapsedSeconds, 42);
        // Staying in solving mode keeps the same stopwatch.
        SetMode(program_.frame, kModeSolving);
        QCOMPARE(TheStopwatch(), watch);
        SetMode(program_.frame, kModeNumberInput);
        QVERIFY(!TheStopwatch());
        QCOMPARE(App().model.elapsedSeconds, 42);
    }

    // Both buttons in the picture, a wrong answer that changes nothing, then the right one.
    void smallPuzzleSolvedWithBothButtons() {
        MainWindow* window = OpenSolving(SmallPuzzle());
        QVERIFY(window);
        Model& model = App().model;
        PictureView* picture = window->Picture();
        model.elapsedSeconds = 3725;
        PickColor(1);
        // The drag fills the rectangle between its two corner cells, here the 2 x 2 block. The two
        // cells of colour 2 are still missing, so the first check must fail.
        DragCells(picture, Qt::LeftButton, {0, 0}, {1, 1});
        // A right click sets a mark, not a colour. It is still there at the second check and does
        // not make the right answer wrong.
        QTest::mouseClick(picture->viewport(), Qt::RightButton, {}, CellCentre(4, 4));
        QCOMPARE(int(model.Cell(1, 1).progress), 1);
        QCOMPARE(int(model.Cell(4, 4).progressMark), 1);

        ClickStop();
        QCOMPARE(messages_, QStringList{QStringLiteral("間違ってます ！")});
        QCOMPARE(model.elapsedSeconds, 3725);
        QCOMPARE(int(model.Cell(0, 0).shown), 1);
        QCOMPARE(int(model.Cell(4, 4).mark), 1);

        PickColor(2);
        DragCells(picture, Qt::LeftButton, {2, 2}, {3, 2});
        // Set directly in the model, so that the later comparison with zero proves the row's items
        // are cleared along with the cells.
        model.Row(0).items[0].shownFixed = 1;
        ClickStop();
        QCOMPARE(messages_.size(), 2);
        QCOMPARE(messages_.last(),
                 QStringLiteral("正解です。\n\nただいまの時間は、01:02:05 です。"));
        // The work is cleared for the next try, and the clock starts again.
        QCOMPARE(model.elapsedSeconds, 0);
        QCOMPARE(int(model.Row(0).items[0].shownFixed), 0);
        for (QPoint c : {QPoint(0, 0), QPoint(3, 2), QPoint(4, 4)}) {
            const DrawCell& cell = model.Cell(c.x(), c.y());
            QCOMPARE(int(cell.shown) + cell.mark + cell.progress + cell.progressMark, 0);
        }
        Tick();
        QCOMPARE(model.elapsedSeconds, 1);
    }

    // The button checks only when pressed and released on it without leaving it in between.
    void stopChecksOnlyWhenReleasedOverTheButton_data() {
        QTest::addColumn<QList<QPoint>>("path");  // press, moves, release
        QTest::addColumn<bool>("checks");
        const QPoint in = kStopCentre, inToo = StopwatchWindow::kStopButton.topLeft();
        // QRect::bottomRight() is the last pixel inside, so one pixel further right is the first
        // one outside.
        const QPoint out = StopwatchWindow::kStopButton.bottomRight() + QPoint(1, 0);
        QTest::newRow("inside") << QList<QPoint>{in, inToo, in} << true;
        QTest::newRow("released outside") << QList<QPoint>{in, out, out} << false;
        // Leaving the button ends the press for good; coming back with the mouse still held does
        // not revive it.
        QTest::newRow("out and back") << QList<QPoint>{in, out, in, in} << false;
        // This press takes hold of the window instead, so releasing over the button moves the
        // window and checks nothing.
        QTest::newRow("pressed outside") << QList<QPoint>{out, in, in} << false;
    }
    void stopChecksOnlyWhenReleasedOverTheButton() {
        QFETCH(QList<QPoint>, path);
        QFETCH(bool, checks);
        QVERIFY(OpenSolving(SmallPuzzle()));
        StopwatchWindow* watch = TheStopwatch();
        const QPoint place = watch->pos();
        QTest::mousePress(watch, Qt::LeftButton, {}, path.first());
        const bool pressed = StopwatchWindow::kStopButton.contains(path.first());
        QCOMPARE(watch->StopPressed(), pressed);
        // Sends the points between the first and the last. For {in, out, in, in} these are path[1]
        // and path[2]; the last point is left for the release.
        for (int i = 1; i + 1 < path.size(); ++i) QTest::mouseMove(watch, path[i]);
        QTest::mouseRelease(watch, Qt::LeftButton, {}, path.last());
        QVERIFY(!watch->StopPressed());
        // The puzzle is still uncoloured, so a check reports a wrong answer, which is one message;
        // without a check nothing is said.
        QCOMPARE(messages_.size(), checks ? 1 : 0);
        if (!pressed) QCOMPARE(watch->pos(), place + path.last() - path.first());
    }

    // The Down picture while held, the Up picture once the mouse leaves the button.
    void buttonShowsItsTwoPictures() {
        QVERIFY(OpenSolving(SmallPuzzle()));
        StopwatchWindow* watch = TheStopwatch();
        const QImage up = LoadBitmapResource(QStringLiteral("LogicStopWatchUp"));
        const QImage down = LoadBitmapResource(QStringLiteral("LogicStopWatchDown"));
        const QPoint probe(30, 46);  // on the button, clear of its text
        // Without a difference at this pixel the comparisons below would pass whichever picture
        // was drawn.
        QVERIFY(up.pixel(probe) != down.pixel(probe));
        QCOMPARE(watch->grab().toImage().pixel(probe), up.pixel(probe));
        QTest::mousePress(watch, Qt::LeftButton, {}, kStopCentre);
        QCOMPARE(watch->grab().toImage().pixel(probe), down.pixel(probe));
        // The mouse button is still down here; leaving the area is enough to bring the Up picture
        // back.
        QTest::mouseMove(watch, kOffTheButton);
        QCOMPARE(watch->grab().toImage().pixel(probe), up.pixel(probe));
        QTest::mouseRelease(watch, Qt::LeftButton, {}, kOffTheButton);
    }

    void draggedStopwatchKeepsItsPlaceInTheSettings() {
        QVERIFY(OpenSolving(SmallPuzzle()));
        StopwatchWindow* watch = TheStopwatch();
        const QPoint start = watch->pos();
        QTest::mousePress(watch, Qt::LeftButton, {}, kOffTheButton);
        QVERIFY(watch->Moving());
        QWidget* outline = nullptr;
        // The outline is a window of its own, so it is looked up by object name among the
        // top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("StopwatchDragOutline")) outline = w;
        QVERIFY(outline && outline->isVisible());
        QCOMPARE(outline->geometry(), QRect(start, watch->size()));
        QTest::mouseMove(watch, kOffTheButton + QPoint(40, 25));
        QCOMPARE(outline->pos(), start + QPoint(40, 25));
        QTest::mouseRelease(watch, Qt::LeftButton, {}, kOffTheButton + QPoint(40, 25));
        QVERIFY(!outline->isVisible());
        QCOMPARE(watch->pos(), start + QPoint(40, 25));
        QCOMPARE(QPoint(App().settings.StopWatchX, App().settings.StopWatchY), watch->pos());
        QVERIFY(messages_.isEmpty());
    }

    void timerResetClearsTheWorkAndTheClock() {
        MainWindow* window = OpenSolving(SmallPuzzle());
        QVERIFY(window);
        Model& model = App().model;
        PickColor(1);
        DragCells(window->Picture(), Qt::LeftButton, {0, 0}, {4, 0});
        DragCells(window->Picture(), Qt::RightButton, {0, 4}, {4, 4});
        model.Column(0).items[0].shownFixed = 1;
        model.elapsedSeconds = 99;
        QVERIFY(window->Action(kCmdTimerReset)->isEnabled());
        window->Action(kCmdTimerReset)->trigger();
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const DrawCell& cell = model.Cell(x, y);
                QCOMPARE(int(cell.shown) + cell.mark + cell.progress + cell.progressMark, 0);
            }
        }
        QCOMPARE(int(model.Column(0).items[0].shownFixed), 0);
        QCOMPARE(model.elapsedSeconds, 0);
        // The picture shows it too: the first cell is blank again.
        const QRgb blank = window->Picture()->BackBuffer().pixel(CellCentre(2, 2));
        QCOMPARE(window->Picture()->BackBuffer().pixel(CellCentre(0, 0)), blank);
        Tick();
        QCOMPARE(model.elapsedSeconds, 1);
    }

    // What the player did and the time go into the file and come back with it.
    void workAndTimeSurviveSaveAndReopen() {
        const std::string path = SmallPuzzle();
        MainWindow* window = OpenSolving(path);
        QVERIFY(window);
        Model& model = App().model;
        PickColor(2);
        DragCells(window->Picture(), Qt::LeftButton, {2, 2}, {3, 2});
        QTest::mouseClick(window->Picture()->viewport(), Qt::RightButton, {}, CellCentre(0, 4));
        model.elapsedSeconds = 1234;
        window->Action(kCmdSave)->trigger();
        QCOMPARE(model.documentChanged, 0);

        // Clears the work in memory after saving. Without this the values checked after reopening
        // could be the ones left over, and would prove nothing about the file.
        window->Action(kCmdTimerReset)->trigger();
        QCOMPARE(int(model.Cell(2, 2).shown), 0);
        window->Action(kCmdRecentFirst)->trigger();
        QCOMPARE(model.elapsedSeconds, 1234);
        QCOMPARE(int(model.Cell(2, 2).shown), 2);
        QCOMPARE(int(model.Cell(3, 2).progress), 2);
        QCOMPARE(int(model.Cell(0, 4).mark), 1);
        QCOMPARE(int(model.Cell(0, 0).shown), 0);
        // The picture is still the puzzle's answer, untouched by the player.
        QCOMPARE(int(model.Cell(0, 0).picture), 1);
        Tick();
        QCOMPARE(model.elapsedSeconds, 1235);
    }

    void cursorShowsItsCellAndMarkers() {
        MainWindow* window = OpenSolving(SmallPuzzle());
        QVERIFY(window);
        QWidget* viewport = window->Picture()->viewport();
        // A reference, so it shows the markers' places after each move; the copies taken below
        // keep the starting places for comparison.
        const MarkerPair& markers = window->Client()->Markers();
        QTest::mouseMove(viewport, CellCentre(0, 0));
        // Positions are counted from one and padded to three characters, column first: cell (3, 2)
        // reads as 4 and 3.
        QCOMPARE(Toolbox().positionText, QStringLiteral("  1,   1"));
        const QRect column = markers.column, row = markers.row;
        QTest::mouseMove(viewport, CellCentre(3, 2));
        QCOMPARE(Toolbox().positionText, QStringLiteral("  4,   3"));
        QCOMPARE(markers.column.left() - column.left(), 3 * Editor().EditMag());
        QCOMPARE(markers.row.top() - row.top(), 2 * Editor().EditMag());
        // Within the same cell nothing is drawn again.
        ShowPositionText(QStringLiteral("kept"));
        // Two pixels off the centre is still cell (3, 2). The text put in just before would be
        // overwritten if the position were shown again.
        QTest::mouseMove(viewport, CellCentre(3, 2) + QPoint(2, 2));
        QCOMPARE(Toolbox().positionText, QStringLiteral("kept"));
        QTest::mouseMove(viewport, CellCentre(3, 2));
        // Beyond the cells: the markers go out of sight, the text stays.
        QTest::mouseMove(viewport, CellCentre(7, 7));
        QCOMPARE(Toolbox().positionText, QStringLiteral("kept"));
        QVERIFY(markers.column.left() < 0 && markers.row.top() < 0);
    }

    void linePositionNamesTheLine_data() {
        QTest::addColumn<bool>("isColumn");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        // The index counts from zero and the text from one, so index 9 reads 10. Columns carry 横
        // and rows 縦.
        QTest::newRow("first column") << true << 0 << "横,   1";
        QTest::newRow("tenth row") << false << 9 << "縦,  10";
        QTest::newRow("no line keeps the text") << true << -1 << "before";
    }
    void linePositionNamesTheLine() {
        QFETCH(bool, isColumn);
        QFETCH(int, index);
        QFETCH(QString, text);
        QVERIFY(program_.Open(kModeNumberInput));
        ShowPositionText(QStringLiteral("before"));
        ShowLinePosition(isColumn, index);
        QCOMPARE(Toolbox().positionText, text);
    }

    // A published puzzle opened for solving, its answer coloured cell by cell with the mouse,
    // STOP, and the program's own message box with the time.
    void publishedPuzzleSolvedByHand() {
        const QString name = QStringLiteral(VANORIA_PUZZLES "/ianprime-easy-happy");
        if (!QFile::exists(name + ".pzb")) QSKIP("the shared puzzle set is not here");
        const std::vector<std::string> answer = ReadAnswer(name + ".answer");
        QVERIFY(!answer.empty());
        MainWindow* window = OpenSolving((name + ".pzb").toStdString(), false);
        QVERIFY(window);
        // The clicks go to viewport positions, so the whole grid has to be visible without
        // scrolling. The new size may reach the viewport a little later, which is why the width is
        // waited for.
        window->resize(900, 800);
        QTRY_VERIFY(window->Picture()->viewport()->width() >=
                    int(answer[0].size()) * Editor().EditMag());
        QVERIFY(window->Picture()->viewport()->height() >= int(answer.size()) * Editor().EditMag());
        Model& model = App().model;
        // Starts at 1 because 0 means an uncoloured cell. Working colour by colour needs PickColor
        // just once for each colour in use.
        for (int color = 1; color < kColorCount; ++color) {
            bool picked = false;
            for (int y = 0; y < int(answer.size()); ++y) {
                for (int x = 0; x < int(answer[y].size()); ++x) {
                    if (std::stoi(answer[y].substr(x, 1), nullptr, 16) != color) continue;
                    if (!picked) PickColor(color);
                    picked = true;
                    QTest::mouseClick(window->Picture()->viewport(), Qt::LeftButton, {},
                                      CellCentre(x, y));
                    QCOMPARE(int(model.Cell(x, y).shown), color);
                }
            }
        }
        // Set right before STOP, since the stopwatch may have ticked during the many clicks. 125
        // seconds read as 00:02:05.
        model.elapsedSeconds = 125;
        QString shown;
        // Has to be set up before ClickStop, which does not return until the box is closed. The
        // text is copied out because the box is gone afterwards.
        WhenModal([&shown](QDialog* box) {
            shown = box->findChild<QLabel*>(QStringLiteral("messageText"))->text();
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        ClickStop();
        QCOMPARE(shown, QStringLiteral("正解です。\n\nただいまの時間は、00:02:05 です。"));
        QCOMPARE(model.elapsedSeconds, 0);
    }
};

QTEST_MAIN(HandSolvingTest)
#include "hand_solving_test.moc"
