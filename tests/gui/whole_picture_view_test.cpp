// The whole-picture view in the desktop program: opening and closing it, its place in the
// settings, its commands, and the cells it follows through edits and an analysis.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "analysis/logic_stat_window.h"
#include "modal_driver.h"
#include "play/stopwatch.h"
#include "program_fixture.h"
#include "shell/menu_ids.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// One answer, found by line logic alone.
const std::vector<std::string> kSmallPicture = {"1100", "0220"};

WholePictureCells* Cells() {
    return TheWholePictureView() ? TheWholePictureView()->Cells() : nullptr;
}

// The colour the view shows in the middle of cell (x, y).
QRgb ViewPixel(int x, int y) {
    const int v = TheWholeViewTiles().side;
    return Cells()->BackBuffer().pixel(7 + x * v + v / 2, 7 + y * v + v / 2);
}

QRgb ColorTile(int color) {
    return RgbFromColorRef(App().model.ColorTable[color]);
}

// Sets the scale dialog's value and presses OK.
void AnswerScaleDialog(int value) {
    WhenModal([value](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("1029");
        edit->clear();
        QTest::keyClicks(edit, QString::number(value));
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
    });
}

}  // namespace

class WholePictureViewTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenWithView(int mode) {
        MainWindow* window = program_.Open(mode);
        if (!window) return nullptr;
        window->Action(kCmdWholeViewPopup)->trigger();
        if (!Cells() || !QTest::qWaitForWindowExposed(TheWholePictureView())) return nullptr;
        return window;
    }

    // A puzzle file opened from the recent-file list.
    bool OpenPuzzleFile(MainWindow* window, const std::vector<std::string>& rows) {
        return OpenFromRecent(window, WritePictureFile(program_.Folder(), "puzzle.pzb", rows));
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() { program_.Release(); }

    // The menu item opens it; its close box closes it for this run and the next.
    void closeBoxUnchecksTheMenuItemForGood() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        WholePictureView* view = TheWholePictureView();
        QVERIFY(window->Action(kCmdWholeViewPopup)->isEnabled());
        QVERIFY(window->Action(kCmdWholeViewPopup)->isChecked());
        QVERIFY(App().settings.AllViewPopup);
        QCOMPARE(view->windowTitle(), QStringLiteral("全体画面"));
        const Settings first;
        QCOMPARE(view->frameGeometry(),
                 QRect(first.AllViewX, first.AllViewY, first.AllViewWidth, first.AllViewHeight));
        view->close();
        QVERIFY(!TheWholePictureView());
        QVERIFY(!window->Action(kCmdWholeViewPopup)->isChecked());
        QVERIFY(!App().settings.AllViewPopup);
        program_.Release();
        QVERIFY(program_.Open(kModePicture));
        QVERIFY(!TheWholePictureView());
    }

    // Open when the program ends, open again at the next start; Esc closes it like the box.
    void openViewComesBackAtTheNextStart() {
        QVERIFY(OpenWithView(kModeNumberInput));
        program_.Release();
        MainWindow* window = program_.Open(kModeNumberInput);
        QVERIFY(window);
        QVERIFY(TheWholePictureView());
        QVERIFY(window->Action(kCmdWholeViewPopup)->isChecked());
        QTest::keyClick(TheWholePictureView(), Qt::Key_Escape);
        QVERIFY(!TheWholePictureView());
        QVERIFY(!window->Action(kCmdWholeViewPopup)->isChecked());
    }

    // Places stored on another screen, or damaged, must not leave a window out of reach.
    void storedPlacesOffTheScreenComeBackOntoIt() {
        QVERIFY(program_.Open(kModeSolving, [](Settings& s) {
            s.AllViewPopup = true;
            s.AllViewX = -32000;
            s.AllViewY = 30000;
            s.AllViewWidth = 30000;
            s.StopWatchX = 32000;
            s.StopWatchY = -32000;
        }));
        QVERIFY(TheWholePictureView() && TheStopwatch());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(TheWholePictureView()->frameGeometry()));
        QVERIFY(screen.contains(TheStopwatch()->frameGeometry()));
    }

    // At the first start the stopwatch and the view cover neither the main window (its menu,
    // the current colour, the first palette colours) nor each other (the STOP button).
    void firstPlacesCoverNothing() {
        MainWindow* window =
            program_.Open(kModeSolving, [](Settings& s) { s.AllViewPopup = true; });
        QVERIFY(window && TheWholePictureView() && TheStopwatch());
        const QRect main = window->frameGeometry();
        const QRect view = TheWholePictureView()->frameGeometry();
        const QRect watch = TheStopwatch()->frameGeometry();
        QVERIFY(!main.intersects(view));
        QVERIFY(!main.intersects(watch));
        QVERIFY(!view.intersects(watch));
    }

    void placeAndSizeAreKept() {
        QVERIFY(OpenWithView(kModePicture));
        WholePictureView* view = TheWholePictureView();
        view->move(220, 140);
        view->resize(300, 260);
        QTRY_COMPARE(Cells()->width(), 300 - 10);
        const Settings& s = App().settings;
        QCOMPARE(QRect(s.AllViewX, s.AllViewY, s.AllViewWidth, s.AllViewHeight),
                 view->frameGeometry());
        QCOMPARE(Cells()->mapTo(view, QPoint(0, 0)).x(), 5);
    }

    // Cells painted with the mouse in the picture reach the view one by one.
    void viewFollowsPictureEdits() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        const QRgb blank = CurrentViewColors().face;
        QCOMPARE(ViewPixel(2, 1), blank);
        PickColor(3);
        for (int x = 2; x <= 4; ++x) DragCells(window->Picture(), Qt::LeftButton, {x, 1}, {x, 1});
        for (int x = 2; x <= 4; ++x) QCOMPARE(ViewPixel(x, 1), ColorTile(3));
        QCOMPARE(ViewPixel(5, 1), blank);
        DragCells(window->Picture(), Qt::RightButton, {3, 1}, {3, 1});
        QCOMPARE(ViewPixel(3, 1), blank);
        QCOMPARE(ViewPixel(2, 1), ColorTile(3));
        // A new puzzle empties the view too.
        App().model.documentChanged = 0;
        window->Action(kCmdNew)->trigger();
        QCOMPARE(ViewPixel(2, 1), blank);
    }

    void viewFollowsSolvingByHand() {
        MainWindow* window = OpenWithView(kModeSolving);
        QVERIFY(window);
        Cells()->BackBuffer();
        PickColor(2);
        DragCells(window->Picture(), Qt::LeftButton, {0, 0}, {1, 0});
        DragCells(window->Picture(), Qt::RightButton, {0, 1}, {0, 1});
        QCOMPARE(ViewPixel(1, 0), ColorTile(2));
        QCOMPARE(ViewPixel(0, 1), RgbFromColorRef(App().settings.MainSpaceColor));
        window->Action(kCmdTimerReset)->trigger();
        QCOMPARE(ViewPixel(1, 0), CurrentViewColors().face);
        QCOMPARE(ViewPixel(0, 1), CurrentViewColors().face);
    }

    // An analysis paints its cells and marks into the view; "計算前の絵(&B)" brings back the
    // picture drawn before it, the clues that picture gives, and no marks.
    void analysisPaintsTheViewAndBeforeCalcUndoesIt() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        QVERIFY(OpenPuzzleFile(window, kSmallPicture));
        Model& model = App().model;
        Cells()->BackBuffer();  // up to date: what follows must reach it by itself
        window->Action(kCmdAnalyse)->trigger();
        QVERIFY(IsLogicStatOpen());
        const QRgb mark = RgbFromColorRef(App().settings.MainSpaceColor);
        QCOMPARE(int(model.Cell(4, 4).mark), 1);
        QCOMPARE(ViewPixel(4, 4), mark);
        QCOMPARE(ViewPixel(1, 0), ColorTile(1));
        QCOMPARE(ViewPixel(2, 1), ColorTile(2));

        QMenuBar* bar = TheWholePictureView()->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(bar->actions().first()).center());
        QAction* beforeCalc = TheWholePictureView()->Action(kWholeViewBeforeCalc);
        QTRY_VERIFY(bar->actions().first()->menu()->isVisible());
        QVERIFY(beforeCalc->isEnabled());
        beforeCalc->trigger();
        bar->actions().first()->menu()->close();

        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const int drawn = y < 2 && x < 4 ? kSmallPicture[y][x] - '0' : 0;
                QCOMPARE(int(model.Cell(x, y).shown), drawn);
                QCOMPARE(int(model.Cell(x, y).picture), drawn);
                QCOMPARE(int(model.Cell(x, y).mark), 0);
                QCOMPARE(ViewPixel(x, y), drawn ? ColorTile(drawn) : CurrentViewColors().face);
            }
        }
        QCOMPARE(int(model.Row(1).count), 1);
        QCOMPARE(int(model.Row(1).items[0].number), 2);
        QCOMPARE(int(model.Row(2).items[0].number), 0);
        QVERIFY(CluesSatisfied(model));
        QCOMPARE(model.documentChanged, 1);
    }

    // Where the clues are the user's own (typed, or the puzzle being solved), the picture before
    // the analysis cannot replace them.
    void beforeCalcIsGreyedWhereTheCluesAreNotDrawn_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("number input") << int(kModeNumberInput);
        QTest::newRow("solving") << int(kModeSolving);
    }
    void beforeCalcIsGreyedWhereTheCluesAreNotDrawn() {
        QFETCH(int, mode);
        MainWindow* window = OpenWithView(mode);
        QVERIFY(window);
        QVERIFY(OpenPuzzleFile(window, kSmallPicture));
        App().model.Cell(3, 3).beforeCalc = 2;
        QMenuBar* bar = TheWholePictureView()->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(bar->actions().first()).center());
        QTRY_VERIFY(bar->actions().first()->menu()->isVisible());
        QVERIFY(!TheWholePictureView()->Action(kWholeViewBeforeCalc)->isEnabled());
        bar->actions().first()->menu()->close();
        TheWholePictureView()->Command(kWholeViewBeforeCalc);
        QCOMPARE(int(App().model.Row(0).items[0].number), 2);
        QCOMPARE(int(App().model.Cell(3, 3).shown), 0);
    }

    // Before any analysis there is no earlier picture to go back to: the picture stays.
    void beforeCalcWithoutAnAnalysisKeepsThePicture() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        QVERIFY(OpenPuzzleFile(window, kSmallPicture));
        TheWholePictureView()->Action(kWholeViewBeforeCalc)->trigger();
        QCOMPARE(int(App().model.Cell(0, 0).shown), 1);
        QCOMPARE(int(App().model.Row(0).items[0].number), 2);
        QCOMPARE(App().model.documentChanged, 0);
    }

    void magnificationRedrawsTheCellsAtTheNewSize() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        PickColor(1);
        DragCells(window->Picture(), Qt::LeftButton, {1, 1}, {1, 1});
        const QImage before = Cells()->BackBuffer();
        AnswerScaleDialog(4);  // the value it has
        TheWholePictureView()->Action(kWholeViewMag)->trigger();
        QCOMPARE(int(App().settings.ViewMag), 4);
        QCOMPARE(Cells()->BackBuffer(), before);
        AnswerScaleDialog(9);
        TheWholePictureView()->Action(kWholeViewMag)->trigger();
        QCOMPARE(int(App().settings.ViewMag), 9);
        QCOMPARE(TheWholeViewTiles().side, 9);
        QCOMPARE(Cells()->BackBuffer().pixel(7 + 9 + 1, 7 + 9 + 1), ColorTile(1));
        QCOMPARE(Cells()->BackBuffer().pixel(7 + 9 + 8, 7 + 9 + 8), ColorTile(1));
        QCOMPARE(Cells()->BackBuffer().pixel(7 + 18 + 1, 7 + 9 + 1), CurrentViewColors().face);
    }

    void spaceColourPaintsTheMarkedCells() {
        MainWindow* window = OpenWithView(kModeSolving);
        QVERIFY(window);
        DragCells(window->Picture(), Qt::RightButton, {2, 2}, {2, 2});
        WhenModal([](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("スペース色の変更"));
            d->findChild<QScrollBar*>("1035")->triggerAction(QAbstractSlider::SliderToMinimum);
            d->accept();
        });
        TheWholePictureView()->Action(kWholeViewSpaceColor)->trigger();
        QCOMPARE(App().settings.MainSpaceColor, uint32_t(0x80FF00));
        QCOMPARE(ViewPixel(2, 2), RgbFromColorRef(0x80FF00));
    }

    // A damaged settings file may ask for a window smaller than its frames.
    void tinyViewShowsNoCells() {
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        App().settings.AllViewWidth = -50;
        App().settings.AllViewHeight = 3;
        window->Action(kCmdWholeViewPopup)->trigger();
        QVERIFY(Cells());
        App().model.Cell(0, 0).shown = 1;
        RefreshWholeViewCell(0, 0);
        RepaintWholeViewCells();
        const QImage& shown = Cells()->BackBuffer();
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y) QVERIFY(shown.pixel(x, y) != ColorTile(1));
    }

    // Cells that would cross the inner frame are left out whole.
    void cellsStopAtTheInnerFrame() {
        MainWindow* window = OpenWithView(kModePicture);
        QVERIFY(window);
        Model& model = App().model;
        for (int x = 0; x < model.DrawSize.x; ++x)
            for (int y = 0; y < model.DrawSize.y; ++y) model.Cell(x, y).shown = 5;
        InvalidateWholePictureView();
        const QImage& shown = Cells()->BackBuffer();
        const int v = TheWholeViewTiles().side, fit = (shown.width() - 15) / v;
        QVERIFY(fit < model.DrawSize.x);
        QCOMPARE(shown.pixel(7 + fit * v - 1, 8), ColorTile(5));
        QCOMPARE(shown.pixel(7 + fit * v, 8), CurrentViewColors().face);
    }
};

QTEST_MAIN(WholePictureViewTest)
#include "whole_picture_view_test.moc"
