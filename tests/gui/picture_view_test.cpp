// The picture view driven with the mouse: pencil, Ctrl as the right button, solving rectangles,
// the painters, tiles, grid lines and scrolling with the pending shift.
#include <QScrollBar>
#include <QTest>

#include "views/raster_ops.h"
#include "views/view_colors.h"
#include "views_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Drives the picture view with mouse events and scroll bar actions and compares the model, the
// view's back buffer and what the widget shows. Except for the test of views without a model, each
// test builds a ViewsFixture from the picture size, the frame sizes, the cell size in pixels, the
// view size and the mode. The mode, tool, colour and scroll offsets live in the shared Editor()
// state, so tests set them after the fixture is made. Many tests grab the view after a partial
// update, invalidate it and grab again: equal images prove that the partial update left what a
// full repaint gives.
QRgb CellPixel(PictureView* view, int x, int y) {
    const int m = Editor().EditMag();
    const QImage& b = view->BackBuffer();
    return b.pixel(x * m + m / 2 - Editor().scrollX, y * m + m / 2 - Editor().scrollY);
}

// Whether cell (x, y) of the back buffer shows `tile` pixel for pixel.
bool CellShows(PictureView* view, int x, int y, const QImage& tile) {
    const int m = Editor().EditMag();
    const QImage& b = view->BackBuffer();
    const QPoint at(x * m + 2 - Editor().scrollX, y * m + 2 - Editor().scrollY);
    return b.copy(QRect(at, tile.size())) == tile;
}

// The table holds colours as COLORREF, with red in the lowest byte, while QRgb has blue there, so
// the value must be converted before it is compared with a pixel.
QRgb Colour(const Model& model, int index) {
    return RgbFromColorRef(model.ColorTable[index]);
}

// Fills the picture with a pattern that makes every misplaced pixel visible.
void Scatter(Model& model, int w, int h) {
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            DrawCell& c = model.Cell(x, y);
            // A step in x changes the colour by 7 and a step in y by 3, modulo 16, so a cell drawn
            // one place off shows a wrong colour. Cell (1, 1) gets 10, its right neighbour (2, 1)
            // gets 1.
            c.shown = (x * 7 + y * 3) % 16;
            c.mark = c.shown == 0 && (x + y) % 2;
            // Sets the search mark where x * y leaves 1 when divided by 5, for example at (1, 1)
            // and (2, 3), so that sunken tiles are mixed with raised ones.
            c.searchMark = (x * y) % 5 == 1;
        }
}

}  // namespace

class PictureViewTest : public QObject {
    Q_OBJECT

