// Picture stacks and button faces: numbering, reuse, fitting, and the raised and pressed looks.
#include <QTest>

#include "imaging/bitmap_stack.h"
#include "imaging/button_pictures.h"

using namespace vanoria;

// Exercises picture stacks through the integer handles StackCreate returns, then the raised and
// pressed faces built from a picture. A stack is found again by its name and holds numbered items;
// adding returns an item number that StackGet and StackRemove take. Stacks outlive the test method
// that makes them, so each stack test deletes its own handles at the end. The button tests keep no
// such state and only compare pixels of the returned images.
class BitmapStackTest : public QObject {
    Q_OBJECT

  private slots:
    void namesFindTheSameStackWithoutCase() {
        int a = StackCreate("ToolCommandStack", 50, 50);
        QVERIFY(a > 0);
        // The name alone decides, so the 10 by 10 size passed here does not make a second stack.
        QCOMPARE(StackCreate("toolcommandSTACK", 10, 10), a);
        int b = StackCreate("ToolCommand2Stack", 24, 24);
        QVERIFY(b != a);
        // Zero means that no stack was made: an empty name and a zero side are both refused.
        QCOMPARE(StackCreate("", 24, 24), 0);
        QCOMPARE(StackCreate("Bad", 0, 24), 0);
        StackDelete(b);
        StackDelete(a);
        QCOMPARE(StackInspect(0).slotsInUse, 0);
    }

    void freedItemsAreReusedAndAnEmptiedStackKeepsItsName() {
        int stack = StackCreate("ReuseStack", 50, 50);
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        int first = StackAddPicture(stack, picture);
        int second = StackAddPicture(stack, picture);
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        StackRemove(stack, first);
        // The freed number 1 is handed out again before a new number 3 would be.
        QCOMPARE(StackAddPicture(stack, picture), first);
        QCOMPARE(StackInspect(stack).itemCount, 2);
        StackRemove(stack, 1);
        StackRemove(stack, 2);
        QCOMPARE(StackInspect(stack).liveItems, 0);
        // An emptied stack is still found by name. The 5 by 5 given here is ignored, as the 50 by
        // 50 limit read back below shows.
        QCOMPARE(StackCreate("reusestack", 5, 5), stack);
        QImage got;
        QSize maxSize;
        QVERIFY(!StackGet(stack, 1, &got));
        QCOMPARE(StackAddPicture(stack, picture), 1);
        QVERIFY(StackGet(stack, 1, &got, nullptr, &maxSize));
        QCOMPARE(maxSize, QSize(50, 50));
        StackDelete(stack);
    }

    void picturesShrinkToFitButNeverGrow() {
        int stack = StackCreate("FitStack", 24, 24);
        QSize stored;
        QImage small(16, 10, QImage::Format_RGB32);
        small.fill(Qt::red);
        StackAddBitmap(stack, small, &stored);
        QCOMPARE(stored, QSize(16, 10));
        QImage wide(96, 12, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        int item = StackAddBitmap(stack, wide, &stored);
        // The width is 4 times the limit, so both sides are divided by 4: 96 becomes 24 and 12
        // becomes 3.
        QCOMPARE(stored, QSize(24, 3));
        QImage got;
        QVERIFY(StackGet(stack, item, &got));
        QCOMPARE(got.depth(), 24);  // 32-bit pictures are kept at 24 bits
        // Scaling 200 down to 24 would leave 0.12 of a pixel for the height.
        QImage line(200, 1, QImage::Format_RGB32);
        line.fill(Qt::red);
        StackAddBitmap(stack, line, &stored);
        QCOMPARE(stored, QSize(24, 1));  // a side never falls below one pixel
        QCOMPARE(StackAddBitmap(stack, QImage()), 0);
        QCOMPARE(StackAddBitmap(99, small), 0);
        StackDelete(stack);
    }

    void silverButtonsGetBevels() {
        ButtonColors colors{qRgb(200, 200, 190), qRgb(255, 255, 255), qRgb(100, 100, 100)};
        QImage silver(16, 16, QImage::Format_RGB32);
        // Silver, 192 in all three channels, is what the faces below replace with colors.face.
        silver.fill(QColor(192, 192, 192));
        QImage up = MakeButtonUp(silver, colors);
        QCOMPARE(up.depth(), 24);
        QCOMPARE(up.pixel(5, 5), colors.face);
        QCOMPARE(up.pixel(0, 0), colors.highlight);
        QCOMPARE(up.pixel(0, 15), colors.highlight);  // bottom-left corner
        QCOMPARE(up.pixel(15, 0), colors.shadow);     // top-right corner
        QCOMPARE(up.pixel(15, 15), colors.shadow);
        QCOMPARE(up.pixel(5, 15), colors.shadow);
        QImage down = MakeButtonDown(silver, colors);
        QCOMPARE(down.pixel(0, 0), colors.shadow);
        QCOMPARE(down.pixel(0, 15), colors.shadow);
        QCOMPARE(down.pixel(15, 0), colors.highlight);
        QCOMPARE(down.pixel(15, 15), colors.highlight);
        QCOMPARE(down.pixel(5, 5), colors.face);
        QVERIFY(MakeButtonUp(QImage(), colors).isNull());
    }

    void pressedPictureMovesDownRight() {
        ButtonColors colors;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(3, 3, qRgb(255, 0, 0));
        QImage down = MakeButtonDown(picture, colors);
        // The pressed face shifts the picture by one pixel each way, so the red dot goes from (3,
        // 3) to (4, 4).
        QCOMPARE(down.pixel(4, 4), qRgb(255, 0, 0));
        QCOMPARE(down.pixel(3, 3), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(3, 3), qRgb(255, 0, 0));  // the original is untouched
    }
};

QTEST_GUILESS_MAIN(BitmapStackTest)
#include "bitmap_stack_test.moc"
