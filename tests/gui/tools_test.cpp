// The drawing tools with the mouse, and the toolbox: clicks, colour box, forms, the drag.
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "dialogs/color_dialog.h"
#include "dialogs/tool_window.h"
#include "modal_driver.h"
#include "views/raster_ops.h"
#include "views/shape_raster.h"
#include "views/toolbox.h"
#include "views/view_colors.h"
#include "views_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

using Rows = std::vector<std::string>;
using CellSet = std::set<std::pair<int, int>>;

// Renders the top left w by h cells as text, one hex digit per cell, so colour 10 reads as 'a'.
// Picture values must lie in 0 to 15 and w and h must stay within the drawing.
Rows PictureRows(const Model& model, int w, int h) {
    Rows rows(h, std::string(w, '0'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[y][x] = "0123456789abcdef"[model.Cell(x, y).picture];
    return rows;
}

// Scans the whole DrawSize, so stray cells anywhere are found. Value 0 counts as unpainted; the
// colour of a painted cell is not kept.
CellSet PaintedCells(const Model& model) {
    CellSet cells;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y)
            if (model.Cell(x, y).picture) cells.insert({x, y});
    return cells;
}

// Cells whose centre pixel in the back buffer is not what the model says (the red preview).
int PreviewedCells(PictureView* view, const Model& model) {
    const int m = Editor().EditMag();
    const QImage& b = view->BackBuffer();
    const CellTiles& tiles = Tiles();
    int n = 0;
    for (int x = 0; x < model.DrawSize.x; ++x)
        for (int y = 0; y < model.DrawSize.y; ++y) {
            // The tile to expect is chosen from the model, so a cell that is stored but not yet
            // drawn counts as well as one that is drawn but not stored.
            const QImage& tile = tiles.ForCell(model.Cell(x, y));
            // The tile starts two pixels inside its cell, hence the 2 taken off. With m = 12, cell
            // (1, 0) compares buffer pixel (18, 6) with tile pixel (4, 4). m must be at least 4,
            // or the tile coordinate goes negative.
            if (b.pixel(x * m + m / 2, y * m + m / 2) != tile.pixel(m / 2 - 2, m / 2 - 2)) ++n;
        }
    return n;
}

// One press-to-release drag in cell coordinates. The expected rows start at cell (0, 0) and must
// all have the same length, because the width is read from the first one.
struct ShapeCase {
    const char* name;
    int tool;
    QPoint from, to;
    Rows expected;  // empty: compare with the rasteriser's own cells
};

// Collects the cells of an ellipse straight from the rasteriser. Any other tool gives an empty
// set, so line and rectangle cases need explicit rows in kShapes.
CellSet RasterCells(int tool, QPoint a, QPoint b) {
    CellSet cells;
    // Both ends of a span are included and may come in either order. Cells reported twice merge in
    // the set.
    const SpanOp span = [&](int x1, int y1, int x2, int y2) {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) cells.insert({x, y});
    };
    const CellOp cell = [&](int x, int y) { cells.insert({x, y}); };
    if (tool == kToolCircle) RasterEllipse(a.x(), a.y(), b.x(), b.y(), span, cell);
    if (tool == kToolCircleFill) RasterFilledEllipse(a.x(), a.y(), b.x(), b.y(), span, cell);
    return cells;
}