  private slots:
    void pencilPaintsAndErasesAndTheCluesFollow() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModePicture);
        Editor().currentColor = 2;
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(1, 1), f.CellCentre(2, 1), f.CellCentre(3, 1)});
        for (int x = 1; x <= 3; ++x) {
            QCOMPARE(int(f.model.Cell(x, 1).shown), 2);
            QCOMPARE(int(f.model.Cell(x, 1).picture), 2);
            QCOMPARE(CellPixel(f.picture, x, 1), Colour(f.model, 2));
        }
        QCOMPARE(int(f.model.Row(1).count), 1);
        QCOMPARE(int(f.model.Row(1).items[0].number), 3);
        QCOMPARE(int(f.model.Row(1).items[0].color), 2);
        QCOMPARE(f.model.documentChanged, 1);
        // The stroke over three cells counts as one edit for the listener, not three.
        QCOMPARE(f.listener.edits, 1);

        // Erasing the middle cell splits the run of 3 in row 1 into two runs of 1.
        Drag(f.pv(), Qt::RightButton, {f.CellCentre(2, 1)});
        QCOMPARE(int(f.model.Cell(2, 1).shown), 0);
        QCOMPARE(int(f.model.Cell(2, 1).picture), 0);
        QCOMPARE(CellPixel(f.picture, 2, 1), RgbFromColorRef(f.settings.EditClearColor));
        QCOMPARE(int(f.model.Row(1).count), 2);
        // Column 2 has no coloured cell left; an empty line reads as a first number of 0.
        QCOMPARE(int(f.model.Column(2).items[0].number), 0);
        QCOMPARE(f.model.Column(1).total, int16_t(1));
    }

    void pencilReleasedOutsideStillDerivesClues() {
        ViewsFixture f(10, 10, 5, 5, 15, {300, 300}, kModePicture);
        Editor().currentColor = 1;
        SendMouse(f.pv(), QEvent::MouseButtonPress, f.CellCentre(0, 0), Qt::LeftButton,
                  Qt::LeftButton);
        // The cells end at 10 * 15 = 150, so the release at 280 hits none of them. It must still
        // finish the stroke: the clues are derived, the document counts as changed and the drag is
        // over.
        SendMouse(f.pv(), QEvent::MouseButtonRelease, {280, 280}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(int(f.model.Column(0).items[0].number), 1);
        QCOMPARE(f.model.documentChanged, 1);
        QVERIFY(!f.picture->dragActive());
    }

    void pencilGrowsAFullFrame() {
        ViewsFixture f(15, 5, 5, 5, 12, {250, 100}, kModePicture);
        Editor().currentColor = 1;
        std::vector<QPoint> cells;
        // Six runs in row 0 need a row frame of 10.
        for (int x = 0; x < 12; x += 2) {
            // Separate strokes at x = 0, 2, 4, 6, 8 and 10 leave a gap after each cell, so every
            // stroke adds a run. Five fit the frame; the sixth makes it grow.
            Drag(f.pv(), Qt::LeftButton, {f.CellCentre(x, 0)});
        }
        QCOMPARE(int(f.model.NumberSize.y), 10);
        QCOMPARE(int(f.model.Row(0).count), 6);
        // The growth is reported once, though the clues change with every stroke.
        QCOMPARE(f.listener.framesGrown, 1);
    }

    // A quick stroke from (2,2) to (12,2) reported in 8 moves, more than a cell apart: every
    // cell between two reported positions is edited, whatever the mode and the button.
    void quickStrokesLeaveNoGaps_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("wantShown");
        QTest::addColumn<int>("wantMark");
        const int left = Qt::LeftButton, right = Qt::RightButton, ctrl = Qt::ControlModifier;
        QTest::newRow("picture, left paints") << int(kModePicture) << left << 0 << 2 << 0;
        QTest::newRow("picture, right erases") << int(kModePicture) << right << 0 << 0 << 0;
        QTest::newRow("picture, Ctrl+left erases") << int(kModePicture) << left << ctrl << 0 << 0;
        QTest::newRow("solving, left colours") << int(kModeSolving) << left << 0 << 2 << 0;
        QTest::newRow("solving, right marks blank") << int(kModeSolving) << right << 0 << 0 << 1;
    }
    void quickStrokesLeaveNoGaps() {
        QFETCH(int, mode);
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(int, wantShown);
        QFETCH(int, wantMark);
        ViewsFixture f(15, 5, 5, 5, 15, {250, 100}, mode);
        // Erasing needs something to erase: the whole row starts painted in colour 1.
        if (wantShown == 0 && wantMark == 0) f.SetPicture({"", "", "111111111111111"});
        Editor().currentColor = 2;
        const auto b = Qt::MouseButton(button);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        const QPoint from = f.CellCentre(2, 2), to = f.CellCentre(12, 2);
        // The moves carry the held button and Ctrl, as the window system reports them.
        constexpr int kMoves = 8;
        std::vector<QPoint> path{from};
        for (int i = 1; i <= kMoves; ++i) path.push_back(from + (to - from) * i / kMoves);
        Drag(f.pv(), b, path, mods);
        for (int x = 0; x < 15; ++x) {
            const bool inStroke = x >= 2 && x <= 12;
            const DrawCell& cell = f.model.Cell(x, 2);
            const int before = wantShown == 0 && wantMark == 0 ? 1 : 0;
            QCOMPARE(int(cell.shown), inStroke ? wantShown : before);
            QCOMPARE(int(cell.mark), inStroke ? wantMark : 0);
        }
    }

    // A stroke that leaves the picture and comes back in paints only where the mouse was.
    void strokesOutsideThePictureDoNotCutCorners() {
        ViewsFixture f(10, 10, 5, 5, 15, {300, 300}, kModePicture);
        Editor().currentColor = 1;
        QTest::mousePress(f.pv(), Qt::LeftButton, {}, f.CellCentre(8, 1));
        QTest::mouseMove(f.pv(), f.CellCentre(12, 1));  // out to the right
        QTest::mouseMove(f.pv(), f.CellCentre(12, 8));  // down outside
        QTest::mouseMove(f.pv(), f.CellCentre(8, 8));   // back in
        QTest::mouseRelease(f.pv(), Qt::LeftButton, {}, f.CellCentre(8, 8));
        int painted = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) painted += f.model.Cell(x, y).shown != 0;
        QCOMPARE(painted, 4);  // (8,1), (9,1), (9,8), (8,8)
        QCOMPARE(int(f.model.Cell(9, 1).shown), 1);
        QCOMPARE(int(f.model.Cell(9, 8).shown), 1);
        QCOMPARE(int(f.model.Row(1).items[0].number), 2);
    }

    void ctrlLeftActsAsRight() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModePicture);
        f.SetPicture({"1111", "1111"});
        Editor().currentColor = 3;
        // A Ctrl+left drag erases along its way, exactly as a right drag.
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(0, 0), f.CellCentre(1, 0), f.CellCentre(2, 0)},
             Qt::ControlModifier);
        for (int x = 0; x < 3; ++x) QCOMPARE(int(f.model.Cell(x, 0).shown), 0);
        QCOMPARE(int(f.model.Cell(3, 0).shown), 1);
        // Of the four cells in row 0 the one at x = 3 is left, a run of 1.
        QCOMPARE(int(f.model.Row(0).items[0].number), 1);

        // In solving mode Ctrl+left marks.
        Editor().mode = kModeSolving;
        // The cell was coloured 1 by SetPicture, so marking it must also blank it. The mode was
        // changed under the living view, which has to read it when the mouse event arrives.
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(0, 1)}, Qt::ControlModifier);
        QCOMPARE(int(f.model.Cell(0, 1).mark), 1);
        QCOMPARE(int(f.model.Cell(0, 1).shown), 0);
    }

    void rectangleToolsPaintAtTheRelease_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("painted");
        QTest::newRow("RectFill 3 x 3") << int(kToolRectFill) << QPoint(2, 2) << 9;
        // A 4 x 4 border is 16 cells less the inner 2 x 2, which makes 12.
        QTest::newRow("Rect 4 x 4: the border") << int(kToolRect) << QPoint(3, 3) << 12;
        // With a width of 2 there are no inner cells, so the border is the whole block of 2 * 4 =
        // 8.
        QTest::newRow("Rect 2 x 4: a solid block") << int(kToolRect) << QPoint(1, 3) << 8;
    }
    void rectangleToolsPaintAtTheRelease() {
        QFETCH(int, tool);
        QFETCH(QPoint, to);
        QFETCH(int, painted);
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModePicture);
        Editor().currentTool = int16_t(tool);
        Editor().currentColor = 6;
        // The drag passes through (1, 1) before it reaches its end. That cell lies inside the 4 x
        // 4 border, so a tool that painted during the move would give 13 cells there instead of
        // 12.
        Drag(f.pv(), Qt::LeftButton,
             {f.CellCentre(0, 0), f.CellCentre(1, 1), f.CellCentre(to.x(), to.y())});
        int count = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) count += f.model.Cell(x, y).shown == 6;
        QCOMPARE(count, painted);
        QCOMPARE(int(f.model.Cell(to.x(), to.y()).shown), 6);
        // No trace of the preview is left.
        const QImage after = Grab(f.pv());
        InvalidatePictureView(0, 0);
        QCOMPARE(Grab(f.pv()), after);
        // In each case the left edge runs from row 0 down to the release, so column 0 holds one
        // run of to.y() + 1 cells.
        QCOMPARE(int(f.model.Column(0).items[0].number), to.y() + 1);
    }

    void viewsWithoutAModelShowOnlyTheFace() {
        // A default state has no model. The views are built by hand here, and the mouse events and
        // the global painters below have to cope with that.
        Editor() = EditorState{};
        Editor().mode = kModePicture;
        QWidget window;
        auto* picture = new PictureView(&window);
        auto* columns = new ClueView(true, &window);
        picture->setGeometry(0, 0, 100, 100);
        columns->setGeometry(0, 100, 100, 50);
        window.show();
        Drag(picture->viewport(), Qt::LeftButton, {{10, 10}, {30, 30}});
        Drag(columns->viewport(), Qt::RightButton, {{10, 10}});
        PaintColoredCell(1, 1, 1);
        RepaintColumnClues();
        QCOMPARE(Grab(picture->viewport()).pixel(50, 50), CurrentViewColors().face);
        // Deleted by hand, ahead of the window that owns them, so that the check below can see
        // that the views took their pointers out of Editor().
        delete picture;
        delete columns;
        QVERIFY(!Editor().pictureView && !Editor().columnClueView);
    }

    void numberInputModeOnlyShows() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModeNumberInput);
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(1, 1), f.CellCentre(2, 2)});
        QCOMPARE(int(f.model.Cell(1, 1).shown), 0);
        QCOMPARE(f.model.documentChanged, 0);
    }

    void clicksOffTheCellsDoNothing_data() {
        QTest::addColumn<QPoint>("pos");
        // 5 x 5 cells of 15: the last grid line is at x = 75, 76; the grey area after it.
        QTest::newRow("right of the last cell") << QPoint(76, 20);
        // The position is inside the widget but beyond the 75 pixels the cells cover, so the view
        // does get the event and must turn it down itself.
        QTest::newRow("grey area right") << QPoint(150, 20);
        QTest::newRow("grey area below") << QPoint(20, 150);
    }
    void clicksOffTheCellsDoNothing() {
        QFETCH(QPoint, pos);
        ViewsFixture f(5, 5, 5, 5, 15, {200, 200}, kModePicture);
        Drag(f.pv(), Qt::LeftButton, {pos});
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) QCOMPARE(int(f.model.Cell(x, y).shown), 0);
        QCOMPARE(f.model.documentChanged, 0);
        // PixelToCell reports a miss for each axis on its own: at (150, 20) the y is still within
        // the rows, so one kNoCell is enough to rule the position out.
        const CellPos c = f.picture->PixelToCell(pos.x(), pos.y());
        QVERIFY(c.x == kNoCell || c.y == kNoCell);
    }

    void solvingLeftRectangleColoursAndUnmarks() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModeSolving);
        f.model.Cell(1, 1).mark = 1;
        f.model.Cell(1, 1).progressMark = 1;
        Editor().currentColor = 3;
        // The first and last points span columns 0 to 2 and rows 0 to 1. Each of those six cells
        // takes the colour in both shown and progress and loses both marks, including the one set
        // beforehand at (1, 1).
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(0, 0), f.CellCentre(1, 1), f.CellCentre(2, 1)});
        for (int x = 0; x <= 2; ++x)
            for (int y = 0; y <= 1; ++y) {
                const DrawCell& c = f.model.Cell(x, y);
                QCOMPARE(int(c.shown), 3);
                QCOMPARE(int(c.progress), 3);
                QCOMPARE(int(c.mark), 0);
                QCOMPARE(int(c.progressMark), 0);
                QCOMPARE(CellPixel(f.picture, x, y), Colour(f.model, 3));
            }
        QCOMPARE(int(f.model.Cell(3, 0).shown), 0);
        // The rubber band is gone: every pixel is what a full repaint gives.
        const QImage after = Grab(f.pv());
        InvalidatePictureView(0, 0);
        QCOMPARE(Grab(f.pv()), after);
        QCOMPARE(f.model.documentChanged, 1);
    }

    void solvingRightRectangleTogglesEachMark() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModeSolving);
        f.model.Cell(0, 0).mark = 1;   // marked: becomes unmarked
        f.model.Cell(1, 0).shown = 2;  // coloured: becomes marked and blank
        f.model.Cell(1, 0).progress = 2;
        Drag(f.pv(), Qt::RightButton, {f.CellCentre(0, 0), f.CellCentre(2, 0)});
        QCOMPARE(int(f.model.Cell(0, 0).mark), 0);
        QCOMPARE(int(f.model.Cell(0, 0).progressMark), 0);
        QCOMPARE(CellPixel(f.picture, 0, 0), RgbFromColorRef(f.settings.EditClearColor));
        for (int x = 1; x <= 2; ++x) {
            QCOMPARE(int(f.model.Cell(x, 0).mark), 1);
            QCOMPARE(int(f.model.Cell(x, 0).shown), 0);
            QCOMPARE(int(f.model.Cell(x, 0).progress), 0);
            QCOMPARE(int(f.model.Cell(x, 0).progressMark), 1);
            QVERIFY(CellShows(f.picture, x, 0, Tiles().mark));
        }
    }

    void marksStandOutFromUndecidedCells_data() {
        QTest::addColumn<int>("mag");
        QTest::addColumn<uint>("mark");   // EditSpaceColor, 0x00BBGGRR
        QTest::addColumn<uint>("clear");  // EditClearColor
        QTest::newRow("smallest cells that hold a cross") << 5 << 0xFFFFFFu << 0xEFEFEFu;
        QTest::newRow("first start's cells and colours") << 16 << 0xFFFFFFu << 0xEFEFEFu;
        QTest::newRow("largest cells") << 50 << 0xFFFFFFu << 0xEFEFEFu;
        QTest::newRow("a dark mark colour") << 16 << 0x202020u << 0xEFEFEFu;
    }

    // A cell marked blank with the right button differs clearly from an undecided one,
    // whatever the two colours are: a dark cross on a light mark, a light one on a dark mark.
    void marksStandOutFromUndecidedCells() {
        QFETCH(int, mag);
        QFETCH(uint, mark);
        QFETCH(uint, clear);
        ViewsFixture f(10, 10, 5, 5, mag, {200, 200}, kModeSolving);
        f.settings.EditSpaceColor = mark;
        f.settings.EditClearColor = clear;
        RecreateCellTiles();
        RepaintPictureCells();
        Drag(f.pv(), Qt::RightButton, {f.CellCentre(1, 1)});
        QCOMPARE(int(f.model.Cell(1, 1).mark), 1);
        const QImage& b = f.picture->BackBuffer();
        const int blank = qGray(RgbFromColorRef(clear));
        int far = 0;
        for (int y = 2; y < mag; ++y)
            for (int x = 2; x < mag; ++x)
                far += std::abs(
                           qGray(b.pixel(mag + x - Editor().scrollX, mag + y - Editor().scrollY)) -
                           blank) >= 96;
        QVERIFY2(far >= mag - 2, qPrintable(QString::number(far)));
        // An undecided neighbour stays its flat colour.
        QCOMPARE(CellPixel(f.picture, 2, 1), RgbFromColorRef(clear));
    }

    void solvingReleaseOutsideOnlyRemovesTheBand() {
        ViewsFixture f(5, 5, 5, 5, 15, {200, 200}, kModeSolving);
        f.settings.HighlightCursorLines = false;  // the tint follows the mouse away
        const QImage before = Grab(f.pv());
        SendMouse(f.pv(), QEvent::MouseButtonPress, f.CellCentre(1, 1), Qt::LeftButton,
                  Qt::LeftButton);
        SendMouse(f.pv(), QEvent::MouseMove, f.CellCentre(3, 3), Qt::NoButton, Qt::LeftButton);
        QVERIFY(Grab(f.pv()) != before);  // the red band shows
        // A second button restarts the drag at its cell.
        SendMouse(f.pv(), QEvent::MouseButtonPress, f.CellCentre(2, 2), Qt::RightButton,
                  Qt::LeftButton | Qt::RightButton);
        SendMouse(f.pv(), QEvent::MouseButtonRelease, {180, 180}, Qt::RightButton, Qt::LeftButton);
        QCOMPARE(Grab(f.pv()), before);
        QVERIFY(!f.picture->dragActive());
        SendMouse(f.pv(), QEvent::MouseButtonRelease, f.CellCentre(2, 2), Qt::LeftButton,
                  Qt::NoButton);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y) QCOMPARE(int(f.model.Cell(x, y).shown), 0);
        QCOMPARE(f.model.documentChanged, 0);
    }

    void paintersDrawIntoTheBufferAndReachTheScreenOnce() {
        ViewsFixture f(20, 20, 5, 5, 10, {200, 200}, kModePicture);
        const QImage before = Grab(f.pv());
        f.model.Cell(3, 4).shown = 5;
        PaintColoredCell(3, 4, 1);
        f.model.Cell(5, 5).mark = 1;
        PaintMarkedCell(5, 5, 1);
        f.model.Cell(6, 6).shown = 2;
        f.model.Cell(6, 6).searchMark = 1;
        f.model.Cell(6, 7).mark = 1;
        PaintCellRange(6, 6, 6, 7);
        QCOMPARE(CellPixel(f.picture, 3, 4), Colour(f.model, 5));
        QVERIFY(CellShows(f.picture, 5, 5, Tiles().mark));
        QCOMPARE(CellPixel(f.picture, 6, 6), Colour(f.model, 2));
        QVERIFY(CellShows(f.picture, 6, 7, Tiles().mark));
        // A coloured cell with the mark shows the mark through PaintColoredCell.
        f.model.Cell(3, 4).mark = 1;
        PaintColoredCell(3, 4, 1);
        QVERIFY(CellShows(f.picture, 3, 4, Tiles().mark));
        // (The full repaint would test the colour first; no edit leaves both.)
        f.model.Cell(3, 4).mark = 0;
        PaintColoredCell(3, 4, 1);
        // Sunken tiles start with the shadow colour, raised ones with the highlight.
        const ViewColors sys = CurrentViewColors();
        const QImage& b = f.picture->BackBuffer();
        QCOMPARE(b.pixel(6 * 10 + 2, 6 * 10 + 2), sys.shadow);
        f.model.Cell(6, 6).searchMark = 0;
        PaintColoredCell(6, 6, 1);
        QCOMPARE(f.picture->BackBuffer().pixel(6 * 10 + 2, 6 * 10 + 2), sys.highlight);
        // The screen catches up in one flush; it then equals a full repaint.
        FlushPictureView();
        QCoreApplication::processEvents();
        const QImage shown = Grab(f.pv());
        QVERIFY(shown != before);
        InvalidatePictureView(0, 0);
        QCOMPARE(Grab(f.pv()), shown);
    }

    void cellsMatchTheirTilesUpToTheClippedEdges() {
        // 40 cells of 13 make 520 pixels, far more than the view shows, and neither 211 nor 187 is
        // a multiple of 13, so tiles are cut at the edges.
        ViewsFixture f(40, 40, 5, 5, 13, {211, 187}, kModePicture);
        Scatter(f.model, 40, 40);
        f.picture->horizontalScrollBar()->setValue(3);
        f.picture->verticalScrollBar()->setValue(2);
        const QImage shown = f.picture->BackBuffer();
        // Starting from the shown image keeps the grid lines equal on both sides; the comparison
        // is about the tiles copied over it. Writing to the copy leaves shown as it was.
        QImage expected = shown;
        // The reference: every visible cell's tile copied on its own.
        const CellTiles& t = Tiles();
        // The loop covers cells outside the view too, so CopyTile has to clip. With the first
        // three columns scrolled off, cell 0 starts at 0 - 39 + 2 = -37.
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                CopyTile(expected, t.ForCell(f.model.Cell(x, y)), x * 13 - Editor().scrollX + 2,
                         y * 13 - Editor().scrollY + 2);
        QCOMPARE(shown, expected);
    }

    void changesBehindTheViewRepaintItWhole() {
        ViewsFixture f(10, 10, 5, 5, 15, {250, 250}, kModePicture);
        f.SetPicture({"", "0300"});
        // Paints once at the old cell size, so that anything the view kept from it would show up
        // in the checks after the change.
        Grab(f.pv());
        // A new cell size, as the magnification command makes it, with the same geometry.
        f.settings.EditMag = 10;
        // The widget keeps its size, so no resize event does this work. The tiles must be made for
        // the new cell size before the cells are painted with them, and the scroll ranges must
        // follow as well.
        RedrawCellTiles();
        UpdatePictureScrollRanges(0);
        RepaintPictureCells();
        const ViewColors sys = CurrentViewColors();
        QCoreApplication::processEvents();
        QImage img = Grab(f.pv());
        // At a cell size of 10 the first inner grid line lies at 10 and 11, where it was at 15 and
        // 16 before.
        QCOMPARE(img.pixel(10, 5), sys.face);
        QCOMPARE(img.pixel(11, 5), sys.shadow);
        QCOMPARE(img.pixel(102, 5), sys.face);  // the picture now ends at 100, 101
        QCOMPARE(img.pixel(15, 15), Colour(f.model, 3));
        // A grown picture, as an edit-size dialog makes it.
        ModelResize(f.model, 5, 5, 15, 10, 0, 0);
        RepaintPictureCells();
        img = Grab(f.pv());
        // 15 columns of 10 now reach the line at 150, and 145 is inside the last of them, a blank
        // cell.
        QCOMPARE(img.pixel(150, 5), sys.shadow);
        QCOMPARE(img.pixel(145, 5), RgbFromColorRef(f.settings.EditClearColor));
        // The height is still 10 rows, so the grey face begins right below the line at 100 and
        // 101.
        QCOMPARE(img.pixel(20, 102), sys.face);
    }

    void repaintGridLeavesTheCellsOut() {
        ViewsFixture f(10, 10, 5, 5, 15, {200, 200}, kModePicture);
        f.SetPicture({"12", "34"});
        InvalidatePictureView(0, 0);
        QCOMPARE(CellPixel(f.picture, 1, 1), Colour(f.model, 4));
        // The grid repaint draws empty cells, so the colours are missing until the cells are
        // painted as well; a caller that wants the picture back needs the second call.
        RepaintPictureGrid();
        QCOMPARE(CellPixel(f.picture, 1, 1), RgbFromColorRef(f.settings.EditClearColor));
        RepaintPictureCells();
        QCOMPARE(CellPixel(f.picture, 1, 1), Colour(f.model, 4));
    }

    void tileBevels_data() {
        QTest::addColumn<int>("mag");
        QTest::addColumn<int>("raised");
        QTest::addColumn<int>("sunken");
        QTest::newRow("3: one pixel, no bevel") << 3 << 0 << 0;
        QTest::newRow("15") << 15 << 2 << 3;
        QTest::newRow("50: 48 pixels") << 50 << 8 << 14;
    }
    void tileBevels() {
        QFETCH(int, mag);
        QFETCH(int, raised);
        QFETCH(int, sunken);
        ViewsFixture f(5, 5, 5, 5, mag, {100, 100}, kModePicture);
        const CellTiles& t = Tiles();
        // Two pixels of every cell belong to the grid line: a cell of 15 has a tile of 13, a cell
        // of 50 one of 48.
        QCOMPARE(t.side, mag - 2);
        QCOMPARE(RaisedBevel(t.side), raised);
        QCOMPARE(SunkenBevel(t.side), sunken);
        const ViewColors sys = CurrentViewColors();
        const int mid = t.side / 2;
        const QRgb fill = Colour(f.model, 2);
        // Along the middle row: the bevel's left band, then the fill.
        if (raised > 0) QCOMPARE(t.raised[2].pixel(raised - 1, mid), sys.highlight);
        // The bevel width is also the index of the first fill pixel. At a cell size of 15 the
        // raised band covers pixels 0 and 1 and the fill starts at 2.
        QCOMPARE(t.raised[2].pixel(raised, mid), fill);
        // With no bevel the index would be -1, outside the image, hence the condition.
        if (sunken > 0) QCOMPARE(t.sunken[2].pixel(sunken - 1, mid), sys.shadow);
        QCOMPARE(t.sunken[2].pixel(sunken, mid), fill);
        if (raised > 0) QCOMPARE(t.raised[2].pixel(t.side - 1, mid), sys.shadow);
    }

    void gridLinesDarkenEveryFifthAndFaceFollowsThePicture() {
        ViewsFixture f(10, 10, 5, 5, 15, {250, 250}, kModePicture);
        const QImage img = Grab(f.pv());
        const ViewColors sys = CurrentViewColors();
        const int y = 15 + 7;  // through the middle of row 1
        QCOMPARE(img.pixel(0, y), sys.shadow);
        QCOMPARE(img.pixel(1, y), sys.text);
        // An ordinary line is a face pixel followed by a shadow pixel. The lines at 0, 75 and 150,
        // every fifth one, are a step darker: shadow, then text colour.
        QCOMPARE(img.pixel(15, y), sys.face);
        QCOMPARE(img.pixel(16, y), sys.shadow);
        QCOMPARE(img.pixel(75, y), sys.shadow);
        QCOMPARE(img.pixel(76, y), sys.text);
        // The picture ends two pixels after its last boundary (x = 150, 151).
        QCOMPARE(img.pixel(151, y), sys.text);
        QCOMPARE(img.pixel(152, y), sys.face);
        QCOMPARE(img.pixel(20, 152), sys.face);
        QCOMPARE(img.pixel(20, 22), RgbFromColorRef(f.settings.EditClearColor));
    }

    void scrollingMovesPixelsAndRepaintsTheStrip() {
        ViewsFixture f(60, 60, 5, 5, 15, {200, 170}, kModePicture);
        Scatter(f.model, 60, 60);
        // Scatter writes straight into the cells, so the clues have to be derived here to give the
        // clue views numbers that move with the scrolling.
        DeriveClues(f.model, 0);
        InvalidatePictureView(0, 0);
        InvalidateColumnClueView(0, 0);
        // Paints everything before the first step, so that the step starts from a finished image
        // and has pixels to move.
        Grab(f.pv());
        QScrollBar* h = f.picture->horizontalScrollBar();
        QScrollBar* v = f.picture->verticalScrollBar();
        struct Step {
            QScrollBar* bar;
            QAbstractSlider::SliderAction action;
        };
        // The order gives every step room to move: each bar goes forward before it goes back.
        const Step steps[] = {
            {h, QAbstractSlider::SliderSingleStepAdd}, {h, QAbstractSlider::SliderPageStepAdd},
            {h, QAbstractSlider::SliderSingleStepSub}, {v, QAbstractSlider::SliderPageStepAdd},
            {v, QAbstractSlider::SliderSingleStepAdd}, {v, QAbstractSlider::SliderSingleStepSub},
            {h, QAbstractSlider::SliderPageStepSub}};
        for (const Step& s : steps) {
            const int before = s.bar->value();
            s.bar->triggerAction(s.action);
            // A step that did not move would compare two equal images and prove nothing.
            QVERIFY(s.bar->value() != before);
            const QImage moved = Grab(f.pv());
            const QImage movedClues = Grab(f.columns->viewport());
            const QImage movedRows = Grab(f.rows->viewport());
            // The scroll bars count cells, the editor state counts pixels: a value of 3 is an
            // offset of 45.
            QCOMPARE(Editor().scrollX, h->value() * 15);
            QCOMPARE(Editor().scrollY, v->value() * 15);
            // The clue views are repainted along with the picture, as the columns follow its
            // horizontal scrolling and the rows its vertical one.
            InvalidatePictureView(0, 0);
            InvalidateColumnClueView(0, 0);
            InvalidateRowClueView(0, 0);
            QCOMPARE(Grab(f.pv()), moved);
            QCOMPARE(Grab(f.columns->viewport()), movedClues);
            QCOMPARE(Grab(f.rows->viewport()), movedRows);
        }
    }

    void scrollsOnBothAxesBeforeAPaintRepaintEverything() {
        ViewsFixture f(60, 60, 5, 5, 15, {200, 170}, kModePicture);
        Scatter(f.model, 60, 60);
        InvalidatePictureView(0, 0);
        Grab(f.pv());
        // No paint runs between the three actions, so their shifts add up: two single steps to the
        // side and then a page down. The first grab after them has to show the result of all
        // three.
        f.picture->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        f.picture->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        f.picture->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const QImage moved = Grab(f.pv());
        InvalidatePictureView(0, 0);
        QCOMPARE(Grab(f.pv()), moved);
    }

    void scrollBarSteps() {
        ViewsFixture f(40, 10, 5, 5, 15, {200, 170}, kModePicture);
        QScrollBar* h = f.picture->horizontalScrollBar();
        const int maximum = h->maximum();
        // 40 cells, (200 - 2 - bar) / 15 visible.
        QVERIFY(maximum > 20);
        // Three cells before the end there is less than a page left, so the step must stop at the
        // maximum instead of passing it.
        h->setValue(maximum - 3);
        h->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(h->value(), maximum);
        // The same at the other end: a page is more than 4 cells, so the value stops at 0.
        h->setValue(4);
        h->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(h->value(), 0);
        QCOMPARE(Editor().scrollX, 0);
        // Dragging the thumb does not move the view; letting it go does.
        h->setSliderDown(true);
        h->setSliderPosition(7);
        QCOMPARE(Editor().scrollX, 0);
        // Letting go applies the thumb's position, 7 cells or 105 pixels.
        h->setSliderDown(false);
        QCOMPARE(Editor().scrollX, 7 * 15);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PictureViewTest)
#include "picture_view_test.moc"
