// Layout formulas of the main window and the command line.
#include <QTest>

#include "shell/command_line.h"
#include "shell/main_layout.h"

using namespace vanoria;

class MainLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutGivesTheClueFramesTheirRoom_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("mag");
        QTest::addColumn<QRect>("picture");
        QTest::newRow("wide window, cell 15") << 900 << 700 << 15 << QRect(247, 172, 643, 518);
        QTest::newRow("cell 3") << 540 << 400 << 3 << QRect(67, 52, 463, 338);
        // The frames give way to a few cells and the scroll bars, down to one slot of numbers.
        QTest::newRow("narrow: the row frame gives way")
            << 300 << 700 << 15 << QRect(210, 172, 80, 518);
        QTest::newRow("too small: one slot each") << 100 << 80 << 15 << QRect(35, 35, 55, 35);
    }
    void layoutGivesTheClueFramesTheirRoom() {
        QFETCH(int, clientWidth);
        QFETCH(int, clientHeight);
        QFETCH(int, mag);
        QFETCH(QRect, picture);
        MainLayout layout;
        InitialLayout(layout, clientWidth, clientHeight);
        ComputeLayout(layout, mag, SizePair{10, 15});
        ChildRects rects = ChildRectsOf(layout);
        QCOMPARE(rects.picture, picture);
        if (picture.width() > 0) {
            QCOMPARE(rects.columnClues, QRect(picture.x(), 10, picture.width(), picture.y() - 20));
            QCOMPARE(rects.rowClues, QRect(10, picture.y(), picture.x() - 20, picture.height()));
        }
    }

    void barsClampAndDrop() {
        MainLayout layout;
        InitialLayout(layout, 900, 700);
        ComputeLayout(layout, 15, SizePair{10, 15});
        QCOMPARE(int(layout.pictureLeft), 247);
        // Right only as far as the frame needs, left down to one slot of numbers.
        QCOMPARE(ClampLeft(layout, 400, 15, {10, 15}), 240);
        QCOMPARE(ClampLeft(layout, 3, 15, {10, 15}), 28);
        QCOMPARE(ClampLeft(layout, 100, 15, {10, 15}), 100);
        DropLeftBar(layout, 240);
        QCOMPARE(int(layout.pictureLeft), 247);
        DropLeftBar(layout, 28);
        QCOMPARE(int(layout.pictureLeft), 35);
        QCOMPARE(ChildRectsOf(layout).rowClues.width(), 15);
        QCOMPARE(layout.Right(), 890);
        QCOMPARE(ClampTop(layout, 5, 15, {10, 15}), 28);
        QCOMPARE(ClampTop(layout, 500, 15, {10, 15}), 165);
        DropTopBar(layout, 50);
        QCOMPARE(int(layout.pictureTop), 57);
        QCOMPARE(layout.Bottom(), 690);
    }

    void barRegionsAndMarkers() {
        MainLayout layout;
        InitialLayout(layout, 900, 700);
        ComputeLayout(layout, 15, SizePair{10, 15});  // picture at (247, 172)
        QVERIFY(InTopBarRegion(layout, 300, 165));
        // The picture's first row of pixels no longer belongs to the bar.
        QVERIFY(!InTopBarRegion(layout, 300, 172));
        QVERIFY(InLeftBarRegion(layout, 240, 300));
        QVERIFY(!InLeftBarRegion(layout, 236, 300));
        MarkerPair m = MarkerRects(layout, 2, 0, 15, 15, 0);
        // Centre of column 2, 2.5 * 15, plus the picture's left, less 15 of scroll and half the
        // marker: 265.5, cut to 265.
        QCOMPARE(m.column, QRect(int(2.5 * 15 + 247 - 15 - 4), 163, 8, 8));
        QCOMPARE(m.row, QRect(238, int(0.5 * 15 + 172 - 4), 8, 8));
        MarkerPair hidden = MarkerRects(layout, -1, -1, 15, 0, 0);
        // Index -1 stands for no cell; at -104 an 8 pixel marker lies wholly outside the window.
        QCOMPARE(hidden.column.left(), -104);
        QCOMPARE(hidden.row.top(), -104);
    }

    void commandLineIsOnePathWithOrWithoutQuotes() {
        QCOMPARE(CommandLinePath({"vanoria"}), std::string());
        QCOMPARE(CommandLinePath({"vanoria", "/tmp/a b.pzb"}), std::string("/tmp/a b.pzb"));
        QCOMPARE(CommandLinePath({"vanoria", "\"/tmp/a b.pzb\""}), std::string("/tmp/a b.pzb"));
        // A quoted path split at its blank is joined again with one space before the quotes go.
        QCOMPARE(CommandLinePath({"vanoria", "\"/tmp/a", "b.pzb\""}), std::string("/tmp/a b.pzb"));
        // Bytes that are no UTF-8 stay as they are: they name the file.
        QCOMPARE(CommandLinePath({"vanoria", "/tmp/\xe9t\xe9.pzb"}),
                 std::string("/tmp/\xe9t\xe9.pzb"));
        QCOMPARE(CommandLinePath({"vanoria", "  /tmp/a.pzb "}), std::string("/tmp/a.pzb"));
        // A lone quote is no pair, so it stays.
        QCOMPARE(WithoutQuotes("\""), std::string("\""));
    }
};

// No display is needed, since QRect comes from QtCore.
QTEST_GUILESS_MAIN(MainLayoutTest)
#include "main_layout_test.moc"