// Rows or columns of zeros around a shape check that it stops where it should. "line shallow" has
// one cell in each of five columns and steps down at x = 2; "line backwards" must give the same
// cells from the opposite end. A rectangle two cells wide has no interior, so its outline is
// solid.
const ShapeCase kShapes[] = {
    {"line shallow", kToolLine, {0, 0}, {4, 1}, {"11000", "00111", "00000"}},
    {"line steep", kToolLine, {0, 0}, {1, 3}, {"10", "10", "01", "01", "00"}},
    {"line backwards", kToolLine, {4, 1}, {0, 0}, {"11000", "00111"}},
    {"circle 2x2 solid", kToolCircle, {1, 1}, {2, 2}, {"0000", "0110", "0110", "0000"}},
    {"circle 1xn solid", kToolCircle, {0, 0}, {0, 3}, {"10", "10", "10", "10", "00"}},
    {"circle wide", kToolCircle, {0, 0}, {10, 4}, {}},
    {"circle tall", kToolCircle, {2, 1}, {6, 12}, {}},
    {"circle fill wide", kToolCircleFill, {0, 0}, {10, 4}, {}},
    {"rect outline", kToolRect, {4, 3}, {0, 0}, {"11111", "10001", "10001", "11111", "00000"}},
    {"rect narrow is solid", kToolRect, {0, 0}, {1, 3}, {"11", "11", "11", "11"}},
    {"rect fill", kToolRectFill, {1, 0}, {3, 2}, {"01110", "01110", "01110", "00000"}},
};

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs init and cleanup around every test function and every data row, even when a
    // check fails and returns early, so no toolbox carries over into the next one.
    void init() { DestroyToolbox(); }
    void cleanup() { DestroyToolbox(); }

    // Sends press, move and release separately, so that the state in the middle of the drag can be
    // checked before the release commits the shape.
    void shapesDrawnWithTheMouse() {
        for (const ShapeCase& c : kShapes) {
            ViewsFixture f(15, 15, 5, 5, 12, {200, 200}, kModePicture);
            CreateToolbox(&f.window);  // installs the ellipse and line tools
            Editor().currentTool = int16_t(c.tool);
            Editor().currentColor = 1;
            QWidget* pv = f.pv();
            // The last two arguments are the button that caused the event and the buttons held
            // afterwards: left and left for the press, none and left for the move, left and none
            // for the release.
            SendMouse(pv, QEvent::MouseButtonPress, f.CellCentre(c.from.x(), c.from.y()),
                      Qt::LeftButton, Qt::LeftButton);
            SendMouse(pv, QEvent::MouseMove, f.CellCentre(c.to.x(), c.to.y()), Qt::NoButton,
                      Qt::LeftButton);
            // At this point the back buffer must already differ from the model, which shows that
            // the preview is painted over the view.
            QVERIFY2(PreviewedCells(f.picture, f.model) > 0, c.name);
            QVERIFY2(PaintedCells(f.model).empty(), c.name);  // nothing edited before release
            SendMouse(pv, QEvent::MouseButtonRelease, f.CellCentre(c.to.x(), c.to.y()),
                      Qt::LeftButton, Qt::NoButton);
            // Ellipse cases without rows check that the mouse path hands the right corners to the
            // rasteriser, not that the rasteriser itself is right.
            if (c.expected.empty()) {
                QVERIFY2(PaintedCells(f.model) == RasterCells(c.tool, c.from, c.to), c.name);
            } else {
                const int w = int(c.expected[0].size()), h = int(c.expected.size());
                QCOMPARE(PictureRows(f.model, w, h), c.expected);
                // Nothing beyond the expected corner.
                for (auto cell : PaintedCells(f.model))
                    QVERIFY2(cell.first < w && cell.second < h, c.name);
            }
            // Zero also means that the committed cells have been redrawn from their tiles, since
            // the model now holds the shape.
            QVERIFY2(PreviewedCells(f.picture, f.model) == 0, c.name);  // the preview is gone
            QCOMPARE(f.model.documentChanged, 1);
        }
    }

    // Pins cells by hand, independently of the rasteriser, which "circle wide" in kShapes only
    // compares with itself. The box from (0, 0) to (10, 4) has its centre at (5, 2), and the four
    // cells listed are the middles of its sides.
    void wideCircleHasItsDocumentedCells() {
        ViewsFixture f(15, 15, 5, 5, 12, {200, 200}, kModePicture);
        CreateToolbox(&f.window);
        Editor().currentTool = kToolCircle;
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(0, 0), f.CellCentre(10, 4)});
        for (auto [x, y] : CellSet{{0, 2}, {10, 2}, {5, 0}, {5, 4}})
            QVERIFY(f.model.Cell(x, y).picture == 1);
        // Must be checked before the fill below, which paints the centre too.
        QCOMPARE(int(f.model.Cell(5, 2).picture), 0);
        Editor().currentTool = kToolCircleFill;
        Drag(f.pv(), Qt::LeftButton, {f.CellCentre(0, 0), f.CellCentre(10, 4)});
        for (int y = 0; y <= 4; ++y) QCOMPARE(int(f.model.Cell(5, y).picture), 1);
    }

    // A drag with the right button writes 0 whatever the current colour. Only row 1 is crossed, so
    // rows 0 and 2 show that the neighbours stay untouched.
    void rightButtonShapeErases() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        CreateToolbox(&f.window);
        f.SetPicture({"22222", "22222", "22222"});
        Editor().currentTool = kToolLine;
        Drag(f.pv(), Qt::RightButton, {f.CellCentre(0, 1), f.CellCentre(4, 1)});
        QCOMPARE(PictureRows(f.model, 5, 3), (Rows{"22222", "00000", "22222"}));
        QCOMPARE(int(f.model.Row(1).items[0].number), 0);  // the clues followed
    }

    void releaseOutsideDrawsNothing() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        CreateToolbox(&f.window);
        Editor().currentTool = kToolCircleFill;
        QWidget* pv = f.pv();
        SendMouse(pv, QEvent::MouseButtonPress, f.CellCentre(1, 1), Qt::LeftButton, Qt::LeftButton);
        // The move to a valid cell comes first, so that the shape is under way when the button is
        // let go elsewhere. The release must then discard it and leave the document unchanged.
        SendMouse(pv, QEvent::MouseMove, f.CellCentre(6, 5), Qt::NoButton, Qt::LeftButton);
        SendMouse(pv, QEvent::MouseButtonRelease, {190, 190}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(PaintedCells(f.model).empty());
        QCOMPARE(PreviewedCells(f.picture, f.model), 0);
        QCOMPARE(f.model.documentChanged, 0);
    }

    // Colours are 10 pixels wide from x = 59: x = 100 gives (100 - 59) / 10 = 4, the fifth colour.
    // Tools are 24 wide from x = 234: x = 306 gives 72 / 24 = 3. Both right edges are inclusive,
    // so 209 still means colour 15 and 378 still means tool 5, where plain division would go one
    // too far.
    void paletteAndToolClicks_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("color");  // expected current colour (starts 3)
        QTest::addColumn<int>("tool");   // expected current tool (starts 2)
        const int pic = kModePicture;
        QTest::newRow("palette left edge") << pic << QPoint(59, 10) << 1 << 2;
        QTest::newRow("palette right edge") << pic << QPoint(209, 10) << 15 << 2;
        QTest::newRow("palette second colour") << pic << QPoint(69, 27) << 2 << 2;
        QTest::newRow("left of the palette") << pic << QPoint(58, 10) << 3 << 2;
        QTest::newRow("right of the palette") << pic << QPoint(210, 10) << 3 << 2;
        // x = 100 would pick colour 5 at a valid height, so keeping 3 shows that y = 2 is
        // rejected. The same holds for y = 28 in the next row.
        QTest::newRow("above the rows") << pic << QPoint(100, 2) << 3 << 2;
        QTest::newRow("below the rows") << pic << QPoint(100, 28) << 3 << 2;
        QTest::newRow("tool left edge") << pic << QPoint(234, 3) << 3 << 0;
        QTest::newRow("tool right edge is Line") << pic << QPoint(378, 20) << 3 << 5;
        QTest::newRow("tool Circle") << pic << QPoint(306, 20) << 3 << 3;
        QTest::newRow("right of the tools") << pic << QPoint(379, 20) << 3 << 2;
        // The same point picks tool 5 in picture mode. Outside that mode the tool must stay at 2,
        // while the palette still works when solving.
        QTest::newRow("tools in number input")
            << int(kModeNumberInput) << QPoint(378, 20) << 3 << 2;
        QTest::newRow("tools while solving") << int(kModeSolving) << QPoint(240, 20) << 3 << 2;
        QTest::newRow("palette while solving") << int(kModeSolving) << QPoint(209, 20) << 15 << 2;
    }

    void paletteAndToolClicks() {
        QFETCH(int, mode);
        QFETCH(QPoint, click);
        QFETCH(int, color);
        QFETCH(int, tool);
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, mode);
        // Colour 3 and tool 2 are the starting values that the rows expect back when a click must
        // have no effect.
        Editor().currentColor = 3;
        Editor().currentTool = 2;
        CreateToolbox(&f.window);
        QWidget* strip = ToolboxWindow();
        QVERIFY(strip);
        QTest::mouseClick(strip, Qt::LeftButton, {}, click);
        QCOMPARE(int(GetCurrentColor()), color);
        QCOMPARE(int(GetCurrentTool()), tool);
        // The colour box shows the current colour.
        const QImage shot = Grab(strip);
        QCOMPARE(shot.pixel(37, 15), RgbFromColorRef(f.model.ColorTable[color]));
    }

    void rightButtonInTheToolboxDoesNothing() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        Editor().currentColor = 3;
        CreateToolbox(&f.window);
        // With the left button this point would pick colour 5.
        QTest::mouseClick(ToolboxWindow(), Qt::RightButton, {}, QPoint(100, 10));
        QCOMPARE(int(GetCurrentColor()), 3);
    }

    void widthsPerModeAndTheToolFaces() {
        // Indexed by the mode constant, so the order is number input, picture, solving, and entry
        // 0 is only a filler.
        const int widths[] = {0, 639, 493, 324};
        for (int mode : {kModeNumberInput, kModePicture, kModeSolving}) {
            ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, mode);
            CreateToolbox(&f.window);
            QCOMPARE(ToolboxWidth(), widths[mode]);
            // The docked strip has the same geometry in each mode; only the width reported by
            // ToolboxWidth() changes.
            QCOMPARE(ToolboxWindow()->geometry(), QRect(-5, 0, 2048, 30));
            QCOMPARE(ToolboxMargin(), 40);
            DestroyToolbox();
        }
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        Editor().currentTool = 0;
        CreateToolbox(&f.window);
        // Tool 0 is current here, so its 24 by 24 face is grabbed pressed. The click at x = 260
        // selects tool 1, as (260 - 234) / 24 = 1, and the same area is then grabbed released.
        const QImage pencilDown = Grab(ToolboxWindow()).copy(234, 3, 24, 24);
        QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, QPoint(260, 10));
        QCOMPARE(int(GetCurrentTool()), 1);
        const QImage pencilUp = Grab(ToolboxWindow()).copy(234, 3, 24, 24);
        QVERIFY(pencilDown != pencilUp);
        // A face was drawn, not just the background.
        const QRgb face = CurrentViewColors().face;
        int differing = 0;
        // Each comparison adds 0 or 1, so this counts the pixels out of 576 that are not in the
        // background colour.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) differing += pencilUp.pixel(x, y) != face;
        QVERIFY(differing > 20);
    }

    void modeChangeRebuildsForTheNewWidth() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        CreateToolbox(&f.window);
        QWidget* first = ToolboxWindow();
        CreateToolbox(&f.window);  // same mode and setting: kept
        QCOMPARE(ToolboxWindow(), first);
        Editor().mode = kModeSolving;
        CreateToolbox(&f.window);
        // The width proves the rebuild. Comparing with the old pointer would not, since a new
        // widget may be given the same address.
        QCOMPARE(ToolboxWidth(), 324);
        QVERIFY(ToolboxWindow() != nullptr);
    }

    void popupFormAndItsDrag() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        f.settings.ToolBoxPopup = true;
        f.settings.ToolBoxX = 120;
        f.settings.ToolBoxY = 140;
        CreateToolbox(&f.window);
        // A tool window comes on screen after its owner.
        QTRY_COMPARE(PendingToolWindows(), 0);
        QWidget* popup = ToolboxPopupWindow();
        QVERIFY(popup);
        QCOMPARE(ToolboxMargin(), 10);
        QCOMPARE(popup->geometry(), QRect(120, 140, 493, 37));
        QCOMPARE(ToolboxWindow()->geometry(), QRect(0, 7, 493, 30));
        QCOMPARE(Grab(popup).pixel(200, 4), RgbFromColorRef(0x800000));  // the handle

        const QPoint grab(200, 3);
        SendMouse(popup, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        SendMouse(popup, QEvent::MouseMove, grab + QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
        QWidget* outline = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "ToolboxDragOutline" && w->isVisible()) outline = w;
        QVERIFY(outline);
        QCOMPARE(outline->geometry(), QRect(140, 150, 493, 37));
        QCOMPARE(popup->pos(), QPoint(120, 140));  // only the outline follows the mouse
        SendMouse(popup, QEvent::MouseButtonRelease, grab + QPoint(50, 40), Qt::LeftButton,
                  Qt::NoButton);
        QVERIFY(!outline->isVisible());
        QCOMPARE(popup->geometry().topLeft(), QPoint(170, 180));
        QCOMPARE(int(f.settings.ToolBoxX), 170);
        QCOMPARE(int(f.settings.ToolBoxY), 180);

        // A click on the floating strip, routed as the window system routes it, picks a colour
        // and starts no drag of the pop-up.
        Editor().currentColor = 1;
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, QPoint(100, 7 + 10));
        QCOMPARE(int(GetCurrentColor()), 5);
        QVERIFY(!outline->isVisible());
        QCOMPARE(popup->geometry().topLeft(), QPoint(170, 180));

        // Docking again: the pop-up goes, the strip is embedded.
        f.settings.ToolBoxPopup = false;
        CreateToolbox(&f.window);
        QVERIFY(!ToolboxPopupWindow());
        QCOMPARE(ToolboxWindow()->parentWidget(), &f.window);
        QCOMPARE(ToolboxMargin(), 40);
    }

    // Runs once with colour 4 absent from the picture and once with it in cell (2, 1). The tiles
    // are announced both times, the colour sums only when the colour is in use.
    void colourChangeRepaintsWhatUsesIt() {
        for (bool used : {false, true}) {
            ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
            int sums = 0, tiles = 0;
            TheToolboxListener().colorSumsChanged = [&] { ++sums; };
            TheToolboxListener().wholeViewTilesChanged = [&] { ++tiles; };
            if (used) f.SetPicture({"00000", "00400"});
            Editor().currentColor = 4;
            CreateToolbox(&f.window);
            // Has to be set up before the click, because the modal dialog runs inside mouseClick,
            // which returns only after it closes.
            WhenModal([](QDialog* d) {
                QCOMPARE(d->windowTitle(), QString("現在色の変更"));
                d->findChild<QScrollBar*>("1035")->setValue(10);
                d->findChild<QScrollBar*>("1036")->setValue(20);
                d->findChild<QScrollBar*>("1037")->setValue(30);
                d->accept();
            });
            QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, QPoint(25, 27));
            // The table keeps red in the lowest byte: 10, 20 and 30 are 0x0A, 0x14 and 0x1E,
            // giving 0x1E140A. The three scroll bars are thus red, green and blue.
            QCOMPARE(f.model.ColorTable[4], uint32_t(0x1E140A));
            QCOMPARE(Grab(ToolboxWindow()).pixel(37, 15), qRgb(10, 20, 30));
            // Colour 4 is the fourth swatch: it starts 3 * 10 pixels after x = 59, and 5 more
            // reach its middle.
            QCOMPARE(Grab(ToolboxWindow()).pixel(59 + 30 + 5, 15), qRgb(10, 20, 30));
            QCOMPARE(tiles, 1);
            QCOMPARE(sums, used ? 1 : 0);
            if (used) {
                const int m = f.m();
                // The centre of cell (2, 1), the one cell painted with colour 4, must already show
                // the new colour in the back buffer.
                QCOMPARE(f.picture->BackBuffer().pixel(2 * m + m / 2, m + m / 2), qRgb(10, 20, 30));
            }
            // The file keeps the colour table: quitting now asks to save.
            QCOMPARE(f.model.documentChanged, 1);
            QCOMPARE(f.listener.edits, 1);
            // The callbacks hold references to sums and tiles, which end with this pass, so the
            // shared listener must be emptied first.
            TheToolboxListener() = {};
        }
    }

    void colourDialogCancelChangesNothing() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModePicture);
        Editor().currentColor = 2;
        CreateToolbox(&f.window);
        WhenModal([](QDialog* d) {
            // Moving a bar before rejecting gives the dialog a changed value to throw away;
            // without it the test would pass even if cancel stored the colour.
            d->findChild<QScrollBar*>("1035")->setValue(10);
            d->reject();
        });
        QTest::mouseClick(ToolboxWindow(), Qt::LeftButton, {}, QPoint(49, 3));
        QCOMPARE(f.model.ColorTable[2], kStartColors[2]);
        QCOMPARE(f.model.documentChanged, 0);
    }

    void positionText() {
        ViewsFixture f(10, 10, 5, 5, 12, {200, 200}, kModeSolving);
        CreateToolbox(&f.window);
        // The text is painted on the strip, so the test compares pixels near its right end, x =
        // 234 to 298 of 324, before and after.
        const QImage before = Grab(ToolboxWindow()).copy(324 - 90, 3, 65, 24);
        SetToolboxPositionText("12, 3");
        const QImage after = Grab(ToolboxWindow()).copy(324 - 90, 3, 65, 24);
        QVERIFY(before != after);
    }
};

// Supplies main() with an application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
