// The picture and clue views on screens of pixel ratios 1, 1.5 and 2: what they draw is what a
// view of the device cell size draws at ratio 1, the screen shows it unscaled, and a click lands
// in the cell drawn under it. The window starts on the ratio-1 screen and is moved, as a user
// moves it to another monitor.
#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "views/cell_tiles.h"
#include "views/device_pixels.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"
#include "views/whole_picture_view.h"
#include "views/whole_view_tiles.h"
#include "views_fixture.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

constexpr int kWidth = 12, kHeight = 6;
constexpr int kColumnSlots = 6, kRowSlots = 4;
constexpr int kMag = 15;
const QSize kPicture(200, 150);

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio) return screen;
    return nullptr;
}

// A first row of twelve (two digits), runs of three below, some marks and sunken colours.
void FillPicture(ViewsFixture& f) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            DrawCell& cell = f.model.Cell(x, y);
            cell.shown = cell.picture = int8_t(y == 0 ? 3 : (x / 3 * 5 + y) % kColorCount);
        }
    DeriveClues(f.model, 0);
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y) {
            DrawCell& cell = f.model.Cell(x, y);
            cell.mark = cell.shown == 0;
            cell.searchMark = cell.shown != 0 && (x + y) % 4 == 1;
        }
    f.picture->Invalidate(0, 0);
    f.columns->Invalidate(0, 0);
    f.rows->Invalidate(0, 0);
}

// The tint of the cursor's row and column and the keyboard's cell frame over the buffers.
void ShowCursors(ViewsFixture& f) {
    f.settings.HighlightCursorLines = true;
    TrackCursorCell(4, 2);
    QTest::keyClick(f.picture, Qt::Key_Right);
}

// Moves the fixture's window to the screen of `ratio` and waits until the views follow.
bool MoveToRatio(ViewsFixture& f, double ratio) {
    QScreen* screen = ScreenOfRatio(ratio);
    if (!screen) return false;
    f.window.windowHandle()->setScreen(screen);
    f.window.move(screen->geometry().topLeft() + QPoint(20, 20));
    if (!QTest::qWaitFor([&] { return f.window.devicePixelRatioF() == ratio; })) return false;
    f.picture->BackBuffer();
    return Editor().pixelRatio == ratio;
}

struct Drawn {
    QImage picture, columns, rows, screen;
    QImage pictureWithCursors, columnsWithCursors;
};

Drawn Draw(ViewsFixture& f) {
    Drawn d;
    d.picture = f.picture->BackBuffer().copy();
    d.columns = f.columns->BackBuffer().copy();
    d.rows = f.rows->BackBuffer().copy();
    d.screen = Grab(f.pv());
    ShowCursors(f);
    d.pictureWithCursors = Grab(f.pv());
    d.columnsWithCursors = Grab(f.columns->viewport());
    return d;
}

// The top-left part the two images have in common (the clue frames' bands differ by the few
// pixels of margin that stay logical).
bool SameWhereBoth(const QImage& a, const QImage& b) {
    const QRect common(0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height()));
    return !common.isEmpty() && a.copy(common) == b.copy(common);
}

// Every pixel of the grid lines' rows and columns is one of the lines' own colours.
bool GridLinesClean(const QImage& image, int m) {
    const ViewColors colors = CurrentViewColors();
    auto lineColour = [&](QRgb p) {
        p |= 0xFF000000u;
        return p == colors.face || p == colors.shadow || p == colors.text;
    };
    const int right = kWidth * m + 2, bottom = kHeight * m + 2;
    if (image.width() < right || image.height() < bottom) return false;
    for (int k = 0; k <= kHeight; ++k)
        for (int x = 0; x < right; ++x)
            for (int y : {k * m, k * m + 1})
                if (!lineColour(image.pixel(x, y))) return false;
    for (int k = 0; k <= kWidth; ++k)
        for (int y = 0; y < bottom; ++y)
            for (int x : {k * m, k * m + 1})
                if (!lineColour(image.pixel(x, y))) return false;
    return true;
}

// The whole-picture view's cells over the fixture's model, on the screen of `ratio`.
QImage WholeViewAt(ViewsFixture& f, double ratio, int viewMag, QSize size) {
    f.settings.ViewMag = int16_t(viewMag);
    RedrawWholeViewTiles();
    WholePictureCells cells(nullptr);
    cells.resize(size);
    cells.setScreen(ScreenOfRatio(ratio));
    cells.move(ScreenOfRatio(ratio)->geometry().topLeft());
    cells.show();
    if (!QTest::qWaitForWindowExposed(&cells) || cells.devicePixelRatioF() != ratio) return {};
    const QImage drawn = cells.BackBuffer().copy();
    const QImage screen = Grab(&cells);
    ReleaseWholeViewTiles();
    return drawn == screen ? drawn : QImage();
}

void Click(QWidget* w, QPointF at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

}  // namespace

class PixelRatioTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(ScreenOfRatio(1.0));
        QVERIFY(ScreenOfRatio(1.5));
        QVERIFY(ScreenOfRatio(2.0));
    }
    void init() { FixtureScreen() = ScreenOfRatio(1.0); }
    void cleanup() { FixtureScreen() = nullptr; }

    void viewsDrawAtTheDeviceCellSize_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("100%") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }
    void viewsDrawAtTheDeviceCellSize() {
        QFETCH(double, ratio);
        const int deviceMag = int(std::lround(kMag * ratio));
        Drawn shown;
        QSize devicePicture, scrollBars;
        {
            ViewsFixture f(kWidth, kHeight, kColumnSlots, kRowSlots, kMag, kPicture, kModePicture);
            FillPicture(f);
            QVERIFY(MoveToRatio(f, ratio));
            QCOMPARE(Editor().DeviceMag(), deviceMag);
            shown = Draw(f);
            devicePicture = DeviceSize(f.pv()->size(), ratio);
            scrollBars = kPicture - f.pv()->size();
        }
        // The same drawing made at ratio 1 with the device cell size, on a view whose viewport
        // is as large as the first one's device pixels.
        ViewsFixture f(kWidth, kHeight, kColumnSlots, kRowSlots, deviceMag,
                       devicePicture + scrollBars, kModePicture);
        FillPicture(f);
        const Drawn reference = Draw(f);
        QCOMPARE(shown.picture.size(), devicePicture);
        QVERIFY(shown.picture == reference.picture);
        QVERIFY(SameWhereBoth(shown.columns, reference.columns));
        QVERIFY(SameWhereBoth(shown.rows, reference.rows));
        // The screen shows the buffer's pixels as they are: nothing scaled, nothing blurred.
        QCOMPARE(shown.screen.size(), devicePicture);
        QVERIFY(shown.screen == shown.picture);
        QVERIFY(GridLinesClean(shown.screen, deviceMag));
        // The overlays fall on the same device pixels as in the reference drawing.
        QVERIFY(shown.pictureWithCursors != shown.screen);
        QVERIFY(shown.pictureWithCursors == reference.pictureWithCursors);
        QVERIFY(SameWhereBoth(shown.columnsWithCursors, reference.columnsWithCursors));
    }

    // The window comes back to the ratio-1 screen: the views draw as they did before the move.
    void movingBackDrawsAtRatioOneAgain() {
        ViewsFixture f(kWidth, kHeight, kColumnSlots, kRowSlots, kMag, kPicture, kModePicture);
        FillPicture(f);
        const QImage before = f.picture->BackBuffer().copy();
        QVERIFY(MoveToRatio(f, 2.0));
        QCOMPARE(f.picture->BackBuffer().size(), f.pv()->size() * 2);
        QVERIFY(MoveToRatio(f, 1.0));
        QVERIFY(f.picture->BackBuffer() == before);
    }

    // The whole picture at 150 % and 200 % is the whole picture of the device cell size at 100 %,
    // and the screen shows it as drawn.
    void wholePictureDrawsAtTheDeviceCellSize_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }
    void wholePictureDrawsAtTheDeviceCellSize() {
        QFETCH(double, ratio);
        constexpr int kViewMag = 4;
        const QSize size(90, 60);
        ViewsFixture f(kWidth, kHeight, kColumnSlots, kRowSlots, kMag, kPicture, kModePicture);
        FillPicture(f);
        const QImage shown = WholeViewAt(f, ratio, kViewMag, size);
        const QImage reference =
            WholeViewAt(f, 1.0, int(std::lround(kViewMag * ratio)), DeviceSize(size, ratio));
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), DeviceSize(size, ratio));
        QVERIFY(shown == reference);
    }

    void clickLandsInTheCellDrawnUnderIt_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }
    void clickLandsInTheCellDrawnUnderIt() {
        QFETCH(double, ratio);
        ViewsFixture f(40, 10, 4, 4, kMag, kPicture, kModePicture);
        QVERIFY(MoveToRatio(f, ratio));
        UpdatePictureScrollRanges(0);
        f.picture->horizontalScrollBar()->setValue(3);
        QCOMPARE(Editor().scrollX, 3 * kMag);
        const int m = Editor().DeviceMag();
        const double y = 1.4 * kMag;  // inside row 1 at either ratio
        // Quarter steps of a logical pixel, as a mouse on a fractional screen reports them.
        for (double x = 0; x < 4 * kMag; x += 0.25) {
            Editor().currentColor = int16_t(Editor().currentColor == 2 ? 5 : 2);
            Click(f.pv(), QPointF(x, y));
            const QPoint device = DevicePoint(QPointF(x, y), ratio);
            // A click on a grid line belongs to the cell right of or below it (the line is that
            // cell's); elsewhere the pixel under the mouse is a pixel of the new tile.
            auto inTile = [m](int v) { return v % m < 2 ? 2 : v % m; };
            const QImage& tile = Tiles().raised[Editor().currentColor];
            QCOMPARE(f.picture->BackBuffer().pixel(device.x() / m * m + inTile(device.x()),
                                                   device.y() / m * m + inTile(device.y())),
                     tile.pixel(inTile(device.x()) - 2, inTile(device.y()) - 2));
            QCOMPARE(int(f.model.Cell(3 + device.x() / m, device.y() / m).shown),
                     int(Editor().currentColor));
        }
    }
    // A screen reader's highlight sits on the cell the view draws, however far right it is.
    void accessibleCellsCoverTheCellsDrawn() {
        ViewsFixture f(40, 10, 4, 4, kMag, kPicture, kModePicture);
        QVERIFY(MoveToRatio(f, 1.5));
        UpdatePictureScrollRanges(0);
        f.picture->horizontalScrollBar()->setValue(3);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.picture);
        QVERIFY(grid && grid->tableInterface());
        const int m = Editor().DeviceMag();
        for (int column : {3, 5, 12}) {
            QAccessibleInterface* cell = grid->tableInterface()->cellAt(1, column);
            QVERIFY(cell);
            const QRect device((column - 3) * m, m, m, m);
            const QRect drawn = LogicalRect(device, 1.5);
            const QRect spoken = cell->rect().translated(-f.pv()->mapToGlobal(QPoint(0, 0)));
            // Within the pixel the rounding to logical pixels may take.
            QVERIFY2(std::abs(spoken.left() - drawn.left()) <= 1 &&
                         std::abs(spoken.right() - drawn.right()) <= 1,
                     qPrintable(QStringLiteral("column %1").arg(column)));
        }
    }
};

QTEST_MAIN(PixelRatioTest)
#include "pixel_ratio_test.moc"
