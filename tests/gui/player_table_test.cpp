// The player's table in the desktop program: clue numbers crossed off as the cells pin them
// down, lines that contradict their clue in red, drawn alike by a partial and a full repaint.
#include <QAction>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QWheelEvent>

#include "dialogs/dialog_messages.h"
#include "play/stopwatch.h"
#include "program_fixture.h"
#include "shell/main_client.h"
#include "shell/menu_ids.h"
#include "views/clue_view.h"
#include "views/player_marks.h"
#include "views/toolbox_state.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Row 0's clue is 2 (colour 1), 3 (colour 2), 3 (colour 1); the other rows are empty.
const std::vector<std::string> kPuzzle = {"1102220111"};
constexpr int kRow0Numbers = 3;
constexpr QRgb kSlash = 0xFF606060;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The pixels of one box of the row clue view, as left, top, right and bottom (excluded).
QRect RowBox(int row, int box) {
    const EditorState& e = Editor();
    const int m = e.EditMag();
    const int left = box * m - e.rowClueScroll + 2, top = row * m - e.scrollY + 2;
    return QRect(left, top, m - 2, m - 2);
}

// The box of item i of row 0.
QRect Row0Item(int i) {
    return RowBox(0, App().model.NumberSize.y - kRow0Numbers + i);
}

const QImage& RowClues() {
    return Editor().rowClueView->BackBuffer();
}

// '1' where row 0's number shows its slash.
QString CrossedInRow0() {
    QString crossed;
    for (int i = 0; i < kRow0Numbers; ++i) {
        const QRect box = Row0Item(i);
        crossed += RowClues().pixel(box.left(), box.bottom()) == kSlash ? '1' : '0';
    }
    return crossed;
}

// An empty box of row 0 washed grey: the whole line is dimmed.
bool Row0Dimmed() {
    const QRect box = RowBox(0, 0);
    return RowClues().pixel(box.topLeft()) != kWhite;
}

// Pixels of a box that are clearly red.
int RedPixels(const QRect& box) {
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = RowClues().pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    return red;
}

// Plays row 0: a colour digit colours the cell with that colour, '0' marks it blank, '.' leaves
// it open.
void PlayRow0(PictureView* view, const char* cells) {
    for (int x = 0; cells[x]; ++x) {
        const QPoint at = CellCentre(x, 0);
        if (cells[x] == '.') continue;
        if (cells[x] == '0') {
            QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
            continue;
        }
        PickColor(cells[x] - '0');
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
}

PictureView* Picture() {
    return TheMainWindow()->findChild<PictureView*>();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Picture(), key, modifiers);
}

// The mouse over the first cell, where the first key then shows the cursor.
void MouseOnFirstCell() {
    QTest::mouseMove(Picture()->viewport(), CellCentre(0, 0));
    QTRY_COMPARE(Editor().cursorCell, (CellPos{0, 0}));
}

// The key of palette colour 1..15.
Qt::Key ColorKey(int color) {
    return Qt::Key(color < 10 ? Qt::Key_0 + color : Qt::Key_A + color - 10);
}

}  // namespace

class PlayerTableTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenPuzzle() {
        MainWindow* window = program_.Open(kModeSolving, [](Settings& s) {
            s.EditFontName = "IPAGothic";
            s.EditFontBold = false;
        });
        const std::string path = WritePictureFile(program_.Folder(), "row.pzb", kPuzzle);
        if (!window || path.empty() || !OpenFromRecent(window, path)) return nullptr;
        return window;
    }

    // What the clue views hold now equals what a full repaint of the same state draws.
    static bool SameAsFullRepaint(ClueView* view) {
        if (!QTest::qWaitFor([] { return !PlayerMarksPending(); })) return false;
        const QImage partial = view->BackBuffer().copy();
        view->Invalidate(0, 0);
        return view->BackBuffer() == partial;
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    void numbersAreCrossedOffAsTheCellsPinThemDown_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("crossed");
        QTest::addColumn<bool>("dimmed");
        QTest::newRow("nothing played") << ".........."
                                        << "000" << false;
        QTest::newRow("pinned at the start edge") << "110......."
                                                  << "100" << false;
        QTest::newRow("a run the next cell may still lengthen") << "11........"
                                                                << "000" << false;
        QTest::newRow("pinned at the end edge") << "......0111"
                                                << "001" << false;
        QTest::newRow("an open cell before the end run") << ".......111"
                                                         << "000" << false;
        QTest::newRow("runs between blanks") << "1102220..."
                                             << "110" << false;
        QTest::newRow("ambiguous middle run") << "...0222..."
                                              << "000" << false;
        QTest::newRow("colours touch") << "1122......"
                                       << "100" << false;
        QTest::newRow("the wrong colour first") << "220......."
                                                << "000" << false;
        QTest::newRow("complete") << "1102220111"
                                  << "111" << true;
    }
    void numbersAreCrossedOffAsTheCellsPinThemDown() {
        QFETCH(QString, cells);
        QFETCH(QString, crossed);
        QFETCH(bool, dimmed);
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QVERIFY(window->Action(kCmdCrossOffEachNumber)->isChecked());
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), cells.toLatin1().constData());
        QTRY_COMPARE(CrossedInRow0(), crossed);
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        QCOMPARE(CrossedInRow0(), crossed);
        QCOMPARE(Row0Dimmed(), dimmed);
        QVERIFY(SameAsFullRepaint(Editor().columnClueView));
    }

    void theMenuChoosesWhatIsCrossedOff() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "110......1");
        QTRY_COMPARE(CrossedInRow0(), QString("100"));
        window->Action(kCmdCrossOffNone)->trigger();
        QTRY_COMPARE(CrossedInRow0(), QString("000"));
        QCOMPARE(App().settings.CrossOffNumbers, int16_t(kCrossOffNone));
        QVERIFY(!window->Action(kCmdCrossOffEachNumber)->isChecked());
        // Complete lines only: row 1's empty clue is complete, row 0 not yet.
        window->Action(kCmdCrossOffCompleteLines)->trigger();
        QTRY_VERIFY(RowClues().pixel(RowBox(1, 0).topLeft()) != kWhite);
        QCOMPARE(CrossedInRow0(), QString("000"));
        QVERIFY(!Row0Dimmed());
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "...2220111");
        QTRY_VERIFY(Row0Dimmed());
        QCOMPARE(CrossedInRow0(), QString("000"));  // dimmed whole, no slashes
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
    }

    void manualDoneMarksStayAndCombine() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        ClueView* rows = Editor().rowClueView;
        // The first number of row 0 marked done by hand, then pinned by the cells as well.
        const QPoint first = Row0Item(0).center();
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, first);
        QVERIFY(App().model.Row(0).items[0].shownFixed);
        PlayRow0(TheMainWindow()->findChild<PictureView*>(), "110.......");
        QTRY_COMPARE(CrossedInRow0(), QString("100"));
        QVERIFY(App().model.Row(0).items[0].shownFixed);
        QVERIFY(SameAsFullRepaint(rows));
    }

    // A published puzzle solved from its answer with the keys alone: a colour key and Space for
    // a coloured cell, X for a blank one, l to go on, j and Shift+h to the next row's start.
    void keyboardAloneSolvesAPublishedPuzzle() {
        const QString name = QStringLiteral(VANORIA_PUZZLES "/numberloom-pill-bottles");
        if (!QFile::exists(name + ".pzb")) QSKIP("the shared puzzle set is not here");
        const std::vector<std::string> answer = ReadAnswer(name + ".answer");
        QVERIFY(!answer.empty());
        MainWindow* window = program_.Open(kModeSolving);
        QVERIFY(window);
        QVERIFY(OpenFromRecent(window, (name + ".pzb").toStdString()));
        QStringList messages;
        SetMessageHandler([&messages](QWidget*, const QString& text) { messages << text; });
        const int width = int(answer[0].size()), height = int(answer.size());
        MouseOnFirstCell();
        Key(Qt::Key_L);  // the first key shows the cursor under the mouse
        QCOMPARE(Picture()->keyCursor(), (CellPos{0, 0}));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int color = std::stoi(answer[y].substr(x, 1), nullptr, 16);
                if (color) {
                    Key(ColorKey(color));
                    Key(Qt::Key_Space);
                } else {
                    Key(Qt::Key_X);
                }
                if (x + 1 < width) Key(Qt::Key_L);
            }
            if (y + 1 == height) break;
            Key(Qt::Key_J);
            for (int x = width - 1; x > 0; x -= 5) Key(Qt::Key_H, Qt::ShiftModifier);
            QCOMPARE(Picture()->keyCursor(), (CellPos{0, int16_t(y + 1)}));
        }
        QCOMPARE(Toolbox().positionText, QStringLiteral("%1, %2").arg(width, 3).arg(height, 3));
        QTest::mouseClick(TheStopwatch(), Qt::LeftButton, {},
                          StopwatchWindow::kStopButton.center());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("正解です。")));
    }

    // Held down, an edit key paints every cell the cursor passes, and the stroke is one step.
    void aHeldKeyPaintsLikeADragAsOneStep() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        Model& model = App().model;
        Key(Qt::Key_2);
        QCOMPARE(int(Editor().currentColor), 2);
        MouseOnFirstCell();
        Key(Qt::Key_Right);  // shows the cursor at (0, 0)
        QTest::keyPress(Picture(), Qt::Key_Space);
        for (int i = 0; i < 3; ++i) QTest::keyPress(Picture(), Qt::Key_Right);
        QTest::keyRelease(Picture(), Qt::Key_Space);
        for (int x = 0; x < 4; ++x) QCOMPARE(int(model.Cell(x, 0).progress), 2);
        QCOMPARE(int(model.Cell(4, 0).shown), 0);
        // Delete marks blank, Backspace clears.
        Key(Qt::Key_Delete);
        QCOMPARE(int(model.Cell(3, 0).mark), 1);
        QCOMPARE(int(model.Cell(3, 0).shown), 0);
        Key(Qt::Key_Backspace);
        QCOMPARE(int(model.Cell(3, 0).mark), 0);
        QCOMPARE(int(model.Cell(3, 0).progressMark), 0);
        window->Action(kCmdUndo)->trigger();
        window->Action(kCmdUndo)->trigger();
        QCOMPARE(int(model.Cell(3, 0).shown), 2);
        window->Action(kCmdUndo)->trigger();
        for (int x = 0; x < 4; ++x) QCOMPARE(int(model.Cell(x, 0).shown), 0);
        // Shift moves five cells, and the cursor stops at the edge.
        Key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Picture()->keyCursor(), (CellPos{3, 4}));
        Key(Qt::Key_Right, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(Picture()->keyCursor(), (CellPos{9, 4}));
    }

    // The same keys draw the picture in drawing mode, and the clues follow it.
    void theKeysDrawInDrawingModeToo() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        MouseOnFirstCell();
        Key(Qt::Key_J);
        Key(Qt::Key_3);
        QTest::keyPress(Picture(), Qt::Key_Return);
        QTest::keyPress(Picture(), Qt::Key_L);
        QTest::keyPress(Picture(), Qt::Key_L);
        QTest::keyRelease(Picture(), Qt::Key_Return);
        for (int x = 0; x < 3; ++x) QCOMPARE(int(model.Cell(x, 0).picture), 3);
        QCOMPARE(int(model.Row(0).count), 1);
        QCOMPARE(int(model.Row(0).items[0].number), 3);
        Key(Qt::Key_X);
        QCOMPARE(int(model.Cell(2, 0).picture), 0);
        QCOMPARE(int(model.Row(0).items[0].number), 2);
        window->Action(kCmdUndo)->trigger();
        QCOMPARE(int(model.Row(0).items[0].number), 3);
    }

    // The cursor is a frame that a full repaint draws as the partial one did.
    void theCursorFrameRepaintsAlike() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        MouseOnFirstCell();
        Key(Qt::Key_L);
        Key(Qt::Key_L);
        QTRY_VERIFY(!PlayerMarksPending());
        const QImage partial = Picture()->viewport()->grab().toImage();
        const int m = Editor().EditMag();
        // Dark on the cell's first grid line, light inside it.
        QCOMPARE(partial.pixel(m, m / 2) & 0xFFFFFF, 0u);
        QCOMPARE(partial.pixel(m + 1, m / 2) & 0xFFFFFF, 0xFFFFFFu);
        Picture()->Invalidate(0, 0);
        QCOMPARE(Picture()->viewport()->grab().toImage(), partial);
    }

    // Ctrl and the wheel zoom one cell size a notch, keeping the cell under the mouse in place;
    // the keys zoom around the keyboard's cursor when the mouse is elsewhere.
    void zoomKeepsTheCellUnderTheMouse() {
        MainWindow* window = program_.Open(kModeSolving);
        QVERIFY(window);
        const std::vector<std::string> rows(40, std::string(40, '1'));
        const std::string path = WritePictureFile(program_.Folder(), "big.pzb", rows);
        QVERIFY(OpenFromRecent(window, path));
        PictureView* picture = Picture();
        picture->horizontalScrollBar()->setValue(10);
        picture->verticalScrollBar()->setValue(10);
        QCOMPARE(Editor().scrollX, 10 * Editor().EditMag());
        const QPoint at(7 * 15 + 4, 6 * 15 + 11);
        QCOMPARE(picture->PixelToCell(at.x(), at.y()), (CellPos{17, 16}));
        auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(at, picture->viewport()->mapToGlobal(at), {}, {0, delta},
                              Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(picture->viewport(), &event);
        };
        for (int mag : {16, 17, 18}) {
            wheel(120, Qt::ControlModifier);
            QCOMPARE(Editor().EditMag(), mag);
            QCOMPARE(picture->PixelToCell(at.x(), at.y()), (CellPos{17, 16}));
            // The clue views follow the picture.
            const ClueHit column = window->ColumnClues()->HitTest(at.x(), 0, true);
            QCOMPARE(int(column.line), 17);
            const ClueHit row = window->RowClues()->HitTest(0, at.y(), true);
            QCOMPARE(int(row.line), 16);
        }
        wheel(-240, Qt::ControlModifier);
        QCOMPARE(Editor().EditMag(), 16);
        QCOMPARE(picture->PixelToCell(at.x(), at.y()), (CellPos{17, 16}));
        // The plain wheel scrolls three cells down a notch, with Shift sideways.
        const int top = picture->verticalScrollBar()->value();
        const int left = picture->horizontalScrollBar()->value();
        wheel(-120, {});
        QCOMPARE(picture->verticalScrollBar()->value(), top + 3);
        wheel(-120, Qt::ShiftModifier);
        QCOMPARE(picture->horizontalScrollBar()->value(), left + 3);
        QCOMPARE(picture->verticalScrollBar()->value(), top + 3);
        // Keys, the mouse away from the picture: around the keyboard's cursor.
        QTest::mouseMove(picture->viewport(), at);
        const CellPos start = Editor().cursorCell;
        Key(Qt::Key_L);  // the cursor shows under the mouse
        Key(Qt::Key_Right, Qt::ShiftModifier);
        Key(Qt::Key_Down);
        const CellPos cursor = picture->keyCursor();
        QCOMPARE(cursor, (CellPos{int16_t(start.x + 5), int16_t(start.y + 1)}));
        auto cursorPixel = [&] {
            const int m = Editor().EditMag();
            return QPoint(cursor.x * m - Editor().scrollX + m / 2,
                          cursor.y * m - Editor().scrollY + m / 2);
        };
        const QPoint before = cursorPixel();
        QCursor::setPos(window->mapToGlobal(QPoint(-500, -500)));
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Editor().EditMag(), 15);
        QCOMPARE(picture->PixelToCell(before.x(), before.y()), cursor);
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Editor().EditMag(), 16);
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(Editor().EditMag(), 14);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(Editor().EditMag(), EditorState::kDefaultEditMag);
        QCOMPARE(picture->PixelToCell(cursorPixel().x(), cursorPixel().y()), cursor);
    }

    // The row and the column under the mouse are tinted across the picture and through their
    // clue lines; the menu turns it off.
    void theLinesUnderTheMouseAreTinted() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QVERIFY(window->Action(kCmdHighlightCursorLines)->isChecked());
        QWidget* picture = Picture()->viewport();
        const int m = Editor().EditMag();
        QTest::mouseMove(picture, CellCentre(2, 1));
        QTRY_COMPARE(Editor().cursorCell, (CellPos{2, 1}));
        const QImage tinted = picture->grab().toImage();
        const QImage columns = window->ColumnClues()->viewport()->grab().toImage();
        const QImage rows = window->RowClues()->viewport()->grab().toImage();
        QTest::mouseMove(picture, CellCentre(6, 3));
        QTRY_COMPARE(Editor().cursorCell, (CellPos{6, 3}));
        const QImage moved = picture->grab().toImage();
        // Row 1 far from the mouse, and column 2 below it: tinted only while the mouse is there.
        const QPoint rowPixel(8 * m + m / 2, 1 * m + m / 2), columnPixel(2 * m + m / 2, 4 * m + 3);
        QVERIFY(tinted.pixel(rowPixel) != moved.pixel(rowPixel));
        QVERIFY(tinted.pixel(columnPixel) != moved.pixel(columnPixel));
        QVERIFY(window->ColumnClues()->viewport()->grab().toImage() != columns);
        QVERIFY(window->RowClues()->viewport()->grab().toImage() != rows);
        // Back again, the screen is as it was: the strips left behind were painted again.
        QTest::mouseMove(picture, CellCentre(2, 1));
        QTRY_COMPARE(Editor().cursorCell, (CellPos{2, 1}));
        QCOMPARE(picture->grab().toImage(), tinted);
        QCOMPARE(window->ColumnClues()->viewport()->grab().toImage(), columns);
        QCOMPARE(window->RowClues()->viewport()->grab().toImage(), rows);
        window->Action(kCmdHighlightCursorLines)->trigger();
        QVERIFY(!App().settings.HighlightCursorLines);
        QCOMPARE(picture->grab().toImage().pixel(rowPixel), moved.pixel(rowPixel));
        QVERIFY(window->RowClues()->viewport()->grab().toImage() != rows);
    }

    // Pause hides the board and stops the clock; the file keeps the time played.
    void pauseHidesTheBoardAndStopsTheClock() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QStringList messages;
        SetMessageHandler([&messages](QWidget*, const QString& text) { messages << text; });
        Model& model = App().model;
        model.elapsedSeconds = 10;
        auto tick = [] {
            QTimerEvent event(TheStopwatch()->TimerId());
            QCoreApplication::sendEvent(TheStopwatch(), &event);
        };
        tick();
        QCOMPARE(model.elapsedSeconds, 11);
        QTest::keyClick(window, Qt::Key_Pause);
        QVERIFY(window->Action(kCmdPause)->isChecked());
        QVERIFY(!window->Picture()->isVisible());
        QVERIFY(!window->ColumnClues()->isVisible());
        QVERIFY(!window->RowClues()->isVisible());
        auto* label = window->findChild<QLabel*>(QStringLiteral("pauseLabel"));
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("一時停止"));
        window->resize(window->width() + 40, window->height() + 30);
        QTRY_COMPARE(label->geometry(), window->Client()->rect());
        tick();
        tick();
        QCOMPARE(model.elapsedSeconds, 11);
        // STOP checks nothing on a hidden board.
        QTest::mouseClick(TheStopwatch(), Qt::LeftButton, {},
                          StopwatchWindow::kStopButton.center());
        QVERIFY(messages.isEmpty());
        window->Action(kCmdPause)->trigger();
        QVERIFY(window->Picture()->isVisible());
        QVERIFY(window->RowClues()->isVisible());
        QVERIFY(!label->isVisible());
        tick();
        QCOMPARE(model.elapsedSeconds, 12);
        QTest::keyClick(window, Qt::Key_Pause);
        window->Action(kCmdSave)->trigger();
        Model saved;
        QCOMPARE(ModelAllocate(saved), 1);
        QCOMPARE(PzbLoad(App().currentPath, saved), 1);
        QCOMPARE(saved.elapsedSeconds, 12);
        // Another mode shows the board again.
        SetMode(program_.frame, kModePicture);
        QVERIFY(window->Picture()->isVisible());
        QVERIFY(!window->Action(kCmdPause)->isChecked());
        QVERIFY(!StopwatchPaused());
    }

    // F11 toggles full screen; the setting remembers it for the next window, and the window's
    // own place is kept for when it comes back.
    void fullScreenIsRemembered() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        const int width = App().settings.EditWidth, height = App().settings.EditHeight;
        QVERIFY(!window->Action(kCmdFullScreen)->isChecked());
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(App().settings.FullScreen);
        QTRY_VERIFY(window->isFullScreen());
        QVERIFY(window->Action(kCmdFullScreen)->isChecked());
        QCOMPARE(App().settings.EditWidth, width);
        QCOMPARE(App().settings.EditHeight, height);
        // As at the end of the program and the next start.
        DestroyMainWindow();
        QCOMPARE(SaveSettings(App().settings, App().model, SettingsPath()), 1);
        window = program_.Open(kModeSolving, [](Settings& s) { QVERIFY(s.FullScreen); });
        QVERIFY(window);
        QTRY_VERIFY(window->isFullScreen());
        QVERIFY(window->Action(kCmdFullScreen)->isChecked());
        window->Action(kCmdFullScreen)->trigger();
        QTRY_VERIFY(!window->isFullScreen());
        QVERIFY(!App().settings.FullScreen);
    }

    void contradictedLinesShowInRedAndGoWithUndo() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        QVERIFY(!window->Action(kCmdShowContradictions)->isChecked());
        PictureView* picture = TheMainWindow()->findChild<PictureView*>();
        // Three of colour 1 at the start: only the last number is 3 of colour 1, and the two
        // before it cannot fit in front of it.
        PlayRow0(picture, "111.......");
        QTRY_VERIFY(!PlayerMarksPending());
        QCOMPARE(RedPixels(Row0Item(0)), 0);  // off by default
        window->Action(kCmdShowContradictions)->trigger();
        QVERIFY(App().settings.ShowContradictions);
        QTRY_VERIFY(RedPixels(Row0Item(0)) > 0);
        QVERIFY(RedPixels(Row0Item(2)) > 0);
        QCOMPARE(RowClues().pixel(Row0Item(0).topLeft()), kWhite);  // red on white
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        // Undo the third cell: the line can match again.
        window->Action(kCmdUndo)->trigger();
        QTRY_COMPARE(RedPixels(Row0Item(0)), 0);
        QVERIFY(SameAsFullRepaint(Editor().rowClueView));
        window->Action(kCmdRedo)->trigger();
        QTRY_VERIFY(RedPixels(Row0Item(0)) > 0);
        window->Action(kCmdShowContradictions)->trigger();
        QTRY_COMPARE(RedPixels(Row0Item(0)), 0);
    }
};

QTEST_MAIN(PlayerTableTest)
#include "player_table_test.moc"
